// Panels and dialogs over the banner advert: scrolled to their end, their last row and their
// buttons lie above the banner, in each window shape.
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "services/ad_manager.h"
#include "services/house_ad_network.h"
#include "services/views/ad_manager_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The main menu with the advert manager showing its banner, as the program starts them.
class BannerClearance : public ::testing::TestWithParam<QSize> {
protected:
    BannerClearance() : harness(GetParam()) {}

    void SetUp() override {
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;  // no first-run message
        AdNetwork::Install(nullptr);
        std::string error;
        const std::optional<HouseAdNetwork::Settings> settings = HouseAdNetwork::Settings::FromSetting("", error);
        ASSERT_TRUE(settings) << error;
        AdManagerController::Configure(*settings);
        ASSERT_TRUE(harness.OpenScene(QStringLiteral("MainMenu")));
        manager = AdManagerController::Create(harness.GetApp());
        ASSERT_NE(manager, nullptr);
        harness.Frame();
        AdManager::SetShowBanners(true);
        harness.Advance(2.5);
        // A phone in landscape is too low for a banner.
        if (GetParam().width() < GetParam().height() || GetParam().height() >= 600) {
            ASSERT_FALSE(BannerRect(harness).isEmpty()) << "the banner shows";
        }
    }
    void TearDown() override {
        if (manager) delete manager.data();
        harness.Settle();
        AdManager::ResetProcessState();
        AdNetwork::Install(nullptr);
        ProcessState::ResetAll();
    }

    // Scrolls a flickable to its end, as far as the player can swipe.
    void ScrollToEnd(const QString& name) {
        QQuickItem* scroll = harness.Find(name);
        ASSERT_NE(scroll, nullptr);
        harness.Frame();
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end) + scroll->property("originY").toDouble());
        harness.Frame();
    }
    void ExpectClear(const QQuickItem* item, const char* what) { ExpectAboveBanner(harness, item, what); }
    // The item of that name that shows (other dialogs may be kept hidden), or nullptr.
    const QQuickItem* Shown(const char* name) const {
        for (const QQuickItem* item : harness.Window()->contentItem()->findChildren<QQuickItem*>(QString::fromLatin1(name))) {
            bool shown = true;
            for (const QQuickItem* p = item; p; p = p->parentItem()) shown = shown && p->isVisible();
            if (shown) return item;
        }
        return nullptr;
    }
    // The last child of a column that shows.
    static QQuickItem* LastShown(QQuickItem* column) {
        QQuickItem* last = nullptr;
        if (!column) return last;
        for (QQuickItem* child : column->childItems()) {
            if (child->isVisible() && child->height() > 0 && (!last || child->y() >= last->y())) last = child;
        }
        return last;
    }

    AppHarness harness;
    QPointer<AdManagerController> manager;
};

TEST_P(BannerClearance, SettingsEndsAboveTheBanner) {
    ASSERT_TRUE(harness.Tap(QStringLiteral("SettingsButton")));
    ScrollToEnd(QStringLiteral("SettingsScroll"));
    QQuickItem* list = harness.Find(QStringLiteral("SettingsList"));
    QQuickItem* lastGrid = LastShown(list);
    ASSERT_NE(lastGrid, nullptr);
    ExpectClear(LastShown(lastGrid), "the last thumbnail");
    SaveLooks(harness, QStringLiteral("banner-settings-end"), GetParam());
}

TEST_P(BannerClearance, HelpEndsAboveTheBannerAndSoDoesThePrivacyBox) {
    ASSERT_TRUE(harness.Tap(QStringLiteral("HelpButton")));
    ScrollToEnd(QStringLiteral("HelpScroll"));
    ExpectClear(LastShown(harness.Find(QStringLiteral("HelpList"))), "the last entry");
    SaveLooks(harness, QStringLiteral("banner-help-end"), GetParam());

    ASSERT_TRUE(harness.Tap(QStringLiteral("HelpPrivacy")));
    harness.Advance(1.0);
    int buttons = 0;
    for (const char* button : {"Button1", "Button2", "Button3"}) {
        if (const QQuickItem* item = Shown(button)) {
            ExpectClear(item, button);
            ++buttons;
        }
    }
    EXPECT_GE(buttons, 1);
    ExpectClear(Shown("MsgBox"), "the message box");
    SaveLooks(harness, QStringLiteral("banner-privacy"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerClearance, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
