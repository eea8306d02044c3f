#include "process_state.h"

namespace {
// Function-local, so that owners may add themselves during static initialisation.
std::vector<ProcessState::Owner>& OwnerList() {
    static std::vector<ProcessState::Owner> owners;
    return owners;
}
}  // namespace

bool ProcessState::AddReset(std::string_view name, Reset reset) {
    OwnerList().push_back({name, reset});
    return true;
}

const std::vector<ProcessState::Owner>& ProcessState::Owners() { return OwnerList(); }

void ProcessState::ResetAll() {
    for (const Owner& owner : OwnerList()) owner.reset();
}
