/*
 * Reads, writes, looks for and removes whole files in one folder. The methods that act on a named
 * file pass the name through Checked before joining it to the folder, so a refused name reaches no
 * system call. Read opens through OpenRegular, then measures and reads that same descriptor.
 * WriteAtomic fills a dot-named temporary and renames it over the target, and
 * RemoveStaleTemporaries later knows such leftovers by the shape of their names. The only state
 * shared between calls is the counter that numbers temporaries.
 */
#include "engine/store/FolderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace lullwick {

namespace {

// Closes on every way out.
struct Fd {
    // Negative means nothing was opened. A copy would close the same descriptor a second time.
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string Shown(std::string_view name) {  // a refused name, printable in the log
    std::string out;
    for (char c : name.substr(0, 120)) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters. A newline comes out as \x0a.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += c;
    }
    return out;
}

}  // namespace

int FolderFiles::OpenRegular(const std::filesystem::path& file, int flags, std::string* why,
                             unsigned mode) {
    auto refuse = [&](int err, std::string reason) {
        if (why) *why = std::move(reason);
        // Set last, because callers branch on errno and the close before some refusals may change
        // it.
        errno = err;
        return -1;
    };
    // Returning 0 also covers a path that cannot be examined, so the error from open is reported
    // instead.
    auto kind = [&]() -> int {  // what is there instead of a file: ELOOP, EINVAL or 0
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) return 0;
        if (S_ISLNK(st.st_mode)) return ELOOP;
        return S_ISREG(st.st_mode) ? 0 : EINVAL;
    };
    // Without O_NONBLOCK, opening a FIFO waits for its other end, and SIGTERM cannot end the wait.
    int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        // Saved before kind(), whose lstat may overwrite errno.
        int err = errno;
        int what = kind();
        if (what == ELOOP) return refuse(ELOOP, "a symbolic link, not a file");
        if (what == EINVAL) return refuse(EINVAL, "not a regular file");
        return refuse(err, std::strerror(err));
    }
    // Asks the descriptor, not the path, so the answer holds for the file opened even if the name
    // is replaced meanwhile. A directory opened for reading gets this far.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return refuse(err, std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(EINVAL, "not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The caller owns the descriptor and must close it.
    return fd;
}

bool FolderFiles::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    // Refused anywhere in the name, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool FolderFiles::Checked(std::string_view name, const char* what) const {
    if (IsPlainName(name)) return true;
    Log::Warning("files: refused to {} '{}': not a plain file name", what, Shown(name));
    return false;
}

bool FolderFiles::Exists(std::string_view name) const {
    if (!Checked(name, "look for")) return false;
    struct stat st {};  // a link is not a kept file, wherever it points
    return ::lstat((folder_ / std::string(name)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FolderFiles::ReadResult FolderFiles::Read(std::string_view name, size_t maxBytes) const {
    ReadResult r;
    auto fail = [&](ReadError e, std::string why) {
        r.error = e;
        r.reason = fmt::format("{}: {}", std::string(name), why);
        // Drops what was read so far: a failed read never hands out part of a file.
        r.bytes.clear();
        return r;
    };
    if (!Checked(name, "read")) return fail(ReadError::BadName, "not a plain file name");
    std::filesystem::path file = folder_ / std::string(name);
    std::string why;
    Fd in{OpenRegular(file, O_RDONLY, &why)};
    if (in.fd < 0) {
        // Still the errno OpenRegular set; a call put in between could spoil it.
        if (errno == ENOENT) return fail(ReadError::Missing, "missing");
        return fail(ReadError::Unreadable, why);
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return fail(ReadError::Unreadable, std::strerror(errno));
    // Refuses a large file before reserving memory for it; exactly maxBytes is allowed.
    if (uint64_t(st.st_size) > maxBytes)
        return fail(ReadError::TooLarge,
                    fmt::format("{} bytes, more than the {} allowed", st.st_size, maxBytes));
    r.bytes.reserve(size_t(st.st_size));
    uint8_t chunk[16384];
    for (;;) {  // to the end, which may have moved since fstat
        ssize_t n = ::read(in.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadError::Unreadable, std::strerror(errno));
        if (n == 0) break;
        // Checked again because the file may have grown. With maxBytes 20000 and a first read of
        // 16384, the rest may add at most 3616.
        if (r.bytes.size() + size_t(n) > maxBytes)
            return fail(ReadError::TooLarge, fmt::format("more than the {} bytes allowed", maxBytes));
        r.bytes.insert(r.bytes.end(), chunk, chunk + n);
    }
    return r;
}

bool FolderFiles::WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const {
    if (!Checked(name, "write")) return false;
    // The temporary starts with a dot, so it can never be the name of a file kept here.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path file = folder_ / std::string(name);
    // For "icon.png", pid 812 and the first write this gives ".icon.png.812-0.tmp". It sits in the
    // same folder because rename cannot cross file systems.
    std::filesystem::path temp =
        folder_ / fmt::format(".{}.{}-{}.tmp", std::string(name), ::getpid(), counter++);
    auto fail = [&](const char* step, int err) {
        ::unlink(temp.c_str());
        Log::Warning("files: cannot write {}: {} ({}); the old file is kept", file.string(), step,
                     std::strerror(err));
        return false;
    };
    // O_EXCL fails on a name already taken, even by a link, so no existing file is written into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Does not go through fail(), which would unlink a file this call did not create.
        int err = errno;
        Log::Warning("files: cannot write {}: cannot create a temporary ({}); the old file is kept",
                     file.string(), std::strerror(err));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so the next one continues at done.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return fail("writing", err);
        }
        done += size_t(n);
    }
    // Must come before the rename, or a power cut could leave the new name on content that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("flushing", err);
    }
    if (::close(fd) != 0) return fail("closing", errno);
    if (::rename(temp.c_str(), file.c_str()) != 0) return fail("renaming", errno);
    // The rename itself reaches the disk with the folder.
    Fd dir{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is ignored, as the new file is already in place.
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

size_t FolderFiles::RemoveStaleTemporaries() const {
    // ".<name>.<pid>-<n>.tmp", as WriteAtomic names them; this process's own may be in use.
    const std::string mine = fmt::format(".{}-", ::getpid());
    size_t removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 6 || name.front() != '.' || !name.ends_with(".tmp")) continue;
        // Parsed from the right, since the kept name may hold dots and dashes itself:
        // ".my-icon.png.812-0.tmp" gives pid 812.
        const size_t dash = name.rfind('-');
        const size_t dot = dash == std::string::npos ? dash : name.rfind('.', dash);
        if (dot == std::string::npos || dot == 0) continue;
        const std::string pid = name.substr(dot + 1, dash - dot - 1);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // Compared with its dot and dash, so pid 81 does not match 812.
        if (name.compare(dot, mine.size(), mine) == 0) continue;
        std::error_code kindError;
        // Does not follow links, so a link is removed itself and its target stays.
        const auto kind = entry.symlink_status(kindError);
        if (!std::filesystem::is_regular_file(kind) && !std::filesystem::is_symlink(kind)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0)
        Log::Info("files: removed {} temporaries left in {} by a write that never finished",
                  removed, folder_.string());
    return removed;
}

bool FolderFiles::Remove(std::string_view name) const {
    if (!Checked(name, "remove")) return false;
    std::filesystem::path file = folder_ / std::string(name);
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    Log::Warning("files: cannot remove {}: {}", file.string(), std::strerror(errno));
    return false;
}

}  // namespace lullwick
