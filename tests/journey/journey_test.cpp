// A player's first session on a fresh data folder, and the game started again on that folder in
// a new process. The first session: the first-run grant, a Medium puzzle played to its win with
// its statistics and achievement banner, today's Hard daily with its star and the wheel, a brick
// of the first pyramid, and a second puzzle left half done with notes and undo steps. After the restart every counter, statistic and achievement and the unfinished puzzle,
// notes and undo history included, are back.
//
// Journey.FirstSessionThenRestart runs the two phases (JourneyPhase.*) as child processes of this
// program; on their own, without NUMERELLA_JOURNEY_DIR, the phases skip.
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/preference_store.h"
#include "platform/sqlite_preference_store.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "screen/puzzle_controller.h"
#include "services/social_api.h"
#include "dialogs/ach_banner.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const DIR_VARIABLE = "NUMERELLA_JOURNEY_DIR";

// What the first session leaves behind, written for the second one: one "key value" per line.
using Record = std::map<std::string, std::string>;

std::string RecordPath(const QString& dir) { return QDir(dir).filePath("journey-record.txt").toStdString(); }

void WriteRecord(const QString& dir, const Record& record) {
    std::ofstream out(RecordPath(dir));
    for (const auto& [key, value] : record) {
        std::string flat = value;
        for (char& c : flat) {
            if (c == '\n') c = '|';
        }
        out << key << ' ' << flat << '\n';
    }
}

Record ReadRecord(const QString& dir) {
    Record record;
    std::ifstream in(RecordPath(dir));
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        std::string value = line.substr(space + 1);
        for (char& c : value) {
            if (c == '|') c = '\n';
        }
        record[line.substr(0, space)] = value;
    }
    return record;
}

// The game state without its first line, which holds the time of writing.
std::string StateWithoutClock(const std::string& state) {
    const size_t end = state.find('\n');
    return end == std::string::npos ? state : state.substr(end + 1);
}

std::string NotesText(const Puzzle& puzzle) {
    std::ostringstream out;
    for (const int mask : puzzle.noteMasks) out << mask << ',';
    return out.str();
}

std::string ValuesText(const Puzzle& puzzle) {
    std::string text;
    for (const int v : puzzle.cellValues) text += static_cast<char>('0' + v);
    return text;
}

// One phase: the game offscreen on a phone, its store in the journey's data folder.
class JourneyPhase : public ::testing::Test {
protected:
    void SetUp() override {
        dir = qEnvironmentVariable(DIR_VARIABLE);
        if (dir.isEmpty()) GTEST_SKIP() << "runs as a phase of Journey.FirstSessionThenRestart";
        harness = std::make_unique<AppHarness>(QSize(390, 844));
        ProcessState::ResetAll();
        PreferenceStore::Install(std::make_shared<SqlitePreferenceStore>(dir.toStdString()));
    }
    void TearDown() override {
        // A normal quit writes what is pending.
        if (harness) PreferenceStore::Instance().Flush();
        harness.reset();
    }

    void OpenMainMenu() {
        ASSERT_TRUE(harness->OpenScene("MainMenu"));
        harness->Frame();
    }
    MessageBoxController* Box() const {
        MessageBoxController* box = GameManagerController::msgBox;
        return box && !box->IsDestroyed() && box->isVisible() ? box : nullptr;
    }
    // The message box once one shows, within `seconds` of engine time.
    MessageBoxController* WaitForBox(double seconds) {
        for (double t = 0.0; !Box() && t < seconds; t += 0.25) harness->Advance(0.25);
        return Box();
    }
    // A shown message box whose text starts with `start`, within `seconds` of engine time.
    MessageBoxController* WaitForMessage(const std::string& start, double seconds) {
        for (double t = 0.0;; t += 0.25) {
            for (auto* box : harness->Window()->contentItem()->findChildren<MessageBoxController*>()) {
                if (!box->IsDestroyed() && box->isVisible() && box->Message().toStdString().rfind(start, 0) == 0) return box;
            }
            if (t >= seconds) return nullptr;
            harness->Advance(0.25);
        }
    }
    // Presses button `num` of the message box: 1 the first answer, 2 the close button of a box
    // without answers.
    void Answer(int num) {
        ASSERT_NE(Box(), nullptr);
        Box()->ButtonPressed(num);
        harness->Frame();
    }
    // Taps a button and lets the scene it loads open and start.
    void TapAndSettle(const char* name) {
        ASSERT_TRUE(harness->Tap(name)) << name;
        for (int i = 0; i < 3; ++i) harness->Frame();
    }
    PuzzleController* Screen() const { return harness->FindAs<PuzzleController>("PuzzleScreen"); }
    void Enter(PuzzleController* screen, int cell, int digit) {
        screen->CellSelected(cell);
        harness->Frame();
        harness->PressKey(static_cast<Qt::Key>(Qt::Key_0 + digit));
        harness->Frame();
    }
    // Enters the solution into every empty cell, then waits for the congratulation and closes it.
    void SolveAndWin() {
        PuzzleController* screen = Screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->CurrentPuzzle(), nullptr);
        Puzzle& puzzle = *screen->CurrentPuzzle();
        for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
            if (puzzle.cellValues[cell] == 0) Enter(screen, cell, puzzle.solution[cell]);
        }
        EXPECT_TRUE(puzzle.solved);
        MessageBoxController* box = WaitForMessage("Congratulations.\n\nPuzzle successfully solved.", 8.0);
        ASSERT_NE(box, nullptr);
        box->ButtonPressed(2);
        harness->Frame();
    }
    // Declines the offer of another puzzle of the same kind and leaves the puzzle screen.
    void DeclineNextAndExit(const std::string& kind) {
        MessageBoxController* box = WaitForMessage("Do you wish to do\nanother " + kind + " puzzle?", 5.0);
        ASSERT_NE(box, nullptr);
        box->ButtonPressed(3);  // "No"
        harness->Frame();
        TapAndSettle("ToolExit");
    }
    // The names on the banners shown while the engine runs `seconds` on.
    std::set<std::string> BannersDuring(double seconds) {
        std::set<std::string> names;
        for (double t = 0.0; t < seconds; t += 0.25) {
            for (AchBanner* banner : harness->Window()->contentItem()->findChildren<AchBanner*>()) {
                names.insert(banner->Title().toStdString());
            }
            harness->Advance(0.25);
        }
        return names;
    }

    QString dir;
    std::unique_ptr<AppHarness> harness;
};

TEST_F(JourneyPhase, FirstSession) {
    Record record;
    OpenMainMenu();
    // The first-run grant, shown once the menu has been drawn.
    ASSERT_NE(WaitForBox(0.25), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(),
              "You start with 10 hint points\nand 2 solver tickets. Complete\nthe daily Sudokus for more.");
    EXPECT_EQ(GameManager::hintPoints, 10);
    EXPECT_EQ(GameManager::solveTickets, 2);
    Answer(2);

    // A Medium puzzle from the Random menu, played to its win.
    TapAndSettle("ModePlain");
    TapAndSettle("Level3");
    PuzzleController* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentPuzzle(), nullptr);
    Puzzle& won = *screen->CurrentPuzzle();
    EXPECT_EQ(won.clueInfo.level, SudokuInfo::Level::Medium);
    harness->Advance(5.0);  // some playing time
    for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
        if (won.cellValues[cell] == 0) Enter(screen, cell, won.solution[cell]);
    }
    EXPECT_TRUE(won.solved);
    const std::set<std::string> banners = BannersDuring(5.0);
    EXPECT_TRUE(banners.count("Talented Solver")) << "banners: " << banners.size();
    const Statistics::Stats& medium = Statistics::GetStats(won);
    EXPECT_EQ(medium.numSolves, 1);
    EXPECT_GE(medium.fastestTime, 5);
    ASSERT_NE(WaitForBox(5.0), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "Congratulations.\n\nPuzzle successfully solved.");
    Answer(2);

    DeclineNextAndExit("medium");
    ASSERT_NE(harness->Find("PlainMenu"), nullptr) << "back in the menu the puzzle came from";
    TapAndSettle("BackButton");

    // Today's Hard daily: its star, the wheel's free spin, the done picture on the menu.
    TapAndSettle("ModeDaily");
    TapAndSettle("Level4");
    ASSERT_NE(Screen(), nullptr);
    const Puzzle daily = *Screen()->CurrentPuzzle();
    EXPECT_EQ(daily.clueInfo.level, SudokuInfo::Level::Hard);
    const int pointsBeforeWheel = GameManager::hintPoints;
    const int ticketsBeforeWheel = GameManager::solveTickets;
    SolveAndWin();
    EXPECT_EQ(Statistics::GetStats(daily).numSolves, 1);
    ASSERT_NE(harness->Find("DailyReward"), nullptr) << "the wheel after a daily star";
    ASSERT_TRUE(harness->Tap("SpinButton"));
    MessageBoxController* prize = WaitForMessage("Won ", 6.0);
    ASSERT_NE(prize, nullptr);
    EXPECT_GT(GameManager::hintPoints + GameManager::solveTickets, pointsBeforeWheel + ticketsBeforeWheel);
    prize->ButtonPressed(3);  // no advert for a second spin
    harness->Frame();
    DeclineNextAndExit("daily");
    ASSERT_NE(harness->Find("DailyMenu"), nullptr);
    EXPECT_TRUE(harness->Find("LevelImage4")->property("sprite").toString().endsWith("done.svg"));
    TapAndSettle("BackButton");

    // A brick of the first pyramid.
    TapAndSettle("ModeSagas");
    TapAndSettle("Tower1");
    TapAndSettle("Brick35");
    SolveAndWin();
    DeclineNextAndExit("pyramid");
    ASSERT_NE(harness->Find("SagaTower"), nullptr);
    EXPECT_EQ(SagaState::GetBrickState(35), SagaState::BrickState::Done);
    TapAndSettle("BackButton");
    TapAndSettle("BackButton");

    // A second Medium puzzle, left half done: digits, notes, a wrong digit.
    TapAndSettle("ModePlain");
    TapAndSettle("Level3");
    screen = Screen();
    ASSERT_NE(screen, nullptr);
    Puzzle& open = *screen->CurrentPuzzle();
    ASSERT_FALSE(open.solved);
    std::vector<int> empty;
    for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
        if (open.cellValues[cell] == 0) empty.push_back(cell);
    }
    ASSERT_GE(empty.size(), 10u);
    for (int k = 0; k < 4; ++k) Enter(screen, empty[k], open.solution[empty[k]]);
    ASSERT_TRUE(harness->Tap("Key10"));  // note mode
    for (const int d : {2, 5, 7}) Enter(screen, empty[5], d);
    ASSERT_TRUE(harness->Tap("Key10"));
    const std::string valuesBeforeLast = ValuesText(open);
    Enter(screen, empty[6], open.solution[empty[6]] % 9 + 1);
    harness->Advance(4.0);  // the autosave
    record["values"] = ValuesText(open);
    record["valuesBeforeLast"] = valuesBeforeLast;
    record["notes"] = NotesText(open);
    record["undoSteps"] = std::to_string(open.undoList.size());
    record["seed"] = std::to_string(open.seed);

    record["state"] = GameManager::StateText();
    record["hintPoints"] = std::to_string(GameManager::hintPoints);
    record["solveTickets"] = std::to_string(GameManager::solveTickets);
    WriteRecord(dir, record);
}

TEST_F(JourneyPhase, AfterRestart) {
    const Record record = ReadRecord(dir);
    ASSERT_FALSE(record.empty());
    OpenMainMenu();
    // No second grant; every counter, statistic and achievement as it was.
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(std::to_string(GameManager::hintPoints), record.at("hintPoints"));
    EXPECT_EQ(std::to_string(GameManager::solveTickets), record.at("solveTickets"));
    EXPECT_EQ(harness->Text("HintCount").toStdString(), record.at("hintPoints"));
    EXPECT_EQ(StateWithoutClock(GameManager::StateText()), StateWithoutClock(record.at("state")));

    // Today's star on the daily menu, the brick on the pyramid.
    TapAndSettle("ModeDaily");
    ASSERT_NE(harness->Find("LevelImage4"), nullptr);
    EXPECT_TRUE(harness->Find("LevelImage4")->property("sprite").toString().endsWith("done.svg"));
    TapAndSettle("BackButton");
    TapAndSettle("ModeSagas");
    TapAndSettle("Tower1");
    EXPECT_EQ(SagaState::GetBrickState(35), SagaState::BrickState::Done);
    TapAndSettle("BackButton");
    TapAndSettle("BackButton");

    // The unfinished puzzle resumes with its notes and its undo history.
    TapAndSettle("ModePlain");
    TapAndSettle("ResumeButton");
    PuzzleController* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentPuzzle(), nullptr);
    const Puzzle& open = *screen->CurrentPuzzle();
    EXPECT_EQ(std::to_string(open.seed), record.at("seed"));
    EXPECT_EQ(ValuesText(open), record.at("values"));
    EXPECT_EQ(NotesText(open), record.at("notes"));
    EXPECT_EQ(std::to_string(open.undoList.size()), record.at("undoSteps"));
    ASSERT_TRUE(harness->Tap("ToolUndo"));
    harness->Frame();
    EXPECT_EQ(ValuesText(open), record.at("valuesBeforeLast"));
}

// Runs one phase of this program in a process of its own on `dir`; returns its output on failure.
std::string RunPhase(const QString& dir, const char* phase) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(DIR_VARIABLE, dir);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    child.start(self, {QStringLiteral("--gtest_filter=JourneyPhase.%1").arg(phase)});
    if (!child.waitForFinished(300000)) return "the phase did not finish";
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return output.toStdString();
    if (!output.contains("[  PASSED  ] 1 test")) return "the phase did not run:\n" + output.toStdString();
    return {};
}

TEST(Journey, FirstSessionThenRestart) {
    if (qEnvironmentVariableIsSet(DIR_VARIABLE)) GTEST_SKIP() << "a phase does not start phases";
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const std::string first = RunPhase(data.path(), "FirstSession");
    ASSERT_TRUE(first.empty()) << first;
    const std::string second = RunPhase(data.path(), "AfterRestart");
    EXPECT_TRUE(second.empty()) << second;
}

}  // namespace
