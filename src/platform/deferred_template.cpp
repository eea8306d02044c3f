/*
 * Compiles the component from its stored URL on the first Load; later calls only report whether it
 * is ready.
 */
#include "platform/deferred_template.h"

#include <utility>

DeferredTemplate::DeferredTemplate(QQmlEngine* engine, QUrl sourceUrl, QObject* parent)
    : QQmlComponent(engine, parent), source(std::move(sourceUrl)) {}

bool DeferredTemplate::Load() {
    if (!IsLoaded()) loadUrl(source, QQmlComponent::PreferSynchronous);
    return isReady();
}
