/*
 * Holds the text and the open or closed state of one help entry; changes to the state go through
 * ShowDesc, which derives the visibility flags from it.
 */
#include "help_item.h"

#include "dialogs/game_manager_controller.h"

HelpItem::HelpItem(QQuickItem* parent) : View(parent) {}

void HelpItem::SetupText(const QString& hdrText, const QString& descText) {
    const qsizetype marker = descText.indexOf(QLatin1String(SETTINGS_MARKER));
    haveSettings = marker >= 0;
    header = hdrText;
    desc = haveSettings ? descText.left(marker) : descText;
    emit textChanged();
    // Applied again because settingsShown depends on haveSettings, which the new text may have
    // changed.
    ShowDesc(descShown);
}

void HelpItem::SetLast() {
    isLastItem = true;
    if (!descShown) bottomPaddingShown = true;
    emit shownChanged();
}

void HelpItem::ShowDesc(bool show) {
    descShown = show;
    settingsShown = show && haveSettings;
    if (isLastItem) bottomPaddingShown = !show;
    emit shownChanged();
}

void HelpItem::ToggleShow() { ShowDesc(!descShown); }

void HelpItem::ChangeSettings() {
    // Opening the settings closes the help panel, this entry with it.
    GameManagerController::ShowSettings();
}
