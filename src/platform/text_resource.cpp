/*
 * Reads a whole text compiled into the program in one go; loading and the existence check build
 * their path the same way, so they agree on where a name leads.
 */
#include "text_resource.h"

#include "platform/log.h"

#include <QFile>

namespace {
QString PathOf(const QString& name) { return QLatin1String(TextResource::ROOT) + name; }
}  // namespace

QString TextResource::Load(const QString& name) {
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Warning("Text resource missing: " + name.toStdString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool TextResource::Exists(const QString& name) { return QFile::exists(PathOf(name)); }
