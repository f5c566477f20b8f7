#include "engine/base/JsonText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace lullwick {

int JsonDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                if (deepest > limit) return deepest;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<nlohmann::json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The count follows the parser's own reading of strings, so it sees at least every level
    // the parser would build before it stops.
    if (JsonDepth(text) > kMaxJsonDepth)
        return fail(fmt::format("nested deeper than {} levels", kMaxJsonDepth));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number too big for a double (1e999) is an out_of_range.
        return fail(e.what());
    }
}

namespace {

// Writes `value` into `out` until it holds more than `max` bytes. Recursion is bounded by the
// depth every parsed value was checked for; a value built in code is no deeper than that.
void Quote(const nlohmann::json& value, std::string& out, size_t max) {
    if (out.size() > max) return;
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (out.size() > max) return;
            if (!first) out += ',';
            first = false;
            Quote(item, out, max);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (out.size() > max) return;
            if (!first) out += ',';
            first = false;
            out += nlohmann::json(key).dump();
            out += ':';
            Quote(item, out, max);
        }
        out += '}';
    } else if (value.is_string()) {
        // A long text is cut before it is escaped, so a 100 KB text costs no more than a word.
        const auto& s = value.get_ref<const std::string&>();
        std::string head = s.substr(0, max + 1);
        out += nlohmann::json(head).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}

}  // namespace

std::string QuoteJson(const nlohmann::json& value, size_t maxBytes) {
    std::string out;
    Quote(value, out, maxBytes);
    if (out.size() > maxBytes) {
        out.resize(maxBytes);
        out += "...";
    }
    return out;
}

std::string QuoteText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, maxBytes), text.size());
}

}  // namespace lullwick
