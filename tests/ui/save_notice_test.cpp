#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/packer.h"
#include "platform/failing_preference_store.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The game's menu on a store whose disk fails on demand.
class SaveNoticeTest : public ::testing::Test {
protected:
    SaveNoticeTest() {
        ProcessState::ResetAll();
        PreferenceStore::Install(store);
        GameManager::lastPlayDay = 1;  // not a first run: no welcome message
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        EXPECT_NE(GameManagerController::Live(), nullptr);
    }
    ~SaveNoticeTest() override {
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }

    QList<MessageBoxController*> Boxes() const {
        return harness.Window()->contentItem()->findChildren<MessageBoxController*>();
    }
    // The hint points of the game state that reached the disk, or -1.
    int SavedHintPoints() const {
        if (!store->disk.HasKey(GameManager::STATE_KEY)) return -1;
        const auto text = GameManager::packer().Unpack(store->disk.GetString(GameManager::STATE_KEY));
        if (!text) return -1;
        const size_t line2 = text->find('\n') + 1;
        return std::stoi(text->substr(line2, text->find('\n', line2) - line2));
    }

    std::shared_ptr<FailingPreferenceStore> store = std::make_shared<FailingPreferenceStore>();
    AppHarness harness;
};

// The first failed save tells the player once, with one button that only closes; later failures
// and the retries behind them stay quiet. Once the disk takes writes again the next retry saves
// the latest state by itself and the retries stop; a failure after that is told again.
TEST_F(SaveNoticeTest, TellsThePlayerOnceAndSavesAgainByItself) {
    store->failFlush = true;
    GameManager::hintPoints = 9;
    GameManager::SaveState();
    harness.Frame();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0]->Message(), QString::fromUtf8(GameManagerController::SAVE_FAILED_MESSAGE));
    EXPECT_EQ(Boxes()[0]->NumButtons(), 1);
    ASSERT_TRUE(harness.Tap("Button2"));
    harness.Settle();
    EXPECT_TRUE(Boxes().isEmpty());

    const int flushes = store->flushes;
    GameManager::hintPoints = 10;
    GameManager::SaveState();
    harness.Advance(3 * GameManagerController::SAVE_RETRY_SECONDS + 0.1);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_GE(store->flushes, flushes + 4) << "no retries while saving fails";
    EXPECT_EQ(SavedHintPoints(), -1);

    store->failFlush = false;
    harness.Advance(GameManagerController::SAVE_RETRY_SECONDS + 0.1);
    EXPECT_FALSE(GameManager::saveFailing);
    EXPECT_EQ(SavedHintPoints(), 10);
    const int settled = store->flushes;
    harness.Advance(4 * GameManagerController::SAVE_RETRY_SECONDS);
    EXPECT_EQ(store->flushes, settled) << "retries went on after a good save";

    store->failFlush = true;
    GameManager::SaveState();
    harness.Frame();
    EXPECT_EQ(Boxes().size(), 1);
}

}  // namespace
