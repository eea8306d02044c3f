#pragma once

#include "platform/routine.h"

#include "platform/view.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>

class HelpItem;
class QQmlComponent;

// The help panel: the entries of the help text as a scrolling list of headers that open to
// their descriptions, opened at the entry of the current game mode. It closes itself.
class HelpController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* listContainer MEMBER listContainer NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QString helpAsset MEMBER helpAsset NOTIFY helpAssetChanged)

public:
    // One entry of the help text before its settings marker is handled.
    struct Entry {
        QString header;
        QString desc;
    };

    // Title of the entry that opens expanded, by game mode.
    static constexpr std::array<const char*, 6> modeHelp = {
        "Games and Features", "Sudoku Rules", "Custom Sudoku", "Daily Sudoku", "Sudoku Pyramids", "Sudoku Solver",
    };
    static constexpr const char* HELP_ASSET = "help.txt";

    // The entries of a help text: everything up to the first "+" is skipped, each line that
    // begins with "+" starts an entry whose first line is its header and whose other lines are
    // its description (trimmed, ending in one line feed, "*" at a line start made a bullet),
    // with mouse words turned into touch words. No "+" at all gives no entries.
    static QList<Entry> ParseHelp(const QString& text);
    // The help text of a language beside `asset` ("help.txt" -> "help.de.txt"); empty for English.
    static QString TranslatedAsset(const QString& asset, const QString& language);
    // The title of the entry to open for a game mode (by number); empty outside the modes.
    static QString OpeningTitle(int mode);
    // The list's vertical position (1 top, 0 bottom) that brings entry `index` into view.
    static double ScrollPositionOf(int index);

    explicit HelpController(QQuickItem* parent = nullptr);

    QQuickItem* scrollRect = nullptr;
    QQuickItem* listContainer = nullptr;
    QQmlComponent* itemTemplate = nullptr;
    // The help text among the text resources.
    QString helpAsset = QString::fromLatin1(HELP_ASSET);
    // The entries, in order.
    QList<QPointer<HelpItem>> allItems;

    // The list's vertical scroll position, 1 at the top and 0 at the bottom; 1 when the whole
    // list fits.
    double VerticalPosition() const;
    void SetVerticalPosition(double position);

    // Bound to the close and privacy buttons; the back key closes too.
    Q_INVOKABLE void ExitHelp();
    Q_INVOKABLE void ShowPolicy();

signals:
    void viewsChanged();
    void templatesChanged();
    void helpAssetChanged();

protected:
    void Start() override;
    void Update() override;

private:
    // Builds the entries, expanding the one titled `title`; returns the scroll position that
    // shows it (1 when there is none).
    double BuildItems(const QString& title);
    // Sets the scroll position once the list has been laid out.
    Routine ScrollAfterLayout(double position);
    // Scrolls the list down just enough that the item's top is not above the list's: the
    // position by index fits the English text, and a longer translation can leave the opened
    // entry's header under the top bar.
    void KeepTopInView(QQuickItem* item);

    QPointer<HelpItem> openedItem;
};
