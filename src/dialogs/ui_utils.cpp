/*
 * Finds items in the active scene and converts display density and key presses into plain numbers.
 * FindCanvas and FindRootObj both start from ActiveScene and give nullptr when there is no scene
 * manager or no scene. AdjustThreshold joins FindRootObj and GoodDragThreshold.
 */
#include "ui_utils.h"

#include "platform/canvas.h"
#include "platform/event_system.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/view.h"

#include <algorithm>
#include <cmath>

namespace {
Scene* ActiveScene() {
    SceneManager* scenes = SceneManager::Instance();
    return scenes ? scenes->ActiveScene() : nullptr;
}

// The number a listed key stands for: its digit, or DELETE_NUMBER for the last three.
int NumberOfKey(size_t listIndex) {
    // Tied to the order of keyCodeList: the first 20 entries are pairs of main-row and keypad
    // keys, so half the index is the digit. Index 7, the keypad 3, gives 3.
    constexpr size_t DIGIT_KEYS = 20;
    return listIndex < DIGIT_KEYS ? static_cast<int>(listIndex / 2) : UIUtils::DELETE_NUMBER;
}
}  // namespace

QQuickItem* UIUtils::FindCanvas() {
    Scene* scene = ActiveScene();
    if (!scene) return nullptr;
    Canvas* best = nullptr;
    for (QQuickItem* item : scene->RootViews()) {
        auto* canvas = qobject_cast<Canvas*>(item);
        if (!canvas || canvas->IsDestroyed()) continue;
        if (item->objectName().contains(QLatin1String("FPS"))) continue;
        if (!best || canvas->SortingOrder() > best->SortingOrder()) best = canvas;
    }
    return best;
}

QQuickItem* UIUtils::FindRootObj(const QString& name) {
    Scene* scene = ActiveScene();
    return scene ? scene->FindRootView(name) : nullptr;
}

int UIUtils::GoodDragThreshold() {
    // 320 dpi gives 10 pixels; 96 dpi gives 3, raised to 5; 400 dpi gives 12.5, rounded to 12.
    const double pixels = std::max(Screen::Dpi() * 5.0 / 160.0, 5.0);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(pixels));
}

void UIUtils::AdjustThreshold() {
    // The cast yields null for a missing view as well as for one of another type.
    if (auto* events = qobject_cast<EventSystem*>(FindRootObj(QStringLiteral("EventSystem")))) {
        events->SetDragThreshold(GoodDragThreshold());
    }
}

int UIUtils::KeyboardNumber() {
    // Skips the 23 single tests when no key went down.
    if (!Input::AnyKeyDown()) return -1;
    for (size_t i = 0; i < keyCodeList.size(); ++i) {
        if (Input::GetKeyDown(keyCodeList[i])) return NumberOfKey(i);
    }
    return -1;
}

View* UIUtils::FindSafeArea(QQuickItem* parent) {
    if (!parent) return nullptr;
    const QList<QQuickItem*> children = parent->childItems();
    const auto found = std::find_if(children.begin(), children.end(),
                                    [](const QQuickItem* child) { return child->objectName() == QLatin1String("SafeArea"); });
    return found == children.end() ? nullptr : qobject_cast<View*>(*found);
}
