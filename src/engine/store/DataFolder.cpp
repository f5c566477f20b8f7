#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/store/FolderFiles.h"

namespace lullwick {

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "lullwick";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "lullwick";
    }
    return "lullwick-data";
}

DataFolder::Result DataFolder::Acquire(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return {nullptr,
                fmt::format("cannot create the data folder {}: {}", path.string(), ec.message()), {}};
    std::filesystem::path lockFile = path / "lullwick.lock";
    // The pid is written into the lock file, so it must be a file of ours: a link named
    // lullwick.lock pointing at the store had the store overwritten with a pid.
    std::string why;
    auto refused = [&] {
        return Result{nullptr,
                      fmt::format("{} is {}; remove it and start again", lockFile.string(), why),
                      {}};
    };
    int fd = FolderFiles::OpenRegular(lockFile, O_RDWR | O_CREAT, &why);
    if (fd < 0 && (errno == ELOOP || errno == EINVAL)) return refused();
    std::string warning;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == ENOSPC || errno == EPERM)) {
        // A folder that cannot be written: an existing lock file still locks when opened for
        // reading; without one there is nothing to lock, and nothing can be written either.
        warning = fmt::format("the data folder {} cannot be written ({}); this run's progress "
                              "will not be saved",
                              path.string(), why);
        fd = FolderFiles::OpenRegular(lockFile, O_RDONLY, &why);
        if (fd < 0 && (errno == ELOOP || errno == EINVAL)) return refused();
        if (fd < 0) return {std::unique_ptr<DataFolder>(new DataFolder(path, -1)), {}, warning};
    }
    if (fd < 0) {
        return {nullptr, fmt::format("cannot open {}: {}", lockFile.string(), why), {}};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        char buf[32] = {};
        ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        std::string holder = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("?");
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            holder.pop_back();
        if (err == EWOULDBLOCK) {
            return {nullptr,
                    fmt::format("another Lullwick (process {}) is using the data folder {}; "
                                "close it first, or pass another --data-dir",
                                holder, path.string()), {}};
        }
        return {nullptr, fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(err)), {}};
    }
    // The pid is only there to name the holder in the message above.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Not fatal: the lock itself is held.
    }
    // Held: nothing else writes here now, so what a killed run left half-written can go.
    if (warning.empty()) FolderFiles(path).RemoveStaleTemporaries();
    return {std::unique_ptr<DataFolder>(new DataFolder(path, fd)), {}, warning};
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing drops the lock
}

}  // namespace lullwick
