// Every JSON text the game reads from outside (content files, remote settings, stored ad
// settings, descriptors) goes through here. The parser itself does not recurse, but almost
// everything done with a parsed value does (dump, copy, compare): a remote answer of 120,000
// nested arrays fits the size limit and overflows the stack at the first dump. So nesting is
// refused while reading, and a value is quoted in a message by its first bytes only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lullwick {

// Deeper than any scene (about 20 levels; the loader refuses objects nested past 200) by far,
// shallow enough for every recursive walk.
inline constexpr int kMaxJsonDepth = 512;
// How much of a value or text a log line or an error message quotes.
inline constexpr size_t kQuoteBytes = 60;

// The value, or nothing with `error` set: not JSON, nested deeper than kMaxJsonDepth, or a
// number out of range.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);

// The depth of the deepest array or object in `text` (0 for a plain value); stops counting at
// `limit` + 1. Strings are skipped, so brackets in texts do not count.
int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// At most `maxBytes` of `value`'s JSON text (then "..."), written without dumping the whole.
std::string QuoteJson(const nlohmann::json& value, size_t maxBytes = kQuoteBytes);
// At most `maxBytes` of `text` (then "... (N bytes)"), for logging what came from outside.
std::string QuoteText(std::string_view text, size_t maxBytes = kQuoteBytes);

}  // namespace lullwick
