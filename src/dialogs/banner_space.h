#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The room at the bottom of the screen that panels and dialogs leave free: the display's bottom
// inset and the banner advert's share (SafeAreaChecker's banner source), whether or not a
// banner shows at the moment. For templates: BannerSpace.Below(height), in the units of a view
// `height` units high that covers the screen (passing the height also makes a binding follow a
// rotation).
class BannerSpace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BannerSpace(QObject* parent = nullptr) : QObject(parent) {}

    // The share of the screen's height to keep free at the bottom, 0-1.
    static double Share();

    Q_INVOKABLE double Below(double viewHeight) const { return Share() * viewHeight; }
};
