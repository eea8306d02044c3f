#include "scene.h"

void Scene::SetSceneName(const QString& name) {
    if (sceneName == name) return;
    sceneName = name;
    emit sceneNameChanged();
}

QQuickItem* Scene::FindRootView(const QString& name) const {
    for (QQuickItem* item : childItems()) {
        if (item->objectName() == name) return item;
    }
    return nullptr;
}
