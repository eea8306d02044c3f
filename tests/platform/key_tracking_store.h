#pragma once

#include "platform/sqlite_preference_store.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The player's SQLite store in a folder, noting the keys set or deleted since they were last
// taken away: the tests that check what each flush writes and the kill loop's log build on it,
// each with its own Flush.
class KeyTrackingStore : public PreferenceStore {
public:
    explicit KeyTrackingStore(const std::filesystem::path& folder) : store(folder) {}

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return store.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        store.SetString(key, value);
        changed.emplace(key);
    }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override { return store.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int32_t value) override {
        store.SetInt(key, value);
        changed.emplace(key);
    }
    bool HasKey(std::string_view key) const override { return store.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        store.DeleteKey(key);
        changed.emplace(key);
    }
    std::vector<std::string> Keys() const override { return store.Keys(); }
    bool IsOpen() const { return store.IsOpen(); }

protected:
    SqlitePreferenceStore store;
    std::set<std::string, std::less<>> changed;
};
