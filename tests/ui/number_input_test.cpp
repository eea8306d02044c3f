/*
 * Types into the number dialog by keypad, hardware keys and direct calls, and checks the text
 * shown and the number answered. `Ask` opens the dialog with the method name "PuzzleChosen", and
 * confirming calls that on the asker and then the screen with the number as argument. The last
 * viewed puzzle, kept in the preferences, serves as the default when nothing is typed, so a test
 * that needs one stores it before `Ask`.
 */
#include "dialog_fixture.h"
#include "model/game_manager.h"
#include "platform/preference_store.h"
#include "dialogs/number_input_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class NumberInputTest : public DialogTest {
protected:
    // The number dialog as the game manager opens it, asked by `asker`.
    NumberInputController* Ask() {
        NumberInputController* dialog = Open<NumberInputController>("NumberInput.qml");
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->SetMessage("Which puzzle?", asker, "PuzzleChosen");
        harness.Frame();
        return dialog;
    }
    void TapKeys(const QString& keys) {
        // Each character picks the item "Key" plus itself, so "42" taps Key4 and Key2, and an
        // empty string taps nothing. A failed ASSERT leaves only this helper; the calling test
        // runs on.
        for (QChar key : keys) ASSERT_TRUE(harness.Tap(QStringLiteral("Key") + key));
    }
    bool Shown(const char* name) {
        QQuickItem* item = harness.Find(name);
        return item && item->isVisible();
    }
};

TEST_F(NumberInputTest, KeepsNineDigitsAndDeletesFromTheEnd) {
    NumberInputController* dialog = Ask();
    ASSERT_TRUE(Shown("DefaultBox"));
    // Ten keys for a field of nine: the final 0 is dropped. Nine digits also keep the answer
    // within an int, as 999999999 is below 2147483647.
    TapKeys("1234567890");
    EXPECT_EQ(dialog->TypedText(), "123456789");
    EXPECT_EQ(harness.Text("NumBox"), "123456789");
    EXPECT_TRUE(Shown("NumBox"));
    EXPECT_FALSE(Shown("DefaultBox"));

    ASSERT_TRUE(harness.Tap("KeyDelete"));
    EXPECT_EQ(harness.Text("NumBox"), "12345678");
    // One delete was tapped above, so eight more empty the nine digits. These calls bypass the
    // tap, and the frame after them lets the screen catch up before visibility is checked.
    for (int i = 0; i < 8; ++i) dialog->KeyPressed(NumberInputController::DELETE_KEY);
    harness.Frame();
    EXPECT_EQ(dialog->TypedText(), "");
    EXPECT_TRUE(Shown("DefaultBox"));
    // Delete on an empty field does nothing.
    ASSERT_TRUE(harness.Tap("KeyDelete"));
    EXPECT_EQ(dialog->TypedText(), "");
    EXPECT_THAT(answers, IsEmpty());
}

// A digit beyond the ninth is refused with a note under the question that stays while the player
// keeps pressing digits and goes at the first delete; the nine digits typed are what is answered.
TEST_F(NumberInputTest, RefusesATenthDigitWithANote) {
    NumberInputController* dialog = Ask();
    const QString question = harness.Text("MsgText");
    TapKeys("987654321");
    EXPECT_FALSE(dialog->TooLong());
    EXPECT_EQ(harness.Text("MsgText"), question);

    // Two extra digits, so the second refusal shows that the note stays and the text doesn't
    // change.
    TapKeys("55");
    EXPECT_TRUE(dialog->TooLong());
    EXPECT_EQ(dialog->TypedText(), "987654321");
    EXPECT_THAT(harness.Text("MsgText").toStdString(), ::testing::HasSubstr("At most 9 digits"));
    // The note is added after the question and doesn't replace it.
    EXPECT_TRUE(harness.Text("MsgText").startsWith(question));

    ASSERT_TRUE(harness.Tap("KeyDelete"));
    EXPECT_FALSE(dialog->TooLong());
    EXPECT_EQ(harness.Text("MsgText"), question);
    // The delete left 98765432, so this 1 brings back the nine digits that the answer must carry.
    TapKeys("1");
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    EXPECT_THAT(answers, ElementsAre("asker.PuzzleChosen(987654321)", "screen.PuzzleChosen(987654321)"));
}

// Digits and the delete keys of a hardware keyboard type as the keypad does.
TEST_F(NumberInputTest, TakesHardwareKeys) {
    NumberInputController* dialog = Ask();
    harness.PressKey(Qt::Key_4);
    harness.PressKey(Qt::Key_2, Qt::KeypadModifier);
    harness.PressKey(Qt::Key_A);
    harness.PressKey(Qt::Key_9);
    EXPECT_EQ(dialog->TypedText(), "429");
    harness.PressKey(Qt::Key_Backspace);
    // Space deletes just as Backspace does: 429 becomes 42, then 4, and the 7 makes it 47.
    harness.PressKey(Qt::Key_Space);
    harness.PressKey(Qt::Key_7);
    EXPECT_EQ(dialog->TypedText(), "47");
}

// What confirming answers, by the last viewed puzzle and what was typed.
TEST_F(NumberInputTest, ConfirmAnswersTheNumberOrTheDefault) {
    struct Case {
        const char* name;
        int lastViewed;  // -1: none
        QString typed;
        int answer;
        bool staysOpen;
    };
    // An answer of -1 means no number at all, and it is the one case where the dialog closes
    // itself; after a real number it stays open. Typed zeros are a real number: "000" answers 0,
    // not -1.
    const std::vector<Case> cases = {
        {"nothing typed, no default", -1, "", -1, false},
        {"nothing typed, default 123", 123, "", 123, true},
        {"typed over the default", 123, "42", 42, true},
        {"typed without a default", -1, "000", 0, true},
        {"nine digits", -1, "999999999", 999999999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        if (c.lastViewed >= 0) {
            GameManager::SaveLastPuzzleId(c.lastViewed);
        } else {
            // Removes what the former rounds stored; otherwise the 123 of the earlier cases would
            // still be offered as the default.
            PreferenceStore::Instance().DeleteKey(GameManager::LAST_PUZZLE_ID_KEY);
        }
        QPointer<NumberInputController> dialog = Ask();
        ASSERT_TRUE(dialog);
        if (c.lastViewed >= 0) {
            // With a default, a second line in markup follows the question; without one the
            // question stands alone.
            EXPECT_EQ(harness.Text("MsgText"), "Which puzzle?\n<size=18><color=#ffff33>Last viewed was #" +
                                                   QString::number(c.lastViewed) + "</color></size>");
            EXPECT_EQ(harness.Text("DefaultBox"), QString::number(c.lastViewed));
        } else {
            EXPECT_EQ(harness.Text("MsgText"), "Which puzzle?");
        }
        TapKeys(c.typed);
        ASSERT_TRUE(harness.Tap("ConfirmButton"));
        const std::string n = std::to_string(c.answer);
        EXPECT_THAT(answers, ElementsAre("asker.PuzzleChosen(" + n + ")", "screen.PuzzleChosen(" + n + ")"));
        EXPECT_EQ(StillOpen(dialog), c.staysOpen);
        if (dialog) View::Destroy(dialog);
        harness.Frame();
    }
}

// Both a default and a typed digit are at hand, yet cancelling sends neither, nor the -1 that an
// empty confirm gives.
TEST_F(NumberInputTest, CancelClosesWithoutAnswer) {
    GameManager::SaveLastPuzzleId(123);
    QPointer<NumberInputController> dialog = Ask();
    TapKeys("5");
    ASSERT_TRUE(harness.Tap("CancelButton"));
    EXPECT_FALSE(StillOpen(dialog));
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
