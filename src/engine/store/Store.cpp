#include "engine/store/Store.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb::engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// Short enough that a second copy of the game does not freeze this one for long.
constexpr int kBusyTimeoutMs = 500;

enum class OpenResult { Ok, Damaged, Failed };

// Errors that say the file itself is bad, as opposed to the disk, the folder or another process.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

OpenResult classify(int rc) {
    return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
}

// An error while reading a file that opened: the file's own fault ("unsupported file format",
// "malformed schema") unless it comes from the disk, the permissions or another process.
OpenResult classifyCheck(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
        return OpenResult::Failed;
    default:
        return OpenResult::Damaged;
    }
}

std::string timestamp() {
    const Clock::LocalDate d = Clock::localDate();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

// SQLite would create the file with the umask's permissions; progress is nobody else's business.
// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        return std::nullopt;
    }
    return bytes;
}

// A new owner-only file holding `bytes`, on the disk before this returns.
bool writeNew(const std::string& path, const std::string& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0600);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = "cannot write " + path + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool createOwnerOnly(const std::string& path, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "it is a folder, not a file";
        return false;
    }
    if (fs::exists(path, ec)) {
        return true;
    }
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !Paths::createPrivateFolders(parent.string(), why)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;
        if (fs::exists(path, ec)) {
            return true; // someone else made it first
        }
        why = "cannot create it: " + std::string(std::strerror(err));
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

} // namespace

struct Store::Impl {
    sqlite3* db = nullptr;
    std::string path;
    std::string openError;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* list = nullptr;
    mutable std::mutex mutex;
    mutable bool warnedClosed = false;
    std::function<void(std::size_t)> batchHook;
    int transactionDepth = 0;
    bool transactionOpen = false;   // BEGIN went through for the outermost Transaction
    bool transactionFailed = false; // a write inside it failed: it ends in a rollback
    // The file and its rollback journal as they were before the checking connection, which plays
    // a journal left by a killed program back into the file as it reads.
    std::optional<std::pair<std::string, std::string>> beforeJournal;

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    void finalize() {
        for (sqlite3_stmt** s : {&get, &set, &del, &list}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    bool prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    }

    // Runs a statement that returns no rows we need; the first column of the first row, if any,
    // goes to `firstText`.
    int run(const char* sql, std::string* firstText = nullptr) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
        bool first = true;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (first && firstText) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                *firstText = t ? reinterpret_cast<const char*>(t) : "";
            }
            first = false;
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Where SQLite only says it could not open the file, say what stands in the way.
    std::string openFailure(const std::string& file, int rc) const {
        std::error_code ec;
        const fs::path parent = fs::path(file).parent_path();
        // SQLite says read-only for the file and for a folder it cannot make the log in alike.
        const bool fileReadOnly = fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0;
        if (!fileReadOnly && ::access(parent.empty() ? "." : parent.c_str(), W_OK) != 0) {
            return "its folder is read-only, so no progress could be saved (check its permissions)";
        }
        if (fileReadOnly || (rc & 0xff) == SQLITE_READONLY) {
            return "it is read-only, so no progress could be saved (check its permissions)";
        }
        if ((rc & 0xff) == SQLITE_BUSY) {
            return "another program holds it (is the game running twice?)";
        }
        return db ? lastError() : sqlite3_errstr(rc);
    }

    // Our table exists with the columns we use, or the database is empty and needs it. Reads only,
    // so a file we are about to keep aside is not touched.
    OpenResult checkSchema(std::string& why, bool& needsTable) {
        sqlite3_stmt* st = nullptr;
        int rc =
            sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('kv')", -1, &st, nullptr);
        if (rc != SQLITE_OK) {
            why = lastError();
            return classifyCheck(rc);
        }
        bool keyOk = false, valueOk = false;
        int columns = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++columns;
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const unsigned char* typeText = sqlite3_column_text(st, 1);
            const std::string type = typeText ? reinterpret_cast<const char*>(typeText) : "";
            const int pk = sqlite3_column_int(st, 2);
            keyOk = keyOk || (name == "key" && type == "TEXT" && pk == 1);
            valueOk = valueOk || (name == "value" && type == "INTEGER" && pk == 0);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            why = lastError();
            return classifyCheck(rc);
        }
        if (columns > 0) {
            if (!keyOk || !valueOk || columns != 2) {
                why = "its kv table has the wrong columns";
                return OpenResult::Damaged;
            }
            // A view would take no saves, and a trigger could do anything with them.
            std::string kind, triggers;
            rc = run("SELECT type FROM sqlite_master WHERE name = 'kv'", &kind);
            if (rc == SQLITE_OK) {
                rc = run("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", &triggers);
            }
            if (rc != SQLITE_OK) {
                why = lastError();
                return classifyCheck(rc);
            }
            if (kind != "table" || triggers != "0") {
                why =
                    kind != "table" ? "its kv is a " + kind + ", not a table" : "it has triggers of its own";
                return OpenResult::Damaged;
            }
            return OpenResult::Ok;
        }
        std::string tables;
        rc = run("SELECT count(*) FROM sqlite_master", &tables);
        if (rc != SQLITE_OK) {
            why = lastError();
            return classifyCheck(rc);
        }
        if (tables != "0") {
            why = "it is a database of something else";
            return OpenResult::Damaged;
        }
        needsTable = true;
        return OpenResult::Ok;
    }

    OpenResult tryOpen(const std::string& file, std::string& why) {
        const bool memory = file == ":memory:";
        if (!memory && !createOwnerOnly(file, why)) {
            return OpenResult::Failed;
        }
        if (!memory && !keepOrphanLog(file)) {
            why = "its write-ahead log could not be kept aside";
            return OpenResult::Failed;
        }
        std::error_code ec;
        const bool hadWal = fs::exists(file + "-wal", ec), hadShm = fs::exists(file + "-shm", ec);
        beforeJournal.reset();
        if (!memory && fs::file_size(file + "-journal", ec) > 0 && !ec) {
            auto bytes = readAll(file);
            auto journal = readAll(file + "-journal");
            if (!bytes || !journal) {
                why = "its rollback journal could not be read";
                return OpenResult::Failed;
            }
            beforeJournal.emplace(std::move(*bytes), std::move(*journal));
        }
        const OpenResult r = checkedOpen(file, memory, why);
        if (r == OpenResult::Damaged) {
            // The check's own empty log and index are no part of what is kept aside.
            if (!hadWal && fs::file_size(file + "-wal", ec) == 0) {
                fs::remove(file + "-wal", ec);
            }
            if (!hadShm) {
                fs::remove(file + "-shm", ec);
            }
        }
        return r;
    }

    OpenResult checkedOpen(const std::string& file, bool memory, std::string& why) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            why = openFailure(file, rc);
            finalize();
            return classify(rc);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // SQLite falls back to reading when it may not write: every save would then fail.
        if (!memory && sqlite3_db_readonly(db, "main") == 1) {
            why = openFailure(file, SQLITE_READONLY);
            finalize();
            return OpenResult::Failed;
        }
        // Check before any write: a damaged file is kept aside byte for byte. Closing the last
        // connection would fold the write-ahead log into the file, so this one may not.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string check;
        rc = run("PRAGMA quick_check", &check);
        if (rc != SQLITE_OK) {
            const OpenResult r = classifyCheck(rc);
            why = r == OpenResult::Damaged ? lastError() : openFailure(file, rc);
            finalize();
            return r;
        }
        if (check != "ok") {
            why = "integrity check failed: " + check;
            finalize();
            return OpenResult::Damaged;
        }
        bool needsTable = false;
        const OpenResult schema = checkSchema(why, needsTable);
        if (schema != OpenResult::Ok) {
            finalize();
            return schema;
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        std::string mode;
        rc = run("PRAGMA journal_mode=WAL", &mode);
        if (rc == SQLITE_OK && !memory && mode != "wal") {
            why = "cannot switch to the WAL journal (" + mode + ")";
            finalize();
            return OpenResult::Failed;
        }
        // FULL: a commit is on the disk before writeBatch returns, even through a power cut.
        if (rc == SQLITE_OK) {
            rc = run("PRAGMA synchronous=FULL");
        }
        if (rc == SQLITE_OK && needsTable) {
            rc = run(kCreateTable);
        }
        if (rc != SQLITE_OK) {
            why = lastError();
            finalize();
            return classify(rc);
        }
        if (!prepare("SELECT value FROM kv WHERE key = ?1", &get) ||
            !prepare("INSERT INTO kv (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                     &set) ||
            !prepare("DELETE FROM kv WHERE key = ?1", &del) ||
            !prepare("SELECT key, value FROM kv ORDER BY key", &list)) {
            why = lastError();
            finalize();
            return OpenResult::Failed;
        }
        return OpenResult::Ok;
    }

    // A name beside `file` that nothing has yet, for a copy kept aside.
    static std::string asideName(const std::string& file) {
        const std::string base = file + ".damaged-" + timestamp();
        std::string aside = base;
        std::error_code ec;
        for (int n = 1;
             fs::exists(aside, ec) || fs::exists(aside + "-wal", ec) || fs::exists(aside + "-journal", ec);
             ++n) {
            aside = base + "-" + std::to_string(n);
        }
        return aside;
    }

    // Moves `from` to `to`, owner-only: a damaged save is still the player's own.
    static bool keep(const std::string& from, const std::string& to, std::string& why) {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) {
            why = "cannot move " + from + " to " + to + ": " + ec.message();
            return false;
        }
        ::chmod(to.c_str(), 0600);
        return true;
    }

    // Keeps the bad file (and its journal) under a new name; nothing is ever deleted but the file
    // a played-back journal changed, once what it was is kept.
    std::string moveAside(const std::string& file) {
        const std::string aside = asideName(file);
        std::string why;
        if (beforeJournal) {
            if (!writeNew(aside, beforeJournal->first, why) ||
                !writeNew(aside + "-journal", beforeJournal->second, why)) {
                ::unlink(aside.c_str());
                Log::error("cannot keep damaged store aside: " + why);
                return {};
            }
            std::error_code ec;
            fs::remove(file + "-journal", ec);
            fs::remove(file, ec);
        } else if (!keep(file, aside, why)) {
            Log::error("cannot keep damaged store aside: " + why);
            return {};
        }
        std::error_code ec;
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(file + suffix, ec) && !keep(file + suffix, aside + suffix, why)) {
                Log::error("cannot keep the damaged store's journal aside: " + why);
            }
        }
        return aside;
    }

    // The key is there with exactly this value.
    bool holds(const std::string& key, int value) {
        sqlite3_reset(get);
        sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const bool same = sqlite3_step(get) == SQLITE_ROW && sqlite3_column_type(get, 0) == SQLITE_INTEGER &&
                          sqlite3_column_int64(get, 0) == value;
        sqlite3_reset(get);
        return same;
    }

    // A write-ahead log or rollback journal with no database beside it (or an empty one) would be
    // deleted by SQLite as it opens: a log may hold every byte of the last saves, so it is kept
    // aside first.
    bool keepOrphanLog(const std::string& file) {
        std::error_code ec;
        const auto dbBytes = fs::file_size(file, ec);
        if (!ec && dbBytes > 0) {
            return true;
        }
        for (const std::string suffix : {"-wal", "-journal"}) {
            const std::string log = file + suffix;
            const auto logBytes = fs::file_size(log, ec);
            if (ec || logBytes == 0) {
                continue;
            }
            const std::string aside = asideName(file);
            std::string why;
            if (!keep(log, aside + suffix, why)) {
                Log::error("store " + file + " has a " + kind(suffix) + " but no database, and " + why);
                return false;
            }
            if (suffix == "-wal" && fs::exists(file + "-shm", ec)) {
                keep(file + "-shm", aside + "-shm", why);
            }
            Log::error("store " + file + " has a " + kind(suffix) + " but no database; kept it as " + aside +
                       suffix + " and started a fresh store");
        }
        return true;
    }

    static const char* kind(const std::string& suffix) {
        return suffix == "-wal" ? "write-ahead log" : "rollback journal";
    }

    bool writeRow(const std::string& key, int value) {
        sqlite3_reset(set);
        sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(set, 2, value);
        const int rc = sqlite3_step(set);
        sqlite3_reset(set);
        return rc == SQLITE_DONE;
    }

    bool usable() const {
        if (db) {
            return true;
        }
        if (!warnedClosed) {
            warnedClosed = true;
            Log::warning("store is not open; progress is not being saved");
        }
        return false;
    }
};

Store::Store() : impl_(std::make_unique<Impl>()) {}
Store::~Store() {
    close();
}

bool Store::open(const std::string& path) {
    close();
    std::lock_guard lock(impl_->mutex);
    std::string why;
    OpenResult r = impl_->tryOpen(path, why);
    impl_->openError.clear();
    if (r == OpenResult::Damaged) {
        const std::string aside = impl_->moveAside(path);
        if (aside.empty()) {
            impl_->openError = "it is damaged (" + why + ") and could not be kept aside";
            return false;
        }
        Log::error("store " + path + " is damaged (" + why + "); kept it as " + aside +
                   " and started a fresh store");
        why.clear();
        r = impl_->tryOpen(path, why);
    }
    if (r != OpenResult::Ok) {
        Log::error("cannot open store " + path + ": " + why);
        impl_->openError = why;
        return false;
    }
    impl_->path = path;
    impl_->warnedClosed = false;
    return true;
}

void Store::close() {
    std::lock_guard lock(impl_->mutex);
    // An open transaction dies with the connection, uncommitted.
    impl_->transactionOpen = false;
    impl_->finalize();
    impl_->path.clear();
}

bool Store::isOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->db != nullptr;
}

const std::string& Store::path() const {
    return impl_->path;
}

const std::string& Store::openError() const {
    return impl_->openError;
}

int Store::getInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db) {
        return defaultValue;
    }
    sqlite3_stmt* st = impl_->get;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int result = defaultValue;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(st, 0);
        result = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::error("store read of '" + key + "' failed: " + impl_->lastError());
    }
    sqlite3_reset(st);
    return result;
}

void Store::setInt(const std::string& key, int value) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->usable()) {
        return;
    }
    if (!impl_->writeRow(key, value)) {
        Log::error("store write of '" + key + "' failed: " + impl_->lastError());
        impl_->transactionFailed = impl_->transactionFailed || impl_->transactionOpen;
    }
}

bool Store::has(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->db) {
        return false;
    }
    sqlite3_stmt* st = impl_->get;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_reset(st);
    return found;
}

void Store::remove(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->usable()) {
        return;
    }
    sqlite3_stmt* st = impl_->del;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) {
        Log::error("store removal of '" + key + "' failed: " + impl_->lastError());
    }
    sqlite3_reset(st);
}

bool Store::writeBatch(const std::vector<std::pair<std::string, int>>& values) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->usable()) {
        return false;
    }
    // A batch the store already holds (progress saved again on leaving) costs no commit, and so
    // no wait for the disk.
    if (std::all_of(values.begin(), values.end(),
                    [&](const auto& kv) { return impl_->holds(kv.first, kv.second); })) {
        return true;
    }
    if (impl_->transactionOpen) {
        std::size_t written = 0;
        for (const auto& [key, value] : values) {
            if (!impl_->writeRow(key, value)) {
                Log::error("store batch write of '" + key + "' failed: " + impl_->lastError());
                impl_->transactionFailed = true;
                return false;
            }
            if (impl_->batchHook) {
                impl_->batchHook(++written);
            }
        }
        return true;
    }
    if (impl_->run("BEGIN IMMEDIATE") != SQLITE_OK) {
        Log::error("store batch could not start: " + impl_->lastError());
        return false;
    }
    std::size_t written = 0;
    for (const auto& [key, value] : values) {
        if (!impl_->writeRow(key, value)) {
            Log::error("store batch write of '" + key + "' failed: " + impl_->lastError() +
                       "; nothing of the batch was saved");
            impl_->run("ROLLBACK");
            return false;
        }
        ++written;
        if (impl_->batchHook) {
            impl_->batchHook(written);
        }
    }
    if (impl_->run("COMMIT") != SQLITE_OK) {
        Log::error("store batch commit failed: " + impl_->lastError() + "; nothing of the batch was saved");
        impl_->run("ROLLBACK");
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, int>> Store::all() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::pair<std::string, int>> out;
    if (!impl_->db) {
        return out;
    }
    sqlite3_stmt* st = impl_->list;
    sqlite3_reset(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = static_cast<const char*>(sqlite3_column_blob(st, 0));
        const int n = sqlite3_column_bytes(st, 0);
        out.emplace_back(std::string(k ? k : "", static_cast<std::size_t>(n)), sqlite3_column_int(st, 1));
    }
    if (rc != SQLITE_DONE) {
        Log::error("store listing failed: " + impl_->lastError());
    }
    sqlite3_reset(st);
    return out;
}

Store::Transaction::Transaction(Store& store) : store_(store) {
    std::lock_guard lock(store.impl_->mutex);
    Impl& i = *store.impl_;
    if (i.transactionDepth++ > 0 || !i.db) {
        return;
    }
    i.transactionFailed = false;
    i.transactionOpen = i.run("BEGIN IMMEDIATE") == SQLITE_OK;
    if (!i.transactionOpen) {
        // Its writes still go in, each on its own.
        Log::error("store transaction could not start: " + i.lastError());
    }
}

Store::Transaction::~Transaction() {
    std::lock_guard lock(store_.impl_->mutex);
    Impl& i = *store_.impl_;
    if (--i.transactionDepth > 0 || !i.transactionOpen) {
        return;
    }
    i.transactionOpen = false;
    if (i.db && (i.transactionFailed || i.run("COMMIT") != SQLITE_OK)) {
        Log::error("store transaction not saved: " + i.lastError());
        i.run("ROLLBACK");
    }
}

bool Store::inTransaction() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->transactionOpen;
}

Store& Store::main() {
    static Store store;
    return store;
}

void Store::setBatchRowHookForTesting(std::function<void(std::size_t)> hook) {
    std::lock_guard lock(impl_->mutex);
    impl_->batchHook = std::move(hook);
}

} // namespace fb::engine
