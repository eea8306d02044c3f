#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How much larger than designed the game draws its texts: the system's font size setting,
// kept within the range every screen has room for. Theme.qml multiplies its text sizes by
// TextScale.factor.
//
// The system's setting reaches Qt as the screen's logical resolution: on Android from the
// scaled density, which carries the font scale (72 dots per inch is 100 %); on a Linux desktop
// from Xft.dpi or QT_FONT_DPI (96 is 100 %), which Qt turns into a scale of the whole window
// instead unless its high-resolution scaling is off (QT_ENABLE_HIGHDPI_SCALING=0).
class TextScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double factor READ Factor NOTIFY factorChanged)

public:
    // Texts never shrink below their design size, and grow at most this much.
    static constexpr double MIN_FACTOR = 1.0;
    static constexpr double MAX_FACTOR = 1.5;
#ifdef Q_OS_ANDROID
    static constexpr double REFERENCE_DPI = 72.0;
#else
    static constexpr double REFERENCE_DPI = 96.0;
#endif

    explicit TextScale(QObject* parent = nullptr);
    ~TextScale() override;

    // The factor applied for a system setting (1.0 = 100 %); a setting that is no number gives 1.
    static constexpr double FactorFor(double system) {
        if (!(system == system)) return MIN_FACTOR;  // NaN
        return system < MIN_FACTOR ? MIN_FACTOR : system > MAX_FACTOR ? MAX_FACTOR : system;
    }
    // The system's setting as the primary screen tells it (1 without a screen).
    static double ReadSystemSetting();
    // Follows a system setting from now on (start-up, and tests).
    static void SetSystemSetting(double system);
    static double Current();

    double Factor() const { return Current(); }

signals:
    void factorChanged();
};
