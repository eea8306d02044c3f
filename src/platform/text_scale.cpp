/*
 * Holds one text factor for the whole process and tells the registered instances when it changes.
 * Instances register on construction and leave on destruction, so a notification never reaches a
 * deleted one.
 */
#include "text_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {
double& Applied() {
    static double factor = TextScale::MIN_FACTOR;
    return factor;
}

// The live instances (one per QML engine), told of every change.
std::vector<TextScale*>& Instances() {
    static std::vector<TextScale*> instances;
    return instances;
}
}  // namespace

TextScale::TextScale(QObject* parent) : QObject(parent) { Instances().push_back(this); }

TextScale::~TextScale() { std::erase(Instances(), this); }

double TextScale::ReadSystemSetting() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / REFERENCE_DPI : 1.0;
}

void TextScale::SetSystemSetting(double system) {
    const double factor = FactorFor(system);
    // Compares after clamping: going from 1.8 to 2.0 stays at 1.5 and emits nothing.
    if (factor == Applied()) return;
    // Stored before the signals go out, because the bindings they wake read it back.
    Applied() = factor;
    for (TextScale* instance : Instances()) emit instance->factorChanged();
}

double TextScale::Current() { return Applied(); }
