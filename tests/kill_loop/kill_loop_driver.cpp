// The kill loop's driver. "play" runs the game offscreen on the player's real store in a data
// folder and plays moves on the puzzle screen without end, as a player would, while the game
// autosaves; every flush is written to a log before it starts and again when it succeeded.
// "check" opens the data folder after a kill, reads every record back with the game's own
// readers and compares each with what the log says was saved.
//
// Log lines (one write each, so a kill never leaves half a line that is not the last):
//   start RUN MOVES              the game resumed with MOVES entries in its puzzle
//   begin RUN.N KEY=HASH:MOVES…  a flush of these changed keys starts (MOVES -1: not a puzzle)
//   done RUN.N                   that flush succeeded
//   fail RUN.N                   that flush failed (its keys stay pending)
//   base KEY=HASH:MOVES…         what a check found on disk: the baseline from then on
//   winning RUN                  the next key press wins the puzzle
//   move RUN.N / moved RUN.N     one player action (a key, a settings change) starts / ended;
//                                what its flushes wrote must be found all or none after a kill
#include "engine/sudoku_utils.h"
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/packer.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/sqlite_preference_store.h"
#include "screen/puzzle_controller.h"
#include "dialogs/game_manager_controller.h"

#include "../platform/key_tracking_store.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One record as the log holds it.
struct Record {
    uint64_t hash = 0;
    int moves = -1;
    bool operator==(const Record&) const = default;
};
using Records = std::map<std::string, Record>;

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

bool IsPuzzleKey(std::string_view key) { return key.size() >= 3 && key[0] == 's' && key[1] >= '0' && key[1] <= '9'; }

// The entries of a saved puzzle, read the way the game reads it; throws when it is damaged.
int PuzzleMoves(const std::string& packed) {
    const std::optional<std::string> text = GameManager::packer().Unpack(packed);
    if (!text) throw std::runtime_error("the puzzle does not unpack");
    return static_cast<int>(Puzzle(std::string_view(*text)).undoList.size());
}

// A record of `store` as the log writes it; throws when the game cannot read it back.
Record ReadRecord(const PreferenceStore& store, const std::string& key) {
    const std::string text = store.GetString(key, "\x01");
    if (text == "\x01") return {Fnv1a("i:" + std::to_string(store.GetInt(key))), -1};
    Record record{Fnv1a("s:" + text), -1};
    if (IsPuzzleKey(key)) {
        record.moves = PuzzleMoves(text);
    } else if (key == GameManager::STATE_KEY) {
        const std::optional<std::string> state = GameManager::packer().Unpack(text);
        if (!state) throw std::runtime_error("the game state does not unpack");
        GameManager::ApplyStateText(*state);
    }
    return record;
}

std::string Format(const Records& records) {
    std::string line;
    for (const auto& [key, r] : records) line += " " + key + "=" + std::to_string(r.hash) + ":" + std::to_string(r.moves);
    return line;
}

class LogFile {
public:
    explicit LogFile(const std::string& path) : fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)) {
        if (fd < 0) std::perror(path.c_str());
    }
    ~LogFile() {
        if (fd >= 0) ::close(fd);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    bool Ok() const { return fd >= 0; }
    void Line(const std::string& text) {
        const std::string line = text + "\n";
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::perror("log");
    }

private:
    int fd;
};

// The player's store, with every flush written to the log around it.
class LoggedStore : public KeyTrackingStore {
public:
    LoggedStore(const fs::path& folder, LogFile& logFile, int runNumber)
        : KeyTrackingStore(folder), log(logFile), run(runNumber) {}

    bool Flush() override {
        if (changed.empty()) return store.Flush();
        Records records;
        for (const std::string& key : changed)
            if (store.HasKey(key)) records[key] = ReadRecord(store, key);
        const std::string id = std::to_string(run) + "." + std::to_string(++flushes);
        log.Line("begin " + id + Format(records));
        const bool saved = store.Flush();
        log.Line((saved ? "done " : "fail ") + id);
        if (saved) changed.clear();
        return saved;
    }

private:
    LogFile& log;
    int run;
    int flushes = 0;
};

struct Args {
    std::string command, dataDir, logPath;
    uint32_t seed = 1;
    // "moves": moves without end and never a win; "wins": every puzzle played to its win, with
    // settings changed between moves now and then.
    std::string play = "moves";
};

std::optional<Args> ParseArgs(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Args args;
    args.command = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--data-dir") args.dataDir = value;
        else if (flag == "--log") args.logPath = value;
        else if (flag == "--play" && (value == "moves" || value == "wins")) args.play = value;
        else if (flag == "--seed" && !value.empty() && value.size() <= 9 &&
                 value.find_first_not_of("0123456789") == std::string::npos)
            args.seed = static_cast<uint32_t>(std::stoul(value));
        else return std::nullopt;
    }
    if ((args.command != "play" && args.command != "check") || args.dataDir.empty() || args.logPath.empty())
        return std::nullopt;
    return args;
}

// Plays until killed: a cell at random, mostly its right digit, now and then a wrong one that a
// later move puts right; a new puzzle before the last cells, so that no win ends the run.
int Play(const Args& args, int argc, char** argv) {
    AppHarness::PrepareEnvironment();
    QGuiApplication app(argc, argv);
    AppHarness harness;
    LogFile log(args.logPath);
    if (!log.Ok()) return 2;
    const int run = static_cast<int>(args.seed);
    auto store = std::make_shared<LoggedStore>(args.dataDir, log, run);
    PreferenceStore::Install(store);
    if (!store->IsOpen()) {
        std::fprintf(stderr, "the data folder does not open\n");
        return 3;
    }
    ProcessState::ResetAll();
    if (!harness.OpenScene("MainMenu")) return 4;

    std::mt19937 rng(args.seed);
    GameManager::mode = GameManager::GameMode::Plain;
    GameManager::puzzleSlot = 1;
    auto startPuzzle = [&](bool resume) -> PuzzleController* {
        GameManagerController::StartPuzzle(resume ? 0 : static_cast<int>(rng() % 3 + 1));
        harness.Frame();
        auto* screen = harness.FindAs<PuzzleController>("PuzzleScreen");
        return screen && screen->CurrentPuzzle() ? screen : nullptr;
    };
    PuzzleController* screen = startPuzzle(GameManager::HavePuzzle());
    if (!screen) return 5;
    log.Line("start " + std::to_string(run) + " " + std::to_string(screen->CurrentPuzzle()->undoList.size()));

    const bool wins = args.play == "wins";
    int actions = 0;
    // One action of the player, logged around so that a check can tell it was cut by the kill.
    auto action = [&](const std::function<void()>& body) {
        const std::string id = std::to_string(run) + "." + std::to_string(++actions);
        log.Line("move " + id);
        body();
        log.Line("moved " + id);
    };
    for (;;) {
        Puzzle& puzzle = *screen->CurrentPuzzle();
        std::vector<int> open;
        for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell)
            if (puzzle.cellValues[cell] != puzzle.solution[cell]) open.push_back(cell);
        if (puzzle.solved || (!wins && open.size() <= 3)) {
            if (puzzle.solved) {
                log.Line("win " + std::to_string(run));
                harness.Advance(1.0);
            }
            screen = startPuzzle(false);
            if (!screen) return 5;
            continue;
        }
        if (wins && rng() % 8 == 0) {
            // A settings change: every option stored at once, as the settings screen does.
            log.Line("settings " + std::to_string(run));
            action([&] {
                GameOptions::highlightClash = !GameOptions::highlightClash;
                GameOptions::tableNum = static_cast<int32_t>(rng() % 20);
                GameOptions::Flush();
            });
            continue;
        }
        const int cell = open[rng() % open.size()];
        const int right = puzzle.solution[cell];
        // Near the end only right digits, so that the win comes soon.
        const int digit = rng() % 4 == 0 && open.size() > 6 ? right % 9 + 1 : right;
        if (!harness.Tap(QStringLiteral("Cell%1").arg(cell))) return 6;
        if (open.size() == 1 && digit == right) log.Line("winning " + std::to_string(run));
        action([&] { harness.PressKey(static_cast<Qt::Key>(Qt::Key_0 + digit)); });
        harness.Advance(wins ? 0.05 : 0.25);
    }
}

struct Expected {
    Records done;     // the last flush known to have succeeded, per key
    Records pending;  // the flush that was under way when the game was killed
    // An action cut by the kill: the keys it wrote, as they were before it and as it wrote them.
    std::map<std::string, std::optional<Record>> actionBefore;
    Records actionAfter;
};

Expected ReadLog(const std::string& path) {
    Expected expected;
    std::ifstream in(path);
    std::string line;
    std::string pendingId;
    auto parseRecords = [](std::istringstream& words) {
        Records records;
        for (std::string item; words >> item;) {
            const size_t eq = item.find('='), colon = item.rfind(':');
            if (eq == std::string::npos || colon == std::string::npos || colon < eq) continue;
            records[item.substr(0, eq)] = {std::stoull(item.substr(eq + 1, colon - eq - 1)),
                                           std::stoi(item.substr(colon + 1))};
        }
        return records;
    };
    bool inAction = false;
    Records doneAtAction;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a last line without its line feed was cut by the kill
        std::istringstream words(line);
        std::string kind, id;
        words >> kind;
        if (kind == "move") {
            inAction = true;
            doneAtAction = expected.done;
            expected.actionBefore.clear();
            expected.actionAfter.clear();
        } else if (kind == "moved" || kind == "start") {
            inAction = false;
            expected.actionBefore.clear();
            expected.actionAfter.clear();
        } else if (kind == "begin") {
            words >> id;
            pendingId = id;
            expected.pending = parseRecords(words);
            if (inAction) {
                for (const auto& [key, record] : expected.pending) {
                    if (!expected.actionBefore.contains(key)) {
                        const auto old = doneAtAction.find(key);
                        expected.actionBefore[key] =
                            old == doneAtAction.end() ? std::nullopt : std::optional<Record>(old->second);
                    }
                    expected.actionAfter[key] = record;
                }
            }
        } else if (kind == "done" && (words >> id) && id == pendingId) {
            for (auto& [key, record] : expected.pending) expected.done[key] = record;
            expected.pending.clear();
            pendingId.clear();
        } else if (kind == "fail") {
            expected.pending.clear();
            pendingId.clear();
        } else if (kind == "base") {
            expected.done = parseRecords(words);
            expected.pending.clear();
            pendingId.clear();
            inAction = false;
            expected.actionBefore.clear();
            expected.actionAfter.clear();
        }
    }
    return expected;
}

// Prints "check ok|FAIL opens=0|1 records=R lost=L lostMoves=M damaged=D" and appends what it
// found as the baseline of the next check.
int Check(const Args& args) {
    const Expected expected = ReadLog(args.logPath);
    std::vector<std::string> problems;
    int damaged = 0, lost = 0, lostMoves = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(args.dataDir, ec)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
            ++damaged;
            problems.push_back("the store moved " + entry.path().filename().string() + " aside");
        }
    }

    SqlitePreferenceStore store(args.dataDir);
    ProcessState::ResetAll();
    Records found;
    for (const std::string& key : store.Keys()) {
        try {
            found[key] = ReadRecord(store, key);
        } catch (const std::exception& e) {
            ++damaged;
            problems.push_back(key + " is damaged: " + e.what());
        }
    }
    for (const auto& [key, want] : expected.done) {
        const auto have = found.find(key);
        const auto inFlight = expected.pending.find(key);
        if (have != found.end() && (have->second == want || (inFlight != expected.pending.end() && inFlight->second == have->second)))
            continue;
        ++lost;
        const int haveMoves = have != found.end() && have->second.moves >= 0 ? have->second.moves : 0;
        if (want.moves > haveMoves) lostMoves += want.moves - haveMoves;
        problems.push_back(key + " is older than its last save");
    }

    // An action cut by the kill is found whole or not at all.
    int halfActions = 0, newer = 0, older = 0;
    for (const auto& [key, after] : expected.actionAfter) {
        const auto have = found.find(key);
        const std::optional<Record>& before = expected.actionBefore.at(key);
        if (before && *before == after) continue;  // unchanged by the action: tells nothing
        if (have == found.end()) {
            older += before ? 0 : 1;
        } else if (have->second == after) {
            ++newer;
        } else if (before && have->second == *before) {
            ++older;
        }
    }
    if (newer > 0 && older > 0) {
        halfActions = 1;
        problems.push_back("an action cut by the kill is stored in part: " + std::to_string(newer) + " keys new, " +
                           std::to_string(older) + " old");
    }

    const bool ok = store.IsOpen() && damaged == 0 && lost == 0 && halfActions == 0;
    std::printf("check %s opens=%d records=%zu lost=%d lostMoves=%d damaged=%d halfActions=%d\n", ok ? "ok" : "FAIL",
                store.IsOpen() ? 1 : 0, found.size(), lost, lostMoves, damaged, halfActions);
    for (const std::string& problem : problems) std::printf("  %s\n", problem.c_str());
    LogFile log(args.logPath);
    log.Line("base" + Format(found));
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Args> args = ParseArgs(argc, argv);
    if (!args) {
        std::fprintf(stderr,
                     "usage: numerella-kill-driver play|check --data-dir DIR --log FILE [--seed N] [--play moves|wins]\n");
        return 2;
    }
    return args->command == "play" ? Play(*args, argc, argv) : Check(*args);
}
