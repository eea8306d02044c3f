#pragma once

#include "platform/routine.h"

#include "services/views/window_panel.h"

#include <QList>

#include <array>

// The more-games panel: the maker's three other games, each opening its store page; the header
// and the entries are laid out anew when the screen turns.
class MoreGamesController : public WindowPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View* headerMore MEMBER headerMore NOTIFY viewsChanged)
    Q_PROPERTY(View* headerGames MEMBER headerGames NOTIFY viewsChanged)
    // The layout that stacks the entries (its spacing is set here).
    Q_PROPERTY(QQuickItem* layoutGroup MEMBER layoutGroup NOTIFY viewsChanged)
    Q_PROPERTY(QList<QQuickItem*> gameList MEMBER gameList NOTIFY viewsChanged)

public:
    // Store ids (Android package names) of the promoted games, in the order of the entries.
    static constexpr std::array<const char*, 3> gameIds = {
        "app.numerella.kakuro",
        "app.numerella.nonograms",
        "app.numerella.killer",
    };

    // Layout numbers, in canvas units: landscape first, then portrait.
    static constexpr QPointF HEADER_MORE_LANDSCAPE{-130, 0};
    static constexpr QPointF HEADER_GAMES_LANDSCAPE{110, 0};
    static constexpr QPointF HEADER_MORE_PORTRAIT{0, 28};
    static constexpr QPointF HEADER_GAMES_PORTRAIT{0, -28};
    static constexpr double SPACING_LANDSCAPE = 10;
    static constexpr double SPACING_PORTRAIT = 30;
    static constexpr double ENTRY_HEIGHT_LANDSCAPE = 100;
    static constexpr double ENTRY_HEIGHT_PORTRAIT = 130;

    View* headerMore = nullptr;
    View* headerGames = nullptr;
    QQuickItem* layoutGroup = nullptr;
    QList<QQuickItem*> gameList;

    explicit MoreGamesController(QQuickItem* parent = nullptr);

    // Lays out the header, the spacing and the entries for the screen's orientation, when
    // forced or when the orientation differs from the last layout.
    void UpdateLayout(bool force);
    // The orientation of the last layout (true: landscape).
    bool LandscapeMode() const { return landscapeMode; }

    // Bound to the entries' buttons: game 0, 1 or 2.
    Q_INVOKABLE void MoreDetails(int gameNum);
    Q_INVOKABLE void ExitMoreGames();

signals:
    void viewsChanged();

protected:
    void Start() override;
    void Update() override;
    void OnRectSizeChanged() override;

private:
    bool landscapeMode = false;
};
