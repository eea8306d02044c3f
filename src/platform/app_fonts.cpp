#include "app_fonts.h"

#include "platform/log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QThread>

#include <memory>

namespace {
std::unique_ptr<QThread>& SystemFontReader() {
    static std::unique_ptr<QThread> reader;
    return reader;
}

void WaitForSystemFonts() {
    if (!SystemFontReader()) return;
    SystemFontReader()->wait();
    SystemFontReader().reset();
}

// The family of the font file at `regular` (its bold face added when present); empty if the
// file could not be loaded.
QString AddFamily(const char* regular, const char* bold) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(regular));
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return {};
    QFontDatabase::addApplicationFont(QString::fromLatin1(bold));
    return families.first();
}
}  // namespace

void AppFonts::StartReadingSystemFonts() {
    if (SystemFontReader()) return;
    // The font database's functions are thread-safe, and it reads the system's list once.
    SystemFontReader().reset(QThread::create([] { QFontDatabase::families(); }));
    SystemFontReader()->start();
}

QString AppFonts::Load() {
    static QString family;
    WaitForSystemFonts();
    if (!family.isEmpty()) return family;
    family = AddFamily(PRIMARY_REGULAR, PRIMARY_BOLD);
    if (family.isEmpty()) family = AddFamily(FALLBACK_REGULAR, FALLBACK_BOLD);
    if (family.isEmpty()) {
        Log::Warning("No game font found; using the platform's default font");
        return QGuiApplication::font().family();
    }
    QFont font(family);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return family;
}
