/*
 * Opens a Gallery scene from the test scene folder in a harness window and examines its controls
 * from outside: their rectangles in window pixels, their QML properties after taps and keys, and
 * pixels of grabbed pictures. The fixture sets the folder and opens the scene before each test,
 * and a derived fixture repeats this with a tablet window. The theme's colours are checked
 * separately, through a small QML object that lists them in pairs.
 */
#include "harness/app_harness.h"
#include "platform/scene_manager.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <QQuickItem>
#include <QQuickWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using ::testing::IsEmpty;

namespace {

// WCAG relative luminance and contrast ratio of two opaque colours.
double Luminance(const QColor& c) {
    // Undoes the sRGB curve, since the weights below apply to linear light. They add up to 1, so
    // white gives 1 and black 0.
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Lighter over darker makes the order of the arguments irrelevant: black and white give 1.05 /
    // 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ControlsTest : public ::testing::Test {
protected:
    explicit ControlsTest(QSize size = QSize(390, 844)) : harness(size) {
        // The folder must be set before the scene is opened, because the name Gallery is looked up
        // there.
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_TEST_SCENES));
        EXPECT_TRUE(harness.OpenScene("Gallery"));
    }
    // A control that is not found gives a null rectangle, which no QRectF contains, so a missing
    // name fails the containment checks instead of passing them.
    QRectF WindowRect(const QString& name) {
        QQuickItem* item = harness.Find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    AppHarness harness;
};

// Everything the player taps is at least 48 pixels tall on a phone, and labels fit.
TEST_F(ControlsTest, ControlsAreTouchSizedAndTheirLabelsFitOnAPhone) {
    EXPECT_THAT(harness.Warnings(), IsEmpty());
    const QRectF window(QPointF(0, 0), QSizeF(harness.Window()->size()));
    for (const char* name : {"BackIcon", "PrimaryButton", "SecondaryButton", "DisabledButton", "ToggleOn", "ToggleOff"}) {
        SCOPED_TRACE(name);
        const QRectF r = WindowRect(name);
        EXPECT_GE(r.height(), 48.0);
        EXPECT_GE(r.width(), 48.0);
        EXPECT_TRUE(window.contains(r));
        QQuickItem* content = harness.Find(name)->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        // The implicit width is what the label would like and the width what it gets; half a pixel
        // is left for rounding.
        EXPECT_LE(content->implicitWidth(), content->width() + 0.5);
    }
    EXPECT_TRUE(WindowRect("Panel").contains(WindowRect("Rich")));
}

TEST_F(ControlsTest, TapsReachEnabledControlsOnly) {
    harness.Tap("PrimaryButton");
    EXPECT_EQ(harness.Find("PrimaryButton")->property("clicks").toInt(), 1);
    harness.Tap("DisabledButton");
    EXPECT_EQ(harness.Find("DisabledButton")->property("clicks").toInt(), 0);
    harness.Tap("ToggleOff");
    EXPECT_TRUE(harness.Find("ToggleOff")->property("checked").toBool());
    harness.Tap("ToggleOn");
    EXPECT_FALSE(harness.Find("ToggleOn")->property("checked").toBool());
    EXPECT_EQ(harness.Text("Rich"), "Which puzzle?\n<size=18><color=#b26b00>Last viewed was #4711</color></size>");
}

// A game button clicks as a push button does: on a release over it, not when the press slides
// off; its face sinks while held over it. Space clicks it once a press has given it the focus, and
// so does a screen reader's press.
TEST_F(ControlsTest, AButtonClicksOnAReleaseOverItAndSinksWhileHeld) {
    QQuickItem* button = harness.Find("PrimaryButton");
    ASSERT_NE(button, nullptr);
    // The count is not reset, so the numbers below add up over the whole test: 0, 1, 2, 3.
    const auto clicks = [button] { return button->property("clicks").toInt(); };
    const QRectF r = WindowRect("PrimaryButton");
    const QPoint centre = r.center().toPoint();
    // Just under the top of the raised face: the face's gold, or what is behind it when sunk.
    const QPoint faceTop(centre.x(), static_cast<int>(r.top()) + 2);
    const QColor raised = harness.Grab().pixelColor(faceTop);

    QTest::mousePress(harness.Window(), Qt::LeftButton, {}, centre);
    harness.Frame();
    EXPECT_NE(harness.Grab().pixelColor(faceTop), raised);
    QTest::mouseMove(harness.Window(), QPoint(centre.x(), static_cast<int>(r.bottom()) + 60));
    harness.Frame();
    EXPECT_EQ(harness.Grab().pixelColor(faceTop), raised);
    // The release comes 60 pixels below the button, ending the press that began on it, and must
    // not count.
    QTest::mouseRelease(harness.Window(), Qt::LeftButton, {}, QPoint(centre.x(), static_cast<int>(r.bottom()) + 60));
    harness.Frame();
    EXPECT_EQ(clicks(), 0);

    QTest::mouseClick(harness.Window(), Qt::LeftButton, {}, centre);
    harness.Frame();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(button->hasActiveFocus());
    // Space goes to the item with the active focus, which the click above has just given to the
    // button.
    harness.PressKey(Qt::Key_Space);
    EXPECT_EQ(clicks(), 2);

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_EQ(access->text(QAccessible::Name), "Play");
    ASSERT_NE(access->actionInterface(), nullptr);
    access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    harness.Frame();
    EXPECT_EQ(clicks(), 3);
}

// Every text colour of the theme is legible on the surface it is drawn on.
TEST_F(ControlsTest, ThemeTextColoursAreLegibleOnTheirSurfaces) {
    // Created in the application's own engine, so that the Theme name resolves to the colours the
    // game uses.
    QQmlComponent component(&harness.GetApp().Engine());
    // Each entry holds the text colour, the surface behind it and the least contrast allowed; the
    // disabled pair alone is let down to 3.
    component.setData(
        "import QtQuick\nimport Numerella\n"
        "QtObject {\n"
        "  property var pairs: [\n"
        "    [Theme.textOnPrimary, Theme.primary, 4.5],\n"
        "    [Theme.textOnSurface, Theme.surface, 4.5],\n"
        "    [Theme.textOnSurfaceMuted, Theme.surface, 4.5],\n"
        "    [Theme.textOnBackground, Theme.backgroundTop, 4.5],\n"
        "    [Theme.textOnBackground, Theme.backgroundBottom, 4.5],\n"
        "    [Theme.textOnBackgroundMuted, Theme.backgroundTop, 4.5],\n"
        "    [Theme.textOnBackgroundMuted, Theme.backgroundBottom, 4.5],\n"
        "    [Theme.tileText, Theme.tileColors[0], 4.5],\n"
        "    [Theme.tileText, Theme.tileColors[1], 4.5],\n"
        "    [Theme.tileText, Theme.tileColors[2], 4.5],\n"
        "    [Theme.tileText, Theme.tileColors[3], 4.5],\n"
        "    [Theme.tileText, Theme.tileColors[4], 4.5],\n"
        "    [Theme.textOnSecondary, Theme.secondary, 4.5],\n"
        "    [Theme.disabledText, Theme.disabledFace, 3.0]\n"
        "  ]\n"
        "}\n",
        QUrl());
    std::unique_ptr<QObject> theme(component.create());
    ASSERT_TRUE(theme) << component.errorString().toStdString();
    const QVariantList pairs = theme->property("pairs").toList();
    // Keeps an empty or shortened list from passing the loop unnoticed; a pair added above needs
    // this number raised.
    ASSERT_EQ(pairs.size(), 14);
    for (const QVariant& pair : pairs) {
        const QVariantList p = pair.toList();
        const QColor text = p[0].value<QColor>(), back = p[1].value<QColor>();
        SCOPED_TRACE(testing::Message() << text.name().toStdString() << " on " << back.name().toStdString());
        EXPECT_GE(Contrast(text, back), p[2].toDouble());
    }
}

class ControlsOnTablet : public ControlsTest {
protected:
    ControlsOnTablet() : ControlsTest(QSize(1280, 800)) {}
};

TEST_F(ControlsOnTablet, StayInsideTheWindowInLandscape) {
    const QRectF window(QPointF(0, 0), QSizeF(harness.Window()->size()));
    EXPECT_TRUE(window.contains(WindowRect("Panel")));
    EXPECT_TRUE(window.contains(WindowRect("BackIcon")));

    // For looking at the controls: NUMERELLA_SCREENSHOT_DIR=folder saves the gallery.
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    // The layout checks are done at this point; what follows serves only the pictures and is
    // skipped unless a folder is given.
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    harness.SaveScreenshot(out + "/Gallery-1280x800.png");
    AppHarness phone(QSize(390, 844));
    phone.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_TEST_SCENES));
    ASSERT_TRUE(phone.OpenScene("Gallery"));
    phone.SaveScreenshot(out + "/Gallery-390x844.png");
}

}  // namespace
