#pragma once

#include <QString>

// The names the rules keep in English (levels, pyramids), as the player reads them in the
// chosen language. The rules' own names stay what is stored and logged.
class DisplayNames {
public:
    // A puzzle level 0-5 (None, Gentle ... Master); out of range gives None's.
    static QString Level(int level);
    // A pyramid 1-6 (Jungle ... Volcano); out of range gives "Pyramid".
    static QString Tower(int tower);
    // A pyramid's level 1-5 (Puzzle ... Extreme); out of range gives the first's.
    static QString TowerLevel(int level);
};
