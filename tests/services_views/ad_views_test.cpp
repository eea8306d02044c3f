/*
 * Runs the main menu in the app harness with the advert manager beside it and checks what the
 * player sees and what the asking view is told. Boot resets the process-wide state, configures the
 * house network, opens the scene and creates the manager and a fresh asker; the tests then advance
 * the harness's time, tap or press keys, and look items up by object name. Shutdown undoes this,
 * and a test that needs other settings calls Shutdown and Boot again, since SetUp has already
 * booted the defaults. The two helper views carry Q_OBJECT in a source file, which is why its moc
 * output is included at the end.
 */
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/view.h"
#include "services/ad_manager.h"
#include "services/ads_consent.h"
#include "services/house_ad_network.h"
#include "services/house_ads.h"
#include "services/views/ad_manager_controller.h"
#include "services/views/more_games_controller.h"
#include "dialogs/safe_area_checker.h"
#include "dialogs/ui_utils.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = AdManager::Result;

// A view of the scene that asks for rewarded adverts and records the results.
class AdAsker : public View {
    Q_OBJECT

public:
    explicit AdAsker(QQuickItem* parent = nullptr) : View(parent) {}
    std::vector<Result> results;
    // Q_INVOKABLE lets this be called by name, without the caller knowing the class, so the name
    // and the int parameter belong to the contract. The number is turned back into a Result here.
    Q_INVOKABLE void RewardAdResult(int result) { results.push_back(static_cast<Result>(result)); }
};

// A view of the scene that counts the back key and the digit 5 as the game's views read them.
class KeyWatcher : public View {
    Q_OBJECT

public:
    explicit KeyWatcher(QQuickItem* parent = nullptr) : View(parent) {}
    int backs = 0;
    int fives = 0;

protected:
    // Counts presses, not the time a key is held: GetKeyDown reports a key in the frame it goes
    // down, so one press adds one.
    void Update() override {
        if (Input::GetKeyDown(Input::KeyCode::Escape)) ++backs;
        if (Input::GetKeyDown(Input::Digit(5))) ++fives;
    }
};

namespace {

// The main menu with the advert manager beside it, as the program starts it, on a fresh house
// network set up from `setting` (the form of --ads).
class AdViewsTest : public ::testing::Test {
protected:
    // Derived fixtures pass their own window size and safe-area insets. Boot can change the size
    // later, but not the insets.
    explicit AdViewsTest(QSize size = QSize(390, 844), QMarginsF insets = {}) : harness(size, insets) {}

    void SetUp() override { Boot(""); }
    void TearDown() override { Shutdown(); }

    void Boot(const std::string& setting, QSize size = {}) {
        ProcessState::ResetAll();
        AdNetwork::Install(nullptr);
        std::string error;
        const std::optional<HouseAdNetwork::Settings> settings = HouseAdNetwork::Settings::FromSetting(setting, error);
        ASSERT_TRUE(settings) << error;
        // Comes before Create so that the manager starts on these settings.
        AdManagerController::Configure(*settings);
        // A default QSize is invalid, which means "keep the present size".
        if (size.isValid()) harness.Resize(size);
        ASSERT_TRUE(harness.OpenScene(QStringLiteral("MainMenu")));
        manager = AdManagerController::Create(harness.GetApp());
        ASSERT_NE(manager, nullptr);
        harness.Frame();
        // A first start's welcome follows the menu's first frame: answered as a player does, so
        // that the adverts' own messages are the only ones.
        harness.Frame();
        if (harness.Find(QStringLiteral("MessageBox"))) {
            ASSERT_TRUE(harness.Tap(QStringLiteral("Button2")));
            harness.Frame();
        }
        // The game manager wants banners when it starts.
        AdManager::SetShowBanners(true);
        // A new asker for each Boot, so its results start empty.
        asker = new AdAsker(UIUtils::FindCanvas());
        asker->setObjectName(QStringLiteral("Asker"));
    }
    void Shutdown() {
        // The manager goes first, while the network and the static state it works with are still
        // there. The QPointer then clears itself, so a second Shutdown, as in TearDown after a
        // test's own, has nothing to delete twice.
        if (manager) delete manager.data();
        harness.Settle();
        AdManager::ResetProcessState();
        AdsConsent::SetStaticCall(nullptr);
        AdNetwork::Install(nullptr);
    }

    // For use between Boot and Shutdown, as Shutdown removes the installed network.
    HouseAdNetwork& Network() { return *HouseAdNetwork::Current(); }
    // False for a missing item as well as a hidden one. Qt's isVisible also takes the parents into
    // account, so an item inside a hidden view does not count as showing.
    bool Showing(const char* objectName) {
        const QQuickItem* item = harness.Find(QString::fromLatin1(objectName));
        return item && item->isVisible();
    }
    // In scene coordinates, whatever the item's parents are. A missing item gives an empty
    // rectangle, which fails the comparisons and the fit check below.
    QRectF WindowRect(const char* objectName) {
        const QQuickItem* item = harness.Find(QString::fromLatin1(objectName));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    // Saves a screenshot under NUMERELLA_SCREENSHOT_DIR, when it is set.
    void Shot(const QString& name) {
        const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        EXPECT_TRUE(harness.SaveScreenshot(dir + u'/' + name + QStringLiteral(".png")));
    }
    // Walks the whole item tree because looking up one item by name could not reveal a second
    // icon.
    int LoadIcons() {
        int count = 0;
        // A std::function rather than a plain lambda, because the visitor has to call itself by
        // name for the children.
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName() == u"AdLoadIcon" && item->isVisible()) ++count;
            for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(harness.Window()->contentItem());
        return count;
    }

    AppHarness harness;
    QPointer<AdManagerController> manager;
    AdAsker* asker = nullptr;
};

TEST_F(AdViewsTest, BannerShowsAtTheBottomInPortraitAndLeavesInLandscape) {
    EXPECT_FALSE(Showing("BannerAd"));
    harness.Advance(2.5);
    ASSERT_TRUE(Showing("BannerAd"));
    // 15 % of 844 units, kept within 50-90.
    EXPECT_EQ(WindowRect("BannerAd"), QRectF(0, 844 - 90, 390, 90));
    EXPECT_EQ(harness.Text("BannerTitle"), QString::fromUtf8(HouseAds::ads[0].title));
    // The share is of the window's height; layouts use it to keep clear of the banner.
    EXPECT_DOUBLE_EQ(AdManager::BannerAdvertFraction(), 90.0 / 844.0);
    Shot(QStringLiteral("banner_main_menu_portrait"));

    harness.Resize(QSize(844, 390));
    // Checked without advancing the time: the resize itself must take the banner away, not a later
    // load.
    EXPECT_FALSE(Showing("BannerAd")) << "a landscape phone is too low for a banner";
    harness.Advance(3.0);
    EXPECT_FALSE(Showing("BannerAd"));
    // The share has to return to 0 with the banner, or room would stay reserved for nothing.
    EXPECT_EQ(AdManager::BannerAdvertFraction(), 0.0);

    harness.Resize(QSize(390, 844));
    harness.Advance(2.0);
    EXPECT_TRUE(Showing("BannerAd"));
    // Entry 1 follows entry 0 directly, so no banner was served during the 3 s in landscape.
    EXPECT_EQ(harness.Text("BannerTitle"), QString::fromUtf8(HouseAds::ads[1].title)) << "a fresh banner";
    Shot(QStringLiteral("banner_promotion_portrait"));
}

// A tablet-sized window with insets of 44 at both sides and 21 at the bottom.
class AdViewsInsetTest : public AdViewsTest {
protected:
    AdViewsInsetTest() : AdViewsTest(QSize(1280, 800), QMarginsF(44, 0, 44, 21)) {}
};

TEST_F(AdViewsInsetTest, TabletBannerIsAStandardOneCentredAboveTheBottomInset) {
    harness.Advance(2.5);
    ASSERT_TRUE(Showing("BannerAd"));
    // The left edge is (1280 - 320) / 2 = 480 and the top 800 - 21 - 50 = 729. As the side insets
    // are equal, centring in the window or between the insets gives the same place.
    EXPECT_EQ(WindowRect("BannerAd"), QRectF((1280 - 320) / 2.0, 800 - 21 - 50, 320, 50));
    // Only the banner's own 50 units count, not the 21 of the inset beneath it.
    EXPECT_DOUBLE_EQ(AdManager::BannerAdvertFraction(), 50.0 / 800.0);
    Shot(QStringLiteral("banner_tablet_landscape"));
    // Setting a source returns the one before it, so the current source is read by swapping in an
    // empty one and is put back on the next line.
    const SafeAreaChecker::BannerFraction source = SafeAreaChecker::SetBannerFraction({});
    SafeAreaChecker::SetBannerFraction(source);
    ASSERT_TRUE(source) << "the safe-area fitters read the manager's share";
    EXPECT_DOUBLE_EQ(source(), 50.0 / 800.0);
}

TEST_F(AdViewsTest, InterstitialCoversTheScreenUntilItsCloseButton) {
    harness.Advance(36.5);  // the first load after 30 s and one 5-second turn, then 1 s
    // Raised by hand so that the check below can see ShowIntersAd lower it.
    GameManager::showAdvert = true;
    AdManager::ShowIntersAd();
    harness.Frame();
    EXPECT_FALSE(GameManager::showAdvert);
    ASSERT_TRUE(Showing("InterstitialAd"));
    EXPECT_EQ(WindowRect("InterstitialAd"), QRectF(0, 0, 390, 844));
    // The banner has already shown entry 0 by now, and the interstitial starts with entry 0 too:
    // each format takes its own turn through the adverts.
    EXPECT_EQ(harness.Text("InterstitialTitle"), QString::fromUtf8(HouseAds::ads[0].title));
    Shot(QStringLiteral("interstitial_portrait"));

    EXPECT_TRUE(harness.Tap(QStringLiteral("InterstitialClose")));
    harness.Frame();
    EXPECT_FALSE(Showing("InterstitialAd"));
    EXPECT_EQ(AdManager::intersAd, nullptr) << "closed: the loop loads a new one";
}

// A full-screen advert has the keys while it shows, as an advert's own screen would on a phone:
// the back key closes it (a rewarded one unearned, so skipped) and no key reaches the game.
TEST_F(AdViewsTest, TheBackKeyClosesAFullScreenAdvertAndNoKeyReachesTheGame) {
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        // Starts afresh for each kind, as SetUp or the round before has left a running scene.
        Shutdown();
        Boot("latency=1,reward=5");
        auto* watcher = new KeyWatcher(UIUtils::FindCanvas());
        harness.Frame();
        if (rewarded) {
            AdManagerController::ShowRewardAd(asker);
        } else {
            harness.Advance(36.5);  // the first interstitial loads after 30 s
            AdManager::ShowIntersAd();
        }
        // With a latency of 1 s the rewarded advert is up by now and has played for about half a
        // second of its 5, so closing it leaves the reward unearned.
        harness.Advance(1.5);
        const char* view = rewarded ? "RewardedAd" : "InterstitialAd";
        ASSERT_TRUE(Showing(view));

        harness.PressKey(Qt::Key_5);
        // This press closes the advert and must be used up by it: the watcher may not count it as
        // a back key in the same frame.
        harness.PressKey(Qt::Key_Escape);
        EXPECT_FALSE(Showing(view));
        EXPECT_EQ(watcher->fives, 0);
        EXPECT_EQ(watcher->backs, 0);
        if (rewarded) {
            EXPECT_THAT(asker->results, ElementsAre(Result::Skipped));
        }

        // Closed, the keys are the game's again.
        harness.PressKey(Qt::Key_5);
        harness.PressKey(Qt::Key_Escape);
        EXPECT_EQ(watcher->fives, 1);
        EXPECT_EQ(watcher->backs, 1);
        View::Destroy(watcher);
        harness.Frame();
    }
}

TEST_F(AdViewsTest, PromotionsOpenTheirStorePageAndTipsCloseTheAdvert) {
    std::vector<QString> links;
    // Catches the links so that no browser opens, and keeps the earlier handler to restore it at
    // the end.
    const System::LinkHandler previous = System::SetLinkHandler([&](const QUrl& url) {
        links.push_back(url.toString());
        return true;
    });
    harness.Advance(36.5);
    AdManager::ShowIntersAd();
    harness.Frame();
    // The rest relies on the table's order: entry 0 is a tip and entry 1 a promotion. This check
    // shows at once when the order has changed.
    ASSERT_FALSE(HouseAds::ads[0].IsPromotion());
    EXPECT_TRUE(harness.Tap(QStringLiteral("InterstitialAction")));
    harness.Frame();
    EXPECT_FALSE(Showing("InterstitialAd")) << "a tip's button dismisses it";
    EXPECT_THAT(links, IsEmpty());

    harness.Advance(35.0);  // the next load, 30 s after the show
    AdManager::ShowIntersAd();
    harness.Frame();
    ASSERT_TRUE(Showing("InterstitialAd"));
    ASSERT_EQ(harness.Text("InterstitialTitle"), QString::fromUtf8(HouseAds::ads[1].title));
    EXPECT_TRUE(harness.Tap(QStringLiteral("InterstitialAction")));
    // Exactly one link, built from the store id of the advert on screen.
    EXPECT_THAT(links, ElementsAre(QStringLiteral("https://play.google.com/store/apps/details?id=") +
                                   QString::fromUtf8(HouseAds::ads[1].storeId)));
    EXPECT_TRUE(Showing("InterstitialAd")) << "the advert stays for the player's return";
    System::SetLinkHandler(previous);
}

TEST_F(AdViewsTest, RewardedAdvertFinishesWhenWatchedAndSkipsWhenClosedEarly) {
    struct Case {
        const char* name;
        double watch;
        Result expected;
    };
    // The reward takes 5 s, so 5.2 s of watching earns it and 2 s does not.
    for (const Case& c : {Case{"watched", 5.2, Result::Finished}, Case{"closed early", 2.0, Result::Skipped}}) {
        SCOPED_TRACE(c.name);
        Shutdown();
        Boot("latency=1,reward=5");
        AdManagerController::ShowRewardAd(asker);
        harness.Frame();
        EXPECT_EQ(LoadIcons(), 1);
        harness.Advance(0.3);
        const auto* icon = qobject_cast<View*>(harness.Find(QStringLiteral("AdLoadIcon")));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->parentItem(), UIUtils::FindCanvas()) << "the icon is on the scene's top canvas";
        // Half a turn a second is 180 degrees, so 0.3 s gives 54, negative for clockwise.
        EXPECT_NEAR(icon->LocalRotation(), -54.0, 1e-6) << "clockwise, half a turn a second";
        if (c.expected == Result::Finished) Shot(QStringLiteral("rewarded_loading_icon"));

        // Together with the 0.3 s above this makes 1.1 s, just past the latency of 1 s, so the
        // icon gives way to the advert.
        harness.Advance(0.8);
        EXPECT_EQ(LoadIcons(), 0);
        ASSERT_TRUE(Showing("RewardedAd"));
        // The advert has played for about 0.1 s, so some 4.9 s are left and are shown as 5. After
        // 2 s more, about 2.9 s are shown as 3.
        EXPECT_EQ(harness.Text("RewardedRewardText"), QStringLiteral("Reward in 5 s"));
        harness.Advance(c.watch);
        if (c.expected == Result::Finished) {
            EXPECT_EQ(harness.Text("RewardedRewardText"), QStringLiteral("Reward earned"));
            Shot(QStringLiteral("rewarded_earned"));
        } else {
            EXPECT_EQ(harness.Text("RewardedRewardText"), QStringLiteral("Reward in 3 s"));
            Shot(QStringLiteral("rewarded_playing"));
        }
        // Even an earned reward is not reported while the advert is open; the asker hears of it on
        // the close.
        EXPECT_THAT(asker->results, IsEmpty());
        EXPECT_TRUE(harness.Tap(QStringLiteral("RewardedClose")));
        harness.Frame();
        EXPECT_FALSE(Showing("RewardedAd"));
        EXPECT_THAT(asker->results, ElementsAre(c.expected));
    }
}

TEST_F(AdViewsTest, NoAdvertWithin10SecondsShowsTheMessageAndItsOkAnswersFailed) {
    Shutdown();
    // With a fill rate of 0 no request is ever answered with an advert, so only the time limit can
    // end the wait.
    Boot("fill=0");
    AdManagerController::ShowRewardAd(asker);
    // 9.9 s and then 0.2 s more bracket the limit of 10 s: the icon still turns before it, and the
    // message replaces the icon after it.
    harness.Advance(9.9);
    EXPECT_EQ(harness.Find(QStringLiteral("MessageBox")), nullptr);
    EXPECT_EQ(LoadIcons(), 1);
    harness.Advance(0.2);
    EXPECT_EQ(LoadIcons(), 0);
    ASSERT_NE(harness.Find(QStringLiteral("MessageBox")), nullptr);
    EXPECT_EQ(harness.Text(QStringLiteral("MsgText")), QString::fromLatin1(AdManager::NO_ADVERT_MSG));
    EXPECT_EQ(harness.Text(QStringLiteral("Button2")), QStringLiteral("OK"));
    // The message alone answers nothing; the asker is told only after the OK.
    EXPECT_THAT(asker->results, IsEmpty());

    EXPECT_TRUE(harness.Tap(QStringLiteral("Button2")));
    harness.Frame();
    EXPECT_EQ(harness.Find(QStringLiteral("MessageBox")), nullptr);
    EXPECT_THAT(asker->results, ElementsAre(Result::Failed));
}

TEST_F(AdViewsTest, ASecondRequestWhileLoadingKeepsOneIconAndAnswersTheNewAsker) {
    Shutdown();
    Boot("latency=2,reward=1");
    auto* second = new AdAsker(UIUtils::FindCanvas());
    AdManagerController::ShowRewardAd(asker);
    harness.Advance(1.0);
    // Comes 1 s into a latency of 2 s, so the first request is still loading.
    AdManagerController::ShowRewardAd(second);
    harness.Frame();
    EXPECT_EQ(LoadIcons(), 1);
    // Now 3 s after the first request and 2 s after the second, which is enough whether the load
    // went on or began again.
    harness.Advance(2.0);
    ASSERT_TRUE(Showing("RewardedAd"));
    // Passes the reward time of 1 s, so the answer is Finished. It goes to the second asker alone,
    // although the first one started the load.
    harness.Advance(1.1);
    EXPECT_TRUE(harness.Tap(QStringLiteral("RewardedClose")));
    harness.Frame();
    EXPECT_THAT(asker->results, IsEmpty());
    EXPECT_THAT(second->results, ElementsAre(Result::Finished));
}

TEST_F(AdViewsTest, PendingConsentFromTheComponentStopsBannersButNotRewardedAdverts) {
    Shutdown();
    Boot("consent=pending");
    // Twice the 2.5 s after which the other tests already see a banner, so its absence comes from
    // the consent and not from a load under way.
    harness.Advance(5.0);
    EXPECT_TRUE(AdManager::consentPending);
    EXPECT_FALSE(Showing("BannerAd"));
    AdManagerController::ShowRewardAd(asker);
    harness.Advance(1.2);
    EXPECT_TRUE(Showing("RewardedAd"));
}

// What the player sees of every advert stays on the screen, its parts apart, in every shape.
TEST_F(AdViewsTest, AdvertsFitEveryScreenShape) {
    // The empty check catches missing items and parts laid out with no size, which would otherwise
    // be hard to tell from parts that fit.
    const auto inside = [this](std::initializer_list<const char*> names) {
        const QRectF screen(QPointF(0, 0), harness.Window()->size());
        for (const char* name : names) {
            const QRectF rect = WindowRect(name);
            EXPECT_TRUE(!rect.isEmpty() && screen.contains(rect))
                << name << " " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        }
    };
    // Compares each pair once and passes over parts that are not showing. Edges that only touch
    // are allowed, as QRectF::intersects is false for them: a title ending at 100 and a text
    // starting at 100 pass.
    const auto apart = [this](std::initializer_list<const char*> names) {
        for (auto a = names.begin(); a != names.end(); ++a) {
            for (auto b = a + 1; b != names.end(); ++b) {
                if (!Showing(*a) || !Showing(*b)) continue;
                const QRectF ra = WindowRect(*a), rb = WindowRect(*b);
                EXPECT_FALSE(ra.intersects(rb)) << *a << " overlaps " << *b << ": " << ra.y() << "+" << ra.height()
                                                << " / " << rb.y() << "+" << rb.height() << " x " << ra.x() << "+"
                                                << ra.width() << " / " << rb.x() << "+" << rb.width();
            }
        }
    };
    // A tall phone, a small phone, a phone on its side and a tablet.
    for (const QSize size : {QSize(390, 844), QSize(320, 568), QSize(844, 390), QSize(1280, 800)}) {
        const QString shape = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(shape.toStdString());
        // Takes every third advert, 0, 3, 6 and so on, as each one needs a full restart in each
        // shape.
        for (size_t n = 0; n < HouseAds::ads.size(); n += 3) {
            Shutdown();
            Boot("reward=5", size);
            // Adverts are served in turn: skip to advert n.
            for (size_t i = 0; i < n; ++i) {
                // A load that is answered uses up one interstitial turn even though the advert is
                // then dropped. For n = 3 the entries 0, 1 and 2 go this way, and the manager's
                // own load gets entry 3.
                auto skipped = Network().CreateInterstitial("unit");
                skipped->Load({});
                harness.Advance(1.0);
            }
            harness.Advance(36.5);
            AdManager::ShowIntersAd();
            harness.Frame();
            ASSERT_TRUE(Showing("InterstitialAd"));
            harness.Grab();  // lays out what is drawn
            inside({"InterstitialTitle", "InterstitialText", "InterstitialAction", "InterstitialClose",
                    "InterstitialPicture", "InterstitialSponsor"});
            apart({"InterstitialTitle", "InterstitialText", "InterstitialAction", "InterstitialPicture"});
            apart({"InterstitialSponsor", "InterstitialClose", "InterstitialPicture", "InterstitialTitle"});
            // Some shapes have no banner, such as the phone on its side. Where there is one, it
            // remains a visible item while the interstitial is open, so both can be checked
            // together.
            if (AdManager::CanShowBanners()) {
                ASSERT_TRUE(Showing("BannerAd"));
                inside({"BannerTitle", "BannerTagline", "BannerPicture"});
                apart({"BannerTitle", "BannerAction", "BannerPicture"});
            }
            Shot(QStringLiteral("interstitial_%1_%2").arg(shape).arg(n));
            // Closes the interstitial before the rewarded advert is asked for, as the network
            // shows one full-screen advert at a time.
            EXPECT_TRUE(harness.Tap(QStringLiteral("InterstitialClose")));

            AdManagerController::ShowRewardAd(asker);
            // Past the default latency but far short of the 5 s reward, so the countdown is still
            // on screen when the parts are measured.
            harness.Advance(1.2);
            ASSERT_TRUE(Showing("RewardedAd"));
            harness.Grab();
            inside({"RewardedTitle", "RewardedText", "RewardedClose", "RewardedPicture", "RewardedSponsor",
                    "RewardedRewardPill"});
            apart({"RewardedSponsor", "RewardedRewardPill", "RewardedClose", "RewardedPicture", "RewardedTitle"});
            Shot(QStringLiteral("rewarded_%1_%2").arg(shape).arg(n));
        }
    }
}

TEST(HouseAdsTest, PromoteTheGamesOfTheMoreGamesPanel) {
    // The sizes must agree before the loop, which uses one index for both lists. The loop then
    // holds the two to the same order as well as the same games.
    ASSERT_EQ(HouseAds::gameIds.size(), MoreGamesController::gameIds.size());
    for (size_t i = 0; i < HouseAds::gameIds.size(); ++i) {
        EXPECT_EQ(HouseAds::gameIds[i], MoreGamesController::gameIds[i]);
    }
    int promotions = 0;
    for (const HouseAds::Ad& ad : HouseAds::ads) promotions += ad.IsPromotion() ? 1 : 0;
    // Holds the number of promotions in the table, so adding or removing one means changing this
    // number too.
    EXPECT_EQ(promotions, 3);
}

}  // namespace

#include "ad_views_test.moc"
