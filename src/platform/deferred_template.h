#pragma once

#include <QQmlComponent>
#include <QUrl>

// A view template that is compiled from its file the first time it is needed, not when the
// file that names it is compiled: a template that the first frame does not show costs nothing
// before that frame. View::Instantiate loads it on demand; ViewTemplates also loads the ones
// still waiting one by one once the first frame is drawn.
class DeferredTemplate : public QQmlComponent {
    Q_OBJECT

public:
    DeferredTemplate(QQmlEngine* engine, QUrl source, QObject* parent);

    const QUrl& Source() const { return source; }
    // Whether its file has been compiled (successfully or not).
    bool IsLoaded() const { return status() != QQmlComponent::Null; }
    // Compiles its file now unless that was done before; true when the template is usable.
    bool Load();

private:
    QUrl source;
};
