#include "platform/translations.h"

#include "progress/achievements.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Translations, ChoosesFromTheLanguageAsTheSystemOrTheFlagNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},       {"de_AT", "de"},   {"DE-ch", "de"},    {"fr_CA", "fr"}, {"es_MX", "es"},
        {"es", "es"},       {"pt", "pt_BR"},   {"pt_PT", "pt_BR"}, {"PT-br", "pt_BR"},
        {"en", ""},         {"en_US", ""},     {"it", ""},         {"", ""},        {"deu", ""},
        {" fr ", "fr"},
    };
    for (const auto& [given, chosen] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(Translations::Choose(QString::fromLatin1(given)), QString::fromLatin1(chosen));
    }
}

// Each translation is compiled in and changes the texts; English, and a language without a
// translation, leave the source texts; a second language replaces the first.
TEST(Translations, EachTranslationLoadsAndEnglishIsTheFallback) {
    const char* context = "Settings";
    const char* source = "Settings";
    Translations translations;
    for (const char* language : Translations::LANGUAGES) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(translations.Install(QString::fromLatin1(language)));
        EXPECT_EQ(translations.Loaded(), QString::fromLatin1(language));
        EXPECT_NE(QCoreApplication::translate(context, source), QString::fromLatin1(source));
    }
    for (const char* language : {"en", "it"}) {
        SCOPED_TRACE(language);
        EXPECT_FALSE(translations.Install(QString::fromLatin1(language)));
        EXPECT_EQ(translations.Loaded(), "");
        EXPECT_EQ(QCoreApplication::translate(context, source), QString::fromLatin1(source));
    }
}

}  // namespace

namespace {

// Every achievement the table makes, name and description, reads in every language (the list
// the translation tools see, i18n/achievement_texts.cpp, stays complete).
TEST(Translations, EveryAchievementIsTranslated) {
    Achievements::Reset();
    ASSERT_FALSE(Achievements::allItems.empty());
    Translations translations;
    for (const char* language : Translations::LANGUAGES) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(translations.Install(QString::fromLatin1(language)));
        for (const Achievements::Item& item : Achievements::allItems) {
            for (const std::string& text : {item.name, item.desc}) {
                EXPECT_NE(QCoreApplication::translate("Achievements", text.c_str()).toStdString(), text);
            }
        }
    }
}

}  // namespace
