#pragma once

// What the rules of a puzzle depend on beyond the puzzle itself: whether it is being typed in,
// and which automatic notes the player's options ask for.
struct PlayContext {
    bool editMode = false;
    bool autoFillNotes = false;   // fill the notes of empty cells after each change
    bool autoClearNotes = false;  // clear the notes a new digit rules out

    // The current game's: the game manager's edit mode and mode, and the options (notes are
    // filled on plain puzzles only, and neither filled nor cleared while typing in).
    static PlayContext Current();
};
