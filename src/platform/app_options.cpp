/*
 * Turns the command line into one set of options or one error message. Parse walks the arguments
 * from left to right: flags without a value are handled first, and any other known flag takes the
 * next argument as its value. The small parsers in the unnamed namespace check the structured
 * values and write to `out` only when the whole text is valid. The first bad argument ends the
 * walk, so the options are complete only when the error is empty. A flag given twice keeps its
 * last value.
 */
#include "app_options.h"

#include "platform/android_bridge.h"

#include <QRegularExpression>

#include <cmath>
#include <string>

namespace {
// At most five digits a side keep toInt far from overflowing. Two digits match the pattern too, so
// the check against 100 does real work: "390x844" passes, "99x844" matches but is refused. The
// upper limit is left to Parse, which has its own message for it.
bool ParseSize(const QString& text, QSize& out) {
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
    // Empty parts are kept, so "1,,2,3" still counts as four and fails below, where the empty text
    // is no number.
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return false;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v[i]) || v[i] < 0) return false;
    }
    // The text runs clockwise from the top, while QMarginsF starts at the left: "47,0,34,0"
    // becomes top 47, right 0, bottom 34, left 0.
    out = QMarginsF(/*left*/ v[3], /*top*/ v[0], /*right*/ v[1], /*bottom*/ v[2]);
    return true;
}

// "MODE:LEVEL": a game mode 1-5 or its name, a level 0-5 or its name (case ignored).
bool ParseStartPuzzle(const QString& text, AppOptions::StartPuzzle& out) {
    static const QStringList modes = {"plain", "custom", "daily", "sagas", "solver"};
    static const QStringList levels = {"none", "simple", "easy", "medium", "hard", "master"};
    // Lower-casing the whole text first lets both lookups compare with the lower-case names in the
    // lists.
    const QStringList parts = text.toLower().split(u':');
    if (parts.size() != 2) return false;
    bool ok = false;
    int mode = parts[0].toInt(&ok);
    // Modes count from 1, so the index is raised by one: "daily" at index 2 is mode 3. An unknown
    // name has index -1, becomes 0 and fails the range check.
    if (!ok) mode = static_cast<int>(modes.indexOf(parts[0])) + 1;
    int level = parts[1].toInt(&ok);
    // "none" fills index 0, so here the index is the level itself: "Plain:Medium" gives mode 1,
    // level 3. "gentle" is a second name for level 1, and an unknown name stays at -1, which the
    // range check refuses.
    if (!ok) level = parts[1] == u"gentle" ? 1 : static_cast<int>(levels.indexOf(parts[1]));
    if (mode < 1 || mode > 5 || level < 0 || level > 5) return false;
    out = {mode, level};
    return true;
}
}  // namespace

QString AppOptions::Usage() {
    return QStringLiteral(
        "Usage: numerella [options]\n"
        "  --data-dir DIR           keep the player's data in DIR (default:\n"
        "                           $XDG_DATA_HOME/numerella, ~/.local/share/numerella)\n"
        "  --size WxH               window size in pixels (default 390x844, a phone in portrait)\n"
        "  --safe-area T,R,B,L      simulate display insets (top, right, bottom, left) in pixels\n"
        "  --screenshot FILE        save a PNG of the window and quit\n"
        "  --after SECONDS          when to take the screenshot (default 1)\n"
        "  --region CC              the device's region code (e.g. DE)\n"
        "  --language xx            the system language (e.g. en)\n"
        "  --android-bridge SETTING simulate the Android bridge: comma-separated installer=NAME,\n"
        "                           play=CODE, rotation=VALUE, each value or \"fail\"\n"
        "                           (e.g. installer=com.android.vending,rotation=0)\n"
        "  --start-puzzle MODE:LEVEL\n"
        "                           open the puzzle screen at once, in slot 1 of MODE (Plain,\n"
        "                           Custom, Daily, Sagas, Solver or 1-5), with a new puzzle of\n"
        "                           LEVEL (Gentle, Easy, Medium, Hard, Master or 1-5; 0 resumes\n"
        "                           the stored one), e.g. Plain:Medium\n"
        "  --sign-in succeed|fail   how sign-ins to the game services end (default succeed)\n"
        "  --ads SETTING            how the house adverts behave: comma-separated fill=F (0-1),\n"
        "                           latency=S, reward=S, close=S|never, show=ok|fail, scale=X,\n"
        "                           consent=STATE (e.g. fill=0.5,latency=3 or close=2)\n"
        "  --startup-time           print the milliseconds from process start to the first frame\n"
        "                           drawn, then quit\n"
        "  --version                print the version and quit\n"
        "  --help                   show this text\n"
        "Ctrl+R rotates the window.\n");
}

// Expects the arguments without the program's name, since the first entry is already read as a
// flag.
AppOptions::Result AppOptions::Parse(const QStringList& arguments) {
    Result result;
    AppOptions& o = result.options;
    bool afterGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& flag = arguments[i];
        if (flag == u"--help" || flag == u"-h") {
            o.showHelp = true;
            continue;
        }
        if (flag == u"--version") {
            o.showVersion = true;
            continue;
        }
        if (flag == u"--startup-time") {
            o.reportStartupTime = true;
            continue;
        }
        // Keep this list in step with the chain below: a flag added only here would end in the
        // last branch and be stored as the language.
        const bool takesValue = flag == u"--data-dir" || flag == u"--size" || flag == u"--safe-area" ||
                                flag == u"--screenshot" || flag == u"--after" || flag == u"--region" ||
                                flag == u"--language" || flag == u"--android-bridge" ||
                                flag == u"--start-puzzle" || flag == u"--sign-in" || flag == u"--ads";
        if (!takesValue) {
            result.error = QStringLiteral("unknown option: %1").arg(flag);
            return result;
        }
        if (i + 1 >= arguments.size()) {
            result.error = QStringLiteral("%1 needs a value").arg(flag);
            return result;
        }
        // Stepping the index here makes the loop go on after the value. The value is taken as it
        // stands, even when it looks like a flag: "--data-dir --help" names a folder "--help".
        const QString value = arguments[++i];
        // The limit counts UTF-8 bytes, not characters, so accented text reaches it sooner.
        if (const qsizetype length = value.toUtf8().size(); length > MAX_VALUE_LENGTH) {
            result.error = QStringLiteral("value for %1 is too long (%2 bytes, at most %3)")
                               .arg(flag)
                               .arg(length)
                               .arg(MAX_VALUE_LENGTH);
            return result;
        }
        bool ok = true;
        if (flag == u"--data-dir") {
            o.dataDir = value;
            ok = !value.isEmpty();
        } else if (flag == u"--size") {
            ok = ParseSize(value, o.windowSize);
            // Tested only after a successful parse, so that malformed text gets the general
            // message below and only a well-formed but oversized window gets this one.
            if (ok && (o.windowSize.width() > AppOptions::MAX_WINDOW_SIDE || o.windowSize.height() > AppOptions::MAX_WINDOW_SIDE)) {
                // Each frame is drawn at this size: past a screen's size it only costs memory.
                result.error = QStringLiteral("bad value for --size: %1 is too large (at most %2x%2)")
                                   .arg(value)
                                   .arg(AppOptions::MAX_WINDOW_SIDE);
                return result;
            }
        } else if (flag == u"--safe-area") {
            ok = ParseInsets(value, o.safeAreaInsets);
        } else if (flag == u"--screenshot") {
            o.screenshotFile = value;
            ok = !value.isEmpty();
        } else if (flag == u"--after") {
            o.screenshotAfter = value.toDouble(&ok);
            ok = ok && std::isfinite(o.screenshotAfter) && o.screenshotAfter >= 0 && o.screenshotAfter <= 3600;
            // Remembered apart from the delay, because a given value of 1 looks the same as the
            // default.
            afterGiven = true;
        } else if (flag == u"--region") {
            o.region = value;
        } else if (flag == u"--ads") {
            o.ads = value;
        } else if (flag == u"--sign-in") {
            ok = value == u"succeed" || value == u"fail";
            o.signInFails = value == u"fail";
        } else if (flag == u"--start-puzzle") {
            // Parsed into a local first, so the option does not hold a start puzzle after a bad
            // value.
            AppOptions::StartPuzzle start;
            ok = ParseStartPuzzle(value, start);
            if (ok) o.startPuzzle = start;
        } else if (flag == u"--android-bridge") {
            std::string why;
            // The setting is interpreted here only to check it and to get the reason for a
            // refusal; the options keep the text itself.
            if (!SimulatedAndroidBridge::FromSetting(value.toStdString(), why)) {
                result.error =
                    QStringLiteral("bad value for %1: %2 (%3)").arg(flag, value, QString::fromStdString(why));
                return result;
            }
            o.androidBridge = value;
        } else {
            o.language = value;
        }
        if (!ok) {
            result.error = QStringLiteral("bad value for %1: %2").arg(flag, value);
            return result;
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (afterGiven && o.screenshotFile.isEmpty()) result.error = QStringLiteral("--after needs --screenshot");
    return result;
}
