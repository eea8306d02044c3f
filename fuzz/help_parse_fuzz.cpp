// Fuzzes the help text parser (the input is the resource's UTF-8 text). Every entry must come
// out in the shape the help panel lays out: a one-line trimmed header, a description ending
// in one line feed with its bullets made, no carriage returns and no mouse words left; and
// the settings marker must cut the description where the panel expects it.
#include "fuzz_check.h"
#include "menus/help_controller.h"
#include "menus/help_item.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool HasMouseWord(const QString& text) {
    return text.contains(QLatin1String("click")) || text.contains(QLatin1String("Click"));
}

}  // namespace

// The entry views are Qt Quick items, which want an application object. It gets only the
// program name: the fuzzer's own flags are not Qt's.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<HelpController::Entry> entries = HelpController::ParseHelp(text);
    if (!text.contains(QLatin1Char('+'))) FUZZ_CHECK(entries.isEmpty());
    FUZZ_CHECK(entries.size() <= text.count(QLatin1Char('+')));

    for (const HelpController::Entry& entry : entries) {
        FUZZ_CHECK(!entry.header.contains(QLatin1Char('\n')));
        FUZZ_CHECK(entry.header == entry.header.trimmed());
        FUZZ_CHECK(entry.desc.endsWith(QLatin1Char('\n')));
        FUZZ_CHECK(!entry.desc.startsWith(QLatin1Char('\n')) || entry.desc.size() == 1);
        FUZZ_CHECK(!entry.desc.contains(QLatin1String("\n*")));
        FUZZ_CHECK(!entry.header.contains(QLatin1Char('\r')) && !entry.desc.contains(QLatin1Char('\r')));
        FUZZ_CHECK(!HasMouseWord(entry.header) && !HasMouseWord(entry.desc));

        HelpItem item;
        item.SetupText(entry.header, entry.desc);
        const qsizetype marker = entry.desc.indexOf(QLatin1String(HelpItem::SETTINGS_MARKER));
        FUZZ_CHECK(item.HaveSettings() == (marker >= 0));
        FUZZ_CHECK(item.Desc() == (marker >= 0 ? entry.desc.left(marker) : entry.desc));
        FUZZ_CHECK(item.Header() == entry.header);
    }
    return 0;
}
