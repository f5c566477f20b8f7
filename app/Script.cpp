/*
 * Reads a test script into a list of commands, one for each line that holds any. Script::Load
 * reads the file and passes its text to Parse, which splits each line into words and has ParseLine
 * turn them into a Command. Selectors are checked against the global type registry while parsing,
 * so the types must be registered first. Errors are thrown as ScriptError, and Parse puts the file
 * and line in front of those from a line. Scene names are checked separately by CheckScenes,
 * because parsing does not know the build list.
 */
#include "Script.h"

#include <algorithm>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/content/Operations.h"

namespace lullwick {

namespace {

// The quoted flag outlives the quotes because it changes the meaning: 5 is a number and "5" a
// text, and a quoted word is never a keyword or a selector prefix.
struct Word {
    std::string text;
    bool quoted = false;
};

// Cuts a line at spaces, tabs and carriage returns. A # starts a comment only where a word could
// start, so a#b stays one word. In the same way a quote opens a text only at the start of a word.
// A blank line or a lone comment gives an empty list.
std::vector<Word> Split(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Word w{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash takes the next character as it is, which is how a quote or a
                // backslash gets into a text. There are no other escapes: \n gives the letter n.
                if (d == '\\' && i < line.size()) {
                    w.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += d;
                }
            }
            if (!closed) throw ScriptError("a quote is not closed");
            // An empty pair of quotes still counts as a word, so a command can expect or store an
            // empty text.
            words.push_back(std::move(w));
        } else {
            size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string_view::npos) end = line.size();
            words.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return words;
}

// A word as a message shows it: a long one is cut, so a bad word of megabytes does not fill
// the terminal.
std::string Short(std::string_view text) {
    constexpr size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, kShown), text.size());
}

std::optional<int> AsInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12x" is
    // no int, and neither is a number too large for one.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Decimal only: strtof also reads hexadecimal, and "wait 0x10" waited 16 seconds.
std::optional<float> AsFloat(const std::string& s) {
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars takes a minus sign but no plus, so the plus is skipped here. A plus alone leaves
    // nothing to read and is refused.
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    float v = 0;
    auto [stop, ec] = std::from_chars(begin, end, v, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; neither is of use as a time, a distance or a stored
    // value.
    if (ec != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Zero is allowed here; a command that needs a longer time, such as sweep, checks that itself.
float Seconds(const Word& w) {
    auto v = AsFloat(w.text);
    if (w.quoted || !v || *v < 0) throw ScriptError("'" + Short(w.text) + "' is not a number of seconds");
    // The same cap as --seconds: a script's wait of 1e30 ran until it was killed.
    if (*v > kMaxScriptSeconds)
        throw ScriptError(fmt::format("'{}' is more seconds than a run may last ({:g})", Short(w.text),
                                      kMaxScriptSeconds));
    return *v;
}

// Digits with an optional sign: meant as an int, whatever its size.
bool LooksWhole(const std::string& s) {
    size_t start = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // There has to be at least one digit after the sign, so a lone "-" does not count as whole.
    return s.size() > start &&
           std::all_of(s.begin() + long(start), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The way a value is written decides its type: 3 is an int, 3.0 a float and "3" a text. The int is
// tried first, as AsFloat would accept 3 as well.
PrefValue Value(const Word& w) {
    if (w.quoted) return w.text;
    if (auto i = AsInt(w.text)) return *i;
    // Stored as a float, 99999999999999999999 would pass for a number the game never wrote.
    if (LooksWhole(w.text)) throw ScriptError("'" + Short(w.text) + "' is out of range for an int");
    if (auto f = AsFloat(w.text)) return *f;
    throw ScriptError("'" + Short(w.text) + "' is not an int, a float or a \"quoted text\"");
}

// Splits "Type.Member" and checks both against the registered types.
void TypeAndMember(Selector& s, std::string_view written, bool isField) {
    // Only the first dot separates, so any later one belongs to the member name. Both sides must
    // have at least one character. The messages quote s.text, which the caller has to set
    // beforehand.
    size_t dot = written.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == written.size())
        throw ScriptError(
            fmt::format("'{}' should be Type.{}", Short(s.text), isField ? "Field" : "Operation"));
    s.value = std::string(written.substr(0, dot));
    s.member = std::string(written.substr(dot + 1));
    // GameObject is dealt with before the registry lookup, for operations only; a field selector
    // that names it goes through the registry like any other type.
    if (!isField && s.value == "GameObject") {
        if (s.member != "SetActive" && s.member != "Destroy")
            throw ScriptError(fmt::format("{}: GameObject has SetActive and Destroy", Short(s.text)));
        return;
    }
    const TypeInfo* type = TypeRegistry::Global().Find(s.value);
    if (type == nullptr)
        throw ScriptError(fmt::format("{}: there is no type '{}'", Short(s.text), Short(s.value)));
    if (isField) {
        const FieldInfo* f = type->FindField(s.member);
        if (f == nullptr)
            throw ScriptError(fmt::format("{}: {} has no field '{}'", Short(s.text), s.value, Short(s.member)));
        // A field selector needs a field that holds an object, so one with, say, a number is
        // refused while parsing instead of in the middle of a run.
        if (!f->object)
            throw ScriptError(fmt::format("{}: {}.{} holds no object", Short(s.text), s.value, s.member));
    } else if (type->FindOperation(s.member) == nullptr) {
        throw ScriptError(fmt::format("{}: {} has no operation '{}'", Short(s.text), s.value, Short(s.member)));
    }
}

// The prefix picks the kind, and a word without one is kept whole as the value. Quoting turns
// prefixes off, so "tag:x" in quotes is the literal text tag:x.
Selector ParseSelector(const Word& w) {
    Selector s;
    s.text = w.text;
    std::string_view t = w.text;
    // On a match this also cuts the prefix from t, so each branch sees only what follows it.
    auto prefixed = [&](std::string_view p) {
        if (w.quoted || t.substr(0, p.size()) != p) return false;
        t.remove_prefix(p.size());
        return true;
    };
    if (prefixed("tag:")) {
        s.kind = Selector::Kind::Tag;
        s.value = std::string(t);
    } else if (prefixed("path:")) {
        s.kind = Selector::Kind::Path;
        s.value = std::string(t);
    } else if (prefixed("field:")) {
        s.kind = Selector::Kind::Field;
        TypeAndMember(s, t, true);
    } else if (prefixed("op:")) {
        s.kind = Selector::Kind::Op;
        // The argument starts after the first colon and may contain more of them: op:Door.Open:a:b
        // gives the member Open and the argument a:b. A colon with nothing behind it still sets
        // hasArg, which tells an empty argument from none.
        size_t colon = t.find(':');
        if (colon != std::string_view::npos) {
            s.hasArg = true;
            s.arg = std::string(t.substr(colon + 1));
            t = t.substr(0, colon);
        }
        TypeAndMember(s, t, false);
    } else {
        s.value = w.text;
    }
    // Field and operation selectors are left out because TypeAndMember has already refused empty
    // parts.
    if (s.kind != Selector::Kind::Field && s.kind != Selector::Kind::Op && s.value.empty())
        throw ScriptError("an empty selector");
    return s;
}

// Needs at least one word, which Parse ensures by skipping blank lines. The branches are tried in
// order, and a verb whose second word fits no branch, such as until with neither scene nor active,
// ends as an unknown command.
Command ParseLine(const std::vector<Word>& w) {
    using K = Command::Kind;
    Command c{};
    auto need = [&](size_t n, const char* usage) {
        if (w.size() != n) throw ScriptError(fmt::format("usage: {}", usage));
    };
    // Tests the index first, so it may ask about words a short line does not have.
    auto is = [&](size_t i, std::string_view s) {
        return i < w.size() && !w[i].quoted && w[i].text == s;
    };
    const std::string& verb = w[0].text;
    if (w[0].quoted) throw ScriptError("a command cannot be quoted");

    if (verb == "wait") {
        need(2, "wait SECONDS");
        c.kind = K::Wait;
        c.seconds = Seconds(w[1]);
    } else if (verb == "until" && is(1, "scene")) {
        need(4, "until scene NAME SECONDS");
        c.kind = K::UntilScene;
        c.word = w[2].text;
        c.seconds = Seconds(w[3]);
    } else if (verb == "until" && is(1, "active")) {
        need(4, "until active SELECTOR SECONDS");
        c.kind = K::UntilActive;
        c.a = ParseSelector(w[2]);
        c.seconds = Seconds(w[3]);
    } else if (verb == "tap" && is(1, "all") && w.size() == 3) {
        c.kind = K::TapAll;
        c.a = ParseSelector(w[2]);
    } else if (verb == "tap") {
        need(2, "tap SELECTOR | tap all SELECTOR");
        c.kind = K::Tap;
        c.a = ParseSelector(w[1]);
    } else if (verb == "press") {
        need(2, "press SELECTOR");
        c.kind = K::Press;
        c.a = ParseSelector(w[1]);
    } else if (verb == "release") {
        need(1, "release");
        c.kind = K::Release;
    } else if (verb == "drag" || verb == "rub") {
        bool drag = verb == "drag";
        // Both commands have the same five words and differ only in the one in the middle, so they
        // share the parsing.
        if (w.size() != 5 || !is(2, drag ? "to" : "on"))
            throw ScriptError(drag ? "usage: drag SELECTOR to SELECTOR SECONDS"
                                   : "usage: rub SELECTOR on SELECTOR SECONDS");
        c.kind = drag ? K::Drag : K::Rub;
        c.a = ParseSelector(w[1]);
        c.b = ParseSelector(w[3]);
        c.seconds = Seconds(w[4]);
    } else if (verb == "sweep") {
        // Five words, or seven with the rows part; six means that "rows" lacks its number.
        if ((w.size() != 5 && w.size() != 7) || !is(2, "over") || (w.size() == 7 && !is(5, "rows")))
            throw ScriptError("usage: sweep SELECTOR over SELECTOR SECONDS [rows N]");
        c.kind = K::Sweep;
        c.a = ParseSelector(w[1]);
        c.b = ParseSelector(w[3]);
        c.seconds = Seconds(w[4]);
        if (c.seconds <= 0) throw ScriptError("a sweep takes more than 0 seconds");
        if (w.size() == 7) {
            auto rows = AsInt(w[6].text);
            if (w[6].quoted || !rows || *rows < 1 || *rows > 100)
                throw ScriptError("'" + Short(w[6].text) + "' is not a number of rows from 1 to 100");
            c.rows = *rows;
        }
    } else if (verb == "back") {
        need(1, "back");
        c.kind = K::Back;
    } else if (verb == "key") {
        static const char* kKeys[] = {"left", "right", "up", "down", "back"};
        // Starts as a test of the word count and the quotes, so w[1] is only read when it exists.
        bool known = w.size() == 2 && !w[1].quoted;
        if (known) {
            known = false;
            for (const char* k : kKeys) known |= w[1].text == k;
        }
        if (!known) throw ScriptError("usage: key left|right|up|down|back");
        c.kind = K::KeyPress;
        c.word = w[1].text;
    } else if (verb == "hover") {
        need(2, "hover SELECTOR");
        c.kind = K::Hover;
        c.a = ParseSelector(w[1]);
    } else if (verb == "scroll") {
        need(3, "scroll SELECTOR AMOUNT");
        c.kind = K::Scroll;
        c.a = ParseSelector(w[1]);
        auto amount = AsFloat(w[2].text);
        // The limit is on the absolute value, since the wheel turns both ways and the sign carries
        // the direction.
        if (w[2].quoted || !amount || std::fabs(*amount) > 1000)
            throw ScriptError("'" + Short(w[2].text) + "' is not a wheel step from -1000 to 1000");
        c.amount = *amount;
    } else if (verb == "pinch") {
        need(5, "pinch SELECTOR FROM TO SECONDS");
        c.kind = K::Pinch;
        c.a = ParseSelector(w[1]);
        // Words 2 and 3 get the same check and go to different fields: "pinch X 100 300 1" puts
        // 100 in amount and 300 in to, over 1 second.
        for (size_t i : {2u, 3u}) {
            auto v = AsFloat(w[i].text);
            if (w[i].quoted || !v || *v < 0 || *v > 10000)
                throw ScriptError("'" + Short(w[i].text) + "' is not a distance of 0 to 10000 pixels");
            (i == 2 ? c.amount : c.to) = *v;
        }
        c.seconds = Seconds(w[4]);
    } else if (verb == "expect" && w.size() >= 2) {
        const std::string& what = w[1].text;
        if (what == "scene") {
            need(3, "expect scene NAME");
            c.kind = K::ExpectScene;
            c.word = w[2].text;
        } else if (what == "pref") {
            // Four words compare without an operator and leave compare at its default; five name
            // the operator, as in "expect pref gold >= 10".
            c.kind = K::ExpectPref;
            if (w.size() == 4) {
                c.word = w[2].text;
                c.value = Value(w[3]);
            } else if (w.size() == 5) {
                static const char* kCompares[] = {"==", "=", ">", ">=", "<", "<="};
                c.word = w[2].text;
                c.compare = w[3].text;
                bool known = false;
                for (const char* k : kCompares) known |= c.compare == k;
                if (!known || w[3].quoted) throw ScriptError("compare with =, >, >=, < or <=");
                // Both spellings of equality are stored as one, so whoever runs the command has a
                // single form to handle.
                if (c.compare == "=") c.compare = "==";
                c.value = Value(w[4]);
            } else {
                throw ScriptError("usage: expect pref KEY [> | >= | < | <=] VALUE");
            }
        } else if (what == "absent" || what == "active" || what == "inactive") {
            need(3, "expect absent|active|inactive SELECTOR");
            c.kind = what == "absent"   ? K::ExpectAbsent
                     : what == "active" ? K::ExpectActive
                                        : K::ExpectInactive;
            c.a = ParseSelector(w[2]);
        } else if (what == "text") {
            need(4, "expect text SELECTOR \"TEXT\"");
            c.kind = K::ExpectText;
            c.a = ParseSelector(w[2]);
            // The text may be written without quotes if it is one word; the quoted flag is not
            // looked at here.
            c.word = w[3].text;
        } else if (what == "log") {
            need(3, "expect log \"TEXT\"");
            c.kind = K::ExpectLog;
            c.word = w[2].text;
        } else {
            throw ScriptError("expect what? scene, pref, absent, active, inactive, text or log");
        }
    } else if (verb == "set" && is(1, "pref")) {
        need(4, "set pref KEY VALUE");
        c.kind = K::SetPref;
        c.word = w[2].text;
        c.value = Value(w[3]);
    } else if (verb == "screenshot") {
        need(2, "screenshot FILE.png");
        c.kind = K::Screenshot;
        c.word = w[1].text;
    } else {
        throw ScriptError("unknown command '" + Short(verb) + "'");
    }
    return c;
}

}  // namespace

Script Script::Parse(std::string_view text, std::string file) {
    Script script;
    script.file = std::move(file);
    // Counts blank and comment lines too, so the number in a message is the one an editor shows.
    int number = 0;
    size_t at = 0;
    // An editor's byte-order mark is not part of the first command.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    // The test is <= so that empty text still gets one pass. After the last line, at is one past
    // the size, which also ends the loop when a blank last line jumps over the break at the
    // bottom. For "a\nb", at goes 0, 2, 4 with a size of 3.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        try {
            auto words = Split(line);
            if (words.empty()) continue;
            Command c = ParseLine(words);
            // The number and the text of the line stay with the command, so a failure during the
            // run can still point to its place in the script.
            c.line = number;
            c.source = std::string(line);
            // Lines are cut at the newline alone, so a file with Windows line ends leaves a
            // carriage return here.
            while (!c.source.empty() && (c.source.back() == '\r' || c.source.back() == ' '))
                c.source.pop_back();
            script.commands.push_back(std::move(c));
        } catch (const ScriptError& e) {
            throw ScriptError(fmt::format("{}:{}: {}", script.file, number, e.what()));
        }
        if (end == text.size()) break;
    }
    return script;
}

// Covers the two commands that name a scene. It relies on the line numbers set by Parse and stops
// at the first unknown name.
void Script::CheckScenes(const std::vector<std::string>& buildList) const {
    for (const Command& c : commands) {
        if (c.kind != Command::Kind::UntilScene && c.kind != Command::Kind::ExpectScene) continue;
        if (std::find(buildList.begin(), buildList.end(), c.word) != buildList.end()) continue;
        // Misspelt, an `until scene` waits out its whole deadline (minutes) before it fails.
        throw ScriptError(fmt::format("{}:{}: no scene '{}' in the build list", file, c.line,
                                      Short(c.word)));
    }
}

Script Script::Load(const std::filesystem::path& file) {
    // A directory reads as an empty script (which passes), and a FIFO blocks before the first
    // frame: only a regular file is a script.
    std::error_code ec;
    // A missing file passes this test on purpose and is reported by the failed open below.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
        throw ScriptError(file.string() + ": not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string() + ": cannot be read");
    // Read to one byte past the cap: a word of 256 MB took seconds and gigabytes to split.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A file shorter than the buffer makes read stop early and set the stream's fail state, which
    // is expected here. gcount gives the real length, and the resize drops the unused zeros.
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    // The extra byte tells the two cases apart: a file of exactly the cap fits, and a longer one
    // fills the whole buffer and is refused without reading the rest.
    if (text.size() > kMaxScriptBytes)
        throw ScriptError(fmt::format("{}: more than the {} bytes a script may have", file.string(),
                                      kMaxScriptBytes));
    Script script = Parse(text, file.string());
    // A script file that checks nothing passes whatever the game does: it is a mistake (an
    // empty file, a file of comments alone).
    if (script.commands.empty()) throw ScriptError(file.string() + ": the script has no commands");
    return script;
}

}  // namespace lullwick
