/*
 * Reduces a language name to one of the shipped translations and keeps at most one installed,
 * reusing a single translator object.
 */
#include "translations.h"

#include "platform/log.h"

#include <QCoreApplication>

QString Translations::Choose(const QString& language) {
    const QString code = language.trimmed().toLower().replace(u'-', u'_');
    const QString base = code.section(u'_', 0, 0);
    // Handled apart because the base never contains an underscore and so could not match "pt_BR"
    // in the loop.
    if (base == u"pt") return QStringLiteral("pt_BR");
    for (const char* name : LANGUAGES) {
        if (base == QLatin1String(name)) return base;
    }
    return {};
}

bool Translations::Install(const QString& language) {
    if (!loaded.isEmpty()) QCoreApplication::removeTranslator(&translator);
    loaded = Choose(language);
    if (loaded.isEmpty()) return false;
    if (!translator.load(QStringLiteral(":/i18n/numerella_%1.qm").arg(loaded))) {
        Log::Warning("The translation " + loaded.toStdString() + " could not be loaded");
        // Cleared so that Loaded() reports English and the next call does not remove a translator
        // that was never installed.
        loaded.clear();
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    return true;
}
