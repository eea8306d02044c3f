/*
 * The shared store is created on first use, so Instance() works before any Install(). Replacing it
 * can destroy the old store and invalidate references to it.
 */
#include "preference_store.h"

#include "memory_preference_store.h"

namespace {
std::shared_ptr<PreferenceStore>& Installed() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() { return *Installed(); }

void PreferenceStore::Install(std::shared_ptr<PreferenceStore> store) {
    Installed() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}
