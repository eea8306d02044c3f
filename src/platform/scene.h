#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The root item of a scene file. Its child items are the scene's root views (canvases, the
// event system, kept objects such as managers), in the order they were made. It covers the
// window.
class Scene : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneName READ SceneName NOTIFY sceneNameChanged)

public:
    explicit Scene(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString SceneName() const { return sceneName; }
    void SetSceneName(const QString& name);

    QList<QQuickItem*> RootViews() const { return childItems(); }
    // Asks for another scene after this frame (for templates; code calls the scene manager).
    Q_INVOKABLE void LoadScene(const QString& name);
    // The first root view whose objectName is exactly `name`, or nullptr.
    QQuickItem* FindRootView(const QString& name) const;

signals:
    void sceneNameChanged();

private:
    QString sceneName;
};
