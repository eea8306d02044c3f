#pragma once

#include <QString>
#include <QTranslator>

#include <array>

// The game's texts in the player's language: English is the source and the fallback, the
// others are Qt Linguist translations compiled into the program (:/i18n/numerella_<name>.qm).
// Only what is shown changes with the language: stored keys, event names and formats stay.
class Translations {
public:
    // The translated languages, as their files are named.
    static constexpr std::array<const char*, 4> LANGUAGES = {"de", "fr", "es", "pt_BR"};

    // The translation for a language as the system or --language names it ("de", "de_AT",
    // "fr-CA", "pt", "PT_br"): one of LANGUAGES, or empty for English and for languages without
    // a translation. Every Portuguese gets the Brazilian translation.
    static QString Choose(const QString& language);

    // Loads the translation for `language` into the application, replacing one loaded before;
    // false (English) when there is none.
    bool Install(const QString& language);
    // The loaded translation's name; empty for English.
    const QString& Loaded() const { return loaded; }

private:
    QTranslator translator;
    QString loaded;
};
