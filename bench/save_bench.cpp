// Time of one autosave (SavePuzzle followed by SaveState) with a full data folder: 1,080 pyramid
// puzzles, 10 daily, the custom and plain slots stored. Compared, in the same run, with the
// same saves through a store that rewrites one file holding every key on each flush (written
// to a temporary file, synced and renamed over the old one, as such stores do).
//   save_bench [SAVES]
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/sqlite_preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every key in one file, rewritten whole on each flush.
class WholeFileStore : public MemoryPreferenceStore {
public:
    explicit WholeFileStore(std::filesystem::path f) : file(std::move(f)) {}
    bool Flush() override {
        std::string text;
        for (const std::string& key : Keys()) {
            text += key;
            text += '=';
            const Value* v = Find(key);
            if (const auto* s = std::get_if<std::string>(v)) text += *s;
            else text += std::to_string(std::get<int32_t>(*v));
            text += '\n';
        }
        const std::string tmp = file.string() + ".tmp";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
        ::close(fd);
        return ok && std::rename(tmp.c_str(), file.c_str()) == 0;
    }

private:
    std::filesystem::path file;
};

struct Figures {
    double median, p99;
};

// Fills the store with a full player's data, then times `saves` autosaves of one plain puzzle.
Figures Run(const std::shared_ptr<PreferenceStore>& store, const std::vector<Puzzle>& samples, int saves) {
    PreferenceStore::Install(store);
    ProcessState::ResetAll();
    GameManager::mode = GameManager::GameMode::Sagas;
    int i = 0;
    for (int level = 1; level <= 5; ++level)
        for (int tower = 1; tower <= 6; ++tower)
            for (int brick = 0; brick < 36; ++brick) {
                GameManager::puzzleSlot = (level - 1) * 10000 + tower * 100 + brick;
                Puzzle p = samples[i++ % samples.size()];
                GameManager::SavePuzzle(p);
            }
    GameManager::mode = GameManager::GameMode::Daily;
    for (int slot = 1; slot <= 10; ++slot) {
        GameManager::puzzleSlot = slot;
        Puzzle p = samples[i++ % samples.size()];
        GameManager::SavePuzzle(p);
    }
    GameManager::mode = GameManager::GameMode::Custom;
    for (int slot = 0; slot <= 5; ++slot) {
        GameManager::puzzleSlot = slot;
        Puzzle p = samples[i++ % samples.size()];
        GameManager::SavePuzzle(p);
    }
    GameManager::mode = GameManager::GameMode::Plain;
    GameManager::puzzleSlot = 1;
    Puzzle playing = samples[0];
    std::vector<double> ms;
    for (int s = 0; s < saves; ++s) {
        playing.secs = s;
        const auto t0 = std::chrono::steady_clock::now();
        GameManager::SavePuzzle(playing);
        GameManager::SaveState();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))]};
}

}  // namespace

int main(int argc, char** argv) {
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;
    std::vector<Puzzle> samples;
    for (int seed = 1000; seed < 1010; ++seed) {
        samples.emplace_back(seed);
        Puzzle& p = samples.back();
        for (int c = 0; c < 81; c += 7) {  // a game in progress: some entries and undo steps
            if (p.cellValues[c] != 0) continue;
            p.RecordUndo(c, true);
            p.cellValues[c] = p.solution[c];
            p.noteMasks[c] = 0;
        }
        p.secs = 600;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("numerella-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sqlite");
    std::filesystem::create_directories(dir / "file");
    const Figures sqlite = Run(std::make_shared<SqlitePreferenceStore>(dir / "sqlite"), samples, saves);
    const Figures whole = Run(std::make_shared<WholeFileStore>(dir / "file" / "prefs.txt"), samples, saves);
    PreferenceStore::Install(nullptr);
    std::printf("%-28s %10s %10s\n", "store (1,096 puzzles kept)", "median ms", "p99 ms");
    std::printf("%-28s %10.3f %10.3f\n", "SQLite, changed keys only", sqlite.median, sqlite.p99);
    std::printf("%-28s %10.3f %10.3f\n", "one file, rewritten whole", whole.median, whole.p99);
    std::printf("ratio (whole file / SQLite): median %.1fx, p99 %.1fx\n", whole.median / sqlite.median,
                whole.p99 / sqlite.p99);
    std::filesystem::remove_all(dir);
    return 0;
}
