/*
 * Strings and integers share one ordered map of variants, so setting a key as the other kind
 * replaces its value. The typed getters and setters work through Find() and Put().
 */
#include "memory_preference_store.h"

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    // get_if also gives nullptr for the wrong kind, so a mismatch ends in the default just as a
    // missing key does.
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int32_t MemoryPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    // The map iterates in ascending key order, so no sort is needed.
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

// The pointer leads into the map and is valid until the key is deleted or the store cleared.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    if (auto it = values.find(key); it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}
