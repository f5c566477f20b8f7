// The folder a run keeps its stored settings, caches and logs in, held by one process at a
// time. The hold is an advisory lock on "lullwick.lock" that the kernel drops when the process
// ends, however it ends, so a lock left by a killed game never blocks the next start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lullwick {

class DataFolder {
  public:
    struct Result {
        std::unique_ptr<DataFolder> folder;  // empty on failure
        std::string error;                   // why, for the player's terminal and the log
        std::string warning;                 // taken, but not writable: the log says so
    };

    // Creates the folder when needed and takes it. A folder that exists but cannot be written
    // (read-only, a full disk) is still taken, with a warning: the stored settings in it can
    // still be read, and a child's progress must show.
    static Result Acquire(const std::filesystem::path& path);
    // $XDG_DATA_HOME/lullwick, else ~/.local/share/lullwick, else ./lullwick-data.
    static std::filesystem::path DefaultPath();

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path SettingsFile() const { return path_ / "settings.db"; }

  private:
    DataFolder(std::filesystem::path path, int fd) : path_(std::move(path)), lockFd_(fd) {}
    std::filesystem::path path_;
    int lockFd_;
};

}  // namespace lullwick
