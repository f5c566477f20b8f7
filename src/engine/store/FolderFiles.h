// Whole files in one folder, usually the persistent folder (`Services::PersistentFolder()`,
// the data folder of `DataFolder`): the cross-promotion cache keeps downloaded icons and lists
// here. Names are chosen by code and must be plain file names: one with a path separator,
// "..", a leading dot, a control character or more than 100 characters is refused and
// logged, and nothing on disk is touched. Outside input never becomes a name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lullwick {

class FolderFiles {
  public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static constexpr size_t kMaxNameLength = 100;
    static bool IsPlainName(std::string_view name);

    enum class ReadError { None, BadName, Missing, TooLarge, Unreadable };
    struct ReadResult {
        std::vector<uint8_t> bytes;
        ReadError error = ReadError::None;
        std::string reason;  // empty when read
        bool ok() const { return error == ReadError::None; }
    };

    // False for a refused name, as for an absent file.
    bool Exists(std::string_view name) const;
    // The whole file, or why not: missing, larger than `maxBytes`, or unreadable.
    ReadResult Read(std::string_view name, size_t maxBytes) const;
    // Writes a temporary file in the same folder, flushes it to the disk and renames it over
    // the old one, so a crash at any moment leaves the old or the new content. On any failure
    // the old file stays, the temporary is removed, the reason is logged and it returns false.
    bool WriteAtomic(std::string_view name, std::span<const uint8_t> bytes) const;
    // True when the file is gone afterwards; removing an absent file is fine.
    bool Remove(std::string_view name) const;

    // Removes what WriteAtomic of another process left when it was killed mid-write (its
    // temporaries). Call it holding the folder (DataFolder's lock): no other game writes then.
    // How many were removed.
    size_t RemoveStaleTemporaries() const;

    const std::filesystem::path& Folder() const { return folder_; }

    // Opens a file the game keeps in a folder of its own, only when it is a regular file: it
    // never follows a symbolic link (a link named like a kept file made the game read, or
    // overwrite, whatever it pointed at), and a FIFO or a device is refused before it can block.
    // `flags` as for open(2); close-on-exec is added. -1 with `why` set when refused or failed,
    // errno as open(2) left it, or ELOOP for a link and EINVAL for another kind of file.
    static int OpenRegular(const std::filesystem::path& file, int flags, std::string* why,
                           unsigned mode = 0644);

  private:
    bool Checked(std::string_view name, const char* what) const;
    std::filesystem::path folder_;
};

}  // namespace lullwick
