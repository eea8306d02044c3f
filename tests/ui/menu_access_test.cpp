// The menus as a screen reader meets them: the names Qt's accessibility layer gives the saved
// puzzle slots and the daily cards, and a reader's press opening what they say.
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/scene.h"
#include "services/social_api.h"
#include "menus/main_menu_controller.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <string>

namespace {

class MenuAccessTest : public ::testing::Test {
protected:
    MenuAccessTest() : harness(QSize(390, 844)) { Reset(); }
    ~MenuAccessTest() override { Reset(); }

    static void Reset() {
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;  // no first-start message
    }
    // The main menu with menu `menuNum` shown.
    void Show(int menuNum) {
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        auto* main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
        main->ShowMenu(menuNum);
        harness.Frame();
    }
    QAccessibleInterface* Accessible(const char* objectName) const {
        QQuickItem* item = harness.Find(QString::fromLatin1(objectName));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    std::string Spoken(const char* objectName) const {
        QAccessibleInterface* a = Accessible(objectName);
        return a ? a->text(QAccessible::Name).toStdString() : "<none>";
    }
    static void StoreCustom(int32_t slot) {
        GameManager::mode = GameManager::GameMode::Custom;
        GameManager::puzzleSlot = slot;
        Puzzle puzzle(int32_t{123456782});
        GameManager::SavePuzzle(puzzle);
    }

    AppHarness harness;
};

TEST_F(MenuAccessTest, SlotsSayWhetherTheyHoldAPuzzleAndWhatAPressDoes) {
    struct Case {
        int menuNum;
        const char* opens;
    };
    for (const Case c : {Case{2, "play it"}, Case{5, "solve it"}}) {
        SCOPED_TRACE(c.menuNum);
        Reset();
        StoreCustom(2);
        Show(c.menuNum);
        EXPECT_EQ(Spoken("Slot1"), "Saved puzzle 1, empty");
        EXPECT_EQ(Spoken("Slot2"), std::string("Saved puzzle 2, ") + c.opens);
        ASSERT_NE(Accessible("Slot2"), nullptr);
        EXPECT_EQ(Accessible("Slot2")->role(), QAccessible::Button);

        // A reader's press on the full slot opens its puzzle, as a tap does.
        QAccessibleActionInterface* action = Accessible("Slot2")->actionInterface();
        ASSERT_NE(action, nullptr);
        action->doAction(QAccessibleActionInterface::pressAction());
        harness.Frame();
        harness.Frame();
        EXPECT_EQ(harness.ActiveScene()->SceneName().toStdString(), "Puzzle");
    }
}

TEST_F(MenuAccessTest, DailyCardsNameTheirLevel) {
    Show(3);
    for (const auto& [level, name] : {std::pair{"Level1", "Gentle"}, {"Level5", "Master"}}) {
        // The card is the tap area's parent.
        QQuickItem* area = harness.Find(QString::fromLatin1(level));
        ASSERT_NE(area, nullptr);
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(area->parentItem());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->text(QAccessible::Name).toStdString(), std::string("Daily puzzle, ") + name);
    }
}

}  // namespace
