/*
 * Cuts stored text into fields and reads integers and booleans without throwing. Split returns
 * views into the caller's text, so that text must outlive the parts. Both integer readers share
 * one template.
 */
#include "stored_text.h"

#include <charconv>

std::vector<std::string_view> StoredText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

namespace {
template <typename T>
std::optional<T> TryParse(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first; a lone
    // "+" is then empty and gives nullopt.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing text, so "12a" gives nullopt, not 12.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> StoredText::TryParseInt32(std::string_view text) { return TryParse<int32_t>(text); }

std::optional<int64_t> StoredText::TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }

bool StoredText::ParseBool(std::string_view text) {
    constexpr std::string_view TRUE_TEXT = "true";
    if (text.size() != TRUE_TEXT.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != TRUE_TEXT[i]) return false;
    }
    return true;
}
