#pragma once

#include "engine/process_state.h"
#include "model/game_manager.h"
#include "platform/store_platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's 104 achievements: their states, the rule that earns them and reveals the next
// one, their stored form, the queue of banners still to show, and the leaderboard identifiers.
class Achievements {
public:
    // Jungle ... Volcano are the pyramid towers 1-6 (type = tower + 4).
    enum class AchType : int32_t {
        None = 0,
        Level = 1,
        Completes = 2,
        Time = 3,
        Stars = 4,
        Jungle = 5,
        Ocean = 6,
        Mountain = 7,
        Desert = 8,
        Arctic = 9,
        Volcano = 10,
        Custom = 11,
        Solver = 12,
    };
    enum class AchState : int32_t { Hidden = 0, Visible = 1, Done = 2 };

    // One achievement; what `goal` means depends on the type (level, count, minutes, floor ...).
    class Item {
    public:
        AchType type;
        int goal;
        std::string name;
        std::string desc;
        AchState state = AchState::Hidden;

        Item(AchType type, int goal, std::string name, std::string desc);
        // Whether a reported value earns this item.
        bool IsSatisfied(int val) const;
    };

    static constexpr int NUM_LEADERBOARDS = 8;

    // Leaderboard identifiers, indexed 0-4 solves per level, 5 daily stars, 6 pyramids built,
    // 7 pyramid blocks.
    static const std::array<std::string, NUM_LEADERBOARDS> googleLeaderIds;
    static const std::array<std::string, NUM_LEADERBOARDS> amazonLeaderIds;
    static const std::array<std::string, NUM_LEADERBOARDS> iosLeaderIds;

    // Every achievement in table order. Items are never added or removed, so pointers to them
    // stay valid for the whole run.
    static std::vector<Item> allItems;
    // The process-wide fields besides the items' states, with their values at process start.
    struct ProcessFields {
        // Items earned and not yet announced; absent when no announcement is pending. The
        // banner routine reads it and sets it back to absent when it has shown them all.
        std::optional<std::vector<const Item*>> bannerQueue;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    static inline std::optional<std::vector<const Item*>>& bannerQueue = processFields.bannerQueue;

    // Marks every item of `type` that `val` satisfies as done, reveals the item after each run
    // of earned items and queues banners; true when anything was earned.
    static bool Achieved(AchType type, int val);
    // Appends "type:goal:state," for every item that is not hidden.
    static std::string& SaveState(std::string& builder);
    // Applies stored states; malformed entries are skipped.
    static void LoadState(std::string_view stateStr);
    // The identifier of leaderboard `num` (0-7) on `platform`; empty for other numbers.
    static std::string GetLeaderId(int num, StorePlatform platform);

    // The fresh table with no banner pending.
    static void Reset();
};

inline Achievements::ProcessFields Achievements::processFields;
// The stored game state keeps these records on line 6, and a reset of the process empties
// them, in every program that uses them.
inline const bool achievementsRecordAdded =
    GameManager::AddStateRecord(6, &Achievements::SaveState, &Achievements::LoadState) &&
    ProcessState::AddReset("Achievements", &Achievements::Reset);
