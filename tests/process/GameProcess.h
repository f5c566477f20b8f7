// The game as a player starts it: the real executable in its own process, with its output in a
// file, for tests about what survives a kill or a damaged file.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lullwick::test {

// Starts the game with `args`, its output (both streams) going to `output`; -1 when it cannot.
// LULLWICK_GAME_UNDER_TEST names another build of the game to run instead (an older one, to
// see a soak find what it was written for).
inline pid_t SpawnGame(const std::vector<std::string>& args, const std::filesystem::path& output) {
    const char* other = std::getenv("LULLWICK_GAME_UNDER_TEST");
    std::vector<std::string> all = {other && *other ? other : LULLWICK_APP};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&io, 1, 2);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    return rc == 0 ? pid : -1;
}

// Runs the game to its end: its exit status (-1 when it did not exit by itself).
inline int RunGame(const std::vector<std::string>& args, const std::filesystem::path& output) {
    pid_t pid = SpawnGame(args, output);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A whole number from the environment (a soak's rounds, its seed), or `fallback`.
inline int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Kills the game once its log has grown to `bytes` (at once when `bytes` is below zero), or
// lets it end by itself if it stops first; waits for it either way. Its wait status: a soak
// counts WIFSIGNALED as a kill, and a run that ended by itself must have exited 0.
inline int KillOnceLogReaches(pid_t pid, const std::filesystem::path& log, std::intmax_t bytes) {
    int status = 0;
    for (;;) {
        std::error_code ec;
        if (bytes < 0 || static_cast<std::intmax_t>(std::filesystem::file_size(log, ec)) >= bytes) {
            kill(pid, SIGKILL);
            break;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) return status;  // ended before its moment
        std::this_thread::yield();
    }
    waitpid(pid, &status, 0);
    return status;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lullwick::test
