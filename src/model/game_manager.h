#pragma once

#include "engine/process_state.h"
#include "platform/analytics.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class Packer;
class Puzzle;

// Process-wide state of one run of the game: the current mode, which puzzle is played, the
// player's counters and timing values, the stored game state and the saved puzzles. Other
// classes read and write these fields directly. The live instance (the window's part of the
// game manager) adds the operations that need views.
class GameManager {
public:
    enum class GameMode : int32_t { None = 0, Plain = 1, Custom = 2, Daily = 3, Sagas = 4, Solver = 5 };

    // What the window layer's live instance does for the process-wide operations; absent in
    // tools and tests without a window, where those calls have no visible effect.
    class Instance {
    public:
        virtual ~Instance() = default;
        // Shows the queued achievement banners one after another.
        virtual void StartAchBanners() = 0;
        // While saving fails: tells the player once and tries again until it works.
        virtual void StartSaveRetries() = 0;
        // Tells the player once that an unreadable record was kept aside.
        virtual void StartKeptAsideNotice() = 0;
        // Tells the player where a data file that had to be moved aside went.
        virtual void StartMovedAsideNotice() = 0;
    };

    // Holds back the flushes of the saves made while it lives, so that everything one move of
    // the player changes reaches the disk in one transaction when the outermost batch ends.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // The slot of a puzzle chosen by its reference number, or a standard puzzle.
    static constexpr int32_t SEED_PUZZLE_SLOT = -1;
    static constexpr const char* STATE_KEY = "gs";
    static constexpr const char* LAST_PUZZLE_ID_KEY = "lastPuzzleId";
    // The day number of a daily puzzle whose win still owes the player a spin of the reward
    // wheel; stored with the win and removed with the first prize.
    static constexpr const char* DAILY_WHEEL_KEY = "dailyWheelDay";
    // What follows the key of a record that could not be read, for the copy kept of it.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    // Word pairs for touch screens, applied in this order.
    static const std::array<std::pair<const char*, const char*>, 4> MOBILE_SUBS;

    // The process-wide fields with their values at process start.
    struct ProcessFields {
        Instance* inst = nullptr;
        GameMode mode = GameMode::None;
        bool yesterday = false;
        int32_t sagaTower = 0;
        int32_t sagaLevel = 0;
        bool editMode = false;
        bool solveOnly = false;
        int32_t puzzleSlot = 1;
        int32_t puzzleLevel = 0;
        int32_t hintPoints = 0;
        int32_t solveTickets = 0;
        int32_t lastPlayDay = 0;
        bool showAdvert = false;
        int64_t hintAdTime = 0;
        bool manualPause = false;
        // The last save of the player's data failed (a full disk, a folder that cannot be written);
        // the next save that works clears it. Meanwhile the store keeps every change in memory and
        // the live instance tells the player and tries again ("RetrySaves").
        bool saveFailing = false;
        // The player has been told that saving fails, since saving last worked.
        bool saveNoticeShown = false;
        // The player has been told this run that a record could not be read and was kept aside.
        bool keptAsideNoticeShown = false;
        bool keptAsideNoticePending = false;
        // The name of the copy of a damaged data file the store moved aside, until the player is told.
        std::string movedAsideCopy;
        // Open save batches, and whether a flush waits for the outermost one to end.
        int saveBatchDepth = 0;
        bool saveBatchFlush = false;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    // Each field under its own name.
    static inline Instance*& inst = processFields.inst;
    static inline GameMode& mode = processFields.mode;
    static inline bool& yesterday = processFields.yesterday;
    static inline int32_t& sagaTower = processFields.sagaTower;
    static inline int32_t& sagaLevel = processFields.sagaLevel;
    static inline bool& editMode = processFields.editMode;
    static inline bool& solveOnly = processFields.solveOnly;
    static inline int32_t& puzzleSlot = processFields.puzzleSlot;
    static inline int32_t& puzzleLevel = processFields.puzzleLevel;
    static inline int32_t& hintPoints = processFields.hintPoints;
    static inline int32_t& solveTickets = processFields.solveTickets;
    static inline int32_t& lastPlayDay = processFields.lastPlayDay;
    static inline bool& showAdvert = processFields.showAdvert;
    static inline int64_t& hintAdTime = processFields.hintAdTime;
    static inline bool& manualPause = processFields.manualPause;
    static inline bool& saveFailing = processFields.saveFailing;
    static inline bool& saveNoticeShown = processFields.saveNoticeShown;
    static inline bool& keptAsideNoticeShown = processFields.keptAsideNoticeShown;
    static inline bool& keptAsideNoticePending = processFields.keptAsideNoticePending;
    static inline std::string& movedAsideCopy = processFields.movedAsideCopy;
    static inline int& saveBatchDepth = processFields.saveBatchDepth;
    static inline bool& saveBatchFlush = processFields.saveBatchFlush;

    // The codec of every stored record.
    static Packer& packer();

    static void LoadState();
    static void SaveState();
    // The text of the stored game state before packing: eight lines, each ending in a line feed.
    static std::string StateText();
    // Applies the lines of an unpacked game state; stops at the first line that fails.
    static void ApplyStateText(std::string_view text);

    // The key of the puzzle saved for `gameMode`'s slot `slot` (`edit`: the edit buffer's).
    static std::string StoreKey(GameMode gameMode, int32_t slot, bool edit);
    static bool HavePuzzle(GameMode gameMode, int32_t slot, bool edit);
    // The same for the current mode, slot and edit mode.
    static std::string StoreKey();
    static bool HavePuzzle();
    // The puzzle stored under StoreKey(), or nothing when absent, too short or unreadable.
    static std::optional<Puzzle> LoadPuzzle();
    static void SavePuzzle(Puzzle& puzzle);
    // Writes every pending change of the preference store to disk; false, logged and handed to
    // the live instance's retries when that failed.
    static bool FlushStore();
    // Keeps `stored`, the unreadable value under `key`, byte for byte under a key of its own
    // (key + UNREADABLE_SUFFIX, numbered when that is taken) before anything replaces it, and
    // has the player told once a run. Returns the key of the copy.
    static std::string KeepAside(const std::string& key, const std::string& stored);
    // Takes the store's news of a damaged file it moved aside, for the live instance to tell.
    static void NoteMovedAside();
    // Stores what the screen holds unsaved (the puzzle of the last moves) and flushes: the game
    // calls it when it quits, hides or is suspended.
    static void SavePending();
    // The screen whose unsaved changes SavePending() stores; nullptr when none.
    static inline std::function<void()> pendingSaver;
    static int32_t GetLastPuzzleId();
    static void SaveLastPuzzleId(int32_t puzzleId);

    static std::string PlatformClickStr(std::string_view str);
    static const char* ModeName(GameMode gameMode);

    static void LogEvent(std::string_view eventName, const Analytics::Parameters& parameters);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);

    // Starts the achievement banners on the live instance (no effect without one).
    static void StartAchBanners();

    // The records that the libraries above keep inside the stored game state, each on its own
    // line (pyramid progress 3, statistics 4, achievements 6), add themselves here when their
    // code is part of the program. A line whose record is absent is kept as it was read and
    // written back unchanged.
    using SaveLine = std::string& (*)(std::string& text);
    using LoadLine = void (*)(std::string_view line);
    static bool AddStateRecord(size_t line, SaveLine save, LoadLine load);
    // Puts the game manager's own fields back to their values at process start, lets go of the
    // pending saver and forgets the lines kept for absent records (ProcessState::ResetAll resets
    // every owner).
    static void ResetFields();
};

inline GameManager::ProcessFields GameManager::processFields;
// A reset of the process puts the game manager back, in every program that uses it.
inline const bool gameManagerResetAdded = ProcessState::AddReset("GameManager", &GameManager::ResetFields);
