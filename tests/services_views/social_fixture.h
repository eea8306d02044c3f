#pragma once

#include "harness/app_harness.h"
#include "platform/system.h"
#include "platform/view.h"

#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// The menu a panel opens from: it counts the "WindowClosed" notices that reach it.
class MenuStandIn : public View {
    Q_OBJECT

public:
    explicit MenuStandIn(QQuickItem* parent = nullptr) : View(parent) {}
    int closed = 0;
    Q_INVOKABLE void WindowClosed() { ++closed; }
};

// A test of the services' panels: the game offscreen on a stage scene with the game manager's
// live instance, the game services drawn in the window, links recorded instead of opened, and
// a menu view that panels are opened under, as the top menu opens them. Every test starts a
// fresh run: platform undecided, services signed out, the game manager's fields initial.
class SocialViewTest : public ::testing::Test {
protected:
    // The Android bridge answers of a platform, for RunOn().
    static constexpr const char* GOOGLE = "installer=com.android.vending";
    static constexpr const char* AMAZON = "installer=com.amazon.venezia";
    static constexpr const char* ALT_ANDROID = "installer=org.fdroid.fdroid,play=1";

    explicit SocialViewTest(QSize windowSize = QSize(390, 844));
    ~SocialViewTest() override;

    // The game runs on the platform that the bridge answers of `setting` decide.
    static void RunOn(const char* setting);
    // Starts the game services on Google, signed in.
    static void SignInOnGoogle();

    // A new view from the template file `file` of the game's module under the menu, started.
    template <class T>
    T* Open(const QString& file) {
        T* view = View::InstantiateAs<T>(Template(file), menu);
        harness.Frame();
        return view;
    }
    // Opens the panel of template `file` and closes it with its button `closeButton`, then opens
    // it again and closes it with the back key: each time the panel is gone and its
    // "WindowClosed" reached the menu.
    template <class T>
    void ExpectClosedByButtonAndBackKey(const QString& file, const QString& closeButton) {
        QPointer<T> panel = Open<T>(file);
        ASSERT_TRUE(harness.Tap(closeButton));
        harness.Frame();
        EXPECT_FALSE(panel);
        EXPECT_EQ(menu->closed, 1);

        panel = Open<T>(file);
        harness.PressKey(Qt::Key_Escape);
        harness.Frame();
        EXPECT_FALSE(panel);
        EXPECT_EQ(menu->closed, 2);
    }
    bool Shown(const QString& objectName) const;
    // The named item's rectangle in window pixels (empty when there is none).
    QRectF WindowRect(const QString& objectName) const;

    AppHarness harness;
    MenuStandIn* menu = nullptr;
    std::vector<QUrl> links;

private:
    QQmlComponent* Template(const QString& file);

    System::LinkHandler previousLinks;
    std::map<QString, std::unique_ptr<QQmlComponent>> templates;
};
