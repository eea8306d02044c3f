/*
 * Builds the surroundings of a social panel test and takes them down again. The order matters: the
 * process state is reset first, then the platform is chosen and the link handler set, and only
 * then is the scene opened, because the menu needs the scene's canvas as its parent. The
 * destructor undoes the static hooks while the app is still alive, since members are destroyed
 * after its body.
 */
#include "social_fixture.h"

#include "model/game_manager.h"
#include "platform/android_bridge.h"
#include "platform/scene_manager.h"
#include "services/local_game_services.h"
#include "services/social_api.h"
#include "services/views/game_services_window.h"
#include "services/views/privacy_controller.h"
#include "dialogs/ui_utils.h"

#include <string>

namespace {

// As at the start of a run, on the bridge of a platform that is none of the stores.
void FreshRun() {
    ProcessState::ResetAll();
    LocalGameServices::Instance().Restart();
    AndroidBridge::Install(nullptr);
    System::SetRegionOverride(std::nullopt);
}

}  // namespace

SocialViewTest::SocialViewTest(QSize windowSize) : harness(windowSize) {
    FreshRun();
    RunOn(ALT_ANDROID);
    GameServicesWindow::Install();
    // The handler captures this test object, so the destructor has to put the previous one back
    // before the object is gone.
    previousLinks = System::SetLinkHandler([this](const QUrl& url) {
        links.push_back(url);
        return true;
    });
    harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_SOCIAL_TEST_SCENES));
    // A constructor cannot use the ASSERT macros, which return from the function, so a failure
    // here is recorded and the setup goes on.
    EXPECT_TRUE(harness.OpenScene("SocialStage"));
    menu = new MenuStandIn(UIUtils::FindCanvas());
    menu->setObjectName("Menu");
    menu->SetAnchors(QPointF(0, 0), QPointF(1, 1));
    harness.Frame();
}

SocialViewTest::~SocialViewTest() {
    System::SetLinkHandler(std::move(previousLinks));
    SocialAPI::showMessage = {};
    LocalGameServices::Instance().SetScreens(nullptr);
    FreshRun();
}

void SocialViewTest::RunOn(const char* setting) {
    // On a setting that cannot be read, the assertion leaves only this function: the old bridge
    // stays installed and the caller runs on, with the test marked as failed.
    std::string error;
    std::unique_ptr<SimulatedAndroidBridge> bridge = SimulatedAndroidBridge::FromSetting(setting, error);
    ASSERT_TRUE(bridge) << error;
    AndroidBridge::Install(std::move(bridge));
    // Forgets the platform decided earlier, so that it is decided anew from the bridge just
    // installed.
    SocialAPI::platform = SocialAPI::Platform::Unset;
}

void SocialViewTest::SignInOnGoogle() {
    RunOn(GOOGLE);
    SocialAPI::Start();
    SocialAPI::Login({});
    EXPECT_TRUE(SocialAPI::IsLoggedIn());
}

bool SocialViewTest::Shown(const QString& objectName) const {
    QQuickItem* item = harness.Find(objectName);
    // In Qt Quick isVisible() is also false when a parent is hidden, so an item inside a hidden
    // panel does not count as shown.
    return item && item->isVisible();
}

QRectF SocialViewTest::WindowRect(const QString& objectName) const {
    QQuickItem* item = harness.Find(objectName);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

QQmlComponent* SocialViewTest::Template(const QString& file) {
    // A reference into the map, so the component made below is kept and a file is compiled once
    // per test. The map owns it and the caller must not delete it. The map is declared after the
    // harness and so destroyed before it, which lets the components go before their engine.
    std::unique_ptr<QQmlComponent>& component = templates[file];
    if (!component) {
        component = std::make_unique<QQmlComponent>(&harness.GetApp().Engine(),
                                                    QUrl(QStringLiteral("qrc:/qt/qml/Numerella/") + file));
        EXPECT_FALSE(component->isError()) << component->errorString().toStdString();
    }
    return component.get();
}
