#pragma once

#include <cstdint>

// The store and platform the game runs on; it picks the game services and the identifiers of
// their leaderboards.
enum class StorePlatform : int32_t { Unset = 0, Google = 1, Amazon = 2, AltAndroid = 3, IOS = 4, NotMobile = 5 };
