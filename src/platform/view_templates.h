#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DeferredTemplate;
class QJSEngine;
class QQmlComponent;
class QQmlEngine;

// The templates of the game's QML module that are compiled when first used (see
// DeferredTemplate), one per file and engine, for the views that the first frame does not
// show. In QML, instead of an inline component:
//     settingsTemplate: ViewTemplates.later("Settings")
class ViewTemplates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewTemplates(QQmlEngine* engine);
    static ViewTemplates* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The template of the module's file `name` (without ".qml"), not compiled yet.
    Q_INVOKABLE QQmlComponent* later(const QString& name);

    // The same from C++; nullptr before the module's first use by `engine`.
    static QQmlComponent* Later(QQmlEngine& engine, const QString& name);
    // Compiles the first template of `engine` still waiting; false when none was waiting.
    static bool LoadNext(QQmlEngine& engine);
    // How many of the templates of `engine` are still waiting to be compiled.
    static int WaitingCount(QQmlEngine& engine);

private:
    static ViewTemplates* Of(QQmlEngine& engine);

    QQmlEngine* engine;
    // In the order they were first asked for.
    QList<DeferredTemplate*> ordered;
    QHash<QString, DeferredTemplate*> byName;
};
