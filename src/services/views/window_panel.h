#pragma once

#include "platform/routine.h"

#include "platform/view.h"

// A panel shown in place of a menu. Closing it destroys it and sends "WindowClosed" up from where
// it was, which brings the menu back.
class WindowPanel : public View {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit WindowPanel(QQuickItem* parent = nullptr);

protected:
    void CloseWindow();
};
