// A small file system of its own for a test: a tmpfs mounted in a mount namespace private to
// this process, so nothing outside sees it and it goes when the process ends, however it ends.
// As root (CI) the namespace is made directly; otherwise inside a user namespace, where the
// kernel allows one. `Fill(left)` takes all but `left` bytes of its room.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace lullwick::test {

class SmallDisk {
  public:
    // Empty `error` when mounted at `at` (made when missing) with `bytes` of room.
    SmallDisk(const std::filesystem::path& at, size_t bytes) : at_(at) {
        std::filesystem::create_directories(at);
        if (!PrivateMounts()) return;
        std::string options = "size=" + std::to_string(bytes);
        if (::mount("lullwick-test", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            error = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    uint64_t Free() const {
        struct statvfs st {};
        return ::statvfs(at_.c_str(), &st) == 0 ? uint64_t(st.f_bavail) * st.f_frsize : 0;
    }
    // Writes a filler file so that about `left` bytes stay free.
    void Fill(uint64_t left, const std::string& name = "filler") {
        uint64_t free = Free();
        if (free <= left) return;
        std::ofstream out(at_ / name, std::ios::binary | std::ios::app);
        std::string block(4096, '\0');
        for (uint64_t n = (free - left) / block.size(); n > 0; --n) out.write(block.data(), std::streamsize(block.size()));
    }

    std::string error;

  private:
    bool PrivateMounts() {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace owns a mount namespace of its own (single-threaded only).
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                error = std::string("no private mount namespace (needs root or user namespaces): ") +
                        std::strerror(errno);
                return false;
            }
            auto put = [](const char* file, const std::string& text) {
                int fd = ::open(file, O_WRONLY);
                bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                if (fd >= 0) ::close(fd);
                return ok;
            };
            put("/proc/self/setgroups", "deny");
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
                error = "cannot map this user into its namespace";
                return false;
            }
        }
        // Nothing mounted here reaches the namespace the test was started in.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            error = std::string("cannot make the mounts private: ") + std::strerror(errno);
            return false;
        }
        return true;
    }
    std::filesystem::path at_;
    bool mounted_ = false;
};

}  // namespace lullwick::test
