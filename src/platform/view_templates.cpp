/*
 * Hands out QML components that are not compiled yet and compiles them one at a time on request.
 * The hash makes a repeated name return the same object, while the list keeps the order of first
 * requests, which LoadNext follows. The static functions work on the given engine's singleton and
 * have an empty answer when there is none.
 */
#include "platform/view_templates.h"

#include "platform/app.h"
#include "platform/deferred_template.h"
#include "platform/log.h"

#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

ViewTemplates::ViewTemplates(QQmlEngine* qmlEngine) : QObject(qmlEngine), engine(qmlEngine) {}

ViewTemplates* ViewTemplates::create(QQmlEngine* qmlEngine, QJSEngine*) { return new ViewTemplates(qmlEngine); }

QQmlComponent* ViewTemplates::later(const QString& name) {
    if (DeferredTemplate* known = byName.value(name)) return known;
    // A relative URL replaces what follows the last slash of its base, so SCENE_FOLDER has to end
    // in a slash.
    const QUrl source = QUrl(QString::fromLatin1(App::SCENE_FOLDER)).resolved(QUrl(name + QStringLiteral(".qml")));
    auto* made = new DeferredTemplate(engine, source, this);
    // Keeps the JavaScript garbage collector from taking the object, since both containers hold
    // raw pointers to it.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    byName.insert(name, made);
    ordered.append(made);
    return made;
}

ViewTemplates* ViewTemplates::Of(QQmlEngine& qmlEngine) {
    // The module registers the type when an engine first imports it; before that no template
    // was asked for.
    const int typeId = qmlTypeId("Numerella", 1, 0, "ViewTemplates");
    if (typeId < 0) return nullptr;
    return qmlEngine.singletonInstance<ViewTemplates*>(typeId);
}

QQmlComponent* ViewTemplates::Later(QQmlEngine& qmlEngine, const QString& name) {
    ViewTemplates* shelf = Of(qmlEngine);
    return shelf ? shelf->later(name) : nullptr;
}

bool ViewTemplates::LoadNext(QQmlEngine& qmlEngine) {
    ViewTemplates* shelf = Of(qmlEngine);
    if (!shelf) return false;
    const auto waiting = std::find_if(shelf->ordered.cbegin(), shelf->ordered.cend(),
                                      [](const DeferredTemplate* t) { return !t->IsLoaded(); });
    if (waiting == shelf->ordered.cend()) return false;
    // A failure is logged and still gives true: the result says that a template was waiting, not
    // that it compiled.
    if (!(*waiting)->Load()) {
        Log::Warning("Template " + (*waiting)->Source().toString().toStdString() + " not usable: " +
                     (*waiting)->errorString().trimmed().toStdString());
    }
    return true;
}

int ViewTemplates::WaitingCount(QQmlEngine& qmlEngine) {
    ViewTemplates* shelf = Of(qmlEngine);
    if (!shelf) return 0;
    return static_cast<int>(std::count_if(shelf->ordered.cbegin(), shelf->ordered.cend(),
                                          [](const DeferredTemplate* t) { return !t->IsLoaded(); }));
}
