#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The operating system's services that the game calls: quitting, opening a link, the system
// language and the device's region. Language and region can be set from outside (start-up
// flags, tests); links can be handed to another handler than the system's (tests).
class System {
public:
    using LinkHandler = std::function<bool(const QUrl&)>;

    // Ends the program once control returns to the event loop.
    static void Quit();
    // Opens a web or store link with the system; other schemes (files, scripts) are refused and
    // logged. Returns whether the link was handed over.
    static bool OpenUrl(const QString& url);
    // Replaces the system as the opener of links (empty: the system again); returns the old one.
    static LinkHandler SetLinkHandler(LinkHandler handler);

    // The system's language as a lower-case ISO 639 code ("en"); empty when unknown.
    static QString Language();
    // The device's region as the locale reports it, an upper-case two-letter code ("DE");
    // empty when unknown. An override is returned exactly as it was set.
    static QString RegionCode();
    static void SetLanguageOverride(std::optional<QString> language);
    static void SetRegionOverride(std::optional<QString> region);
};
