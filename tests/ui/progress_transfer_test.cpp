/*
 * Drives the settings panel's back-up and restore buttons through the main menu and checks the
 * message boxes, the files written and the stored records that result. The device starts with 5
 * hint points and 3 solved puzzles, while an incoming backup built by PlayerRecords(42) has 42
 * points and 2 solved, so a check can tell which of the two it sees. A tap is followed by Settle
 * before the box is read. Record snapshots taken before an action show afterwards whether the
 * store changed. A derived fixture runs the refusals in German.
 */
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/packer.h"
#include "model/progress_backup.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "menus/progress_transfer.h"
#include "menus/settings_controller.h"

#include "../platform/temp_folder.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The records of a player with `hintPoints` hint points and one saved plain puzzle.
std::vector<ProgressBackup::Record> PlayerRecords(int hintPoints, int solved = 2) {
    // A throwaway store keeps the installed one untouched, and passing it through Records gives
    // the same form as the live store, so both can be compared with ==.
    MemoryPreferenceStore store;
    // `hintPoints` is the second line of the state and `solved` the fourth number of the fourth
    // line: PlayerRecords(42) gives "42" and "0:0:3:2:100:...", which the messages report as 2
    // puzzles solved.
    const std::string state = "1,1766620800\n" + std::to_string(hintPoints) +
                              "\n0;0;0\n0:0:3:" + std::to_string(solved) +
                              ":100:40:50:1766620800:20447,\n20447\n\n1\n0\n";
    store.SetString(GameManager::STATE_KEY, GameManager::packer().Pack(state));
    Puzzle p(int32_t{1234});
    store.SetString("s11", GameManager::packer().Pack(p.Pack()));
    store.SetInt("TableNum", 7);
    return ProgressBackup::Records(store);
}

// The game's main menu with the settings panel open, its list scrolled to the end where the
// progress buttons are, and the backups folder in a fresh temporary folder.
class ProgressTransferTest : public ::testing::TestWithParam<QSize> {
protected:
    // Order matters here. The store is installed and filled before the scene opens, LoadState then
    // copies its values into GameManager, and the settings panel is looked up only after it has
    // been shown and has settled.
    ProgressTransferTest() : harness(GetParam()) {
        ProcessState::ResetAll();
        PreferenceStore::Install(store);
        for (const auto& r : PlayerRecords(5, 3)) {
            if (r.isInt) store->SetInt(r.key, r.intValue);
            else store->SetString(r.key, r.text);
        }
        GameManager::lastPlayDay = 1;  // not a first run: no welcome message
        // Backups are then written to and looked for in this test's own folder, which starts
        // empty, so counts of files are exact.
        ProgressTransfer::folderOverride = QString::fromStdString(folder.Path().string());
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        GameManager::LoadState();
        GameManagerController::ShowSettings();
        harness.Settle();
        settings = harness.FindAs<SettingsController>("SettingsPanel");
        // A fatal assertion cannot return from a constructor, so a missing panel is only recorded
        // here and the next line guards against null.
        EXPECT_NE(settings, nullptr);
        if (settings) settings->SetScrollValue(0.0);
        harness.Settle();
    }
    // The folder override and the installed store are static and would carry over into the next
    // test if they were left set.
    ~ProgressTransferTest() override {
        ProgressTransfer::folderOverride.clear();
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }

    // The search covers the whole object tree below the content item, so a box is found at any
    // depth.
    QList<MessageBoxController*> Boxes() const {
        return harness.Window()->contentItem()->findChildren<MessageBoxController*>();
    }
    // With no box open this is an empty text, so a check on its beginning fails with a readable
    // message instead of reading from an empty list.
    QString BoxText() const { return Boxes().isEmpty() ? QString() : Boxes().last()->Message(); }
    std::vector<fs::path> Files(const std::string& prefix) const {
        std::vector<fs::path> found;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. Directory order is unspecified, so callers check for a single match before
        // they use element 0.
        for (const auto& e : fs::directory_iterator(folder.Path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
        return found;
    }
    void WriteBackup(const std::string& name, const std::string& bytes) {
        // Binary mode keeps line ends as given. The temporary stream is closed at the end of the
        // statement, so the file is complete before a test taps anything.
        std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    }

    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    TempFolder folder;
    AppHarness harness;
    // Becomes null by itself when the panel is destroyed, which the restore test relies on at its
    // end.
    QPointer<SettingsController> settings;
};

TEST_P(ProgressTransferTest, BackUpWritesEveryRecordAndSaysWhere) {
    ASSERT_TRUE(harness.Tap("SettingsBackUp"));
    harness.Settle();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(BoxText().startsWith("Progress backed up:\n3 puzzles solved")) << BoxText().toStdString();
    const auto written = Files("numerella-progress-");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(BoxText().contains(QString::fromStdString(written[0].string())));
    const auto contents = ProgressBackup::ReadFile(written[0]);
    ASSERT_TRUE(contents.Ok()) << contents.problem;
    // The file is read back and compared with the whole store, so a record left out or altered on
    // the way would show.
    EXPECT_EQ(contents.records, ProgressBackup::Records(*store));
    SaveLooks(harness, "backup-done", GetParam());
    ASSERT_TRUE(harness.Tap("Button2"));
    harness.Settle();
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_P(ProgressTransferTest, RestoreAsksWhatItReplacesThenReplacesAndReloads) {
    const auto incoming = PlayerRecords(42);
    WriteBackup("numerella-progress-20261224-100000.numerella-backup", ProgressBackup::Write(incoming, "Numerella"));
    // Serves twice: as the state that must survive Cancel, and as the expected contents of the
    // file kept by the restore.
    const auto before = ProgressBackup::Records(*store);

    ASSERT_TRUE(harness.Tap("SettingsRestore"));
    harness.Settle();
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(BoxText().contains("This device: 3 solved, 0 stars, 0 bricks\nBackup: 2 solved, 0 stars, 0 bricks"))
        << BoxText().toStdString();
    SaveLooks(harness, "restore-question", GetParam());

    // Cancel changes nothing.
    ASSERT_TRUE(harness.Tap("Button3"));
    harness.Settle();
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(ProgressBackup::Records(*store), before);
    EXPECT_TRUE(Files("before-restore-").empty());

    ASSERT_TRUE(harness.Tap("SettingsRestore"));
    harness.Settle();
    // Button1 confirms. Cancelling left the backup in the folder, so the same question came up
    // again.
    ASSERT_TRUE(harness.Tap("Button1"));
    harness.Settle();
    EXPECT_EQ(ProgressBackup::Records(*store), incoming);
    // Checks the value in memory as well as the store: it goes from 5 to 42 only if the state is
    // loaded again after the records are replaced.
    EXPECT_EQ(GameManager::hintPoints, 42);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(BoxText().startsWith("Progress restored:\n2 puzzles solved")) << BoxText().toStdString();
    const auto kept = Files("before-restore-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(BoxText().contains(QString::fromStdString(kept[0].string())));
    // The replaced progress is kept in its own file, so the restore can be undone; it must hold
    // the old records with 3 solves, not the incoming ones.
    EXPECT_EQ(ProgressBackup::ReadFile(kept[0]).records, before);
    SaveLooks(harness, "restore-done", GetParam());

    ASSERT_TRUE(harness.Tap("Button2"));
    harness.Settle();
    harness.Advance(1.0);
    EXPECT_TRUE(Boxes().isEmpty());
    // Either outcome is accepted: the panel was destroyed, which nulls the pointer, or it is
    // merely hidden.
    EXPECT_FALSE(settings && settings->isVisible());
}

TEST_P(ProgressTransferTest, ADamagedOrMissingBackupChangesNothingAndSaysWhy) {
    ASSERT_TRUE(harness.Tap("SettingsRestore"));
    harness.Settle();
    EXPECT_TRUE(BoxText().startsWith("No backup found.")) << BoxText().toStdString();
    ASSERT_TRUE(harness.Tap("Button2"));
    harness.Settle();

    std::string bytes = ProgressBackup::Write(PlayerRecords(42), "Numerella");
    // Flipping the lowest bit of the middle byte keeps the length, so the file is damaged but not
    // cut short.
    bytes[bytes.size() / 2] ^= 1;
    WriteBackup("numerella-progress-20261224-100000.numerella-backup", bytes);
    const auto before = ProgressBackup::Records(*store);
    ASSERT_TRUE(harness.Tap("SettingsRestore"));
    harness.Settle();
    EXPECT_TRUE(BoxText().contains("The backup is damaged")) << BoxText().toStdString();
    EXPECT_TRUE(BoxText().contains("Nothing was changed."));
    SaveLooks(harness, "restore-damaged", GetParam());
    EXPECT_EQ(ProgressBackup::Records(*store), before);
    EXPECT_EQ(GameManager::hintPoints, 5);
    EXPECT_TRUE(Files("before-restore-").empty());
}

// On the puzzle screen the puzzle in memory would be saved over a restore: it is refused there.
TEST_P(ProgressTransferTest, RestoreIsRefusedOnThePuzzleScreen) {
    WriteBackup("numerella-progress-20261224-100000.numerella-backup",
                ProgressBackup::Write(PlayerRecords(42), "Numerella"));
    GameManager::mode = GameManager::GameMode::Plain;
    GameManagerController::StartPuzzle(1);
    harness.Frame();
    harness.Frame();
    ASSERT_EQ(harness.ActiveScene()->SceneName().toStdString(), "Puzzle");
    // Taken with the puzzle already open, so that anything stored while opening it does not count
    // as a change made by the refused restore.
    const auto before = ProgressBackup::Records(*store);
    GameManagerController::ShowSettings();
    harness.Settle();
    // The panel found by the constructor belonged to the main menu, so the one on this screen has
    // to be looked up and scrolled again.
    settings = harness.FindAs<SettingsController>("SettingsPanel");
    ASSERT_TRUE(settings);
    settings->SetScrollValue(0.0);
    harness.Settle();
    ASSERT_TRUE(harness.Tap("SettingsRestore"));
    harness.Settle();
    EXPECT_TRUE(BoxText().startsWith("Leave the puzzle first")) << BoxText().toStdString();
    EXPECT_EQ(ProgressBackup::Records(*store), before);
    EXPECT_TRUE(Files("before-restore-").empty());
}

// The reasons a backup is refused, and its date, are in the player's language.
class LanguageFirst {
protected:
    // Remembers the value from outside before overwriting it, so that the destructor can put it
    // back.
    explicit LanguageFirst(const char* language) : outside(qgetenv("NUMERELLA_TEST_LANGUAGE")) {
        qputenv("NUMERELLA_TEST_LANGUAGE", language);
    }
    ~LanguageFirst() {
        // An unset variable and an empty one both read as empty, so both end up unset.
        if (outside.isEmpty()) qunsetenv("NUMERELLA_TEST_LANGUAGE");
        else qputenv("NUMERELLA_TEST_LANGUAGE", outside);
    }

private:
    QByteArray outside;
};

// Base classes are built in the order listed, so the language is set before the other fixture
// creates the harness and opens the menu. Destruction runs in reverse, which keeps German in force
// until the harness is gone. Swapping the bases would start the game in the outside language.
class ProgressTransferInGerman : private LanguageFirst, public ProgressTransferTest {
protected:
    ProgressTransferInGerman() : LanguageFirst("de") {}
};

TEST_P(ProgressTransferInGerman, TheRefusalAndTheDateAreInThePlayersLanguage) {
    const std::string whole = ProgressBackup::Write(PlayerRecords(42), "Numerella");
    std::string newer = whole;
    // The 9 characters replaced are "format 1" and its line end. The rest stays as written, and
    // the expected reason is the newer format rather than damage.
    newer.replace(newer.find("format 1\n"), 9, "format 99\n");
    std::string damaged = whole;
    damaged[damaged.size() / 2] ^= 1;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"not a backup", "hello\n", "Diese Datei ist keine Fortschrittssicherung von Numerella."},
        {"cut short", whole.substr(0, whole.size() / 2), "Die Sicherung ist unvollständig: Sie wurde abgeschnitten."},
        {"damaged", damaged, "Die Sicherung ist beschädigt."},
        {"newer", newer, "Sie stammt von einer neueren Version des Spiels (Format 99)."},
    };
    const auto before = ProgressBackup::Records(*store);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.Path() / "numerella-progress-20261224-100000.numerella-backup";
        // Each case overwrites the same name, so the folder holds one backup at a time.
        WriteBackup(file.filename().string(), c.bytes);
        QFile made(QString::fromStdString(file.string()));
        // ReadWrite opens the file without emptying it, and the file must be open for its time to
        // be set.
        ASSERT_TRUE(made.open(QIODevice::ReadWrite));
        // The name says 10:00:00 but the file time is 10:05, so the date expected in the message
        // can only come from the file time.
        ASSERT_TRUE(made.setFileTime(QDateTime(QDate(2026, 12, 24), QTime(10, 5)), QFileDevice::FileModificationTime));
        made.close();
        ASSERT_TRUE(harness.Tap("SettingsRestore"));
        harness.Settle();
        EXPECT_TRUE(BoxText().startsWith("Die Sicherung vom 24.12.26 10:05")) << BoxText().toStdString();
        EXPECT_TRUE(BoxText().contains(QString::fromUtf8(c.reason))) << BoxText().toStdString();
        // Catches an English reason left in the text, and also the file's path, whose extension
        // contains this word.
        EXPECT_FALSE(BoxText().contains("backup")) << BoxText().toStdString();
        ASSERT_TRUE(harness.Tap("Button2"));
        harness.Settle();
        EXPECT_EQ(ProgressBackup::Records(*store), before);
    }
}

// Tests of the base fixture do not run again here. The constant name works for a single size; a
// second one would need its own, since test names must be unique.
INSTANTIATE_TEST_SUITE_P(Window, ProgressTransferInGerman, ::testing::Values(QSize(390, 844)),
                         [](const auto&) { return std::string("390x844"); });

INSTANTIATE_TEST_SUITE_P(Windows, ProgressTransferTest,
                         ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
