/*
 * Puts up message boxes, taps their buttons, text and option, and checks what shows, who is
 * answered and whether the box stays. `Ask` opens a box, gives it its question and `asker`,
 * applies a case's own setup and then runs a frame, so a test meets the box with its buttons in
 * place. Answers gather in the shared `answers` list as "receiver.Method()", the asker's entry
 * before the screen's. Tests that loop over cases remove their box at the end of a round, as items
 * are looked up by object name and two boxes would both have a Button1.
 */
#include "dialog_fixture.h"
#include "model/game_options.h"
#include "platform/preference_store.h"
#include "dialogs/message_box_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using BoxSetup = std::function<void(MessageBoxController&)>;

class MessageBoxTest : public DialogTest {
protected:
    // A message box asked by `asker`, set up by `setup`.
    MessageBoxController* Ask(const BoxSetup& setup = {}) {
        MessageBoxController* box = Open<MessageBoxController>("MessageBox.qml");
        // EXPECT, because gtest's ASSERT macros return nothing and so can't stand in a function
        // with a result. The null goes back to the caller instead.
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        box->SetMessage("Use a hint point?");
        box->SetMsgObj(asker);
        // An empty `setup` leaves the box as a plain notice; calling an empty std::function would
        // throw. It runs last, so a case can replace the message or the target set above.
        if (setup) setup(*box);
        harness.Frame();
        return box;
    }
    // False for a missing item as well as a hidden one. QQuickItem's isVisible also takes the
    // parents into account, so a button inside a hidden parent counts as hidden.
    bool Shown(const char* name) {
        QQuickItem* item = harness.Find(name);
        return item && item->isVisible();
    }
};

// Which buttons a box shows, and their labels, for each way of adding them.
TEST_F(MessageBoxTest, ShowsButtonsByHowTheyWereAdded) {
    struct Case {
        const char* name;
        BoxSetup setup;
        std::array<std::optional<QString>, 3> labels;  // none: hidden
    };
    // Button2 has two roles: with no answers it is the close, with two it is the second answer.
    // With one answer it is hidden, and Button1 and Button3 carry the answer and the close.
    const std::vector<Case> cases = {
        {"plain notice", {}, {std::nullopt, "OK", std::nullopt}},
        {"notice with its close", [](auto& b) { b.SetClose("Great", "AfterWin"); }, {std::nullopt, "Great", std::nullopt}},
        {"one answer and close",
         [](auto& b) {
             b.AddButton("Yes", "GiveHint", false);
             b.SetClose("No", "");
         },
         {"Yes", std::nullopt, "No"}},
        {"one answer, close as it comes", [](auto& b) { b.AddButton("Yes", "GiveHint", false); },
         {"Yes", std::nullopt, "Cancel"}},
        {"two answers and close",
         [](auto& b) {
             b.AddButton("Watch an advert", "GiveHint", false);
             b.AddButton("Use a ticket", "AfterWin", false);
             b.SetClose("Later", "");
         },
         {"Watch an advert", "Use a ticket", "Later"}},
        {"a third answer is ignored",
         [](auto& b) {
             b.AddButton("A", "GiveHint", false);
             b.AddButton("B", "AfterWin", false);
             b.AddButton("C", "ReadPolicy", false);
             b.SetClose("D", "");
         },
         {"A", "B", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // QPointer turns null when the box is deleted, so a box that vanished is seen as such and
        // not read through a dangling pointer.
        QPointer<MessageBoxController> box = Ask(c.setup);
        ASSERT_TRUE(box);
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            const QString name = "Button" + QString::number(i + 1);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(Shown(name.toLatin1().constData()), c.labels[i].has_value());
            if (c.labels[i]) {
                EXPECT_EQ(harness.Text(name), *c.labels[i]);
                ++shown;
            }
        }
        // The box's own count must match the visible buttons, close included: one answer and close
        // gives 2, and the ignored third answer still gives 3, not 4.
        EXPECT_EQ(box->NumButtons(), shown);
        View::Destroy(box);
        harness.Frame();
    }
}

// What pressing a button answers to the asker and its screen, and whether the box stays.
TEST_F(MessageBoxTest, ButtonsAnswerAndCloseUnlessKept) {
    struct Case {
        const char* name;
        BoxSetup setup;
        // Button number from 1, as in the object names: 3 taps "Button3".
        int press;
        std::vector<std::string> answers;
        bool staysOpen;
    };
    // The last argument of AddButton keeps the box open, but only for that button and only if it
    // names a method: a press on the close still closes beside a kept answer, and a kept button
    // with an empty method closes too.
    const std::vector<Case> cases = {
        {"notice answers its close", [](auto& b) { b.SetClose("OK", "AfterWin"); }, 2,
         {"asker.AfterWin()", "screen.AfterWin()"}, false},
        {"plain notice only closes", {}, 2, {}, false},
        {"answer closes",
         [](auto& b) {
             b.AddButton("Yes", "GiveHint", false);
             b.SetClose("No", "");
         },
         1, {"asker.GiveHint()", "screen.GiveHint()"}, false},
        {"close without answer",
         [](auto& b) {
             b.AddButton("Yes", "GiveHint", false);
             b.SetClose("No", "");
         },
         3, {}, false},
        {"close with an answer",
         [](auto& b) {
             b.AddButton("Yes", "GiveHint", true);
             b.SetClose("No", "AfterWin");
         },
         3, {"asker.AfterWin()", "screen.AfterWin()"}, false},
        {"kept first answer",
         [](auto& b) {
             b.AddButton("Yes", "GiveHint", true);
             b.SetClose("No", "");
         },
         1, {"asker.GiveHint()", "screen.GiveHint()"}, true},
        {"kept second answer",
         [](auto& b) {
             b.AddButton("A", "GiveHint", false);
             b.AddButton("B", "AfterWin", true);
         },
         2, {"asker.AfterWin()", "screen.AfterWin()"}, true},
        {"kept button without an answer closes", [](auto& b) { b.AddButton("A", "", true); }, 1, {}, false},
        {"a third answer never answers",
         [](auto& b) {
             b.AddButton("A", "GiveHint", false);
             b.AddButton("B", "AfterWin", false);
             b.AddButton("C", "ReadPolicy", false);
         },
         2, {"asker.AfterWin()", "screen.AfterWin()"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives a round, so without this the answers of the former case would be
        // compared with this one's.
        answers.clear();
        QPointer<QQuickItem> box = Ask(c.setup);
        ASSERT_TRUE(box);
        ASSERT_TRUE(harness.Tap("Button" + QString::number(c.press)));
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(StillOpen(box), c.staysOpen);
        // A box that closed on its press may already be deleted, which leaves the pointer null;
        // only one that still exists is removed here.
        if (box) View::Destroy(box);
        harness.Frame();
    }
}

TEST_F(MessageBoxTest, AnyOtherButtonNumberCloses) {
    QPointer<MessageBoxController> box = Ask([](auto& b) { b.AddButton("Yes", "GiveHint", true); });
    // Called directly, since the buttons are numbered from 1 and no tap gives 0. The kept answer
    // on Button1 shows that its flag and method have no say over another number.
    box->ButtonPressed(0);
    EXPECT_FALSE(StillOpen(box));
    EXPECT_THAT(answers, IsEmpty());
}

// Without a target the answer rises from the box itself; a target that went away is as none.
TEST_F(MessageBoxTest, WithoutATargetTheAnswerRisesFromTheBox) {
    QQmlComponent component(&harness.GetApp().Engine(), QUrl("qrc:/qt/qml/Numerella/MessageBox.qml"));
    // Opened without `Ask`, which would set a target. The box is a child of `asker`, so the answer
    // climbs from there to the screen and the list reads as if the asker had been named.
    QPointer<MessageBoxController> box = View::InstantiateAs<MessageBoxController>(&component, asker);
    ASSERT_TRUE(box);
    box->SetClose("OK", "AfterWin");
    harness.Frame();
    ASSERT_TRUE(harness.Tap("Button2"));
    EXPECT_THAT(answers, ElementsAre("asker.AfterWin()", "screen.AfterWin()"));

    answers.clear();
    box = View::InstantiateAs<MessageBoxController>(&component, screen);
    auto* gone = new AnswerTarget(screen);
    // Sharing the list means that an answer reaching this target would show up as an extra entry.
    gone->answers = &answers;
    gone->setObjectName("gone");
    box->SetMsgObj(gone);
    box->SetClose("OK", "AfterWin");
    // Deleted after it was set but before the tap, so the box has to notice the loss by itself.
    // Its parent is now `screen`, hence a single entry and none from the asker.
    delete gone;
    harness.Frame();
    ASSERT_TRUE(harness.Tap("Button2"));
    EXPECT_THAT(answers, ElementsAre("screen.AfterWin()"));
    EXPECT_FALSE(StillOpen(box));
}

TEST_F(MessageBoxTest, TappingTheTextAnswersItsMethodAndKeepsTheBox) {
    QPointer<MessageBoxController> box = Ask();
    // Until a text method is set, a tap on the text is no answer.
    ASSERT_TRUE(harness.Tap("MsgText"));
    EXPECT_THAT(answers, IsEmpty());

    box->SetTextClick("ReadPolicy");
    harness.Frame();
    ASSERT_TRUE(harness.Tap("MsgText"));
    EXPECT_THAT(answers, ElementsAre("asker.ReadPolicy()", "screen.ReadPolicy()"));
    EXPECT_TRUE(StillOpen(box));
}

// The ask option flips the hint confirmation, writes the options and ticks exactly when it is off.
TEST_F(MessageBoxTest, AskOptionFlipsConfirmHintsAndWritesTheOptions) {
    QPointer<MessageBoxController> box = Ask([](auto& b) {
        b.AddButton("Yes", "GiveHint", false);
        b.SetClose("No", "");
    });
    EXPECT_FALSE(Shown("AskOption"));
    box->ShowAskOption();
    harness.Frame();
    ASSERT_TRUE(Shown("AskOption"));
    // Shown without its tick, because the confirmation is still on here. The first tap therefore
    // turns it off and the second turns it on again.
    EXPECT_FALSE(Shown("AskTick"));

    // The default of -1 tells a key that was never written from a stored 0 or 1.
    const auto stored = [] { return PreferenceStore::Instance().GetInt(GameOptions::OPT_CONFIRM_HINTS, -1); };
    ASSERT_TRUE(harness.Tap("AskOption"));
    EXPECT_FALSE(GameOptions::confirmHints);
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(Shown("AskTick"));

    ASSERT_TRUE(harness.Tap("AskOption"));
    EXPECT_TRUE(GameOptions::confirmHints);
    EXPECT_EQ(stored(), 1);
    EXPECT_FALSE(Shown("AskTick"));
    // The option is no answer: two taps on it leave the asker untold and the box open.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(StillOpen(box));
}

TEST_F(MessageBoxTest, LowBoxSitsInTheLowerQuarterAndStaysOnScreen) {
    for (QSize size : {QSize(390, 844), QSize(844, 390)}) {
        SCOPED_TRACE(size.width());
        // Resized before the box opens, so each box is laid out for the window it is measured in.
        harness.Resize(size);
        QPointer<MessageBoxController> box = Ask([](auto& b) {
            b.SetBoxLow();
            b.AddButton("Yes", "GiveHint", false);
            b.SetClose("No", "");
        });
        auto* msgBox = harness.FindAs<View>("MsgBox");
        ASSERT_NE(msgBox, nullptr);
        // Both anchors are the same point, and their y counts up from the bottom while window y
        // counts down. In a parent 844 high the point lies 844 * 0.75 = 633 from the top, below
        // the middle at 422.
        EXPECT_EQ(msgBox->AnchorMin(), QPointF(0.5, 0.25));
        EXPECT_EQ(msgBox->AnchorMax(), QPointF(0.5, 0.25));
        const QRectF r = WindowRect("MsgBox");
        EXPECT_GT(r.center().y(), size.height() / 2.0);
        // The turned window is the tight case: a quarter of 390 leaves only 97.5 below the anchor
        // point, so a tall box centred there would run off the edge.
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(r));
        View::Destroy(box);
        harness.Frame();
    }
}

// The dimmed screen behind a dialog takes the taps meant for the screen.
TEST_F(MessageBoxTest, TheScreenBelowCannotBeTapped) {
    Ask();
    // A true result from Tap doesn't tell which item took the tap; the click count of the button
    // below does.
    ASSERT_TRUE(harness.Tap("StageButton"));
    EXPECT_EQ(harness.Find("StageButton")->property("clicks").toInt(), 0);
}

}  // namespace
