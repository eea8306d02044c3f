/*
 * Passes a tap on the header to the help entry around it, found by walking up the parents at each
 * tap.
 */
#include "help_header.h"

#include "menus/help_item.h"

HelpHeader::HelpHeader(QQuickItem* parent) : View(parent) {}

HelpItem* HelpHeader::Entry() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* entry = qobject_cast<HelpItem*>(item)) return entry;
    }
    return nullptr;
}

void HelpHeader::Pressed() {
    if (HelpItem* entry = Entry(); entry && !IsDestroyed()) entry->ToggleShow();
}
