/*
 * Opens each dialog shape in three window sizes and measures what a player would see and touch. A
 * table of looks pairs a name with a function that opens and fills the dialog and with the name of
 * its card item. The test walks that table, lets the layout settle, checks the card, text and
 * controls, then removes the dialog before the next look. The warnings of the whole walk are
 * checked once at the end.
 */
#include "dialog_fixture.h"
#include "model/game_manager.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/number_input_controller.h"
#include "dialogs/slot_input_controller.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every dialog in the shapes the game runs in: phone portrait and landscape, tablet landscape.
class DialogLooksTest : public DialogTest, public ::testing::WithParamInterface<QSize> {
protected:
    // GetParam is static, so it can be read here before the parameter base class is constructed.
    DialogLooksTest() : DialogTest(GetParam()) {}

    // One table row: the part of the picture's file name, the opener, and the item that has to
    // enclose text and controls. The opener takes the fixture as a DialogLooksTest because the
    // table is built in a static function and the members it uses are protected.
    struct Look {
        const char* name;
        std::function<QQuickItem*(DialogLooksTest&)> open;
        const char* card;
    };

    static std::vector<Look> Looks() {
        // The openers run after Looks has returned, so they capture this helper by value. A dialog
        // that could not be made skips its setup and comes back as nullptr, which the test's first
        // assertion reports.
        const auto box = [](DialogLooksTest& t, const std::function<void(MessageBoxController&)>& setup) -> QQuickItem* {
            auto* b = t.Open<MessageBoxController>("MessageBox.qml");
            if (b) setup(*b);
            return b;
        };
        return {
            {"message-1",
             [box](DialogLooksTest& t) {
                 return box(t, [](auto& b) {
                     b.SetMessage("<b>Well done!</b>\nYou solved this Medium puzzle in 6:42.");
                     b.SetClose("OK", "AfterWin");
                 });
             },
             "MsgBox"},
            {"message-2",
             [box](DialogLooksTest& t) {
                 return box(t, [](auto& b) {
                     b.SetMessage("You have a puzzle in progress.\nDo you want to start a new one?");
                     b.AddButton("Yes", "GiveHint", false);
                     b.SetClose("No", "");
                 });
             },
             "MsgBox"},
            {"message-3",
             [box](DialogLooksTest& t) {
                 // Two added buttons and the close button fill all three places, the widest row of
                 // labels among the message looks.
                 return box(t, [](auto& b) {
                     b.SetMessage("You are out of hint points.\nWatch a short advert for 3 more, or use a solve ticket?");
                     b.AddButton("Watch an advert", "GiveHint", false);
                     b.AddButton("Use a ticket", "AfterWin", false);
                     b.SetClose("Not now", "");
                 });
             },
             "MsgBox"},
            {"message-ask",
             [box](DialogLooksTest& t) {
                 QQuickItem* shown = box(t, [](auto& b) {
                     b.SetMessage("Use a hint point to show where to look next?\n<size=18><color=#ffff33>You have 7 hint points</color></size>");
                     b.AddButton("Yes", "GiveHint", false);
                     b.SetClose("No", "");
                     b.ShowAskOption();
                 });
                 // The tap comes after the setup has shown the option, so the option is measured
                 // and pictured after a player's touch.
                 t.harness.Tap("AskOption");
                 return shown;
             },
             "MsgBox"},
            {"message-long",
             [box](DialogLooksTest& t) {
                 return box(t, [](auto& b) {
                     QString text = "<b>Privacy</b>";
                     // One heading and twelve sentences make thirteen lines even before wrapping,
                     // which gives the message view more than the other looks do.
                     for (int i = 0; i < 12; ++i) text += "\nThis game keeps your progress on this device only and sends no data of its own.";
                     b.SetMessage(text);
                     b.AddButton("Accept", "AfterWin", false);
                     b.SetClose("Read more", "ReadPolicy");
                 });
             },
             "MsgBox"},
            {"number",
             [](DialogLooksTest& t) -> QQuickItem* {
                 auto* d = t.Open<NumberInputController>("NumberInput.qml");
                 if (d) d->SetMessage("Enter the number of the puzzle to play.", t.asker, "PuzzleChosen");
                 return d;
             },
             "NumBoxCard"},
            {"number-default",
             [](DialogLooksTest& t) -> QQuickItem* {
                 GameManager::SaveLastPuzzleId(402137185);
                 auto* d = t.Open<NumberInputController>("NumberInput.qml");
                 if (d) d->SetMessage("Enter the number of the puzzle to play.", t.asker, "PuzzleChosen");
                 return d;
             },
             "NumBoxCard"},
            {"number-typed",
             [](DialogLooksTest& t) -> QQuickItem* {
                 GameManager::SaveLastPuzzleId(402137185);
                 auto* d = t.Open<NumberInputController>("NumberInput.qml");
                 if (d) d->SetMessage("Enter the number of the puzzle to play.", t.asker, "PuzzleChosen");
                 for (int key : {9, 8, 7, 6, 5, 4, 3, 2, 1}) d->KeyPressed(key);
                 return d;
             },
             "NumBoxCard"},
            {"slots",
             [](DialogLooksTest& t) -> QQuickItem* {
                 auto* d = t.Open<SlotInputController>("SlotInput.qml");
                 if (d) {
                     d->SetMessage("Save your puzzle in which slot?\n<size=18>Free slots are green.</size>", t.asker, "SlotChosen");
                     // Slots 2 and 5 are marked empty and 1, 3 and 4 are left alone, so one card
                     // holds both kinds.
                     d->EmptySlot(2);
                     d->EmptySlot(5);
                 }
                 return d;
             },
             "SlotBox"},
        };
    }

    // The controls a player taps in the dialogs.
    static QStringList Controls() {
        // The list is a union over all dialogs: 7 fixed names, 10 digit keys and 5 slots, 22 in
        // all. A new control gets its size checked once its name is added here.
        QStringList names = {"Button1", "Button2", "Button3", "AskOption", "ConfirmButton", "CancelButton", "KeyDelete"};
        for (int i = 0; i <= 9; ++i) names << "Key" + QString::number(i);
        for (int i = 1; i <= 5; ++i) names << "Slot" + QString::number(i);
        return names;
    }

    bool Visible(const QString& name) const {
        // A name that the current dialog lacks counts as not visible, which lets the test skip it.
        QQuickItem* item = harness.Find(name);
        return item && item->isVisible();
    }
};

// Dialogs sit inside the window, their controls are touch-sized and inside the card, and
// neither labels nor the message run out of their room. NUMERELLA_SCREENSHOT_DIR=folder saves
// each dialog as a picture.
TEST_P(DialogLooksTest, FitTheWindowWithTouchSizedControls) {
    const QSize size = GetParam();
    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!out.isEmpty()) QDir().mkpath(out);
    for (const Look& look : Looks()) {
        SCOPED_TRACE(look.name);
        // A failed assertion here ends the test for this window size, so the looks after it are
        // not opened.
        QPointer<QQuickItem> dialog = look.open(*this);
        ASSERT_TRUE(dialog);
        harness.Frame();
        harness.Grab();  // positioners lay out when the window is drawn
        // A card name that matches no item gives an empty rectangle, and QRectF::contains refuses
        // an empty one, so a wrong name fails the next check instead of passing unnoticed.
        const QRectF card = WindowRect(look.card);
        EXPECT_TRUE(window.contains(card)) << card.x() << "," << card.y() << " " << card.width() << "x" << card.height();
        // A message too long for the window scrolls in its view.
        const QRectF text = WindowRect(harness.Find("MsgView") ? "MsgView" : "MsgText");
        EXPECT_TRUE(card.contains(text));
        EXPECT_GT(text.height(), 20.0);
        for (const QString& name : Controls()) {
            if (!Visible(name)) continue;
            SCOPED_TRACE(name.toStdString());
            const QRectF r = WindowRect(name);
            EXPECT_GE(r.height(), 48.0);
            EXPECT_GE(r.width(), 48.0);
            EXPECT_TRUE(card.contains(r));
            // Items without a contentItem property give a null pointer and skip the label check.
            // Half a pixel of excess is tolerated: in a width of 100, a label of 100.4 passes and
            // one of 100.6 fails.
            if (QQuickItem* content = harness.Find(name)->property("contentItem").value<QQuickItem*>()) {
                EXPECT_LE(content->implicitWidth(), content->width() + 0.5) << "label cut";
            }
        }
        if (!out.isEmpty()) {
            // The first look in the smallest portrait window becomes message-1-390x844.png.
            const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(out, look.name).arg(size.width()).arg(size.height());
            EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
        }
        // The looks reuse item names such as MsgText and Button1, so the old dialog has to be gone
        // before the next one is searched by name.
        View::Destroy(dialog);
        harness.Frame();
        ProcessState::ResetAll();
    }
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(harness.Warnings().empty()) << harness.Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogLooksTest, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const ::testing::TestParamInfo<QSize>& paramInfo) {
                             // The size becomes part of the test's name, as in 390x844. GoogleTest
                             // accepts only letters, digits and underscores there, and each name
                             // must be unique.
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
