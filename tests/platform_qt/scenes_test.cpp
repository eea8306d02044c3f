#include "harness/app_harness.h"
#include "platform/canvas.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/view.h"
#include "platform/view_templates.h"
#include "services/social_api.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

QStringList RootViewNames(const Scene* scene) {
    QStringList names;
    for (const QQuickItem* item : scene->RootViews()) names << item->objectName();
    return names;
}

// The rectangle of a named item in window pixels.
QRectF WindowRect(AppHarness& harness, const QString& name) {
    QQuickItem* item = harness.Find(name);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// A view that counts its frames and runs a routine that counts its steps.
class Ticker : public View {
public:
    using View::View;
    int updates = 0;
    int steps = 0;
    bool routineGone = false;
    void Begin() { StartRoutine("Count", Count()); }

protected:
    void Update() override { ++updates; }

private:
    struct Flag {
        bool* flag;
        ~Flag() { *flag = true; }
    };
    Routine Count() {
        Flag flag{&routineGone};
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

// A template left for later is one per file, not compiled until a view is made from it; a file
// that is not there gives no view and says which file.
TEST(Scenes, TemplatesLeftForLaterAreCompiledWhenFirstUsed) {
    AppHarness harness;
    SocialAPI::platform = SocialAPI::Platform::NotMobile;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    auto* shelf = new ViewTemplates(&harness.GetApp().Engine());
    QQmlComponent* grid = shelf->later("BackGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(shelf->later("BackGrid"), grid);
    EXPECT_EQ(grid->status(), QQmlComponent::Null);
    QQuickItem* made = View::Instantiate(grid, harness.ActiveScene());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(grid->isReady());
    EXPECT_NE(qobject_cast<View*>(made), nullptr);
    View::Destroy(made);
    EXPECT_THAT(harness.Warnings(), IsEmpty());

    EXPECT_EQ(View::Instantiate(shelf->later("NoSuchView"), harness.ActiveScene()), nullptr);
    ASSERT_EQ(harness.Warnings().size(), 1u);
    EXPECT_NE(harness.Warnings()[0].find("NoSuchView.qml"), std::string::npos) << harness.Warnings()[0];
    SocialAPI::platform = SocialAPI::Platform::Unset;
}

TEST(Scenes, EachSceneOpensWithoutWarningsAndNamesItsRootViews) {
    AppHarness harness;
    // The main menu asks for the platform; without an Android bridge that logs a failure.
    SocialAPI::platform = SocialAPI::Platform::NotMobile;
    for (const char* name : {"MainMenu", "Puzzle"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(harness.OpenScene(name));
        EXPECT_EQ(harness.ActiveScene()->SceneName(), name);
        EXPECT_EQ(RootViewNames(harness.ActiveScene()), (QStringList{"EventSystem", "Canvas"}));
        EXPECT_NE(harness.ActiveScene()->FindRootView("Canvas"), nullptr);
        EXPECT_EQ(harness.ActiveScene()->FindRootView("canvas"), nullptr);
    }
    EXPECT_THAT(harness.Warnings(), IsEmpty());
    SocialAPI::platform = SocialAPI::Platform::Unset;
}

// What the player sees of the title must fit the window and not overlap, in every shape.
TEST(Scenes, MainMenuTitleFitsEveryWindowShape) {
    for (const QSize size : {QSize(390, 844), QSize(320, 568), QSize(844, 390), QSize(1280, 800), QSize(800, 1280)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        AppHarness harness(size);
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        const QRectF window(QPointF(0, 0), QSizeF(size));
        const QRectF first = WindowRect(harness, "HeaderSudoku");
        const QRectF second = WindowRect(harness, "HeaderGames");
        const QRectF hints = WindowRect(harness, "HintImage");
        const QRectF tickets = WindowRect(harness, "TicketImage");
        const QRectF button = WindowRect(harness, "ModePlain");
        for (const QRectF& r : {first, second, hints, tickets, button}) {
            EXPECT_FALSE(r.isEmpty());
            EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
        for (const QRectF& word : {first, second}) {
            EXPECT_FALSE(word.intersects(hints));
            EXPECT_FALSE(word.intersects(tickets));
            EXPECT_FALSE(word.intersects(button));
        }
        EXPECT_FALSE(first.intersects(second));
    }
}

TEST(Scenes, LoadSceneReplacesTheSceneAfterTheCurrentFrame) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    // The menu's views go; its emptied scene object stays for the game manager it made.
    QPointer<QQuickItem> menuCanvas = harness.ActiveScene()->FindRootView("Canvas");
    harness.GetApp().Scenes().LoadScene("Puzzle");
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
    harness.Frame();
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
    EXPECT_TRUE(menuCanvas.isNull());

    // The last request of a frame wins.
    harness.GetApp().Scenes().LoadScene("MainMenu");
    harness.GetApp().Scenes().LoadScene("Puzzle");
    harness.Frame();
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
}

TEST(Scenes, ASceneThatCannotBeMadeLeavesTheActiveOne) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    for (const char* name : {"NoSuchScene", "../MainMenu", "", "Theme"}) {
        SCOPED_TRACE(name);
        harness.ClearWarnings();
        EXPECT_FALSE(harness.GetApp().Scenes().LoadSceneNow(name));
        EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
        EXPECT_EQ(harness.Warnings().size(), 1u);
    }
}

TEST(Scenes, TheExitToolOfThePuzzleSceneReturnsToTheMainMenu) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("Puzzle"));
    ASSERT_TRUE(harness.Tap("ToolExit"));
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
    EXPECT_FALSE(harness.Tap("ToolExit"));
}

TEST(Scenes, NothingOfASceneRunsAfterItIsReplaced) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    auto* ticker = new Ticker(harness.ActiveScene());
    harness.Frame();
    ticker->Begin();
    harness.Frame();
    QPointer<Ticker> alive = ticker;
    const int updates = ticker->updates;
    const int steps = ticker->steps;
    EXPECT_EQ(steps, 2);

    harness.GetApp().Scenes().LoadScene("Puzzle");
    // The frame in which the change was asked still runs the old scene, then it is gone.
    harness.Frame();
    EXPECT_TRUE(alive.isNull());
    // The new scene runs routines of its own; the old one's are gone.
    EXPECT_FALSE(harness.Frames().Routines().IsRunning(ticker, "Count"));
    harness.Advance(1.0);
    EXPECT_FALSE(harness.Frames().Routines().IsRunning(ticker, "Count"));
    EXPECT_GE(updates, 1);
}

TEST(Scenes, KeptViewsSurviveSceneChangesWithTheirRoutines) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    auto* kept = new Ticker(harness.ActiveScene());
    harness.GetApp().Scenes().KeepAcrossScenes(kept);
    harness.Frame();
    kept->Begin();
    QPointer<Ticker> alive = kept;
    harness.OpenScene("Puzzle");
    harness.OpenScene("MainMenu");
    harness.Frame();
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(kept->routineGone);
    EXPECT_EQ(kept->steps, 2);
    EXPECT_FALSE(harness.ActiveScene()->RootViews().contains(kept));
}

// A kept view's inline templates and bindings live in its scene file's context, which outlasts
// the scene.
TEST(Scenes, KeptViewsKeepTheirTemplatesAndBindings) {
    AppHarness harness;
    harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_TEST_SCENES));
    ASSERT_TRUE(harness.OpenScene("KeptScene"));
    QQuickItem* keeper = harness.Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    harness.GetApp().Scenes().KeepAcrossScenes(keeper);
    QPointer<QQuickItem> leftBehind = harness.Find("LeftBehind");
    ASSERT_TRUE(harness.OpenScene("KeptScene"));
    ASSERT_TRUE(harness.OpenScene("KeptScene"));
    EXPECT_TRUE(leftBehind.isNull());

    auto* badgeTemplate = keeper->property("badgeTemplate").value<QQmlComponent*>();
    QQuickItem* badge = View::Instantiate(badgeTemplate, keeper);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->property("seen").toInt(), 42);
    EXPECT_EQ(keeper->property("bound").toInt(), 42);
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        component = std::make_unique<QQmlComponent>(&harness.GetApp().Engine());
        component->setData(
            "import QtQuick\n"
            "import Numerella\n"
            "View {\n"
            "  objectName: 'Made'\n"
            "  anchorMin: Qt.point(0.5, 0.5); anchorMax: Qt.point(0.5, 0.5)\n"
            "  sizeDelta: Qt.point(120, 60)\n"
            "  readonly property real parentWidth: parent ? parent.width : -1\n"
            "  Rectangle { objectName: 'MadeFace'; anchors.fill: parent; color: '#ff8800' }\n"
            "}\n",
            QUrl());
        EXPECT_TRUE(component->isReady()) << component->errorString().toStdString();
    }
    AppHarness harness;
    std::unique_ptr<QQmlComponent> component;
};

TEST_F(TemplatesTest, InstantiateMakesTheViewUnderItsParentWithBindingsThatSeeIt) {
    auto* canvas = harness.FindAs<Canvas>("Canvas");
    View* made = View::InstantiateAs<View>(component.get(), canvas);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentItem(), canvas);
    EXPECT_EQ(made->parent(), canvas);
    EXPECT_DOUBLE_EQ(made->property("parentWidth").toDouble(), canvas->width());
    EXPECT_EQ(made->size(), QSizeF(120, 60));
    EXPECT_EQ(harness.Color("MadeFace"), QColor("#ff8800"));

    // Without a parent it becomes a root view of the active scene, and goes with the scene.
    QPointer<QQuickItem> root = View::Instantiate(component.get(), nullptr);
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(root->parentItem(), harness.ActiveScene());
    harness.OpenScene("Puzzle");
    EXPECT_TRUE(root.isNull());

    // A template whose root is of another type is refused.
    EXPECT_EQ(View::InstantiateAs<Canvas>(component.get(), harness.ActiveScene()), nullptr);
    EXPECT_EQ(View::Instantiate(nullptr, nullptr), nullptr);
}

// A lent view comes back hidden when its scene goes, keeps what it drew, and is lent again to the
// next scene that asks for its kind, under the new parent with bindings that see it.
TEST_F(TemplatesTest, LentViewsComeBackWithTheirSceneAndAreLentAgain) {
    SceneManager& scenes = harness.GetApp().Scenes();
    const size_t warningsBefore = harness.Warnings().size();
    auto* canvas = harness.FindAs<Canvas>("Canvas");
    QPointer<QQuickItem> lent = scenes.Lend(QStringLiteral("Made"), component.get(), canvas);
    ASSERT_FALSE(lent.isNull());
    EXPECT_EQ(lent->parentItem(), canvas);
    EXPECT_EQ(lent->size(), QSizeF(120, 60));
    // Two of a kind at once are two views.
    QPointer<QQuickItem> second = scenes.Lend(QStringLiteral("Made"), component.get(), canvas);
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(second.data(), lent.data());
    // Taken back at once, the second is out of sight and the first lent again.
    scenes.TakeBack(second);
    ASSERT_FALSE(second.isNull());
    EXPECT_FALSE(second->isVisible());

    harness.OpenScene("MainMenu");
    ASSERT_FALSE(lent.isNull());
    QQuickItem* face = harness.Find("MadeFace");
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->isVisible()) << "kept out of sight";
    EXPECT_FALSE(static_cast<View*>(lent.data())->IsActive());

    auto* next = harness.FindAs<Canvas>("Canvas");
    ASSERT_NE(next, canvas);
    QQuickItem* again = scenes.Lend(QStringLiteral("Made"), component.get(), next);
    QQuickItem* third = scenes.Lend(QStringLiteral("Made"), component.get(), next);
    EXPECT_TRUE(again == lent.data() || again == second.data());
    EXPECT_TRUE(third == lent.data() || third == second.data());
    EXPECT_NE(again, third);
    EXPECT_EQ(again->parentItem(), next);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(static_cast<View*>(again)->IsActive());
    EXPECT_EQ(again->size(), QSizeF(120, 60));
    EXPECT_DOUBLE_EQ(again->property("parentWidth").toDouble(), next->width());
    EXPECT_EQ(harness.Color("MadeFace"), QColor("#ff8800"));

    // Without a kind a view is only made, and goes with its scene.
    QPointer<QQuickItem> plain = scenes.Lend(QString(), component.get(), next);
    ASSERT_FALSE(plain.isNull());
    harness.OpenScene("MainMenu");
    EXPECT_TRUE(plain.isNull());
    EXPECT_FALSE(lent.isNull());
    EXPECT_EQ(harness.Warnings().size(), warningsBefore) << harness.Warnings().back();
}

// A painted item sizes its texture for its canvas's scale. One that a Repeater made inside a
// lent view, and that was polished while its view waited out of the scene (where nothing
// scales it), is sized again for the next canvas the view is lent to.
TEST_F(TemplatesTest, PaintedItemsOfALentViewFitTheirNewCanvas) {
    QQmlComponent boxes(&harness.GetApp().Engine());
    boxes.setData(
        "import QtQuick\n"
        "import Numerella\n"
        "View {\n"
        "  anchorMin: Qt.point(0, 0); anchorMax: Qt.point(0, 0)\n"
        "  sizeDelta: Qt.point(200, 100)\n"
        "  property real boxWidth: 50\n"
        "  Repeater {\n"
        "    model: 2\n"
        "    PaintedBox { objectName: 'Box' + index; x: index * 60; width: parent.boxWidth; height: 40 }\n"
        "  }\n"
        "}\n",
        QUrl());
    ASSERT_TRUE(boxes.isReady()) << boxes.errorString().toStdString();
    SceneManager& scenes = harness.GetApp().Scenes();
    const auto wanted = [](const QQuickItem* box, const Canvas* canvas) {
        const double scale = canvas->ScaleFactor() * box->window()->effectiveDevicePixelRatio();
        return QSize(static_cast<int>(std::ceil(box->width() * scale)), static_cast<int>(std::ceil(box->height() * scale)));
    };

    QPointer<QQuickItem> view = scenes.Lend(QStringLiteral("Boxes"), &boxes, harness.FindAs<Canvas>("Canvas"));
    ASSERT_FALSE(view.isNull());
    harness.Grab();
    auto* box = harness.FindAs<QQuickPaintedItem>("Box1");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(harness.FindAs<Canvas>("Canvas")->ScaleFactor(), 1.0) << "the test needs a scaled canvas";
    EXPECT_EQ(box->textureSize(), wanted(box, harness.FindAs<Canvas>("Canvas")));

    harness.OpenScene("Puzzle");
    ASSERT_FALSE(view.isNull());
    view->setProperty("boxWidth", 70);
    harness.Grab();  // polished out of the scene
    EXPECT_EQ(box->textureSize(), QSize(70, 40) * box->window()->effectiveDevicePixelRatio());

    auto* canvas = harness.FindAs<Canvas>("Canvas");
    ASSERT_EQ(scenes.Lend(QStringLiteral("Boxes"), &boxes, canvas), view.data());
    harness.Grab();
    EXPECT_EQ(box->textureSize(), wanted(box, canvas));
    EXPECT_EQ(harness.FindAs<QQuickPaintedItem>("Box0")->textureSize(), wanted(box, canvas));
}

TEST_F(TemplatesTest, DestroyEndsAViewAtOnceAndDeletesItAfterwards) {
    QPointer<QQuickItem> made = View::Instantiate(component.get(), harness.Find("Canvas"));
    ASSERT_FALSE(made.isNull());
    auto* ticker = new Ticker(made);
    harness.Frame();
    ticker->Begin();
    View::Destroy(made);
    EXPECT_TRUE(ticker->routineGone);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(harness.Find("Made"), nullptr);  // out of the window already
    harness.Settle();
    EXPECT_TRUE(made.isNull());
}

TEST(Screenshots, GrabAndSaveTheWindow) {
    AppHarness harness(QSize(390, 844));
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    const QImage image = harness.Grab();
    ASSERT_EQ(image.size(), QSize(390, 844));
    // The title is white on the dark background: the picture is not blank.
    EXPECT_NE(image.pixelColor(10, 10), image.pixelColor(195, 422));
    QTemporaryDir dir;
    const QString path = dir.filePath("menu.png");
    ASSERT_TRUE(harness.SaveScreenshot(path));
    EXPECT_EQ(QImage(path).size(), QSize(390, 844));

    // For looking at the scenes: NUMERELLA_SCREENSHOT_DIR=folder saves each scene in each shape.
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    for (const QSize size : {QSize(390, 844), QSize(844, 390), QSize(1280, 800)}) {
        AppHarness shot(size);
        for (const char* scene : {"MainMenu", "Puzzle"}) {
            ASSERT_TRUE(shot.OpenScene(scene));
            shot.SaveScreenshot(QStringLiteral("%1/%2-%3x%4.png").arg(out, scene).arg(size.width()).arg(size.height()));
        }
    }
}

}  // namespace
