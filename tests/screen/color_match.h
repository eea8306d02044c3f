#pragma once

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>

// A colour given as three 0-1 components, as the game's colour tables write them.
struct Rgb {
    double r, g, b;
};

// Whether a shown colour is the table's colour, within the rounding of 8-bit channels.
inline ::testing::AssertionResult SameColor(const QColor& actual, Rgb expected) {
    const double tolerance = 0.5 / 255.0 + 1e-6;
    if (std::abs(actual.redF() - expected.r) <= tolerance && std::abs(actual.greenF() - expected.g) <= tolerance &&
        std::abs(actual.blueF() - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << actual.redF() << ", " << actual.greenF() << ", "
                                         << actual.blueF() << "), expected (" << expected.r << ", " << expected.g
                                         << ", " << expected.b << ")";
}
