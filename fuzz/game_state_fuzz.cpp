// Fuzzes loading the stored game state: the eight lines and the statistics, pyramid and
// achievement lines inside them. The input is the unpacked text; it is packed and stored so
// that loading takes the game's own path. Whatever loads must save and load back to the same
// text, and the values the menus derive from it must be computable.
#include "engine/process_state.h"
#include "fuzz_check.h"
#include "model/format_num.h"
#include "model/game_manager.h"
#include "model/packer.h"
#include "model/stored_text.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/wall_clock.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A fixed instant, so that the first line (the time of saving) is the same in both saves.
constexpr int64_t NOW_MILLIS = 1767225600000;

void Setup() {
    Log::SetSink([](Log::Level, const std::string&) {});
    WallClock::Install(std::make_shared<FixedWallClock>(NOW_MILLIS));
}

// What the statistics windows, the pyramid screens and the next win compute from the loaded
// values.
void ReadDerivedValues() {
    Statistics::TotalSolved();
    Statistics::DailyStars();
    Statistics::PyramidsBuilt();
    Statistics::PyramidBlocks();
    for (int mode = 0; mode < Statistics::MAX_STAT_MODES; ++mode) {
        GameManager::mode = static_cast<GameManager::GameMode>(mode);
        Statistics::Stats total;
        for (int slot = 0; slot < Statistics::MAX_STAT_SLOTS; ++slot) {
            const Statistics::Stats& s = Statistics::GetStats(slot);
            total.Add(s);
            if (s.numSolves >= 1) FormatNum::FormatSecs(s.totalTime / s.numSolves, 60);
            Statistics::Stats played = s;  // one more start and solve, as the next win records
            played.RecordStart();
            played.RecordFinish(600, 0);
        }
        FormatNum::FormatSecs(total.fastestTime, 60);
        FormatNum::FormatSecs(total.latestTime, 60);
    }
    for (int32_t tower = 1; tower <= SagaState::NUM_TOWERS; ++tower) {
        GameManager::sagaTower = tower;
        for (int32_t level = 1; level <= SagaState::NUM_LEVELS; ++level) {
            GameManager::sagaLevel = level;
            for (int32_t brick = 0; brick < SagaState::NUM_BRICKS; ++brick) SagaState::GetBrickState(brick);
        }
    }
}

// A stored "hidden" achievement state hides an item that is visible from the start, and saving
// omits hidden items, so that item is visible again after the next load: the achievements line
// settles one save later than the others.
constexpr size_t ACHIEVEMENTS_LINE = 6;

// The text saved after a fresh start loads `saved`.
std::string SavedAfterLoading(const std::string& saved) {
    ProcessState::ResetAll();
    GameManager::ApplyStateText(saved);
    return GameManager::StateText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    ProcessState::ResetAll();
    PreferenceStore::Install(nullptr);
    PreferenceStore::Instance().SetString(GameManager::STATE_KEY, GameManager::packer().Pack(text));
    GameManager::LoadState();
    const std::string saved = GameManager::StateText();
    ReadDerivedValues();  // after saving: it creates the records it reads

    const std::string again = SavedAfterLoading(saved);
    const auto savedLines = StoredText::Split(saved, '\n');
    const auto againLines = StoredText::Split(again, '\n');
    FUZZ_CHECK(savedLines.size() == againLines.size());
    for (size_t i = 0; i < savedLines.size(); ++i)
        if (i + 1 != ACHIEVEMENTS_LINE) FUZZ_CHECK(savedLines[i] == againLines[i]);
    FUZZ_CHECK(SavedAfterLoading(again) == again);
    return 0;
}
