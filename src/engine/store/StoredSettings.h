// The persistent key-value store: int, float and text values under text keys, on SQLite in WAL
// mode. Reads come from memory; every write is committed before it returns, so a crash or a
// kill loses nothing that was written. A store that cannot be read is moved aside and the game
// starts from an empty one, saying so once in the log; nothing crashes.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lullwick {

class StoredSettings {
  public:
    // Always gives a store. When the file exists but is not a readable settings store (garbage,
    // truncated, another schema), it is renamed to "<file>.unreadable-<timestamp>" and a fresh
    // store is made. When the file cannot be opened at all (no permission, a full disk), nothing
    // is moved: the run keeps its values in memory only and every write reports failure.
    static std::unique_ptr<StoredSettings> Open(const std::filesystem::path& file);
    // A store that never touches disk (tests, or a run without a data folder).
    static std::unique_ptr<StoredSettings> InMemory();
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // An absent key, or one holding another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    // The value as stored, of whatever kind; nothing when the key is absent.
    using Value = std::variant<int, float, std::string>;
    std::optional<Value> Find(std::string_view key) const;

    // False when the value could not be written to disk; the value still holds for this run,
    // and is written with the next write that finds room, or at quit.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // Several writes as one transaction: after a kill either all of them are on disk or none
    // is. For values that must move together (a star earned and its bar emptied).
    bool SetTogether(std::initializer_list<std::pair<std::string_view, Value>> entries);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes are already on disk; this folds the write-ahead log into the main file.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    bool Persistent() const { return db_ != nullptr; }
    // Where an unreadable store found at open was moved to.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    size_t Size() const { return values_.size(); }
    // Writes this run has committed (a SetTogether is one): what must move together is one.
    size_t Commits() const { return commits_; }

  private:
    StoredSettings() = default;
    bool Set(std::initializer_list<std::pair<std::string_view, Value>> entries);
    bool Flush();
    bool TryFlush(std::string* error);
    bool Prepare();
    void LoadValues(sqlite3* db);
    std::string ReadOnly(bool mainFileOnly = false);
    bool Unsaved();
    void Close();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> movedAside_;
    bool memoryOnly_ = false;  // by choice, so writes succeed
    size_t commits_ = 0;
    bool unsavedLogged_ = false;  // a failed write is logged once a run
    // Changed in memory, not yet on disk: a key absent from values_ is a row to delete.
    std::set<std::string, std::less<>> unwritten_;
    bool clearAll_ = false;  // DeleteAll not yet on disk
    bool behind_ = false;    // a write failed and the disk is behind the run
};

}  // namespace lullwick
