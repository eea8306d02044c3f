/*
 * Connects the game to the operating system: ending the program, opening links, and telling the
 * language and region. One shared state object holds the overrides and the link handler, which are
 * consulted before Qt's own answer. An override that is set wins even when it is an empty string;
 * setting nullopt brings the system's value back.
 */
#include "system.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>

namespace {
struct SystemState {
    std::optional<QString> language;
    std::optional<QString> region;
    System::LinkHandler linkHandler;
};

// Built on first use, so the order in which static objects are set up elsewhere does not matter.
SystemState& State() {
    static SystemState state;
    return state;
}

bool IsOpenableScheme(const QString& scheme) {
    return scheme == u"https" || scheme == u"http" || scheme == u"market" || scheme == u"itms-apps" ||
           scheme == u"mailto";
}
}  // namespace

void System::Quit() {
    if (QCoreApplication::instance()) QCoreApplication::quit();
}

bool System::OpenUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !IsOpenableScheme(url.scheme())) {
        Log::Warning("Refused to open link: " + text.toStdString());
        return false;
    }
    if (const LinkHandler& handler = State().linkHandler) return handler(url);
    return QDesktopServices::openUrl(url);
}

System::LinkHandler System::SetLinkHandler(LinkHandler handler) {
    LinkHandler previous = std::move(State().linkHandler);
    State().linkHandler = std::move(handler);
    return previous;
}

QString System::Language() {
    if (State().language) return *State().language;
    const QLocale::Language language = QLocale::system().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage) return {};
    // Some languages have no two-letter code; Filipino, for one, falls back to "fil".
    const QString twoLetters = QLocale::languageToCode(language, QLocale::ISO639Part1);
    return (twoLetters.isEmpty() ? QLocale::languageToCode(language) : twoLetters).toLower();
}

QString System::RegionCode() {
    if (State().region) return *State().region;
    const QLocale::Territory territory = QLocale::system().territory();
    if (territory == QLocale::AnyTerritory) return {};
    const QString code = QLocale::territoryToCode(territory);
    // Numeric areas such as "419" (Latin America) are no country code and give an empty string.
    return code.size() == 2 ? code.toUpper() : QString();
}

void System::SetLanguageOverride(std::optional<QString> language) { State().language = std::move(language); }

void System::SetRegionOverride(std::optional<QString> region) { State().region = std::move(region); }
