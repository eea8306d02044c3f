#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "services/ad_manager.h"
#include "menus/daily_reward_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/ui_utils.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Result = AdManager::Result;

// The puzzle screen as the wheel sees it: it counts the refreshes of its counters.
class HintsScreen : public View {
    Q_OBJECT

public:
    explicit HintsScreen(QQuickItem* parent = nullptr) : View(parent) { SetAnchors({0, 0}, {1, 1}); }
    int updates = 0;
    Q_INVOKABLE void UpdateDailyHints() { ++updates; }
};

constexpr double FRAME = 1.0 / 60;

class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() : harness(QSize(390, 844)) {
        ProcessState::ResetAll();
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_UI_TEST_SCENES));
        EXPECT_TRUE(harness.OpenScene("WheelStage"));
        screen = new HintsScreen(UIUtils::FindCanvas());
        wheelTemplate = std::make_unique<QQmlComponent>(&harness.GetApp().Engine(),
                                                        QUrl(QStringLiteral("qrc:/qt/qml/Numerella/DailyReward.qml")));
        EXPECT_FALSE(wheelTemplate->isError()) << wheelTemplate->errorString().toStdString();
        harness.Frame();
    }
    ~DailyRewardTest() override { ProcessState::ResetAll(); }

    // A wheel for the daily puzzle of `slot`, as the puzzle screen makes it.
    DailyRewardController* Open(int slot, uint32_t seed = 7) {
        GameManager::puzzleSlot = slot;
        Random::Instance().Seed(seed);
        auto* wheel = View::InstantiateAs<DailyRewardController>(wheelTemplate.get(), screen);
        EXPECT_NE(wheel, nullptr);
        if (wheel) wheel->SetLocalScale(1.0);
        harness.Frame();
        return wheel;
    }
    bool MessageShown() const {
        QQuickItem* box = harness.Find(QStringLiteral("MessageBox"));
        return box && box->isVisible();
    }
    double WheelAngle() const {
        const auto* wheel = harness.FindAs<View>(QStringLiteral("Wheel"));
        return wheel ? wheel->LocalRotation() : -1.0;
    }
    // Taps the spin button and lets frames pass until the result shows; returns the seconds
    // that took, and the angles seen on the way.
    double SpinToResult(std::vector<double>* angles = nullptr) {
        EXPECT_TRUE(harness.Tap(QStringLiteral("SpinButton")));
        double elapsed = 0.0;
        while (!MessageShown() && elapsed < 6.0) {
            harness.Advance(FRAME);
            elapsed += FRAME;
            if (angles) angles->push_back(WheelAngle());
        }
        return elapsed;
    }
    void Shot(const QString& name) {
        if (qEnvironmentVariableIsEmpty("NUMERELLA_SHOTS")) return;
        const QString dir = qEnvironmentVariable("NUMERELLA_SHOTS");
        QDir().mkpath(dir);
        harness.SaveScreenshot(dir + "/" + name + ".png");
    }

    AppHarness harness;
    HintsScreen* screen = nullptr;
    std::unique_ptr<QQmlComponent> wheelTemplate;
};

// The slices show the wheel's prizes: numbers on hint slices, the ticket picture on tickets.
TEST_F(DailyRewardTest, SlicesShowTheDrawnPrizes) {
    for (int slot : {1, 8, 10}) {
        SCOPED_TRACE(slot);
        QPointer<DailyRewardController> wheel = Open(slot);
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->PuzzleLevel(), slot > 5 ? slot - 5 : slot);
        for (int i = 0; i < RewardWheel::NUM_SLICES; ++i) {
            const int prize = wheel->Prizes()[i];
            const QString icon = harness.Find("PrizeIcon" + QString::number(i))->property("source").toString();
            if (prize == RewardWheel::TICKET) {
                EXPECT_EQ(harness.Text("PrizeCount" + QString::number(i)), QString());
                EXPECT_TRUE(icon.endsWith(QStringLiteral("ticket.svg"))) << icon.toStdString();
            } else {
                EXPECT_EQ(harness.Text("PrizeCount" + QString::number(i)), QString::number(prize));
                EXPECT_TRUE(icon.endsWith(QStringLiteral("hint.svg"))) << icon.toStdString();
            }
        }
        wheel->DoneSpins();
        harness.Frame();
    }
}

// The free spin turns the wheel for 3-4 s of engine time, stops on the slice it reports, pays
// and saves the prize, refreshes the screen's counters and offers an advert.
TEST_F(DailyRewardTest, FreeSpinStopsOnASlicePaysAndOffersAnAdvert) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        GameManager::hintPoints = 10;
        GameManager::solveTickets = 1;
        screen->updates = 0;
        QPointer<DailyRewardController> wheel = Open(4, seed);
        ASSERT_TRUE(wheel);
        const QColor active = wheel->SpinColor();
        std::vector<double> angles;
        const double seconds = SpinToResult(&angles);
        // The wheel stops once less than a tenth of a degree remains, up to 0.8 s before
        // the drawn 3-4 s are up.
        EXPECT_GE(seconds, 2.2);
        EXPECT_LE(seconds, 4.0 + 2 * FRAME);
        ASSERT_GT(angles.size(), 10u);
        EXPECT_GT(std::fmod(angles[angles.size() / 3], 45.0), 1e-6) << "between slices on the way";
        const double end = WheelAngle();
        EXPECT_DOUBLE_EQ(std::fmod(end, 45.0), 0.0);
        EXPECT_DOUBLE_EQ(end, wheel->BaseSlice() * 45.0);
        EXPECT_EQ(wheel->SpinColor(), DailyRewardController::SPENT_COLOR);

        const int prize = wheel->Prizes()[wheel->BaseSlice()];
        const int points = prize == RewardWheel::TICKET ? 10 : 10 + prize;
        const int tickets = prize == RewardWheel::TICKET ? 2 : 1;
        EXPECT_EQ(GameManager::hintPoints, points);
        EXPECT_EQ(GameManager::solveTickets, tickets);
        EXPECT_EQ(screen->updates, prize == RewardWheel::TICKET ? 0 : 1);
        GameManager::hintPoints = 0;
        GameManager::solveTickets = 0;
        GameManager::LoadState();
        EXPECT_EQ(GameManager::hintPoints, points) << "saved with the game state";
        EXPECT_EQ(GameManager::solveTickets, tickets);

        EXPECT_EQ(harness.Text(QStringLiteral("MsgText")),
                  QString::fromStdString(RewardWheel::ResultText(prize, true)));
        EXPECT_EQ(harness.Text(QStringLiteral("Button1")), QStringLiteral("Yes"));
        EXPECT_EQ(harness.Text(QStringLiteral("Button3")), QStringLiteral("No"));
        EXPECT_NE(active, DailyRewardController::SPENT_COLOR);

        // No spin is left: the button does nothing.
        wheel->Spin();
        harness.Advance(0.5);
        EXPECT_EQ(wheel->SpinsDone(), 1);
        EXPECT_DOUBLE_EQ(WheelAngle(), end);

        EXPECT_TRUE(harness.Tap(QStringLiteral("Button3")));
        harness.Frame();
        EXPECT_FALSE(wheel && wheel->parentItem() && !wheel->IsDestroyed()) << "No closes the wheel";
    }
}

// A press while the wheel turns changes nothing.
TEST_F(DailyRewardTest, PressWhileSpinningIsIgnored) {
    QPointer<DailyRewardController> wheel = Open(2);
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(harness.Tap(QStringLiteral("SpinButton")));
    harness.Advance(1.0);
    EXPECT_TRUE(wheel->Spinning());
    EXPECT_TRUE(harness.Tap(QStringLiteral("SpinButton")));
    EXPECT_EQ(wheel->SpinsDone(), 1);
}

// After the free spin: a finished advert, or none available at all, gives the second spin from
// where the first stopped, with no further offer; a skipped advert ends the wheel.
TEST_F(DailyRewardTest, AdvertOutcomeDecidesTheSecondSpin) {
    struct Case {
        const char* name;
        Result result;
        // Through the message's "Yes" (no advert manager runs here, so no advert can be shown).
        bool viaYes;
    };
    for (const Case& c : {Case{"finished", Result::Finished, false}, Case{"failed", Result::Failed, true},
                          Case{"skipped", Result::Skipped, false}}) {
        SCOPED_TRACE(c.name);
        QPointer<DailyRewardController> wheel = Open(5, 11);
        ASSERT_TRUE(wheel);
        const QColor active = wheel->SpinColor();
        SpinToResult();
        const int firstSlice = wheel->BaseSlice();
        if (c.viaYes) {
            EXPECT_TRUE(harness.Tap(QStringLiteral("Button1")));
        } else {
            View::Destroy(GameManagerController::msgBox.data());
            harness.Frame();
            wheel->RewardAdResult(static_cast<int>(c.result));
        }
        harness.Frame();

        if (c.result == Result::Skipped) {
            EXPECT_EQ(harness.Text(QStringLiteral("MsgText")), QStringLiteral("Advert skipped and not watched"));
            EXPECT_FALSE(wheel && !wheel->IsDestroyed());
            View::Destroy(GameManagerController::msgBox.data());
            harness.Frame();
            continue;
        }
        ASSERT_TRUE(wheel);
        EXPECT_FALSE(MessageShown());
        EXPECT_EQ(wheel->SpinsAllowed(), 2);
        EXPECT_EQ(wheel->SpinColor(), active);

        const double seconds = SpinToResult();
        EXPECT_LE(seconds, 4.0 + 2 * FRAME);
        EXPECT_EQ(wheel->SpinsDone(), 2);
        EXPECT_EQ(wheel->SpinColor(), DailyRewardController::SPENT_COLOR);
        const int slices = (wheel->BaseSlice() - firstSlice + 8) % 8;
        EXPECT_DOUBLE_EQ(WheelAngle(), ((firstSlice + slices) % 8) * 45.0);
        const int prize = wheel->Prizes()[wheel->BaseSlice()];
        EXPECT_EQ(harness.Text(QStringLiteral("MsgText")),
                  QString::fromStdString(RewardWheel::ResultText(prize, false)));
        EXPECT_FALSE(harness.Find(QStringLiteral("Button1"))->isVisible());
        EXPECT_EQ(harness.Text(QStringLiteral("Button2")), QStringLiteral("OK"));

        // A late second result grants nothing more.
        wheel->RewardAdResult(static_cast<int>(Result::Finished));
        EXPECT_EQ(wheel->SpinsAllowed(), 2);
        EXPECT_TRUE(harness.Tap(QStringLiteral("Button2")));
        harness.Frame();
        EXPECT_FALSE(wheel && !wheel->IsDestroyed());
    }
}

// Screenshots before, during and after a spin, in portrait and landscape, when asked for.
TEST_F(DailyRewardTest, LooksBeforeDuringAndAfterASpin) {
    if (qEnvironmentVariableIsEmpty("NUMERELLA_SHOTS")) GTEST_SKIP() << "set NUMERELLA_SHOTS to a folder";
    for (QSize size : {QSize(390, 844), QSize(1280, 800), QSize(844, 390)}) {
        const QString tag = QString::number(size.width()) + "x" + QString::number(size.height());
        harness.Resize(size);
        QPointer<DailyRewardController> wheel = Open(5, 3);
        ASSERT_TRUE(wheel);
        Shot("wheel_before_" + tag);
        EXPECT_TRUE(harness.Tap(QStringLiteral("SpinButton")));
        harness.Advance(0.7);
        Shot("wheel_during_" + tag);
        harness.Advance(3.5);
        Shot("wheel_after_" + tag);
        View::Destroy(GameManagerController::msgBox.data());
        wheel->DoneSpins();
        harness.Frame();
    }
}

}  // namespace

#include "daily_reward_test.moc"
