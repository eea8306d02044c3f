/*
 * Calls methods by name through Qt's meta-object system. SendTo() lets FindOperation() choose the
 * overload and Invoke() run it synchronously; SendUp() repeats this along the parent chain. An
 * invalid QVariant stands for "no argument".
 */
#include "notifications.h"

#include "platform/log.h"

#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>

#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {
// The operation of that name: with an argument the one-parameter form is preferred, without one
// the parameterless form; an invalid method when there is none.
QMetaMethod FindOperation(const QMetaObject* meta, const char* name, bool hasArg) {
    QMetaMethod best;
    // Inherited methods come first in the index, so counting down meets the most derived class's
    // method first.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal || m.methodType() == QMetaMethod::Constructor) continue;
        if (m.parameterCount() > 1 || std::strcmp(m.name().constData(), name) != 0) continue;
        if ((m.parameterCount() == 1) == hasArg) return m;
        // A fallback in both directions: a call without an argument still finds a method that has
        // one parameter.
        if (!best.isValid()) best = m;
    }
    return best;
}

bool Invoke(QObject* target, const QMetaMethod& method, const QVariant& arg) {
    try {
        if (method.parameterCount() == 0) return method.invoke(target, Qt::DirectConnection);
        const QMetaType type = method.parameterMetaType(0);
        if (type == QMetaType::fromType<QVariant>()) {
            return method.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, arg));
        }
        QVariant value = arg;
        // If the conversion fails, the method still runs, with a default value of its type: "abc"
        // for an int parameter becomes 0.
        if (!value.convert(type)) value = QVariant(type);
        // The argument is only a pointer into `value`, which must live until the direct call
        // returns.
        return method.invoke(target, Qt::DirectConnection,
                             QGenericArgument(method.parameterTypeName(0).constData(), value.constData()));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Exception: ") + e.what());
        // The method was started, so it counts as run, and SendUp() goes on to the next ancestor.
        return true;
    }
}
}  // namespace

bool Notifications::SendTo(QObject* target, const char* operation, const QVariant& arg) {
    if (!target || !operation) return false;
    const QMetaMethod method = FindOperation(target->metaObject(), operation, arg.isValid());
    return method.isValid() && Invoke(target, method, arg);
}

int Notifications::SendUp(QQuickItem* view, const char* operation, const QVariant& arg) {
    // The chain is taken before any receiver runs; receivers that go meanwhile are skipped.
    std::vector<QPointer<QQuickItem>> chain;
    for (QQuickItem* item = view; item; item = item->parentItem()) chain.emplace_back(item);
    int count = 0;
    for (const QPointer<QQuickItem>& item : chain) {
        if (item && SendTo(item, operation, arg)) ++count;
    }
    return count;
}
