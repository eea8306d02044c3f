/*
 * Checks the slot dialog: a tapped slot answers its number to the asker and then to the screen and
 * leaves the dialog open, while Cancel closes it without an answer. The fixture's Ask opens the
 * dialog, and the answers are read from the list that the base fixture keeps.
 */
#include "dialog_fixture.h"
#include "dialogs/slot_input_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SlotInputTest : public DialogTest {
protected:
    // The slot dialog as the game manager opens it, asked by `asker`.
    SlotInputController* Ask() {
        SlotInputController* dialog = Open<SlotInputController>("SlotInput.qml");
        // ASSERT macros need a void function, so this one notes the failure and returns null.
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->SetMessage("Save in which slot?", asker, "SlotChosen");
        harness.Frame();
        return dialog;
    }
};

// A slot answers its number and leaves the dialog open for a further question.
TEST_F(SlotInputTest, SlotsAnswerTheirNumberAndKeepTheDialog) {
    // A guarded pointer, as the dialog may be gone after Cancel.
    QPointer<SlotInputController> dialog = Ask();
    EXPECT_EQ(harness.Text("MsgText"), "Save in which slot?");
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(harness.Text("SlotText" + QString::number(slot)), QString::number(slot));
    ASSERT_TRUE(harness.Tap("Slot3"));
    ASSERT_TRUE(harness.Tap("Slot5"));
    EXPECT_THAT(answers, ElementsAre("asker.SlotChosen(3)", "screen.SlotChosen(3)", "asker.SlotChosen(5)",
                                     "screen.SlotChosen(5)"));
    EXPECT_TRUE(StillOpen(dialog));

    answers.clear();
    ASSERT_TRUE(harness.Tap("CancelButton"));
    EXPECT_FALSE(StillOpen(dialog));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(SlotInputTest, EmptySlotsAreGreen) {
    SlotInputController* dialog = Ask();
    // Only 2 and 4 are slots; 0, 6 and -1 lie outside 1 to 5 and must change nothing.
    for (int num : {2, 4, 0, 6, -1}) dialog->EmptySlot(num);
    harness.Frame();
    const QColor green = QColor::fromRgbF(0.4f, 1.0f, 0.0f);
    const QColor white = QColor::fromRgbF(1.0f, 1.0f, 1.0f);
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        const bool empty = slot == 2 || slot == 4;
        EXPECT_EQ(harness.Color("SlotText" + QString::number(slot)), empty ? green : white);
    }
}

}  // namespace
