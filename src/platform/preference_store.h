#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The player's persisted key-value store: strings and 32-bit integers under text keys. A key
// holds one kind of value; reading it as the other kind gives the default. Sets are visible to
// reads at once and reach disk when Flush() succeeds.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key, in ascending byte order.
    virtual std::vector<std::string> Keys() const = 0;
    // Makes every change so far durable; false when that failed (the changes are kept and the
    // next Flush tries again).
    virtual bool Flush() = 0;
    // Keys whose stored value a flush found changed under this session and kept over the
    // session's own value since the last call; whoever holds them in memory reads them again.
    virtual std::vector<std::string> TakeKeptKeys() { return {}; }
    // The name (in the data folder) of the copy of a damaged or foreign file the store moved
    // aside and replaced since the last call; empty when none.
    virtual std::string TakeMovedAside() { return {}; }

    // The store the whole program shares: an in-memory one until another is installed.
    static PreferenceStore& Instance();
    // Installs `store` for the whole program; nullptr installs a fresh in-memory store.
    static void Install(std::shared_ptr<PreferenceStore> store);
};
