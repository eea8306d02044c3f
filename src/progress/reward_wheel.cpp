/*
 * Draws the wheel's prizes and spins, computes the wheel's angle over time and books the prize
 * won. A spin is fixed completely when DrawSpin returns: AngleAt and Finished are pure functions
 * of the Spin and the elapsed time, so they can be called at any frame rate. The random draws
 * happen in a set order, and changing it would change the wheel that a given random sequence
 * produces.
 */
#include "progress/reward_wheel.h"

#include "model/game_manager.h"
#include "platform/preference_store.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Weights of the eight prizes, in eighths of the level's base prize.
constexpr std::array<int, RewardWheel::NUM_SLICES> PRIZE_WEIGHTS = {4, 5, 6, 7, 8, 10, 12, 14};
// Steps of a uniform draw over a closed range of reals.
constexpr int UNIFORM_STEPS = 1 << 24;
constexpr double MIN_SPIN_SECONDS = 3.0;
constexpr double MAX_SPIN_SECONDS = 4.0;
constexpr int FULL_TURN_SLICES = 16;
constexpr double END_TOLERANCE = 0.1;
constexpr const char* ADVERT_OFFER = "\n\nWatch a complete advert\nto get second spin?";

// C++ keeps the sign in a remainder, so -1 % 8 is -1; adding 8 and reducing again gives slice 7.
int Wrap(int slice) { return ((slice % RewardWheel::NUM_SLICES) + RewardWheel::NUM_SLICES) % RewardWheel::NUM_SLICES; }

double WrapDegrees(double angle) {
    const double wrapped = std::fmod(angle, 360.0);
    return wrapped < 0.0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

int RewardWheel::LevelOfSlot(int puzzleSlot) {
    const int level = puzzleSlot >= 6 ? puzzleSlot - 5 : puzzleSlot;
    return std::clamp(level, 1, 5);
}

RewardWheel::Prizes RewardWheel::BasePrizes(int level) {
    level = std::clamp(level, 1, 5);
    // The base is 2, 3, 4, 6 and 8 for levels 1 to 5. Level 1 gives 1, 1, 1, 1, 2, 2, 3, 3: the
    // division rounds down but never reaches 0, which would read as TICKET.
    const int base = level >= 3 ? 2 * level - 2 : level + 1;
    Prizes prizes{};
    for (int i = 0; i < NUM_SLICES; ++i) prizes[i] = base * PRIZE_WEIGHTS[i] / 8;
    return prizes;
}

RewardWheel::Prizes RewardWheel::DrawPrizes(int level, RandomSource& random) {
    level = std::clamp(level, 1, 5);
    Prizes prizes = BasePrizes(level);
    for (int j = 0; j < NUM_SLICES; ++j) std::swap(prizes[j], prizes[Wrap(random.Range(0, NUM_SLICES))]);

    const double max = level * 0.5 + 1.0;
    // Rounded to the nearest integer, halves to even (the default rounding mode).
    const int tickets = static_cast<int>(std::nearbyint(DrawUniform(random, max * 0.5, max)));
    const int first = Wrap(random.Range(0, NUM_SLICES));
    prizes[first] = TICKET;
    if (tickets == 2) {
        prizes[Wrap(first + 4)] = TICKET;
    } else if (tickets >= 3) {
        prizes[Wrap(first + 3)] = TICKET;
        prizes[Wrap(first + 5)] = TICKET;
    }
    return prizes;
}

double RewardWheel::DrawUniform(RandomSource& random, double min, double max) {
    const int step = std::clamp(random.Range(0, UNIFORM_STEPS + 1), 0, UNIFORM_STEPS);
    return min + (max - min) * step / UNIFORM_STEPS;
}

RewardWheel::Spin RewardWheel::DrawSpin(int baseSlice, RandomSource& random) {
    Spin spin;
    // Two full turns plus 0 to 7 slices. From slice 3 with 5 extra, 21 slices are 945 degrees;
    // starting at 135 the wheel ends at 1080, which wraps to 0, slice 0.
    spin.slices = FULL_TURN_SLICES + std::clamp(random.Range(0, NUM_SLICES), 0, NUM_SLICES - 1);
    spin.total = spin.slices * SLICE_ANGLE;
    spin.start = Wrap(baseSlice) * SLICE_ANGLE;
    spin.duration = DrawUniform(random, MIN_SPIN_SECONDS, MAX_SPIN_SECONDS);
    return spin;
}

double RewardWheel::Travelled(double t, double duration) {
    if (t <= 0.0) return 0.0;
    if (t >= duration) return duration;
    if (t < ACCEL_TIME) return ACCEL_TIME * std::pow(t / ACCEL_TIME, FRICTION);
    // Both curves give ACCEL_TIME at t = ACCEL_TIME and have the same slope there, so the wheel
    // does not jerk at the change. For a duration of 3 s, t = 1.6 is halfway through the slowing
    // and gives 0.2 + (1 - 1/32) * 2.8 = 2.9125.
    const double slowing = duration - ACCEL_TIME;
    return ACCEL_TIME + (1.0 - std::pow((duration - t) / slowing, FRICTION)) * slowing;
}

double RewardWheel::AngleAt(const Spin& spin, double t) {
    // Snapping to the end angle removes the last fraction of a degree, so the wheel rests exactly
    // on a slice.
    if (Finished(spin, t)) return EndAngle(spin);
    return WrapDegrees(Travelled(t, spin.duration) / spin.duration * spin.total + spin.start);
}

double RewardWheel::EndAngle(const Spin& spin) { return WrapDegrees(spin.start + spin.total); }

bool RewardWheel::Finished(const Spin& spin, double t) {
    if (t >= spin.duration) return true;
    return spin.total - Travelled(t, spin.duration) / spin.duration * spin.total < END_TOLERANCE;
}

void RewardWheel::Grant(int prize) {
    if (prize == TICKET) {
        GameManager::solveTickets += 1;
    } else {
        GameManager::hintPoints += prize;
    }
    // The prize and the end of what the win owed are stored together.
    PreferenceStore::Instance().DeleteKey(GameManager::DAILY_WHEEL_KEY);
    GameManager::SaveState();
}

std::string RewardWheel::ResultText(int prize, bool offerAdvert) {
    std::string text;
    if (prize == TICKET) {
        text = "Won a solve ticket!";
    } else if (prize == 1) {
        text = "Won a hint point!";
    } else {
        text = "Won " + std::to_string(prize) + " hint points!";
    }
    if (offerAdvert) text += ADVERT_OFFER;
    return text;
}
