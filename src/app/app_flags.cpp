/*
 * Keeps the program's start-up flags in a single table, where each entry holds a name, help lines
 * and a function that checks a value and writes it into AppOptions. Parse registers the table with
 * QCommandLineParser, then runs the reader of each flag that was given, in table order, and stops
 * at the first one refused. Usage prints the same table, so a new entry shows up in both. Options
 * may be partly filled when an error is returned, so a caller has to look at the error first.
 */
#include "app_flags.h"

#include "platform/android_bridge.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {
bool ParseSize(const QString& text, QSize& out) {
    // Two to five digits a side keep toInt from overflowing. The pattern still lets 99x500
    // through, which the minimum of 100 below then refuses.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return false;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    if (w < 100 || h < 100) return false;
    out = QSize(w, h);
    return true;
}

// "T,R,B,L" in window units.
bool ParseInsets(const QString& text, QMarginsF& out) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return false;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v[i]) || v[i] < 0) return false;
    }
    // The flag's order differs from that of QMarginsF: "10,0,20,5" becomes left 5, top 10, right
    // 0, bottom 20.
    out = QMarginsF(/*left*/ v[3], /*top*/ v[0], /*right*/ v[1], /*bottom*/ v[2]);
    return true;
}

// "MODE:LEVEL": a game mode 1-5 or its name, a level 0-5 or its name (case ignored).
bool ParseStartPuzzle(const QString& text, AppOptions::StartPuzzle& out) {
    static const QStringList modes = {"plain", "custom", "daily", "sagas", "solver"};
    static const QStringList levels = {"none", "simple", "easy", "medium", "hard", "master"};
    const QStringList parts = text.toLower().split(u':');
    if (parts.size() != 2) return false;
    bool ok = false;
    int mode = parts[0].toInt(&ok);
    // An unknown name gives indexOf -1 and so mode 0, which the range check below refuses.
    // "Plain:Medium" ends as mode 1, level 3.
    if (!ok) mode = static_cast<int>(modes.indexOf(parts[0])) + 1;
    int level = parts[1].toInt(&ok);
    // "gentle" is a second name for level 1, beside "simple" in the list. An unknown name stays -1
    // and is refused below.
    if (!ok) level = parts[1] == u"gentle" ? 1 : static_cast<int>(levels.indexOf(parts[1]));
    if (mode < 1 || mode > 5 || level < 0 || level > 5) return false;
    out = {mode, level};
    return true;
}

// Reads a flag's value into the options; false for a bad value, with `why` when there is more
// to say than the value (written after it).
using ReadValue = std::function<bool(const QString& value, AppOptions& options, QString& why)>;

// One table entry. Help lines that are not given are null pointers, which both HelpOf and Usage
// skip.
struct Flag {
    const char* name;
    const char* valueName;  // none: the flag takes no value
    // The usage text, one line each; continuation lines are indented under the first.
    std::array<const char*, 4> help;
    // Called by Parse only when the flag was given, with an empty value for a flag that takes
    // none.
    ReadValue read;
};

// Every flag, in the order of the usage text.
const std::array<Flag, 15>& Flags() {
    // Built once, on the first call, and shared by Parse and Usage. The array size is written here
    // and in the return type, and both must match the number of entries: a larger size would leave
    // an entry with a null name and no reader.
    static const std::array<Flag, 15> flags = {{
        {"data-dir",
         "DIR",
         {"keep the player's data in DIR (default:", "$XDG_DATA_HOME/numerella, ~/.local/share/numerella)"},
         [](const QString& v, AppOptions& o, QString&) {
             o.dataDir = v;
             // An empty folder is refused because an empty dataDir stands for "flag not given"
             // when the folder is chosen.
             return !v.isEmpty();
         }},
        {"size",
         "WxH",
         {"window size in pixels (default 390x844, a phone in portrait)"},
         [](const QString& v, AppOptions& o, QString& why) {
             // The size is stored before the upper limit is checked, so a window that is too large
             // is still in the options when the error is returned.
             if (!ParseSize(v, o.windowSize)) return false;
             if (o.windowSize.width() <= AppFlags::MAX_WINDOW_SIDE && o.windowSize.height() <= AppFlags::MAX_WINDOW_SIDE) {
                 return true;
             }
             // Each frame is drawn at this size: past a screen's size it only costs memory.
             why = QStringLiteral("is too large (at most %1x%1)").arg(AppFlags::MAX_WINDOW_SIDE);
             return false;
         }},
        {"safe-area",
         "T,R,B,L",
         {"simulate display insets (top, right, bottom, left) in pixels"},
         [](const QString& v, AppOptions& o, QString&) { return ParseInsets(v, o.safeAreaInsets); }},
        {"screenshot",
         "FILE",
         {"save a PNG of the window and quit"},
         [](const QString& v, AppOptions& o, QString&) {
             o.screenshotFile = v;
             return !v.isEmpty();
         }},
        {"after",
         "SECONDS",
         {"when to take the screenshot (default 1)"},
         [](const QString& v, AppOptions& o, QString&) {
             bool ok = false;
             o.screenshotAfter = v.toDouble(&ok);
             return ok && std::isfinite(o.screenshotAfter) && o.screenshotAfter >= 0 && o.screenshotAfter <= 3600;
         }},
        {"region",
         "CC",
         {"the device's region code (e.g. DE)"},
         [](const QString& v, AppOptions& o, QString&) {
             o.region = v;
             return true;
         }},
        {"language",
         "xx",
         {"the system language (e.g. en)"},
         [](const QString& v, AppOptions& o, QString&) {
             o.language = v;
             return true;
         }},
        {"android-bridge",
         "SETTING",
         {"simulate the Android bridge: comma-separated installer=NAME,",
          "play=CODE, rotation=VALUE, each value or \"fail\"", "(e.g. installer=com.android.vending,rotation=0)"},
         [](const QString& v, AppOptions& o, QString& why) {
             std::string problem;
             // The setting is parsed here only to check it, and the result is dropped. The text
             // itself is kept and parsed again when the bridge is installed.
             if (!SimulatedAndroidBridge::FromSetting(v.toStdString(), problem)) {
                 why = QStringLiteral("(%1)").arg(QString::fromStdString(problem));
                 return false;
             }
             o.androidBridge = v;
             return true;
         }},
        {"start-puzzle",
         "MODE:LEVEL",
         {"open the puzzle screen at once, in slot 1 of MODE (Plain,",
          "Custom, Daily, Sagas, Solver or 1-5), with a new puzzle of",
          "LEVEL (Gentle, Easy, Medium, Hard, Master or 1-5; 0 resumes", "the stored one), e.g. Plain:Medium"},
         [](const QString& v, AppOptions& o, QString&) {
             // Read into a local first, so that startPuzzle stays unset unless the whole value is
             // good.
             AppOptions::StartPuzzle start;
             if (!ParseStartPuzzle(v, start)) return false;
             o.startPuzzle = start;
             return true;
         }},
        {"sign-in",
         "succeed|fail",
         {"how sign-ins to the game services end (default succeed)"},
         [](const QString& v, AppOptions& o, QString&) {
             // Set before the value is checked: a word that is neither of the two leaves false
             // here, but the next line refuses it.
             o.signInFails = v == u"fail";
             return v == u"succeed" || v == u"fail";
         }},
        {"ads",
         "SETTING",
         {"how the house adverts behave: comma-separated fill=F (0-1),",
          "latency=S, reward=S, close=S|never, show=ok|fail, scale=X,",
          "consent=STATE (e.g. fill=0.5,latency=3 or close=2)"},
         [](const QString& v, AppOptions& o, QString&) {
             // Taken unchecked at this point; main parses the setting before Qt starts and exits
             // with the usage text if it is malformed.
             o.ads = v;
             return true;
         }},
        {"random-seed",
         "N",
         {"draw the game's random looks (menu grids, the win's order of cells)",
          "from seed N instead of the clock, for repeatable screenshots"},
         [](const QString& v, AppOptions& o, QString&) {
             bool ok = false;
             // toUInt refuses negative numbers and those beyond 32 bits, and the option is then
             // left untouched.
             const uint seed = v.toUInt(&ok);
             if (ok) o.randomSeed = seed;
             return ok;
         }},
        {"startup-time",
         nullptr,
         {"print the milliseconds from process start to the first frame", "drawn, then quit"},
         [](const QString&, AppOptions& o, QString&) {
             o.reportStartupTime = true;
             return true;
         }},
        {"version",
         nullptr,
         {"print the version and quit"},
         [](const QString&, AppOptions& o, QString&) {
             o.showVersion = true;
             return true;
         }},
        {"help",
         nullptr,
         {"show this text"},
         [](const QString&, AppOptions& o, QString&) {
             o.showHelp = true;
             return true;
         }},
    }};
    return flags;
}

QStringList NamesOf(const Flag& flag) {
    QStringList names{QString::fromUtf8(flag.name)};
    // Makes -h work as well. Parse still looks the flag up as "help", since the parser treats all
    // names of an option alike.
    if (names.front() == u"help") names.prepend(QStringLiteral("h"));
    return names;
}

QString HelpOf(const Flag& flag) {
    QStringList lines;
    for (const char* line : flag.help)
        if (line) lines << QString::fromUtf8(line);
    return lines.join(u' ');
}
}  // namespace

QString AppFlags::Usage() {
    // The help column starts after 27 characters; a longer flag puts it on the next line.
    constexpr qsizetype HELP_COLUMN = 27;
    QString text = QStringLiteral("Usage: numerella [options]\n");
    for (const Flag& flag : Flags()) {
        QString head = QStringLiteral("  --") + QString::fromUtf8(flag.name);
        if (flag.valueName) head += u' ' + QString::fromUtf8(flag.valueName);
        // Strictly less, so that at least one space parts the flag from its help.
        // "--android-bridge SETTING" takes 26 characters with its indent and stays on the line;
        // "--start-puzzle MODE:LEVEL" takes exactly 27 and pushes its help to the next.
        if (head.size() < HELP_COLUMN) {
            text += head.leftJustified(HELP_COLUMN);
        } else {
            text += head + u'\n' + QString(HELP_COLUMN, u' ');
        }
        bool first = true;
        for (const char* line : flag.help) {
            if (!line) continue;
            if (!first) text += QString(HELP_COLUMN, u' ');
            text += QString::fromUtf8(line) + u'\n';
            first = false;
        }
    }
    return text + QStringLiteral("Ctrl+R rotates the window.\n");
}

AppFlags::Result AppFlags::Parse(const QStringList& arguments) {
    Result result;
    AppOptions& o = result.options;
    QCommandLineParser parser;
    for (const Flag& flag : Flags()) {
        parser.addOption(QCommandLineOption(NamesOf(flag), HelpOf(flag),
                                            flag.valueName ? QString::fromUtf8(flag.valueName) : QString()));
    }
    // The parser skips the first argument as the program's name, so one is put in front. parse()
    // reports a failure through its return value, where process() would end the program and need
    // an application object.
    if (!parser.parse(QStringList{QStringLiteral("numerella")} + arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // No flag takes loose arguments, so a stray word is an error instead of being ignored.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        result.error = QStringLiteral("unknown option: %1").arg(extra.front());
        return result;
    }
    for (const Flag& flag : Flags()) {
        const QString name = QString::fromUtf8(flag.name);
        if (!parser.isSet(name)) continue;
        // When a flag is repeated, value() returns the last one given, and only that one is
        // checked.
        const QString value = flag.valueName ? parser.value(name) : QString();
        const QString shown = QStringLiteral("--") + name;
        // Measured in UTF-8 bytes, not QString characters, and before the reader runs, so no
        // reader gets an overlong value. The message gives the length without repeating the value.
        if (const qsizetype length = value.toUtf8().size(); length > MAX_VALUE_LENGTH) {
            result.error = QStringLiteral("value for %1 is too long (%2 bytes, at most %3)")
                               .arg(shown)
                               .arg(length)
                               .arg(MAX_VALUE_LENGTH);
            return result;
        }
        QString why;
        if (!flag.read(value, o, why)) {
            // Both texts go into one arg() call, so a "%1" or "%2" typed inside the value is shown
            // as it is and not filled in.
            result.error = QStringLiteral("bad value for %1: %2").arg(shown, value);
            if (!why.isEmpty()) result.error += u' ' + why;
            return result;
        }
    }
    // Checked after the loop, once every flag has been read. The screenshot reader refuses an
    // empty name, so an empty file here means the flag was not given.
    if (parser.isSet(QStringLiteral("after")) && o.screenshotFile.isEmpty()) {
        result.error = QStringLiteral("--after needs --screenshot");
    }
    return result;
}
