/*
 * Checks how the help text is cut into entries, how a single entry presents itself, and how the
 * whole panel behaves in a running window. The text tests call the parser and the lookup functions
 * directly. The panel tests share a fixture that resets process-wide state, opens a stage scene
 * and gets the panel through the game manager; its helper sets the mode, creates the panel, swaps
 * in another text if asked and only then runs a frame. Checks on positions need a further frame or
 * a forced layout first. A parameterized fixture on top of it measures the panel in three screen
 * shapes and can save screenshots.
 */
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/notifications.h"
#include "platform/scene_manager.h"
#include "platform/text_resource.h"
#include "platform/translations.h"
#include "services/views/privacy_controller.h"
#include "dialogs/game_manager_controller.h"
#include "menus/help_controller.h"
#include "menus/help_header.h"
#include "menus/help_item.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/ui_utils.h"

#include <QDir>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Entries = std::vector<std::pair<QString, QString>>;

// Turns the parser's entries into plain pairs, which compare with == and are printed by the test
// framework when a case fails.
Entries Parsed(const QString& text) {
    Entries entries;
    for (const HelpController::Entry& e : HelpController::ParseHelp(text)) entries.emplace_back(e.header, e.desc);
    return entries;
}

TEST(HelpTextTest, EntriesFollowTheFormat) {
    struct Case {
        const char* name;
        QString text;
        Entries expected;
    };
    // Each description comes out trimmed and with one newline put back, so even an empty one is
    // "\n". In "+A\nx\n+\n+B\n+" the lone plus in the middle and the one at the end give no entry,
    // while B has a header and stays with the description "\n". A star becomes a bullet only after
    // a newline within the description, which is why "*first" keeps its star and "*second" does
    // not.
    const std::vector<Case> cases = {
        {"the six-line example",
         "Intro text\n+First\nLine one\n*Point\n+Second\nAbout ::SETTINGS:: rest\n",
         {{"First", "Line one\n\u2022Point\n"}, {"Second", "About ::SETTINGS:: rest\n"}}},
        {"no plus at all", "Just some text\n*and a point\n", {}},
        {"carriage returns are removed", "+A\r\nline\r\n*dot\r\n", {{"A", "line\n\u2022dot\n"}}},
        {"the first plus may stand anywhere", "Intro + First\nText", {{"First", "Text\n"}}},
        {"a plus inside a line is no separator", "+A\n1 + 1 = 2\n", {{"A", "1 + 1 = 2\n"}}},
        {"empty pieces are dropped", "+A\nx\n+\n+B\n+", {{"A", "x\n"}, {"B", "\n"}}},
        {"header and description are trimmed", "+  A  \n\n   text  \n\n", {{"A", "text\n"}}},
        {"a bullet on the description's first line stays as written", "+A\n*first\n*second",
         {{"A", "*first\n\u2022second\n"}}},
        {"mouse words become touch words in header and description",
         "+Click me\nclicking a clicked click. Click!", {{"Tap me", "tapping a tapped tap. Tap!\n"}}},
        {"markup passes through", "+<b>A</b>\n<color=#ff0000>red</color>", {{"<b>A</b>", "<color=#ff0000>red</color>\n"}}},
    };
    // The case name is attached to each failure, since all cases fail on the same line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parsed(c.text), c.expected);
    }
}

TEST(HelpTextTest, OpeningTitleAndScrollPosition) {
    // Modes 0 to 5 each have a title; a number on either side of that range gives an empty string
    // instead of reading past the titles.
    const std::vector<std::pair<int, QString>> titles = {
        {0, "Games and Features"}, {1, "Sudoku Rules"},    {2, "Custom Sudoku"}, {3, "Daily Sudoku"},
        {4, "Sudoku Pyramids"},    {5, "Sudoku Solver"},   {6, ""},              {-1, ""},
    };
    for (const auto& [mode, title] : titles) EXPECT_EQ(HelpController::OpeningTitle(mode), title) << mode;

    // The position is 1.0 at the top and 0.0 at the bottom, and each entry takes off a tenth:
    // index 3 gives 1 - 0.3 = 0.7. From index 10 on it is held at 0.0, so 14 does not give -0.4.
    // Tenths are not exact in binary, hence the tolerance.
    const std::vector<std::pair<int, double>> positions = {{0, 1.0}, {1, 0.9}, {3, 0.7}, {9, 0.1}, {10, 0.0}, {14, 0.0}};
    for (const auto& [index, position] : positions) {
        EXPECT_NEAR(HelpController::ScrollPositionOf(index), position, 1e-9) << index;
    }
}

// The help text the game ships: every mode's entry is there, and every entry reads as meant.
TEST(HelpTextTest, TheGamesHelpTextHasEveryModesEntryAndNoLooseMarks) {
    // Stops here if the asset is absent, as every check below would otherwise fail for that one
    // reason.
    ASSERT_TRUE(TextResource::Exists(HelpController::HELP_ASSET));
    const QList<HelpController::Entry> entries = HelpController::ParseHelp(TextResource::Load(HelpController::HELP_ASSET));
    ASSERT_FALSE(entries.isEmpty());
    QStringList headers;
    for (const HelpController::Entry& e : entries) headers << e.header;
    for (const char* title : HelpController::modeHelp) EXPECT_TRUE(headers.contains(title)) << title;
    // removeDuplicates returns how many strings it took out, so 0 means that every header is
    // unique. A repeated header would make a lookup by title ambiguous.
    EXPECT_EQ(headers.removeDuplicates(), 0);

    int withSettings = 0;
    for (const HelpController::Entry& e : entries) {
        SCOPED_TRACE(e.header.toStdString());
        EXPECT_FALSE(e.header.isEmpty());
        // Trimmed first because the parser ends even an empty description with a newline.
        EXPECT_GT(e.desc.trimmed().size(), 20);
        // A bullet mark left as written, or a mouse word, would show to the player as it is.
        EXPECT_FALSE(e.desc.startsWith('*'));
        EXPECT_FALSE(e.desc.contains(QLatin1String("click"), Qt::CaseInsensitive));
        if (e.desc.contains(HelpItem::SETTINGS_MARKER)) ++withSettings;
    }
    // Exactly one entry offers the settings button; a marker lost or doubled while editing the
    // text shows up here.
    EXPECT_EQ(withSettings, 1);

    // The keyboard's keys are told where play is explained.
    const auto playing = std::find_if(entries.begin(), entries.end(),
                                      [](const HelpController::Entry& e) { return e.header == "Playing a Puzzle"; });
    // Must stop the test on failure, since the iterator is dereferenced below.
    ASSERT_NE(playing, entries.end());
    for (const char* key : {"arrow keys", "Home", "End", "N switches note mode", "Escape", "Enter"}) {
        EXPECT_TRUE(playing->desc.contains(QLatin1String(key))) << key;
    }
}

// Each translation of the help text has the English one's entries in the same order, the
// settings marker in the same entry and the same bold words, and nothing left in English.
TEST(HelpTextTest, EachTranslatedHelpTextMatchesTheEnglishEntries) {
    const QList<HelpController::Entry> english = HelpController::ParseHelp(TextResource::Load(HelpController::HELP_ASSET));
    for (const char* language : Translations::LANGUAGES) {
        SCOPED_TRACE(language);
        const QString asset = HelpController::TranslatedAsset(HelpController::HELP_ASSET, QString::fromLatin1(language));
        ASSERT_TRUE(TextResource::Exists(asset)) << asset.toStdString();
        const QList<HelpController::Entry> own = HelpController::ParseHelp(TextResource::Load(asset));
        // The loop below reads both lists with the same index, so a shorter English list would be
        // read past its end. Equal counts also let an entry's place stand for its identity across
        // languages.
        ASSERT_EQ(own.size(), english.size());
        for (qsizetype i = 0; i < own.size(); ++i) {
            SCOPED_TRACE(own[i].header.toStdString());
            // An untranslated entry would have the same header or the same description as the
            // English one, so both must differ.
            EXPECT_NE(own[i].header, english[i].header);
            EXPECT_NE(own[i].desc, english[i].desc);
            EXPECT_FALSE(own[i].desc.startsWith('*'));
            EXPECT_EQ(own[i].desc.contains(HelpItem::SETTINGS_MARKER), english[i].desc.contains(HelpItem::SETTINGS_MARKER));
            EXPECT_EQ(own[i].desc.count(QLatin1String("<b>")), english[i].desc.count(QLatin1String("<b>")));
            // The count of opening tags is compared with the English text and then with the
            // closing tags, so a translation can neither drop a bold word nor leave a tag open.
            EXPECT_EQ(own[i].desc.count(QLatin1String("<b>")), own[i].desc.count(QLatin1String("</b>")));
        }
    }
    // With no language there is no translated asset, and the path comes back empty.
    EXPECT_EQ(HelpController::TranslatedAsset(HelpController::HELP_ASSET, {}), "");
}

// Everything from the marker on is dropped, including the text behind it: "About ::SETTINGS::
// rest\n" leaves "About " with its trailing space. The button belongs to the entry from then on
// but shows only while the description is open. An entry without a marker keeps its description
// unchanged and has no button even when open.
TEST(HelpItemTest, TheSettingsMarkerCutsTheDescriptionAndGivesTheButton) {
    HelpItem item;
    item.SetupText("Second", "About ::SETTINGS:: rest\n");
    EXPECT_EQ(item.Header(), "Second");
    EXPECT_EQ(item.Desc(), "About ");
    EXPECT_TRUE(item.HaveSettings());
    EXPECT_FALSE(item.SettingsShown());
    item.ShowDesc(true);
    EXPECT_TRUE(item.SettingsShown());

    HelpItem plain;
    plain.SetupText("First", "Line one\n\u2022Point\n");
    EXPECT_EQ(plain.Desc(), "Line one\n\u2022Point\n");
    plain.ShowDesc(true);
    EXPECT_FALSE(plain.HaveSettings());
    EXPECT_FALSE(plain.SettingsShown());
}

// A view that records the notifications of closing panels that reach it.
class CloseRecorder : public View {
    Q_OBJECT

public:
    using View::View;
    // A count rather than a flag, so that a notification sent twice for one close is noticed.
    int closed = 0;
    Q_INVOKABLE void WindowClosed() { ++closed; }
};

// A window shape and the display's insets.
struct Screen {
    // Also becomes the suffix of the parameterized test names, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    QSize size;
    QMarginsF insets;
};
// A phone with a notch and a home bar, the phone turned, a tablet.
const Screen PHONE{"phone", QSize(390, 844), QMarginsF(0, 47, 0, 34)};
// Empty braces give zero insets on all four sides.
const Screen PHONE_LANDSCAPE{"phone_landscape", QSize(844, 390), {}};
const Screen TABLET{"tablet", QSize(1280, 800), {}};
// The test framework finds this by overload and prints the name for a parameter; without it, it
// would fall back to dumping the struct's bytes.
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

// The help panel, made by the game manager on the help test screen.
class HelpPanelTest : public ::testing::Test {
protected:
    // The harness is a member, so it already exists when the reset runs; the reset comes before
    // the scene opens so that nothing from an earlier test reaches the scene. EXPECT is used
    // because ASSERT returns from the function and cannot be used in a constructor.
    explicit HelpPanelTest(const Screen& screen = PHONE) : harness(screen.size, screen.insets) {
        ProcessState::ResetAll();
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_UI_TEST_SCENES));
        EXPECT_TRUE(harness.OpenScene("HelpStage"));
    }
    // The body runs before the members are destroyed, so the state is reset while the harness
    // still exists.
    ~HelpPanelTest() override { ProcessState::ResetAll(); }

    // Opens the help in `mode`, from `asset` when given; the panel has started when it returns.
    HelpController* OpenHelp(GameManager::GameMode mode, const QString& asset = {}) {
        // The mode is set before the panel is made, because it decides which entry the panel opens
        // at.
        GameManager::mode = mode;
        GameManagerController::ShowHelp();
        auto* panel = qobject_cast<HelpController*>(GameManagerController::helpPanel.data());
        // Has to happen between creating the panel and the frame below: the panel reads its text
        // when it starts, and a path set after that would come too late.
        if (panel && !asset.isEmpty()) panel->helpAsset = asset;
        harness.Frame();
        // Null when no help panel was made, so callers check it before use.
        return panel;
    }
    // Titles of the expanded entries.
    static QStringList Expanded(const HelpController& panel) {
        // Titles come in list order, which lets callers compare the result with an ordered
        // matcher. Entries already destroyed are skipped.
        QStringList titles;
        for (const QPointer<HelpItem>& item : panel.allItems) {
            if (item && item->DescShown()) titles << item->Header();
        }
        return titles;
    }
    static int IndexOf(const HelpController& panel, const QString& title) {
        for (qsizetype i = 0; i < panel.allItems.size(); ++i) {
            if (panel.allItems[i] && panel.allItems[i]->Header() == title) return static_cast<int>(i);
        }
        // No entry has this title; callers compare the result with the place they expect, so -1
        // fails their check.
        return -1;
    }
    // The place of an entry by its English title, in whichever language the panel shows.
    static int IndexOfEnglish(const QString& title) {
        // Translated texts keep the English order, so a place found in the English text is also
        // valid for a panel in another language.
        const QList<HelpController::Entry> english =
            HelpController::ParseHelp(TextResource::Load(HelpController::HELP_ASSET));
        for (qsizetype i = 0; i < english.size(); ++i) {
            if (english[i].header == title) return static_cast<int>(i);
        }
        return -1;
    }
    // Places the entries as the next drawn frame would (taps go by their places).
    void LayOut() { QMetaObject::invokeMethod(harness.Find("HelpList"), "forceLayout"); }
    // An item that cannot be found counts as not shown, so a false result does not prove that the
    // item exists. isVisible also takes the parents into account: an item inside a hidden one is
    // not shown.
    bool Shown(const QString& name) const {
        QQuickItem* item = harness.Find(name);
        return item && item->isVisible();
    }

    AppHarness harness;
};

TEST_F(HelpPanelTest, TheSixLineExampleGivesTwoEntriesTheSecondWithASettingsButton) {
    HelpController* panel = OpenHelp(GameManager::GameMode::Plain, "test/help_sample.txt");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentItem(), UIUtils::FindCanvas());
    // The two entries are dereferenced next, so a wrong count must end the test.
    ASSERT_EQ(panel->allItems.size(), 2);
    const HelpItem& first = *panel->allItems[0];
    const HelpItem& second = *panel->allItems[1];
    EXPECT_EQ(first.Header(), "First");
    EXPECT_EQ(first.Desc(), "Line one\n\u2022Point\n");
    EXPECT_FALSE(first.HaveSettings());
    EXPECT_EQ(second.Header(), "Second");
    EXPECT_EQ(second.Desc(), "About ");
    EXPECT_TRUE(second.HaveSettings());
    // Only the last entry is told that it is last, which matters for the extra room below it.
    EXPECT_FALSE(first.IsLastItem());
    EXPECT_TRUE(second.IsLastItem());
    // No entry has the mode's title: all stay closed, the list at the top.
    EXPECT_THAT(Expanded(*panel), IsEmpty());
    EXPECT_EQ(panel->VerticalPosition(), 1.0);
    EXPECT_EQ(harness.Text("HelpItem0HeaderTitle"), "First");
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(HelpPanelTest, OpensAtTheEntryOfTheModeAndScrollsToIt) {
    struct Case {
        GameManager::GameMode mode;
        const char* title;
        int index;
        double position;
    };
    const std::vector<Case> cases = {
        {GameManager::GameMode::None, "Games and Features", 0, 1.0},
        {GameManager::GameMode::Plain, "Sudoku Rules", 1, 0.9},
        {GameManager::GameMode::Custom, "Custom Sudoku", 2, 0.8},
        {GameManager::GameMode::Daily, "Daily Sudoku", 3, 0.7},
        {GameManager::GameMode::Sagas, "Sudoku Pyramids", 4, 0.6},
        {GameManager::GameMode::Solver, "Sudoku Solver", 5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A QPointer turns null when the panel is destroyed, which is how the end of the loop sees
        // that the panel is gone.
        QPointer<HelpController> panel = OpenHelp(c.mode);
        ASSERT_TRUE(panel);
        EXPECT_THAT(Expanded(*panel), ElementsAre(c.title));
        EXPECT_EQ(IndexOf(*panel, c.title), c.index);
        // The scroll waits for the list's layout, one frame. It goes to the entry's position, or
        // less far where that would put the entry's header under the top bar.
        harness.Frame();
        // A larger position is nearer the top, so this allows the panel to scroll less far than
        // asked, but never further.
        EXPECT_GE(panel->VerticalPosition(), c.position - 1e-6);
        if (panel->VerticalPosition() > c.position + 1e-6) {
            const QQuickItem* header = harness.Find(QStringLiteral("HelpItem%1Header").arg(c.index));
            ASSERT_NE(header, nullptr);
            // When the scroll stopped short, it must be for the header's sake: seen from the
            // scroll area, the header's top then lies one spacing above the list's top padding.
            // Half a pixel is allowed for rounding.
            EXPECT_NEAR(panel->scrollRect->mapFromItem(header, QPointF(0, 0)).y(),
                        panel->listContainer->property("topPadding").toDouble() -
                            panel->listContainer->property("spacing").toDouble(),
                        0.5);
        }
        panel->ExitHelp();
        harness.Frame();
        // The panel need not be gone the moment it is told to exit, but it must be after one
        // frame.
        EXPECT_FALSE(panel);
    }
}

TEST_F(HelpPanelTest, AModeWithoutAnEntryOpensNothingAndAnEntryFromTheEleventhOnScrollsToTheBottom) {
    // Mode 6 has an empty opening title, so no entry matches it and the list stays at the top with
    // everything closed.
    QPointer<HelpController> none = OpenHelp(static_cast<GameManager::GameMode>(6));
    ASSERT_TRUE(none);
    EXPECT_THAT(Expanded(*none), IsEmpty());
    harness.Frame();
    EXPECT_EQ(none->VerticalPosition(), 1.0);
    none->ExitHelp();

    // "Daily Sudoku" is entry 10 of this text.
    HelpController* far = OpenHelp(GameManager::GameMode::Daily, "test/help_far.txt");
    ASSERT_NE(far, nullptr);
    ASSERT_EQ(far->allItems.size(), 12);
    EXPECT_THAT(Expanded(*far), ElementsAre("Daily Sudoku"));
    harness.Frame();
    // The largest scroll offset is the content's height less the visible height; content of 2000
    // in a view of 800 would give 1200.
    const double bottom = far->scrollRect->property("contentHeight").toDouble() - far->scrollRect->height();
    // If the text fitted on the screen there would be nothing to scroll, and the checks below
    // would say nothing about reaching the bottom.
    ASSERT_GT(bottom, 0.0);
    EXPECT_EQ(far->VerticalPosition(), 0.0);
    EXPECT_NEAR(far->scrollRect->property("contentY").toDouble(), bottom, 1e-6);
}

TEST_F(HelpPanelTest, TappingAHeaderOpensAndClosesItsEntry) {
    HelpController* panel = OpenHelp(GameManager::GameMode::None);
    ASSERT_NE(panel, nullptr);
    HelpItem& features = *panel->allItems[0];
    HelpItem& rules = *panel->allItems[1];
    const QUrl plus = rules.plusSprite;
    const QUrl minus = rules.minusSprite;
    // With equal sprites the checks on the expand sign would pass whether an entry is open or
    // closed.
    ASSERT_NE(plus, minus);
    EXPECT_EQ(features.ExpandSprite(), minus);
    EXPECT_EQ(rules.ExpandSprite(), plus);
    EXPECT_TRUE(Shown("HelpItem0Desc"));
    EXPECT_FALSE(Shown("HelpItem1Desc"));

    // The mode's open entry closes, which brings the next header up; that one opens.
    ASSERT_TRUE(harness.Tap("HelpItem0Header"));
    EXPECT_FALSE(features.DescShown());
    EXPECT_EQ(features.ExpandSprite(), plus);
    EXPECT_FALSE(Shown("HelpItem0Desc"));
    LayOut();
    ASSERT_TRUE(harness.Tap("HelpItem1Header"));
    EXPECT_THAT(Expanded(*panel), ElementsAre("Sudoku Rules"));
    EXPECT_EQ(rules.ExpandSprite(), minus);
    EXPECT_TRUE(Shown("HelpItem1Desc"));

    LayOut();
    ASSERT_TRUE(harness.Tap("HelpItem1Header"));
    EXPECT_THAT(Expanded(*panel), IsEmpty());
    EXPECT_EQ(rules.ExpandSprite(), plus);
    EXPECT_FALSE(Shown("HelpItem1Desc"));
}

TEST_F(HelpPanelTest, TheLastEntryKeepsRoomBelowOnlyWhileClosedAndItsButtonFollowsTheText) {
    HelpController* panel = OpenHelp(GameManager::GameMode::None, "test/help_sample.txt");
    ASSERT_NE(panel, nullptr);
    HelpItem& first = *panel->allItems[0];
    HelpItem& last = *panel->allItems[1];
    // The room below depends on two things: being the last entry and being closed. The first entry
    // never shows it, open or closed, as the checks further down confirm.
    EXPECT_FALSE(first.BottomPaddingShown());
    EXPECT_TRUE(last.BottomPaddingShown());
    EXPECT_FALSE(Shown("HelpItem1Settings"));

    last.ToggleShow();
    harness.Frame();
    EXPECT_FALSE(last.BottomPaddingShown());
    EXPECT_TRUE(Shown("HelpItem1Settings"));
    first.ToggleShow();
    EXPECT_FALSE(first.BottomPaddingShown());
    EXPECT_FALSE(first.SettingsShown());

    last.ToggleShow();
    harness.Frame();
    EXPECT_TRUE(last.BottomPaddingShown());
    EXPECT_FALSE(Shown("HelpItem1Settings"));
}

TEST_F(HelpPanelTest, TheSettingsButtonClosesTheHelpAndOpensTheSettings) {
    QPointer<HelpController> panel = OpenHelp(GameManager::GameMode::None, "test/help_sample.txt");
    ASSERT_TRUE(panel);
    // The button is hidden until its entry is open, and it needs a frame to get its place before
    // it can be tapped.
    panel->allItems[1]->ShowDesc(true);
    harness.Frame();
    ASSERT_TRUE(harness.Tap("HelpItem1Settings"));
    // No extra frame is run here: the panel is already gone when the tap returns.
    EXPECT_FALSE(panel);
    EXPECT_TRUE(Shown("SettingsStandIn"));
}

TEST_F(HelpPanelTest, ThePrivacyButtonShowsThePolicyOverTheHelp) {
    QPointer<HelpController> panel = OpenHelp(GameManager::GameMode::None);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(harness.Tap("HelpPrivacy"));
    auto* box = harness.FindAs<MessageBoxController>("MessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message(), PrivacyController::policyMsg);
    EXPECT_TRUE(box->isVisible());
    // Drawn over the help, which stays open beneath it.
    const QList<QQuickItem*> layers = UIUtils::FindCanvas()->childItems();
    // Siblings with the same z are drawn in the order of childItems, so a higher index means drawn
    // on top.
    EXPECT_GT(layers.indexOf(box), layers.indexOf(panel.data()));
    EXPECT_TRUE(panel);
}

TEST_F(HelpPanelTest, TheBackButtonAndTheBackKeyCloseThePanelAndTellTheScreen) {
    // The recorder takes the place of the screen the help was opened from. The panel is created as
    // its child, so the notification of the panel's closing reaches it.
    auto* screen = new CloseRecorder(UIUtils::FindCanvas());
    screen->SetAnchors(QPointF(0, 0), QPointF(1, 1));
    harness.Frame();
    GameManagerController* live = GameManagerController::Live();
    ASSERT_NE(live, nullptr);

    // ShowHelp would put the panel directly under the canvas, so the template is instantiated here
    // under the recorder instead. Running a frame lets the panel start before it is used.
    const auto open = [&] {
        QPointer<HelpController> panel = View::InstantiateAs<HelpController>(live->helpTemplate, screen);
        harness.Frame();
        return panel;
    };
    QPointer<HelpController> panel = open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(harness.Tap("HelpClose"));
    // Accepts a panel that is destroyed as well as one that is merely detached from its parent.
    EXPECT_FALSE(panel && panel->parentItem());
    EXPECT_EQ(screen->closed, 1);

    panel = open();
    ASSERT_TRUE(panel);
    harness.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(panel && panel->parentItem());
    EXPECT_EQ(screen->closed, 2);

    // A second close in the same frame (a tap with the back key) does nothing more.
    panel = open();
    ASSERT_TRUE(panel);
    panel->ExitHelp();
    panel->ExitHelp();
    // Two calls add one to the count, from 2 to 3.
    EXPECT_EQ(screen->closed, 3);
}

// In every shape of screen: everything the player taps is large enough, the texts stay inside
// the list, and the entry the panel opens at shows its header between the top bar and the
// bottom of the screen.
class HelpPanelShapeTest : public HelpPanelTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The framework sets the parameter before it constructs the fixture, so it can be read here
    // and passed to the base class.
    HelpPanelShapeTest() : HelpPanelTest(GetParam()) {}
    // Scene coordinates make items with different parents comparable. A missing item gives an
    // empty rectangle, whose zero height fails the size checks below.
    static QRectF RectOf(const QQuickItem* item) {
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
};

TEST_P(HelpPanelShapeTest, HeadersAreTouchSizedTextsFitAndTheOpenedEntryIsInView) {
    for (int mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE(mode);
        QPointer<HelpController> panel = OpenHelp(static_cast<GameManager::GameMode>(mode));
        ASSERT_TRUE(panel);
        harness.Frame();
        const QRectF list = RectOf(harness.Find("HelpList"));
        EXPECT_GE(list.left(), 0.0);
        EXPECT_LE(list.right(), harness.Window()->width());
        const QRectF close = RectOf(harness.Find("HelpClose"));
        const QRectF privacy = RectOf(harness.Find("HelpPrivacy"));
        // The close button must start below the display's top inset, which is 47 on the phone and
        // 0 on the other shapes.
        EXPECT_GE(close.top(), GetParam().insets.top());
        EXPECT_GE(close.height(), 48.0);
        EXPECT_GE(privacy.height(), 48.0);
        EXPECT_FALSE(close.intersects(privacy));

        // The English title gives the entry's index, and the item names are built from that index,
        // so the lookup does not depend on the language shown.
        const int open = IndexOfEnglish(HelpController::OpeningTitle(mode));
        const QRectF header = RectOf(harness.Find(QStringLiteral("HelpItem%1Header").arg(open)));
        EXPECT_GE(header.top(), RectOf(harness.Find("HelpTopBar")).bottom());
        EXPECT_LE(header.bottom(), harness.Window()->height());

        for (qsizetype i = 0; i < panel->allItems.size(); ++i) {
            SCOPED_TRACE(i);
            QQuickItem* head = harness.Find(QStringLiteral("HelpItem%1Header").arg(i));
            QQuickItem* title = harness.Find(QStringLiteral("HelpItem%1HeaderTitle").arg(i));
            QQuickItem* desc = harness.Find(QStringLiteral("HelpItem%1Desc").arg(i));
            ASSERT_TRUE(head && title && desc);
            EXPECT_GE(RectOf(head).height(), 48.0);
            EXPECT_LE(RectOf(head).width(), list.width() + 0.5);
            // contentWidth is the room the laid-out text really takes; a value above the item's
            // width means that the text runs out of its box.
            EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5);
            EXPECT_LE(title->property("contentHeight").toDouble(), head->height());
            EXPECT_LE(desc->property("contentWidth").toDouble(), desc->width() + 0.5);
        }
        // Closed before the next mode, so that each round opens a panel of its own.
        panel->ExitHelp();
    }
    // Checked once after all modes, so a warning raised by any of them fails the test.
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

// For looking at the panel: NUMERELLA_SCREENSHOT_DIR=folder saves it open at the daily entry,
// and scrolled to the bottom with the settings entry open.
TEST_P(HelpPanelShapeTest, Screenshots) {
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    // Without the variable the test is reported as skipped, not passed, and writes no files.
    if (out.isEmpty()) GTEST_SKIP() << "NUMERELLA_SCREENSHOT_DIR not set";
    QDir().mkpath(out);
    const QString size = QStringLiteral("%1x%2").arg(GetParam().size.width()).arg(GetParam().size.height());
    HelpController* panel = OpenHelp(GameManager::GameMode::Daily);
    ASSERT_NE(panel, nullptr);
    harness.Frame();
    EXPECT_TRUE(harness.SaveScreenshot(QStringLiteral("%1/help-%2.png").arg(out, size)));
    panel->allItems.last()->ShowDesc(true);
    // 0.0 is the bottom of the list, where the last entry lies.
    panel->SetVerticalPosition(0.0);
    harness.Frame();
    EXPECT_TRUE(harness.SaveScreenshot(QStringLiteral("%1/help-settings-%2.png").arg(out, size)));
    // Closed again so that the next picture shows only the wanted entry's text and not the
    // settings entry's as well.
    panel->allItems.last()->ShowDesc(false);
    const int aids = IndexOfEnglish("Player Aids");
    ASSERT_GE(aids, 0);
    panel->allItems[aids]->ShowDesc(true);
    harness.Frame();
    QQuickItem* header = harness.Find(QStringLiteral("HelpItem%1Header").arg(aids));
    ASSERT_NE(header, nullptr);
    const double top = panel->scrollRect->mapFromItem(header, QPointF(0, 0)).y();
    // Scrolls so that the header ends just below the top padding. With an offset of 300, the
    // header at 500 and a padding of 80, the new offset is 300 + 500 - 80 = 720, which moves the
    // header up by 420 to 80.
    panel->scrollRect->setProperty("contentY", panel->scrollRect->property("contentY").toDouble() + top -
                                                   panel->listContainer->property("topPadding").toDouble());
    harness.Frame();
    EXPECT_TRUE(harness.SaveScreenshot(QStringLiteral("%1/help-aids-%2.png").arg(out, size)));
}

// Each test runs once per shape, and the last argument names the runs after the screens, as in
// Shapes/HelpPanelShapeTest.Screenshots/phone, instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Shapes, HelpPanelShapeTest, ::testing::Values(PHONE, PHONE_LANDSCAPE, TABLET),
                         [](const ::testing::TestParamInfo<Screen>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace

#include "help_test.moc"
