/*
 * Drives the settings panel built from Settings.qml and checks what a choice does to the static
 * GameOptions fields, to the installed preference store and to the panel's preview, lists and
 * closing calls. The options and the store are process-wide and outlive a panel, so a test that
 * looks at stored values installs a store of its own first. Tests act on the panel through its
 * methods, its thumbnails or real taps, then run a frame where layout or visibility has to catch
 * up. The later fixtures repeat this in windows of other shapes, down to the pixels of a
 * thumbnail's corner.
 */
#include "dialog_fixture.h"

#include "model/game_options.h"
#include "platform/preference_store.h"
#include "platform/sqlite_preference_store.h"
#include "screen/cell_controller.h"
#include "menus/selectable_thumb.h"
#include "menus/settings_controller.h"
#include "dialogs/ui_utils.h"
#include "platform/memory_preference_store.h"

#include "../platform/temp_folder.h"

#include <QTest>
#include <QPointer>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// A screen that hears what the settings panel sends when it closes.
class ClosingListener : public View {
    Q_OBJECT

public:
    explicit ClosingListener(QQuickItem* parent) : View(parent) { SetAnchors(QPointF(0, 0), QPointF(1, 1)); }
    // Kept in order of arrival, so a test can check the sequence of the calls as well as their
    // number.
    std::vector<std::string> heard;
    // Q_INVOKABLE puts the method into the meta-object, where it can be found by name. It needs
    // Q_OBJECT on the class, and a QObject class declared in a .cpp file needs the moc include at
    // the end of that file.
    Q_INVOKABLE void SettingsChanged() { heard.push_back("SettingsChanged"); }
    Q_INVOKABLE void WindowClosed() { heard.push_back("WindowClosed"); }
};

namespace {

// The settings panel from the game's template over the dialog stage, with a screen view that
// records the notifications of its closing.
class SettingsTest : public DialogTest {
protected:
    // Replaces the store an earlier test may have left before the panel opens. The size has to be
    // known here because the panel is opened in this constructor; derived fixtures pass theirs
    // through.
    explicit SettingsTest(QSize size = QSize(390, 844)) : DialogTest(size) {
        PreferenceStore::Install(nullptr);
        panel = Open<SettingsController>("Settings.qml");
        harness.Frame();
    }
    // Some tests leave their own store installed; it must not reach the next test.
    ~SettingsTest() override { PreferenceStore::Install(nullptr); }

    // The digits in a name are the option's value, as in Table12 or Cells5, and not the position
    // in the list.
    SelectableThumb* Thumb(const QString& name) { return harness.FindAs<SelectableThumb>(name); }
    // Closing hides the panel but keeps it alive, so tests show the same object again with
    // setVisible(true).
    void Close() {
        panel->CloseSettings();
        harness.Frame();
    }

    // Turns null if the panel is deleted, so a check of it covers both a failed opening and a lost
    // panel.
    QPointer<SettingsController> panel;
};

// The options are set directly, not through the panel, so showing it again has to switch several
// toggles by code. If those switches counted as choices, settingsChanged would be set and the
// screen would be told of a change nobody made.
TEST_F(SettingsTest, OpeningAndReopeningNeverCountAsAChange) {
    ASSERT_TRUE(panel);
    GameOptions::tableNum = 12;
    GameOptions::cellsNum = 5;
    GameOptions::showTimer = false;
    Close();
    panel->setVisible(true);  // shown again with the new options: the toggles follow quietly
    harness.Frame();
    EXPECT_FALSE(panel->settingsChanged);
    EXPECT_TRUE(Thumb("Table12")->IsOn());
    EXPECT_TRUE(Thumb("Cells5")->IsOn());
    EXPECT_FALSE(Thumb("Table2")->IsOn());
    EXPECT_FALSE(harness.Find("OptShowTimer")->property("checked").toBool());
    answers.clear();
    Close();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->settingsChanged);
}

TEST_F(SettingsTest, ListsKeepTheirDisplayOrderAndNames) {
    // The sizes are asserted because the loops below index the lists up to these counts.
    ASSERT_EQ(panel->tables.size(), 20);
    ASSERT_EQ(panel->cells.size(), 14);
    ASSERT_EQ(panel->effects.size(), 8);
    // Position and number differ: tables[0] is number 9 and tables[12] is number 1. The number is
    // what the options hold, so a new display order must not renumber the tiles.
    const std::vector<int> tableOrder = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3, 6, 7, 8, 4, 5};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(panel->tables[i]->Number(), tableOrder[i]);
    const std::vector<int> effectOrder = {1, 6, 7, 8, 2, 3, 4, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(panel->effects[i]->Number(), effectOrder[i]);
    EXPECT_EQ(Thumb("Table9")->Label(), "Pine");
    EXPECT_EQ(Thumb("Table5")->Label(), "Black");
    EXPECT_EQ(Thumb("Effect6")->Label(), "Down");
    EXPECT_EQ(Thumb("Cells12")->Label(), "Dawn");
    // The two styles for players who need them come after the twelve, keeping their numbers.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(panel->cells[i]->Number(), i + 1);
    EXPECT_EQ(Thumb("Cells13")->Label(), "High contrast");
    EXPECT_EQ(Thumb("Cells14")->Label(), "Colour-blind safe");
    EXPECT_TRUE(Thumb("Table9")->Image().endsWith("pine.png"));
    // Effect 1 is the choice without a picture, so an empty image is right for it.
    EXPECT_TRUE(Thumb("Effect1")->Image().isEmpty());
    EXPECT_TRUE(Thumb("Effect2")->Image().endsWith("silver.png"));
    // A three-tone style alternates its two filled-cell backgrounds.
    const auto& backs = CellController::DIGIT_BACKS[0];
    ASSERT_FALSE(CellController::IsDigitColoured(0));
    // Styles count from 1 and the colour table from 0, so Cells1 is compared with row 0. Its two
    // thumbnail colours are entries 1 and 2 of that row.
    EXPECT_EQ(Thumb("Cells1")->CellBacks()[0].value<QColor>(), CellController::ToQColor(backs[1]));
    EXPECT_EQ(Thumb("Cells1")->CellBacks()[1].value<QColor>(), CellController::ToQColor(backs[2]));
}

TEST_F(SettingsTest, ChoosingTheSelectedTableDoesNothingAnotherWritesAtOnce) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    PreferenceStore::Install(store);
    // The store starts empty and -1 is the fallback value, so reading -1 below proves that nothing
    // was written.
    Thumb("Table2")->SetOn(true);  // already the table
    harness.Frame();
    EXPECT_FALSE(panel->settingsChanged);
    EXPECT_EQ(store->GetInt(GameOptions::OPT_TABLE_NUM, -1), -1);

    Thumb("Table3")->SetOn(true);
    // No frame runs between the choice and these checks: flag, field and store must all be up to
    // date when SetOn returns.
    EXPECT_TRUE(panel->settingsChanged);
    EXPECT_EQ(GameOptions::tableNum, 3);
    EXPECT_EQ(store->GetInt(GameOptions::OPT_TABLE_NUM, -1), 3);
    // TABLE_COLORS is indexed by the table number itself, with no shift by one.
    EXPECT_EQ(panel->PreviewColor(), CellController::ToQColor(GameOptions::TABLE_COLORS[3]));
    EXPECT_FALSE(Thumb("Table2")->IsOn());
}

TEST_F(SettingsTest, TexturedTableHidesTheEffectsAndAPlainColourTintsThem) {
    panel->SelectEffect(6);
    EXPECT_TRUE(panel->PreviewPicture().endsWith("down.svg"));
    panel->SelectTable(13);
    harness.Frame();
    EXPECT_FALSE(panel->EffectsShown());
    EXPECT_FALSE(harness.Find("SettingsEffectGrid")->isVisible());
    EXPECT_TRUE(panel->PreviewPicture().endsWith("nebula.png"));
    panel->SelectTable(6);
    harness.Frame();
    EXPECT_TRUE(panel->EffectsShown());
    EXPECT_TRUE(harness.Find("SettingsEffectGrid")->isVisible());
    EXPECT_TRUE(panel->PreviewPicture().endsWith("down.svg"));
    const QColor purple = CellController::ToQColor(GameOptions::TABLE_COLORS[6]);
    for (const auto& e : panel->effects) EXPECT_EQ(e->BackColor(), purple) << e->Number();
    panel->SelectEffect(1);
    EXPECT_TRUE(panel->PreviewPicture().isEmpty());
}

TEST_F(SettingsTest, OptionsAreWrittenAtOnceAndReadBackAfterARestart) {
    TempFolder folder;
    // The store is installed before the changes, since each change is written as it happens and
    // there is no later save step.
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(folder.Path()));
    harness.Find("OptShowTimer")->setProperty("checked", false);
    harness.Find("OptHighlightGroup")->setProperty("checked", false);
    panel->SelectCells(7);
    panel->SelectEffect(8);
    EXPECT_TRUE(panel->settingsChanged);
    // A restart: the process state is lost, a new store opens the same data.
    GameOptions::ResetProcessState();
    // The second store is built while the first is still installed, so the values must be readable
    // from the folder without the first one being closed.
    PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(folder.Path()));
    // Sync carries the stored values into the static fields; the reset alone would leave them at
    // their starting state.
    GameOptions::Sync();
    EXPECT_FALSE(GameOptions::showTimer);
    EXPECT_FALSE(GameOptions::highlightGroup);
    // This option was not touched, which shows that the two false values above come from the store
    // and not from the reset.
    EXPECT_TRUE(GameOptions::highlightClash);
    EXPECT_EQ(GameOptions::cellsNum, 7);
    EXPECT_EQ(GameOptions::swirlNum, 8);
    // The folder object ends with this test body, before the fixture's destructor runs, so the
    // store is let go here while its folder still exists.
    PreferenceStore::Install(nullptr);
}

// The "Player aids" group after the options: each switch shows its option and a tap on it turns
// it over and stores it under its own key.
TEST_F(SettingsTest, ThePlayerAidsGroupSwitchesEachAidByATap) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    PreferenceStore::Install(store);
    // The panel opened before this store was installed. Sync first loads the fields from the empty
    // store, which gives the defaults, and UpdateOptions then brings the switches in line with
    // them.
    GameOptions::Sync();
    panel->UpdateOptions();
    harness.Frame();
    ASSERT_NE(harness.Find("SettingsAidsHeader"), nullptr);
    EXPECT_EQ(harness.Text("SettingsAidsHeader"), "Player aids");
    // The field is a pointer to the static option, so reading through it after the tap gives the
    // new value. The initial value is the default from an empty store.
    struct Case {
        const char* toggle;
        std::string_view key;
        bool* field;
        bool initial;
    };
    const Case cases[] = {
        {"OptBoardCheck", GameOptions::OPT_BOARD_CHECK, &GameOptions::boardCheck, true},
        {"OptShowMistakes", GameOptions::OPT_SHOW_MISTAKES, &GameOptions::showMistakes, false},
        {"OptDigitFirst", GameOptions::OPT_DIGIT_FIRST, &GameOptions::digitFirst, false},
        {"OptDigitsLeft", GameOptions::OPT_DIGITS_LEFT, &GameOptions::digitsLeft, true},
    };
    QQuickItem* scroller = panel->optionsScroll;
    ASSERT_NE(scroller, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        QQuickItem* toggle = harness.Find(c.toggle);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->property("checked").toBool(), c.initial);
        // Scrolled into the list's view, the way the player drags it there.
        for (double value = 1.0; value >= 0.0; value -= 0.05) {
            // 1.0 is the top of the list and 0.0 its end, so this moves down in steps of a
            // twentieth until the whole switch lies inside the viewport. Both rectangles are in
            // scene coordinates, which makes them comparable; a tap outside the viewport would
            // miss the switch.
            panel->SetScrollValue(value);
            const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
            if (shown.contains(toggle->mapRectToScene(QRectF(0, 0, toggle->width(), toggle->height())))) break;
        }
        harness.Frame();
        ASSERT_TRUE(harness.Tap(c.toggle));
        EXPECT_EQ(*c.field, !c.initial);
        // Switches are stored as 0 or 1. OptBoardCheck starts on, so its tap must leave false in
        // the field and 0 in the store, while -1 would mean that nothing was stored.
        EXPECT_EQ(store->GetInt(c.key, -1), c.initial ? 0 : 1);
    }
    PreferenceStore::Install(nullptr);
}

// The changed flag survives a close. The first close follows no choice and sends WindowClosed
// alone; after Cells3 is chosen, both later closes send SettingsChanged first, although nothing
// changes between them.
TEST_F(SettingsTest, ClosingTellsTheScreenOfAChangeEveryTimeAfterIt) {
    auto* listener = new ClosingListener(UIUtils::FindCanvas());
    // Moved under the listener, the panel has it as the enclosing view that receives the closing
    // calls.
    panel->setParentItem(listener);
    Close();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"WindowClosed"}));
    listener->heard.clear();
    panel->setVisible(true);
    harness.Frame();
    Thumb("Cells3")->SetOn(true);
    ASSERT_TRUE(panel->settingsChanged);
    Close();
    panel->setVisible(true);
    harness.Frame();
    Close();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"SettingsChanged", "WindowClosed", "SettingsChanged",
                                                         "WindowClosed"}));
}

TEST(SettingsLayoutTest, ThumbnailSizesAndScrollValues) {
    // Four tiles share the width less 36 units: (1000 - 36) / 4 = 241, and for 600 units (600 -
    // 36) / 4 = 141.
    EXPECT_DOUBLE_EQ(SettingsController::ThumbWidthFor(1000.0), 241.0);
    EXPECT_DOUBLE_EQ(SettingsController::ThumbWidthFor(1000.0 * 0.6), 141.0);
    // The arguments are the target's top, the content height and the view height. With 1000 and
    // 400 there are 600 units to scroll, and the target should stop 30 below the view's top: 330
    // gives 1 - 300 / 600 = 0.5. A target at 900 would need 870, which is held at the end, 0.0.
    // Content shorter than the view cannot scroll and gives 1.0.
    EXPECT_DOUBLE_EQ(SettingsController::ScrollValueFor(30.0, 1000.0, 400.0), 1.0);
    EXPECT_DOUBLE_EQ(SettingsController::ScrollValueFor(330.0, 1000.0, 400.0), 0.5);
    EXPECT_DOUBLE_EQ(SettingsController::ScrollValueFor(900.0, 1000.0, 400.0), 0.0);
    EXPECT_DOUBLE_EQ(SettingsController::ScrollValueFor(900.0, 300.0, 400.0), 1.0);
}

// The same panel opened in a window wider than it is tall.
class SettingsLandscapeTest : public SettingsTest {
protected:
    SettingsLandscapeTest() : SettingsTest(QSize(1280, 800)) {}
};

TEST_F(SettingsTest, PortraitPutsThePreviewOnTopAndATapScrollsToItsList) {
    EXPECT_FALSE(panel->Landscape());
    EXPECT_DOUBLE_EQ(panel->ThumbWidth(), (panel->width() - 36.0) * 0.25);
    EXPECT_DOUBLE_EQ(panel->ThumbHeight(), panel->ThumbWidth() * 1.25);
    EXPECT_EQ(panel->ScrollValue(), 1.0);
    panel->PreviewClick(0.0, 0.0);  // on the cells
    harness.Frame();
    // The table list lies below the cells list, so the second tap must give a smaller value than
    // this one.
    const double cellsValue = panel->ScrollValue();
    EXPECT_LT(cellsValue, 1.0);
    panel->PreviewClick(1000.0, 0.0);  // on the table around them
    harness.Frame();
    EXPECT_LT(panel->ScrollValue(), cellsValue);
    // The cells list's top sits 30 units below the view's top.
    QQuickItem* scroll = harness.Find("SettingsScroll");
    // The last tap was on the table, so the table grid is measured, relative to the viewport and
    // not to the scrolled content.
    QQuickItem* grid = harness.Find("SettingsTableGrid");
    const double top = grid->mapToItem(scroll, QPointF(0, 0)).y();
    EXPECT_NEAR(top, 30.0, 1.0);
}

TEST_F(SettingsLandscapeTest, LandscapePutsThePreviewOnTheRight) {
    EXPECT_TRUE(panel->Landscape());
    // In landscape the lists get 0.6 of the panel's width, so the tiles are worked out from that
    // part alone.
    EXPECT_DOUBLE_EQ(panel->ThumbWidth(), (panel->width() * 0.6 - 36.0) * 0.25);
    // The open panel must change its layout on a resize, without being opened again.
    harness.Resize(QSize(390, 844));
    harness.Frame();
    EXPECT_FALSE(panel->Landscape());
}

// The panel in a window with a textured (true) or a plain table.
class SettingsLooksTest : public SettingsTest, public ::testing::WithParamInterface<std::tuple<QSize, bool>> {
protected:
    // The base already is a gtest fixture, so the parameter comes from WithParamInterface;
    // TestWithParam would add a second Test base. gtest sets the parameter before it builds the
    // fixture, so it can be read here.
    SettingsLooksTest() : SettingsTest(std::get<0>(GetParam())) {}
};

// The thumbnails keep four to a row. NUMERELLA_SCREENSHOT_DIR=folder saves
// settings-<size>-<table>.png there.
TEST_P(SettingsLooksTest, PanelFitsTheWindow) {
    const auto [size, textured] = GetParam();
    panel->SelectTable(textured ? 12 : 6);
    panel->SelectEffect(textured ? 1 : 8);
    harness.Settle();
    EXPECT_TRUE(harness.Find("OptShowTimer")->property("checked").toBool());
    // The slide runs in real time, so the test waits for it.
    QTest::qWait(300);  // the switches slide to their places
    harness.Frame();
    for (const auto& t : panel->tables) EXPECT_LE(t->width() * 4, panel->width()) << t->Number();
    // The heading stands in the middle of the window, clear of the back button; the preview
    // lies below the bar that holds them.
    harness.Grab();
    const QRectF heading = WindowRect("SettingsHeading");
    EXPECT_NEAR(heading.center().x(), size.width() / 2.0, 1.0);
    EXPECT_FALSE(heading.intersects(WindowRect("SettingsClose")));
    const QRectF bar = WindowRect("SettingsTopBar");
    const QRectF preview = WindowRect("SettingsPreviewBack");
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(preview));
    EXPECT_GE(preview.top(), bar.bottom() - 0.5);
    // An unset variable reads as empty, and then no picture is written.
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        const QString file = QStringLiteral("%1/settings-%2x%3-%4.png")
                                 .arg(out)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(textured ? "texture" : "plain");
        EXPECT_TRUE(harness.SaveScreenshot(file));
        panel->PreviewClick(0.0, 0.0);  // scrolled to the thumbnails
        harness.Settle();
        // QString::replace changes the string in place, so it works on a copy. The second picture
        // is named like settings-390x844-plain-lists.png.
        EXPECT_TRUE(harness.SaveScreenshot(QString(file).replace(".png", "-lists.png")));
    }
}

// A square picture on a rounded thumbnail stays inside its corners: just inside the tile's
// corner the window shows what lies beside the tile, not the picture.
TEST_P(SettingsLooksTest, PicturesKeepInsideTheThumbnailsCorners) {
    panel->SelectTable(6);  // a plain table: the effects show
    harness.Settle();
    auto* scroll = harness.Find("SettingsScroll");
    ASSERT_NE(scroll, nullptr);
    for (const char* name : {"Table12", "Table14", "Effect6", "Effect7"}) {
        SCOPED_TRACE(name);
        QQuickItem* thumb = harness.Find(name);
        ASSERT_NE(thumb, nullptr);
        ASSERT_TRUE(thumb->isVisible());
        // Scrolled to the middle of the list's view.
        const double inList = thumb->mapToItem(harness.Find("SettingsList"), QPointF(0, 0)).y();
        // A tile near the top would give a negative offset: at 200 in a view 600 high it is 200 -
        // 300 = -100, which is held at 0.
        scroll->setProperty("contentY", std::max(0.0, inList - scroll->height() / 2));
        harness.Frame();
        const QImage shot = harness.Grab();
        // Items are measured in logical units and the grabbed image in device pixels. At a ratio
        // of 2, scene point (100, 50) is pixel (200, 100).
        const qreal ratio = shot.devicePixelRatio();
        const auto at = [&](double x, double y) {
            const QPointF p = thumb->mapToScene(QPointF(x, y));
            return shot.pixelColor(QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio)));
        };
        // The tile starts 4 units in; its face is rounded by 10.
        const QColor beside = at(1.0, 1.0);
        // The rounding has its centre at (14, 14). From there (5, 5) is about 12.7 away, more than
        // the radius of 10, so the point lies inside the tile's square but outside its rounded
        // face.
        const QColor corner = at(5.0, 5.0);
        // Compared by channel; 0.08 allows about 20 steps of 255 for soft edges and shading.
        EXPECT_NEAR(corner.redF(), beside.redF(), 0.08) << corner.name().toStdString() << " " << beside.name().toStdString();
        EXPECT_NEAR(corner.greenF(), beside.greenF(), 0.08) << corner.name().toStdString() << " " << beside.name().toStdString();
        EXPECT_NEAR(corner.blueF(), beside.blueF(), 0.08) << corner.name().toStdString() << " " << beside.name().toStdString();
    }
}

// Three window sizes with two kinds of table give six runs of each test.
INSTANTIATE_TEST_SUITE_P(Windows, SettingsLooksTest,
                         ::testing::Combine(::testing::Values(QSize(390, 844), QSize(1280, 800), QSize(844, 390)),
                                            ::testing::Bool()));

}  // namespace

#include "settings_test.moc"
