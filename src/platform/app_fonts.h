#pragma once

#include <QString>

// The game's typeface, loaded from the system's font folder when the program starts: Noto Sans
// (regular and bold), else DejaVu Sans, else whatever the platform's default font is. The
// family becomes the application font, which every text view uses.
class AppFonts {
public:
    static constexpr const char* PRIMARY_REGULAR = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    static constexpr const char* PRIMARY_BOLD = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    static constexpr const char* FALLBACK_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* FALLBACK_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Starts reading the system's font list on a thread of its own, so that the main thread can
    // go on while fontconfig reads its configuration and caches, the longest step of the first
    // text. Call once the QGuiApplication exists; Load() waits for the list.
    static void StartReadingSystemFonts();
    // Loads the typeface (once per process) and returns the family in use.
    static QString Load();
};
