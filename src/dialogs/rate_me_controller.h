#pragma once

// Decides after a win whether to ask the player for a store rating: every fifth solve, on an
// English system on Google Play or iOS, and only once ever.
class RateMeController {
public:
    // The preference key of the gate: 0 (absent) = never asked, anything else = do not ask.
    static constexpr const char* RATE_ME_STATE = "RateMeState";

    // Whether to ask now; a yes is stored at once, so that it is the only one.
    static bool Check();
};
