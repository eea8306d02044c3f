#pragma once

#include "platform/view.h"

#include <QString>
#include <QUrl>

// One entry of the help panel: a header that opens and closes its description, with an
// optional button to the settings. In QML it is HelpItemController, the root of the template
// HelpItem.qml.
class HelpItem : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(HelpItemController)
    Q_PROPERTY(QString header READ Header NOTIFY textChanged)
    Q_PROPERTY(QString desc READ Desc NOTIFY textChanged)
    Q_PROPERTY(QUrl plusSprite MEMBER plusSprite NOTIFY spritesChanged)
    Q_PROPERTY(QUrl minusSprite MEMBER minusSprite NOTIFY spritesChanged)
    Q_PROPERTY(QUrl expandSprite READ ExpandSprite NOTIFY shownChanged)
    Q_PROPERTY(bool descShown READ DescShown NOTIFY shownChanged)
    Q_PROPERTY(bool settingsShown READ SettingsShown NOTIFY shownChanged)
    Q_PROPERTY(bool bottomPaddingShown READ BottomPaddingShown NOTIFY shownChanged)
    Q_PROPERTY(bool haveSettings READ HaveSettings NOTIFY textChanged)
    Q_PROPERTY(bool isLastItem READ IsLastItem NOTIFY shownChanged)

public:
    // Ends a description and gives the entry its settings button.
    static constexpr const char* SETTINGS_MARKER = "::SETTINGS::";

    explicit HelpItem(QQuickItem* parent = nullptr);

    // Pictures of the expand mark: collapsed and expanded.
    QUrl plusSprite;
    QUrl minusSprite;

    QString Header() const { return header; }
    QString Desc() const { return desc; }
    QUrl ExpandSprite() const { return descShown ? minusSprite : plusSprite; }
    bool DescShown() const { return descShown; }
    bool SettingsShown() const { return settingsShown; }
    bool BottomPaddingShown() const { return bottomPaddingShown; }
    bool HaveSettings() const { return haveSettings; }
    bool IsLastItem() const { return isLastItem; }

    // Shows the header and the description; a description with the settings marker is cut
    // just before it and the entry gets the settings button.
    void SetupText(const QString& hdrText, const QString& descText);
    // Marks the entry as the list's last: it keeps room below it while collapsed.
    void SetLast();
    void ShowDesc(bool show);

    // The header's tap; the settings button.
    Q_INVOKABLE void ToggleShow();
    Q_INVOKABLE void ChangeSettings();

signals:
    void textChanged();
    void spritesChanged();
    void shownChanged();

private:
    QString header;
    QString desc;
    bool descShown = false;
    bool settingsShown = false;
    bool bottomPaddingShown = false;
    bool haveSettings = false;
    bool isLastItem = false;
};
