#pragma once

#include "platform/routine.h"

#include "platform/view.h"

#include <QPointF>
#include <QQuickItem>

#include <cstdint>

// The common part of the game's menus: the two-piece header placed for the screen's
// orientation, the settings and help buttons and the back key.
class MenuController : public View {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit MenuController(QQuickItem* parent = nullptr);

    // Places the header pieces when forced or when the orientation has changed.
    void UpdateLayout(bool force);
    bool LandscapeMode() const { return landscapeMode; }

    Q_INVOKABLE void ShowSettings();
    Q_INVOKABLE void ShowHelp();
    // Back to the top menu.
    Q_INVOKABLE void ExitMenu();

protected:
    void Start() override;
    void Update() override;
    void OnRectSizeChanged() override;
    // What the back key does on this menu.
    virtual void BackPressed() { ExitMenu(); }

    // The header's pieces and their landscape x offsets; in portrait they stack at y +28 / -28.
    QQuickItem* headerFirst = nullptr;
    QQuickItem* headerSecond = nullptr;
    double landscapeFirstX = -150.0;
    double landscapeSecondX = 150.0;

    // Sets `picture`'s colour to the dimmed grey when the current mode's slot (or `slot`) holds
    // no puzzle.
    static void DimWhenEmpty(QQuickItem* picture);
    static void DimWhenEmpty(QQuickItem* picture, int32_t slot);

private:
    bool landscapeMode = false;
};
