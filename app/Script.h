// A test script for the runner: one command a line, `#` starts a comment, "quoted" words may
// hold spaces. Parsing checks every command, number, selector and type name, so a bad script
// fails before the game starts. README.md lists the commands.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lullwick {

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which object(s) a command means.
struct Selector {
    enum class Kind { Name, Tag, Path, Field, Op };
    Kind kind = Kind::Name;
    std::string value;    // name, tag, path; the type for field: and op:
    std::string member;   // the field or operation
    bool hasArg = false;  // op:Type.Operation:ARG
    std::string arg;
    std::string text;  // as written, for messages
};

using PrefValue = std::variant<int, float, std::string>;

// The longest a run, and so any wait, drag or deadline of a script, may last: as --seconds.
inline constexpr double kMaxScriptSeconds = 1e7;
// The largest script file read: the longest of ours is a few kilobytes.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

struct Command {
    enum class Kind {
        Wait,
        UntilScene,
        UntilActive,
        Tap,
        TapAll,
        Press,
        Release,
        Drag,
        Rub,
        Sweep,
        Back,
        KeyPress,
        Hover,
        Scroll,
        Pinch,
        ExpectScene,
        ExpectPref,
        ExpectAbsent,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        ExpectLog,
        SetPref,
        Screenshot,
    };
    Kind kind;
    int line = 0;
    std::string source;  // the line as written
    std::string word;    // scene name, pref key, text or file
    Selector a, b;
    float seconds = 0;
    int rows = 8;  // for sweep
    float amount = 0;          // scroll: the wheel step; pinch: the distance at the start
    float to = 0;              // pinch: the distance at the end
    std::string compare = "==";  // for expect pref
    PrefValue value;
};

struct Script {
    std::string file;
    std::vector<Command> commands;

    // Throws ScriptError "FILE:LINE: what is wrong".
    static Script Parse(std::string_view text, std::string file);
    // Refuses anything but a regular file of at most kMaxScriptBytes, and one without a command.
    static Script Load(const std::filesystem::path& file);
    // Throws ScriptError for an `until scene` or `expect scene` naming no scene of the list.
    void CheckScenes(const std::vector<std::string>& buildList) const;
};

}  // namespace lullwick
