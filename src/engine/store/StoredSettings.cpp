#include "engine/store/StoredSettings.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace lullwick {
namespace {

// "LLWK": marks a file as our settings store, so a foreign SQLite file is not mistaken for one.
constexpr int kApplicationId = 0x4c4c574b;
constexpr int kSchemaVersion = 1;
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// Why a file is not a store we can use. `unreadable` means the file itself is bad (garbage,
// truncated, corrupt, another schema) and may be moved aside; otherwise the trouble is around
// it (permissions, a full disk, a lock) and the file is left alone.
struct OpenFailure : std::runtime_error {
    OpenFailure(const std::string& what, bool bad) : std::runtime_error(what), unreadable(bad) {}
    bool unreadable;
};

// Our statements are fixed, so a failure is either trouble around the file (permissions, a
// full or failing disk, a lock, memory) or the file's own content: garbage, corruption, or a
// header SQLite refuses ("unsupported file format" is a plain SQLITE_ERROR). Treating only
// the named corruption codes as the file's fault left such a file in place, and every later
// run kept its progress in memory only.
bool IsFileFault(int code) {
    switch (code & 0xff) {
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

void Check(sqlite3* db, int rc, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    std::string msg = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    throw OpenFailure(msg, IsFileFault(rc));
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

int PragmaInt(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &st, nullptr), sql);
    int rc = sqlite3_step(st);
    int value = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    Check(db, rc, sql);
    return value;
}

// Empty when the whole file checks out; otherwise SQLite's first complaint.
std::string IntegrityProblem(sqlite3* db) {
    sqlite3_stmt* q = nullptr;
    Check(db, sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &q, nullptr), "check");
    std::string result;
    int rc = sqlite3_step(q);
    if (rc == SQLITE_ROW) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        result = t ? t : "";
    }
    sqlite3_finalize(q);
    Check(db, rc, "check");
    return result == "ok" ? std::string() : result.empty() ? "no answer" : result;
}

// The file is ours and of a format this game reads.
void CheckMarks(sqlite3* db) {
    if (PragmaInt(db, "PRAGMA application_id") != kApplicationId) {
        throw OpenFailure("the file is not a Lullwick settings store", true);
    }
    int version = PragmaInt(db, "PRAGMA user_version");
    if (version > kSchemaVersion) {
        throw OpenFailure("it was written by a newer version of the game (settings format " +
                              std::to_string(version) + ")",
                          true);
    }
    if (version != kSchemaVersion) {
        throw OpenFailure("unknown settings format version " + std::to_string(version), true);
    }
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path base = file;
    base += std::string(".unreadable-") + stamp;
    std::filesystem::path candidate = base;
    for (int i = 1; std::filesystem::exists(candidate); ++i) {
        candidate = base;
        candidate += "-" + std::to_string(i);
    }
    return candidate;
}

// Unreadable stores moved aside are kept for a look, the newest few only: a store damaged at
// every start would otherwise fill the disk with copies.
constexpr size_t kAsideKept = 3;

void PruneAside(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".unreadable-";
    std::vector<std::filesystem::path> copies;  // the main files; their -wal and -shm go along
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
            copies.push_back(entry.path());
    }
    if (copies.size() <= kAsideKept) return;
    // Newest first, by the time of the move in the name (AsideName): "<stamp>" then "<stamp>-N"
    // for more moves in the same second.
    auto when = [&](const std::filesystem::path& p) {
        std::string rest = p.filename().string().substr(prefix.size());
        const size_t stamp = std::string_view("YYYYmmdd-HHMMSS").size();
        long n = 0;
        if (rest.size() > stamp + 1) n = std::strtol(rest.c_str() + stamp + 1, nullptr, 10);
        return std::pair(rest.substr(0, stamp), n);
    };
    std::sort(copies.begin(), copies.end(),
              [&](const auto& a, const auto& b) { return when(a) > when(b); });
    for (size_t i = kAsideKept; i < copies.size(); ++i) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path part = copies[i];
            part += suffix;
            std::filesystem::remove(part, ec);
        }
    }
    Log::Info("stored settings: removed {} older unreadable copies, kept the newest {}",
              copies.size() - kAsideKept, kAsideKept);
}

}  // namespace

std::unique_ptr<StoredSettings> StoredSettings::InMemory() {
    std::unique_ptr<StoredSettings> s(new StoredSettings());
    s->memoryOnly_ = true;
    return s;
}

std::unique_ptr<StoredSettings> StoredSettings::Open(const std::filesystem::path& file) {
    std::unique_ptr<StoredSettings> s(new StoredSettings());
    s->file_ = file;
    // SQLite opens the store and its side files itself: a FIFO under one of their names would
    // block the start for ever (SIGTERM too), and a link would be written through. Neither is
    // touched: the run keeps its settings in memory, and the line says what is in the way.
    // (A directory blocks nothing: SQLite fails on it, and the read-only way below serves.)
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path part = file;
        part += suffix;
        std::error_code ec;
        auto kind = std::filesystem::symlink_status(part, ec);
        if (ec || kind.type() == std::filesystem::file_type::not_found ||
            std::filesystem::is_regular_file(kind) || std::filesystem::is_directory(kind))
            continue;
        const char* what =
            std::filesystem::is_symlink(kind) ? "a symbolic link" : "not a regular file";
        // With only a side file in the way, the main file alone still shows the progress.
        std::string how = *suffix ? s->ReadOnly(true) : "";
        Log::Error("stored settings at {} cannot be used ({} is {}); this run {} and keeps its "
                   "changes in memory only",
                   file.string(), part.string(), what,
                   how.empty() ? std::string("starts from empty settings")
                               : fmt::format("shows the {} values they hold ({})",
                                             s->values_.size(), how));
        return s;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            int rc = sqlite3_open_v2(
                file.c_str(), &s->db_,
                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                    SQLITE_OPEN_NOFOLLOW,
                nullptr);
            if (rc != SQLITE_OK) Check(s->db_, rc, "open");
            sqlite3_extended_result_codes(s->db_, 1);
            sqlite3_busy_timeout(s->db_, 2000);
            if (!s->Prepare()) throw OpenFailure("cannot prepare statements", false);
            return s;
        } catch (const OpenFailure& failure) {
            s->Close();
            s->values_.clear();
            if (!failure.unreadable || attempt > 0) {
                if (!failure.unreadable && std::filesystem::exists(file)) {
                    // Trouble around a store that is there (a read-only folder, a full disk):
                    // the child must still see the progress it holds.
                    std::string how = s->ReadOnly();
                    if (!how.empty()) {
                        Log::Error(
                            "stored settings at {} cannot be written ({}); this run shows the "
                            "{} values they hold ({}) and keeps its changes in memory only",
                            file.string(), failure.what(), s->values_.size(), how);
                        return s;
                    }
                }
                Log::Error(
                    "stored settings at {} cannot be used ({}); this run keeps its settings in "
                    "memory only and will not save them",
                    file.string(), failure.what());
                return s;
            }
            std::filesystem::path aside = AsideName(file);
            std::error_code ec;
            std::filesystem::rename(file, aside, ec);
            if (ec) {
                Log::Error(
                    "stored settings at {} are unreadable ({}) and could not be moved aside ({}); "
                    "this run keeps its settings in memory only",
                    file.string(), failure.what(), ec.message());
                return s;
            }
            for (const char* suffix : {"-wal", "-shm"}) {
                std::filesystem::path side = file;
                side += suffix;
                if (!std::filesystem::exists(side, ec)) continue;
                std::filesystem::path sideAside = aside;
                sideAside += suffix;
                std::filesystem::rename(side, sideAside, ec);
            }
            s->movedAside_ = aside;
            PruneAside(file);
            Log::Error(
                "stored settings at {} were unreadable ({}); moved them to {} and started with "
                "empty settings",
                file.string(), failure.what(), aside.string());
        }
    }
    return s;
}

// Reads every row into memory.
void StoredSettings::LoadValues(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    // Naming the columns also checks the table has the shape we expect: a plain SQL error here
    // means another schema, not trouble around the file.
    if (int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr);
        rc != SQLITE_OK) {
        throw OpenFailure(std::string("read: ") + sqlite3_errmsg(db), IsFileFault(rc));
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        int kind = sqlite3_column_int(st, 1);
        if (key == nullptr) continue;
        switch (kind) {
            case kInt:
                values_[key] = sqlite3_column_int(st, 2);
                break;
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(st, 2));
                break;
            case kText: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                values_[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 2)));
                break;
            }
            default:
                Log::Warning("stored setting '{}' has an unknown kind {}; ignored", key, kind);
        }
    }
    sqlite3_finalize(st);
    Check(db, rc, "read");
}

// Checks the file, makes the schema in a new one, loads every value and readies the writes.
bool StoredSettings::Prepare() {
    sqlite3* db = db_;
    // Reading the schema is the first real access: garbage and truncated files fail here.
    int tables = PragmaInt(db, "SELECT count(*) FROM sqlite_master");
    if (tables == 0) {
        // The table and the marks in one transaction: made in steps, a kill during the very
        // first start left a table without its marks, and the next start called it unreadable.
        // Before it, the file is empty or has no table, which the next start makes anew.
        Exec(db, "PRAGMA journal_mode=WAL");
        Exec(db, "BEGIN IMMEDIATE");
        Exec(db,
             "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        Exec(db, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
        Exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
        Exec(db, "COMMIT");
    } else {
        CheckMarks(db);
        Exec(db, "PRAGMA journal_mode=WAL");
    }
    // NORMAL is durable against a killed or crashed process in WAL mode; only a power cut can
    // drop the last commits, and even then the file stays consistent.
    Exec(db, "PRAGMA synchronous=NORMAL");
    // The log grows by a page or two a commit until a checkpoint folds it into the file; at
    // SQLite's 1000 pages that was 4 MB, and on a nearly full disk the writes failed. Folded every
    // 8 pages and cut back to 64 KB, it stays within a few tens of kilobytes.
    Exec(db, "PRAGMA wal_autocheckpoint=8");
    Exec(db, "PRAGMA journal_size_limit=65536");

    LoadValues(db);
    // A torn page elsewhere in the file would otherwise surface later, at some write. The full
    // check, not the quick one: the quick one skips the key index, and with an index out of step
    // with its table a write lands on another key's row (a coin total written over a star
    // count). Such an index is rebuilt from the table, which is what the values were read from.
    if (std::string problem = IntegrityProblem(db); !problem.empty()) {
        if (sqlite3_exec(db, "REINDEX settings", nullptr, nullptr, nullptr) != SQLITE_OK ||
            !IntegrityProblem(db).empty()) {
            throw OpenFailure("integrity check failed: " + problem, true);
        }
        Log::Warning("stored settings at {}: the key index was out of step ({}) and is rebuilt",
                     file_.string(), problem);
    }

    auto prep = [&](const char* sql, sqlite3_stmt** out) {
        Check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr), sql);
    };
    prep(
        "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        &upsert_);
    prep("DELETE FROM settings WHERE key = ?1", &remove_);
    prep("DELETE FROM settings", &clear_);
    return true;
}

// The values of a store that cannot be opened for writing, read without writing anything:
// first through SQLite's read-only mode, which still sees the write-ahead log; then, where even
// that needs a file it cannot make (its shared-memory index), as an unchanging file, which reads
// the main file alone (all there is after a clean exit). How it was read, or "" when it was not.
std::string StoredSettings::ReadOnly(bool mainFileOnly) {
    std::string uri = "file:";
    for (unsigned char c : file_.string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f)
            uri += fmt::format("%{:02X}", c);
        else
            uri += char(c);
    }
    const std::pair<const char*, const char*> ways[] = {{"?mode=ro", "read-only"},
                                                        {"?immutable=1", "the main file only"}};
    for (auto [query, how] : ways) {
        if (mainFileOnly && query == ways[0].first) continue;
        sqlite3* db = nullptr;
        try {
            int rc = sqlite3_open_v2((uri + query).c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
            if (rc != SQLITE_OK) Check(db, rc, "open");
            PragmaInt(db, "SELECT count(*) FROM sqlite_master");
            CheckMarks(db);
            LoadValues(db);
            sqlite3_close_v2(db);
            return how;
        } catch (const OpenFailure& failure) {
            Log::Info("stored settings at {}: reading them {} failed: {}", file_.string(), how,
                      failure.what());
            values_.clear();
            if (db) sqlite3_close_v2(db);
        }
    }
    return "";
}

void StoredSettings::Close() {
    if (db_ != nullptr && (!unwritten_.empty() || clearAll_)) {
        // The last chance for what a full disk held back.
        const size_t left = unwritten_.size();
        if (!Flush())
            Log::Error("stored settings at {}: {} changes of this run could not be written at "
                       "quit and are lost",
                       file_.string(), left);
    }
    for (sqlite3_stmt** st : {&upsert_, &remove_, &clear_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

StoredSettings::~StoredSettings() {
    Close();
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

std::optional<StoredSettings::Value> StoredSettings::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool StoredSettings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool StoredSettings::SetInt(std::string_view key, int value) {
    return Set({{key, value}});
}
bool StoredSettings::SetFloat(std::string_view key, float value) {
    return Set({{key, value}});
}
bool StoredSettings::SetString(std::string_view key, std::string_view value) {
    return Set({{key, std::string(value)}});
}
bool StoredSettings::SetTogether(
    std::initializer_list<std::pair<std::string_view, Value>> entries) {
    return Set(entries);
}

// Every change goes to memory first and is marked unwritten; a write then commits whatever is
// unwritten in one transaction. So a value whose write failed (a full disk) goes with the next
// write, and what moves together is always in one commit.
bool StoredSettings::Set(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [key, value] : entries) {
        auto it = values_.find(key);
        if (it == values_.end())
            it = values_.emplace(std::string(key), value).first;
        else
            it->second = value;
        unwritten_.insert(it->first);
    }
    return Flush();
}

bool StoredSettings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    unwritten_.insert(std::string(key));  // unwritten and absent: a row to delete
    return Flush();
}

bool StoredSettings::DeleteAll() {
    values_.clear();
    unwritten_.clear();
    clearAll_ = true;
    return Flush();
}

// One transaction of every unwritten change. When it fails, the write-ahead log is folded
// into the main file and cut to nothing, and it is tried once more: on a nearly full disk the
// log is what holds the room. True and counted as one commit when on disk.
bool StoredSettings::Flush() {
    if (db_ == nullptr) {
        unwritten_.clear();
        clearAll_ = false;
        if (!memoryOnly_) return Unsaved();
        ++commits_;  // a store in memory by choice: the write is as done
        return true;
    }
    if (unwritten_.empty() && !clearAll_) return true;
    std::string error;
    bool ok = TryFlush(&error);
    if (!ok) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        ok = TryFlush(&error);
    }
    if (!ok) {
        if (!unsavedLogged_) {
            Log::Error("stored settings: writing '{}' failed: {}; this run keeps it in memory and "
                       "writes it again with the next write and at quit (said once)",
                       *unwritten_.begin(), error);
        }
        unsavedLogged_ = true;
        behind_ = true;
        return false;
    }
    if (behind_) {
        Log::Info("stored settings: the changes kept in memory are written now");
        behind_ = false;
    }
    unwritten_.clear();
    clearAll_ = false;
    ++commits_;
    return true;
}

bool StoredSettings::TryFlush(std::string* error) {
    auto step = [&](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    };
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && clearAll_) ok = step(clear_);
    for (auto key = unwritten_.begin(); ok && key != unwritten_.end(); ++key) {
        auto it = values_.find(*key);
        sqlite3_stmt* st = it == values_.end() ? remove_ : upsert_;
        sqlite3_bind_text(st, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& value = it->second;
            if (auto* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(st, 2, kInt);
                sqlite3_bind_int(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(st, 2, kFloat);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_int(st, 2, kText);
                sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        ok = step(st);
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        *error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

// A write that did not reach the disk: the value holds for this run. Logged once, so a full
// disk does not fill the log with a line per coin.
bool StoredSettings::Unsaved() {
    if (!unsavedLogged_ && !memoryOnly_)
        Log::Error("stored settings at {}: changes are not saved in this run (said once)",
                   file_.string());
    unsavedLogged_ = true;
    return false;
}

bool StoredSettings::Save() {
    if (db_ == nullptr) return memoryOnly_;
    bool written = Flush();
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
               SQLITE_OK &&
           written;
}

}  // namespace lullwick
