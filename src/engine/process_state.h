#pragma once

#include <string_view>
#include <vector>

// The owners of process-wide state: classes whose static fields hold what one run of the game
// has done so far. Each owner keeps those fields in one struct whose member initialisers are
// the values at process start, and adds here how it puts them back. An owner adds itself from
// its own header, so every program that can see the owner resets it; this registry sits at the
// bottom of the libraries, so that an owner at any level can add itself without a link upward.
class ProcessState {
public:
    using Reset = void (*)();

    struct Owner {
        std::string_view name;  // the owner's class name
        Reset reset = nullptr;
    };

    // Adds `name`'s reset; true, for the inline variable that calls it.
    static bool AddReset(std::string_view name, Reset reset);
    // The owners added so far, in the order they were added.
    static const std::vector<Owner>& Owners();
    // Puts every added owner back to its values at process start (tests).
    static void ResetAll();
};
