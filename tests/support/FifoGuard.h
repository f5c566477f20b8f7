// A FIFO in a folder the game opens files in, watched: if the code under test still waits on
// it after a few seconds, the guard opens the other end to let it go and says so, so a test
// of "never blocks" fails instead of hanging until ctest's timeout.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace lullwick::test {

class FifoGuard {
  public:
    explicit FifoGuard(std::filesystem::path path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        watcher_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (cv_.wait_for(lock, std::chrono::seconds(3), [this] { return stopped_; })) return;
            blocked_ = true;
            // O_RDWR on a FIFO never waits: it is both ends, which frees an open on either end.
            int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                char junk[64] = {};  // and something to read, for a reader stuck in read()
                (void)!::write(fd, junk, sizeof junk);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ::close(fd);
            }
        });
    }
    ~FifoGuard() { Stop(); }
    bool Made() const { return made_; }
    // Ends the watch; true when the code under test had to be let go.
    bool Blocked() {
        Stop();
        return blocked_;
    }

  private:
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        cv_.notify_all();
        if (watcher_.joinable()) watcher_.join();
    }
    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> blocked_{false};
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stopped_ = false;
    std::thread watcher_;
};

}  // namespace lullwick::test
