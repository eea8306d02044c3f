#pragma once

#include "platform/memory_preference_store.h"

#include <set>
#include <string>

// A preference store whose disk fails on demand: values live in memory at once, and Flush copies
// the keys changed since the last good flush to `disk`, unless `failFlush` is set; then it
// reports the failure and keeps them for the next one, as a persistent store must.
class FailingPreferenceStore : public MemoryPreferenceStore {
public:
    bool failFlush = false;
    int flushes = 0;
    // What reached the disk.
    MemoryPreferenceStore disk;

    void SetString(std::string_view key, std::string_view value) override {
        MemoryPreferenceStore::SetString(key, value);
        changed.emplace(key);
    }
    void SetInt(std::string_view key, int32_t value) override {
        MemoryPreferenceStore::SetInt(key, value);
        changed.emplace(key);
    }
    void DeleteKey(std::string_view key) override {
        MemoryPreferenceStore::DeleteKey(key);
        changed.emplace(key);
    }
    bool Flush() override {
        ++flushes;
        if (failFlush) return changed.empty();
        for (const std::string& key : changed) {
            if (const Value* value = Find(key)) {
                disk.Put(key, *value);
            } else {
                disk.DeleteKey(key);
            }
        }
        changed.clear();
        return true;
    }
    bool Unsaved() const { return !changed.empty(); }

private:
    std::set<std::string, std::less<>> changed;
};
