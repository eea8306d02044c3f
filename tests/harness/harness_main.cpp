// The main of view test programs: GoogleTest under an offscreen QGuiApplication.
#include "harness/app_harness.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AppHarness::PrepareEnvironment();
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
