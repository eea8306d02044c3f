/*
 * Keeps the progress of the six towers and decides which bricks can be played. GetBrickState,
 * SolvedPuzzle and LevelDone work on the tower and level that GameManager holds, so those must be
 * set first. A tower's bricks are stored for one level only: levelsDone answers for the finished
 * levels, and LevelDone clears the bricks for the next. SolvedPuzzle marks a brick, passes the
 * puzzle to Statistics and Achievements and saves the game, while LoadState and SaveState convert
 * the arrays to and from one text line.
 */
#include "saga_state.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "model/stored_text.h"
#include "progress/achievements.h"
#include "progress/saga_tables.h"
#include "progress/statistics.h"

#include <algorithm>
#include <vector>

// The order is the tower number: tower 1 is the first entry here, in the colors and in the
// progress arrays.
const std::array<const char*, SagaState::NUM_TOWERS> SagaState::towerNames = {
    "Jungle", "Ocean", "Mountain", "Desert", "Arctic", "Volcano"};

const std::array<Color, SagaState::NUM_TOWERS> SagaState::towerColors = {{
    {0.8f, 1.0f, 0.3f, 1.0f},
    {0.0f, 0.2f, 1.0f, 1.0f},
    {0.5f, 0.7f, 0.4f, 1.0f},
    {1.0f, 0.6f, 0.0f, 1.0f},
    {0.4f, 0.8f, 1.0f, 1.0f},
    {0.2f, 0.13f, 0.07f, 1.0f},
}};

const std::array<const char*, SagaState::NUM_LEVELS> SagaState::levelNames = {
    "Puzzle", "Advanced", "Ultra", "Hyper", "Extreme"};

const std::array<Color, SagaState::NUM_LEVELS> SagaState::levelColors = {{
    {0.4f, 1.0f, 0.4f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},
    {1.0f, 0.6f, 0.0f, 1.0f},
    {1.0f, 0.2f, 0.2f, 1.0f},
    {0.8f, 0.4f, 1.0f, 1.0f},
}};

namespace {

// x (when `wantX`) or y of every brick, row by row from the top.
constexpr std::array<int32_t, SagaState::NUM_BRICKS> BrickCoords(bool wantX) {
    std::array<int32_t, SagaState::NUM_BRICKS> coords{};
    int n = 0;
    for (int32_t r = 0; r < SagaState::NUM_FLOORS; ++r)
        for (int32_t k = 0; k <= r; ++k) coords[n++] = wantX ? r - 2 * k : -r;
    return coords;
}

// Towers and levels count from 1 but bricks from 0. Callers check before they index with tower - 1
// or level - 1, as the current tower and level come from outside this class.
bool ValidTower(int32_t tower) { return tower >= 1 && tower <= SagaState::NUM_TOWERS; }
bool ValidLevel(int32_t level) { return level >= 1 && level <= SagaState::NUM_LEVELS; }
bool ValidBrick(int32_t brickNum) { return brickNum >= 0 && brickNum < SagaState::NUM_BRICKS; }

// Reads the ","-separated numbers of one section into the towers it names; the others keep
// their values.
template <typename Apply>
void ReadTowers(std::string_view section, Apply apply) {
    const std::vector<std::string_view> pieces = StoredText::Split(section, ',');
    // Pieces beyond the sixth, such as whatever follows the closing comma, are dropped.
    const size_t count = std::min<size_t>(pieces.size(), SagaState::NUM_TOWERS);
    for (size_t i = 0; i < count; ++i) apply(i, pieces[i]);
}

// Appends each value followed by ",".
template <typename ValueOf>
void WriteTowers(std::string& builder, const ValueOf& valueOf) {
    for (size_t i = 0; i < SagaState::NUM_TOWERS; ++i) {
        builder += std::to_string(valueOf(i));
        builder += ',';
    }
}

}  // namespace

const std::array<int32_t, SagaState::NUM_BRICKS> SagaState::brickX = BrickCoords(true);
const std::array<int32_t, SagaState::NUM_BRICKS> SagaState::brickY = BrickCoords(false);

SagaState::BrickState SagaState::GetBrickState(int32_t brickNum) {
    const int32_t tower = GameManager::sagaTower;
    if (!ValidTower(tower) || !ValidBrick(brickNum)) return BrickState::Locked;
    // This must be asked before the bricks, because LevelDone has cleared them for a finished
    // level.
    if (levelsDone[tower - 1] >= GameManager::sagaLevel) return BrickState::Done;
    const auto& done = bricksDone[tower - 1];
    if (done[brickNum]) return BrickState::Done;
    // The bricks beneath: the next row starts row + 1 bricks further on.
    const int32_t m = brickNum - brickY[brickNum];
    if ((m + 1 < NUM_BRICKS && !done[m + 1]) || (m + 2 < NUM_BRICKS && !done[m + 2]))
        return BrickState::Locked;
    return BrickState::Allowed;
}

int32_t SagaState::GetBrickFloor(int32_t brickNum) {
    // Brick 0 has y = 0 and is on floor 8; brick 35 has y = -7 and is on floor 1.
    return ValidBrick(brickNum) ? brickY[brickNum] + NUM_FLOORS : 0;
}

int32_t SagaState::PuzzleNumber(int32_t tower, int32_t level, int32_t brickNum) {
    // Level 2, tower 3, brick 7 gives 10000 + 300 + 7 = 10307. SolvedPuzzle gets the brick back as
    // the remainder by 100.
    return (level - 1) * MAX_TOWERS * MAX_BRICKS + tower * MAX_BRICKS + brickNum;
}

std::optional<Puzzle> SagaState::BrickPuzzle(int32_t tower, int32_t level, int32_t brickNum) {
    if (!ValidTower(tower) || !ValidLevel(level) || !ValidBrick(brickNum)) return std::nullopt;
    // Level 1 plays fixed reference numbers, each already of its floor's difficulty.
    if (level == 1) return Puzzle(SagaTables::sagaSeeds[tower - 1][brickNum]);
    // Higher levels search from a start seed of their own for the floor's difficulty.
    const int32_t startSeed = level * 10000 + tower * 100000 + brickNum * 100 + 10000;
    return Puzzle(startSeed, SagaTables::floorDifficulty[level - 1][GetBrickFloor(brickNum) - 1]);
}

void SagaState::SolvedPuzzle(const Puzzle& puzzle) {
    const int32_t tower = GameManager::sagaTower;
    const int32_t level = GameManager::sagaLevel;
    if (!ValidTower(tower) || !ValidLevel(level)) return;
    if (levelsDone[tower - 1] >= level) return;
    const int32_t brickNum = GameManager::puzzleSlot % MAX_BRICKS;
    // Leaving here for a brick already done keeps a replay from counting twice in the statistics,
    // which PyramidsBuilt divides into whole pyramids.
    if (!ValidBrick(brickNum) || bricksDone[tower - 1][brickNum]) return;

    bricksDone[tower - 1][brickNum] = true;
    Statistics::RecordFinish(puzzle);
    // Level 1 rewards each floor reached; the later levels only their top brick.
    const auto type = static_cast<Achievements::AchType>(tower + 4);
    if (level == 1) Achievements::Achieved(type, GetBrickFloor(brickNum));
    else if (brickNum == 0) Achievements::Achieved(type, level + 7);
    GameManager::SaveState();
}

// Whether the level is really complete is for the caller to decide, and so are moving GameManager
// to the next level and saving; this only changes the two arrays.
void SagaState::LevelDone() {
    const int32_t tower = GameManager::sagaTower;
    const int32_t level = GameManager::sagaLevel;
    if (!ValidTower(tower) || !ValidLevel(level)) return;
    levelsDone[tower - 1] = level;
    bricksDone[tower - 1].fill(false);
}

void SagaState::LoadState(std::string_view stateStr) {
    const std::vector<std::string_view> sections = StoredText::Split(stateStr, ';');
    ReadTowers(sections[0], [](size_t i, std::string_view piece) {
        // Bits above the last brick are ignored.
        const auto bits = static_cast<uint64_t>(StoredText::ParseInt64(piece));
        for (int32_t n = 0; n < NUM_BRICKS; ++n) bricksDone[i][n] = (bits >> n) & 1;
    });
    // Counts outside 0-5 come only from a damaged line; they are held to that range so that
    // nothing indexes past the levels.
    const auto readLevels = [](std::array<int32_t, NUM_TOWERS>& levels) {
        return [&levels](size_t i, std::string_view piece) {
            levels[i] = std::clamp(StoredText::ParseInt32(piece), 0, NUM_LEVELS);
        };
    };
    if (sections.size() > 1) ReadTowers(sections[1], readLevels(levelsDone));
    if (sections.size() > 2) ReadTowers(sections[2], readLevels(levelsOpen));
}

std::string& SagaState::SaveState(std::string& builder) {
    WriteTowers(builder, [](size_t i) {
        uint64_t bits = 0;
        for (int32_t n = 0; n < NUM_BRICKS; ++n)
            if (bricksDone[i][n]) bits |= uint64_t{1} << n;
        return bits;
    });
    builder += ';';
    WriteTowers(builder, [](size_t i) { return levelsDone[i]; });
    builder += ';';
    WriteTowers(builder, [](size_t i) { return levelsOpen[i]; });
    return builder;
}

// The named references stay bound to processFields, so assigning the struct resets what they show
// as well.
void SagaState::Reset() { processFields = {}; }
