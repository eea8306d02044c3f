#pragma once

#include "platform/view.h"

class HelpItem;

// The tappable header of a help entry: a tap opens or closes the entry it belongs to. In QML it
// is HelpHeaderController, the root of the template HelpHeader.qml.
class HelpHeader : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(HelpHeaderController)

public:
    explicit HelpHeader(QQuickItem* parent = nullptr);

    // The entry this header belongs to: its nearest enclosing HelpItem, or nullptr.
    HelpItem* Entry() const;

    // Bound to the header's tap.
    Q_INVOKABLE void Pressed();
};
