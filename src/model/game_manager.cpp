/*
 * Moves the game state and the puzzles between the process-wide fields and the preference store. A
 * save builds text, packs it, sets it under its key and ends in FlushStore(), which either writes
 * at once or, inside a SaveBatch, leaves the write to the end of the outermost batch. A load
 * unpacks and applies the text; a record that fails on the way is copied by KeepAside() before a
 * later save can replace it. FlushStore() also tracks whether saving works and passes the store's
 * news to the live instance.
 */
#include "game_manager.h"

#include "model/packer.h"
#include "model/puzzle.h"
#include "model/stored_text.h"
#include "model/unix_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"

#include <exception>

// The longer forms stand before "click" because the pairs are applied in turn: with "click" first,
// "clicking" would turn into "taping" and its own pair would no longer match.
const std::array<std::pair<const char*, const char*>, 4> GameManager::MOBILE_SUBS = {
    {{"Click", "Tap"}, {"clicking", "tapping"}, {"clicked", "tapped"}, {"click", "tap"}}};

namespace {
constexpr size_t MIN_STATE_LENGTH = 20;
constexpr size_t MIN_PUZZLE_LENGTH = 10;
constexpr size_t STATE_LINES = 8;

struct StateRecord {
    GameManager::SaveLine save = nullptr;
    GameManager::LoadLine load = nullptr;
    std::string kept;  // the line as read, while no record of it is part of the program
};

// By line number (1-8); function-local so that records may add themselves during static
// initialisation.
std::array<StateRecord, STATE_LINES + 1>& StateRecords() {
    static std::array<StateRecord, STATE_LINES + 1> records;
    return records;
}

// Appends one line's content without its line feed, which StateText() adds. With neither a record
// nor a kept line it appends nothing, so the line stays empty and the later ones keep their
// numbers.
void SaveRecord(size_t line, std::string& text) {
    StateRecord& record = StateRecords()[line];
    if (record.save)
        record.save(text);
    else
        text += record.kept;
}

void LoadRecord(size_t line, std::string_view value) {
    StateRecord& record = StateRecords()[line];
    if (record.load)
        record.load(value);
    else
        record.kept = value;
}
}  // namespace

bool GameManager::AddStateRecord(size_t line, SaveLine save, LoadLine load) {
    if (line == 0 || line > STATE_LINES) return false;
    StateRecords()[line] = {save, load, {}};
    return true;
}

Packer& GameManager::packer() {
    static Packer instance;
    return instance;
}

// ---- stored game state ----

std::string GameManager::StateText() {
    std::string text = "1,";
    text += std::to_string(UnixTime::CurrentTimeSecs());
    text += '\n';
    text += std::to_string(hintPoints);
    text += '\n';
    SaveRecord(3, text);
    text += '\n';
    SaveRecord(4, text);
    text += '\n';
    text += std::to_string(lastPlayDay);
    text += '\n';
    SaveRecord(6, text);
    text += '\n';
    text += std::to_string(solveTickets);
    text += '\n';
    text += std::to_string(hintAdTime);
    text += '\n';
    return text;
}

void GameManager::SaveState() {
    lastPlayDay = UnixTime::LocalTimeDays();
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetString(STATE_KEY, packer().Pack(StateText()));
    FlushStore();
}

void GameManager::ApplyStateText(std::string_view text) {
    const auto lines = StoredText::Split(text, '\n');
    // Takes 1-based line numbers and gives nothing past the end, so a shorter text leaves the
    // fields of its absent lines alone. A number that does not parse likewise keeps the field's
    // current value through value_or.
    auto line = [&](size_t number) -> std::optional<std::string_view> {
        if (number > lines.size()) return std::nullopt;
        return lines[number - 1];
    };
    if (auto v = line(2)) hintPoints = StoredText::TryParseInt32(*v).value_or(hintPoints);
    if (auto v = line(3)) LoadRecord(3, *v);
    if (auto v = line(4)) LoadRecord(4, *v);
    if (auto v = line(5)) lastPlayDay = StoredText::TryParseInt32(*v).value_or(lastPlayDay);
    if (auto v = line(6)) LoadRecord(6, *v);
    if (auto v = line(7)) solveTickets = StoredText::TryParseInt32(*v).value_or(solveTickets);
    if (auto v = line(8)) hintAdTime = StoredText::TryParseInt64(*v).value_or(hintAdTime);
}

void GameManager::LoadState() {
    const std::string stored = PreferenceStore::Instance().GetString(STATE_KEY);
    if (stored.size() < MIN_STATE_LENGTH) return;
    try {
        const std::optional<std::string> text = packer().Unpack(stored);
        // Thrown so that a failed unpack takes the same path as an exception from
        // ApplyStateText(): a warning and a copy kept aside. Fields already applied before such an
        // exception keep their new values.
        if (!text) throw std::runtime_error("the stored game state was altered or is not ours");
        ApplyStateText(*text);
    } catch (const std::exception& e) {
        Log::Warning(std::string("LoadState exception: ") + e.what());
        KeepAside(STATE_KEY, stored);
    }
}

// ---- saved puzzles ----

std::string GameManager::StoreKey(GameMode gameMode, int32_t slot, bool edit) {
    const std::string m = std::to_string(static_cast<int>(gameMode));
    // The edit buffer ignores the slot: editing in Custom (2) gives "s20" whatever the slot is.
    if (edit) return "s" + m + "0";
    if (slot == SEED_PUZZLE_SLOT) return "s" + m + "s";
    // Solver slots from 1 up use the "s2" prefix, which is also Custom's: slot 3 gives "s23" in
    // both modes. Solver slot 0 falls through to "s50".
    if (gameMode == GameMode::Solver && slot >= 1) return "s2" + std::to_string(slot);
    return "s" + m + std::to_string(slot);
}

bool GameManager::HavePuzzle(GameMode gameMode, int32_t slot, bool edit) {
    return PreferenceStore::Instance().HasKey(StoreKey(gameMode, slot, edit));
}

std::string GameManager::StoreKey() { return StoreKey(mode, puzzleSlot, editMode); }

bool GameManager::HavePuzzle() { return HavePuzzle(mode, puzzleSlot, editMode); }

std::optional<Puzzle> GameManager::LoadPuzzle() {
    const std::string stored = PreferenceStore::Instance().GetString(StoreKey());
    if (stored.size() < MIN_PUZZLE_LENGTH) return std::nullopt;
    try {
        const std::optional<std::string> text = packer().Unpack(stored);
        if (!text) throw std::runtime_error("the saved puzzle was altered or is not ours");
        return Puzzle(std::string_view(*text));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Load Exception: ") + e.what());
        KeepAside(StoreKey(), stored);
        return std::nullopt;
    }
}

void GameManager::NoteMovedAside() {
    std::string copy = PreferenceStore::Instance().TakeMovedAside();
    if (copy.empty()) return;
    movedAsideCopy = std::move(copy);
    if (inst) inst->StartMovedAsideNotice();
}

std::string GameManager::KeepAside(const std::string& key, const std::string& stored) {
    PreferenceStore& store = PreferenceStore::Instance();
    const std::string base = key + UNREADABLE_SUFFIX;
    std::string aside = base;
    // Looks for a free key: for "gs" it tries "gs.unreadable", then "gs.unreadable2",
    // "gs.unreadable3" and so on. Finding the same bytes under one of them ends the search without
    // a write or a notice, so loading the same bad record repeatedly does not pile up copies.
    for (int n = 2; store.HasKey(aside); ++n) {
        if (store.GetString(aside) == stored) return aside;  // kept already
        aside = base + std::to_string(n);
    }
    store.SetString(aside, stored);
    FlushStore();
    Log::Warning("The stored record \"" + key + "\" could not be read; it is kept as \"" + aside + "\"");
    if (!keptAsideNoticeShown) {
        keptAsideNoticePending = true;
        if (inst) inst->StartKeptAsideNotice();
    }
    return aside;
}

void GameManager::SavePuzzle(Puzzle& puzzle) {
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetString(StoreKey(), packer().Pack(puzzle.Pack()));
    FlushStore();
}

int32_t GameManager::GetLastPuzzleId() {
    return PreferenceStore::Instance().GetInt(LAST_PUZZLE_ID_KEY, -1);
}

void GameManager::SaveLastPuzzleId(int32_t puzzleId) {
    PreferenceStore& store = PreferenceStore::Instance();
    store.SetInt(LAST_PUZZLE_ID_KEY, puzzleId);
    FlushStore();
}

GameManager::SaveBatch::SaveBatch() { ++saveBatchDepth; }

GameManager::SaveBatch::~SaveBatch() {
    // With two nested batches the inner end brings the depth from 2 to 1 and returns; the outer
    // one reaches 0 and flushes, if a flush was asked for. The depth must drop first, or
    // FlushStore() would only set the flag again.
    if (--saveBatchDepth > 0 || !saveBatchFlush) return;
    saveBatchFlush = false;
    FlushStore();
}

void GameManager::SavePending() {
    {
        // The inner scope ends the batch before the FlushStore() below, which would otherwise be
        // deferred too. That last call also writes changes for which the saver asked no flush.
        SaveBatch batch;
        if (pendingSaver) pendingSaver();
    }
    FlushStore();
}

bool GameManager::FlushStore() {
    // Inside a batch, true means only that the flush is noted; whether the write works is known
    // when the outermost batch ends.
    if (saveBatchDepth > 0) {
        saveBatchFlush = true;
        return true;
    }
    PreferenceStore& store = PreferenceStore::Instance();
    const bool saved = store.Flush();
    NoteMovedAside();
    // Reloading can lead back into FlushStore(), through KeepAside(), when the other session's
    // state is unreadable.
    for (const std::string& key : store.TakeKeptKeys()) {
        // Another session's value was kept over ours: what this one holds in memory is stale.
        if (key == STATE_KEY) LoadState();
    }
    // Returns when the outcome matches the last one, so only a change is logged. A second failure
    // in a row has saved false and saveFailing true and stops here, without starting the retries
    // again.
    if (saved == !saveFailing) return saved;
    saveFailing = !saved;
    if (saved) {
        Log::Info("Progress saved again");
    } else {
        Log::Warning("Progress could not be saved; it is kept and saved again when possible");
        if (inst) inst->StartSaveRetries();
    }
    return saved;
}

// ---- words, events, routines ----

std::string GameManager::PlatformClickStr(std::string_view str) {
    std::string text(str);
    for (const auto& [from, to] : MOBILE_SUBS) {
        const std::string_view f(from), t(to);
        // The search resumes after the inserted text, so a replacement is not scanned again for
        // the same word.
        for (size_t at = text.find(f); at != std::string::npos; at = text.find(f, at + t.size()))
            text.replace(at, f.size(), t);
    }
    return text;
}

const char* GameManager::ModeName(GameMode gameMode) {
    static constexpr std::array<const char*, 6> names = {"None", "Plain", "Custom", "Daily", "Sagas", "Solver"};
    const int i = static_cast<int>(gameMode);
    return i >= 0 && i < 6 ? names[i] : "None";
}

void GameManager::LogEvent(std::string_view eventName, const Analytics::Parameters& parameters) {
    Analytics::LogEvent(eventName, parameters);
}

void GameManager::LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
    Analytics::LogEvent(eventName, {{std::string(paramName), std::string(paramValue)}});
}

void GameManager::StartAchBanners() {
    if (inst) inst->StartAchBanners();
}

void GameManager::ResetFields() {
    // Assigned in place, so the references that name each field stay bound to it. The records'
    // save and load functions survive the reset as well; only their kept lines are cleared, since
    // records add themselves during static initialisation and would not do so again.
    processFields = {};
    pendingSaver = nullptr;
    for (StateRecord& record : StateRecords()) record.kept.clear();
}
