/*
 * Finds root views by name, announces name changes and passes scene requests on to the live
 * SceneManager.
 */
#include "scene.h"

#include "platform/scene_manager.h"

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

void Scene::LoadScene(const QString& name) {
    // Without a live manager the request is dropped.
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene(name);
}
