#pragma once

class Puzzle;
struct PlayContext;

// Keeps a puzzle's clash flags and automatic pencil notes up to date after every change.
class Checker {
public:
    // Flags every cell whose value a peer also holds; with updateNotes, fills and/or clears the
    // notes of empty cells as `context` asks, recording each automatic change for undo.
    // usedAutoFill is set when automatic filling is in force.
    void Check(Puzzle& puzzle, bool updateNotes, bool& usedAutoFill, const PlayContext& context);
};
