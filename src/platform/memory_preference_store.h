#pragma once

#include "platform/preference_store.h"

#include <map>
#include <variant>

// A preference store held in memory only, for tests and as the values a persistent store has
// in memory.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int32_t, std::string>;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    bool Flush() override { return true; }

    // The value under `key`, or nullptr.
    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Clear() { values.clear(); }

private:
    std::map<std::string, Value, std::less<>> values;
};
