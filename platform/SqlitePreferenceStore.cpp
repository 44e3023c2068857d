#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace tavik {
namespace fs = std::filesystem;

namespace {

// The file's layout. A file of another version, or without this table, is not ours to read.
constexpr int SCHEMA_VERSION = 1;
constexpr const char* CREATE_SCHEMA =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
// A failing disk is retried at least this often even when the game changes nothing.
constexpr auto RETRY_INTERVAL = std::chrono::seconds(1);
// An idle writer looks this often whether the file is still the one it writes.
constexpr auto WATCH_INTERVAL = std::chrono::seconds(2);
// During a long outage only every so many failures are logged again.
constexpr int LOG_EVERY_FAILURES = 50;

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string describe(sqlite3* db, int rc) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return log::concat(message, " (SQLite error ", rc, ")");
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Runs a fixed statement (never one built from outside text) and returns the first column of
// its first row.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    Statement stmt(db, sql);
    if (!stmt.ok()) return stmt.prepareResult();
    int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        out = columnText(stmt.get(), 0);
        return SQLITE_OK;
    }
    out.clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class OpenOutcome {
    Ok,
    Unreadable,  // not a database, corrupt or of a layout we do not know: set it aside
    Unavailable, // busy, locked, out of memory or disk full: the file may be fine, leave it be
    Failed,      // no file could be created (the folder is missing or not writable)
    ReadOnly,    // read whole, but the file or its folder takes no writes: no commit could land
};

OpenOutcome classify(int rc, bool fileExisted) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return fileExisted ? OpenOutcome::Unreadable : OpenOutcome::Failed;
    default:
        // The disk, not the file, said no (busy, locked, out of memory, full, an I/O error, a
        // read-only folder): the file may hold a good record, so it is never set aside for this.
        return fileExisted ? OpenOutcome::Unavailable : OpenOutcome::Failed;
    }
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Opens the store file, creating the table in a new file, and checks that it can be read;
// into (when given) receives every stored value.
OpenOutcome openStoreFile(const fs::path& file, sqlite3*& out,
                          std::map<std::string, std::string, std::less<>>* into, std::string& error) {
    out = nullptr;
    const bool existed = fileExists(file);
    sqlite3* db = nullptr;
    auto fail = [&](int rc, std::string reason) {
        error = std::move(reason);
        sqlite3_close_v2(db);
        return classify(rc, existed);
    };
    auto unreadable = [&](std::string reason) {
        error = std::move(reason);
        sqlite3_close_v2(db);
        return existed ? OpenOutcome::Unreadable : OpenOutcome::Failed;
    };

    int rc = sqlite3_open_v2(file.string().c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, describe(db, rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);

    // Nothing is changed in the file before it is known to be ours: the first statement reads
    // the header, so a file that is no database fails here.
    std::string version, tables;
    rc = queryText(db, "PRAGMA user_version", version);
    if (rc == SQLITE_OK) rc = queryText(db, "SELECT count(*) FROM sqlite_schema", tables);
    if (rc != SQLITE_OK) return fail(rc, describe(db, rc));
    const bool fresh = version == "0" && tables == "0";
    if (!fresh && version != std::to_string(SCHEMA_VERSION)) {
        return unreadable(log::concat("unknown layout (version ", version, ")"));
    }
    std::string check;
    rc = queryText(db, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc, describe(db, rc));
    if (check != "ok") return unreadable("the integrity check failed");
    if (!fresh) {
        Statement probe(db, "SELECT key, value FROM prefs");
        if (!probe.ok())
            return unreadable(log::concat("unknown layout: ", describe(db, probe.prepareResult())));
    }

    std::string mode;
    rc = queryText(db, "PRAGMA journal_mode = WAL", mode);
    if (rc != SQLITE_OK) return fail(rc, describe(db, rc));
    if (mode != "wal") log::warning("preferences: the WAL journal is not available here, using ", mode);
    // FULL: a commit is on the storage (not only handed to the system) before it counts. The
    // writer folds the journal back after every commit (the automatic fold-back is only a
    // backstop), and a journal that starts over is cut to 32 KB, or to the commit that starts it
    // when that is larger: it stays about one commit large, near the size of the data, and leaves
    // a small disk its room. A journal that keeps its size reuses its blocks: a commit then asks
    // the disk for no new room, and a full disk does not stop it.
    rc = sqlite3_exec(db,
                      "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 16; "
                      "PRAGMA journal_size_limit = 32768",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, describe(db, rc));
    if (fresh) {
        rc = sqlite3_exec(db, CREATE_SCHEMA, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            std::string reason = describe(db, rc);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(rc, std::move(reason));
        }
    }

    Statement read(db, "SELECT key, value FROM prefs");
    if (!read.ok()) return fail(read.prepareResult(), describe(db, read.prepareResult()));
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        if (into) into->insert_or_assign(columnText(read.get(), 0), columnText(read.get(), 1));
    }
    if (rc != SQLITE_DONE) {
        std::string reason = describe(db, rc);
        if (into) into->clear();
        return fail(rc, std::move(reason));
    }
    // A file or folder that takes no writes opens all the same, read-only (the system falls
    // back to it): what it holds is read, but the connection is no use to the writer.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file or its folder is read-only";
        sqlite3_close_v2(db);
        return OpenOutcome::ReadOnly;
    }
    out = db;
    return OpenOutcome::Ok;
}

// Reads every stored value without writing anything, not even the journals: for a file on a
// disk that takes no writes (a read-only folder). The file is opened as immutable, which is
// sound here because it is read once, before this session writes to it.
bool readWithoutWriting(const fs::path& file, std::map<std::string, std::string, std::less<>>& into,
                        std::string& error) {
    // Changes still in the journal would be missed, and the older values later written back.
    std::error_code ec;
    fs::path wal = file;
    wal += "-wal";
    if (auto size = fs::file_size(wal, ec); !ec && size > 0) {
        error = "its journal holds changes that cannot be read without writing";
        return false;
    }
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c == 0x7f) {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += char(c);
        }
    }
    uri += "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    std::map<std::string, std::string, std::less<>> values;
    std::string version, check;
    if (rc == SQLITE_OK) rc = queryText(db, "PRAGMA user_version", version);
    if (rc == SQLITE_OK && version != std::to_string(SCHEMA_VERSION)) {
        error = log::concat("unknown layout (version ", version, ")");
        sqlite3_close_v2(db);
        return false;
    }
    if (rc == SQLITE_OK) rc = queryText(db, "PRAGMA quick_check", check);
    if (rc == SQLITE_OK && check != "ok") {
        error = "the integrity check failed";
        sqlite3_close_v2(db);
        return false;
    }
    if (rc == SQLITE_OK) {
        Statement read(db, "SELECT key, value FROM prefs");
        rc = read.prepareResult();
        while (rc == SQLITE_OK && (rc = sqlite3_step(read.get())) == SQLITE_ROW) {
            values.insert_or_assign(columnText(read.get(), 0), columnText(read.get(), 1));
            rc = SQLITE_OK;
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) error = describe(db, rc);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) return false;
    into = std::move(values);
    return true;
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Renames the store file and its journals to FILE.WHY-STAMP (a free name); false when the file
// could not be moved.
bool setAside(const fs::path& file, std::string_view why, fs::path& aside, std::string& error) {
    const std::string stamp = log::concat(".", why, "-", timeStamp());
    aside = withSuffix(file, stamp);
    for (int n = 2; fileExists(aside) || fileExists(withSuffix(aside, "-wal")); ++n) {
        aside = withSuffix(file, stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The journals belong to the old file: a fresh file must not replay them.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        if (!fileExists(withSuffix(file, journal))) continue;
        fs::rename(withSuffix(file, journal), withSuffix(aside, journal), ec);
        if (ec) {
            error = log::concat("its journal ", journal, ": ", ec.message());
            return false;
        }
    }
    return true;
}

// Folds the journal's commits back into the file; true when some are still only in the journal.
bool foldBack(sqlite3* db) {
    int inJournal = 0, folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &inJournal, &folded);
    return rc != SQLITE_OK || folded < inJournal;
}

std::string keyList(const std::map<std::string, std::string, std::less<>>& values) {
    constexpr int shown = 8;
    std::string list;
    int n = 0;
    for (const auto& [key, value] : values) {
        if (n == shown) {
            list += log::concat(" and ", values.size() - shown, " more");
            break;
        }
        if (n++ > 0) list += ", ";
        list += '"' + key + '"';
    }
    return list.empty() ? "(delete all)" : list;
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : file_(std::move(file)) {
    open();
    if (db_) stampFile();
    shadow_ = values_;
    writer_ = std::thread([this] { writerLoop(); });
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    flush();
    if (hasUncommittedChanges()) {
        log::error("preferences: closing with changes that could not be written to ", file_.string());
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
    sqlite3_close_v2(db_);
}

void SqlitePreferenceStore::open() {
    std::string error;
    OpenOutcome outcome = openStoreFile(file_, db_, &values_, error);
    if (outcome == OpenOutcome::Unreadable) {
        fs::path aside;
        std::string moveError;
        if (!setAside(file_, "unreadable", aside, moveError)) {
            log::error("preferences: ", file_.string(), " cannot be read (", error,
                       ") and could not be set aside (", moveError,
                       "); this session keeps its changes in memory");
            diskDisabled_ = true;
            return;
        }
        log::error("preferences: ", file_.string(), " cannot be read (", error, "); it was set aside as ",
                   aside.filename().string(), " and a fresh store is used");
        outcome = openStoreFile(file_, db_, &values_, error);
    }
    switch (outcome) {
    case OpenOutcome::Ok:
        log::info("preferences: opened ", file_.string(), " (", values_.size(), " keys)");
        break;
    case OpenOutcome::ReadOnly:
        log::error("preferences: ", file_.string(), " cannot be written (", error, "); its ", values_.size(),
                   " keys were read, and changes are kept in memory and written once it can");
        break;
    case OpenOutcome::Unavailable: {
        // A disk that takes no writes may still be read: the player goes on with the stored
        // run, and the changes are written once the disk takes them.
        std::string readError;
        if (readWithoutWriting(file_, values_, readError)) {
            log::error("preferences: ", file_.string(), " cannot be written (", error, "); its ",
                       values_.size(),
                       " keys were read, and changes are kept in memory and written once it can");
            break;
        }
        // The stored values could not be read, so writing now would overwrite them.
        log::error("preferences: ", file_.string(), " is not available (", error, "; reading it: ", readError,
                   "); this session keeps its changes in memory");
        diskDisabled_ = true;
        break;
    }
    case OpenOutcome::Unreadable:
    case OpenOutcome::Failed:
        log::error("preferences: ", file_.string(), " cannot be created (", error,
                   "); changes are kept in memory and written once it can");
        break;
    }
}

std::optional<std::string> SqlitePreferenceStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqlitePreferenceStore::set(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

void SqlitePreferenceStore::deleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    dirtyDeleteAll_ = true;
}

void SqlitePreferenceStore::endFrame() {
    if (!dirtyDeleteAll_ && dirtyKeys_.empty()) return;
    Batch batch;
    batch.deleteAll = dirtyDeleteAll_;
    while (!dirtyKeys_.empty()) {
        auto node = dirtyKeys_.extract(dirtyKeys_.begin());
        auto value = values_.find(node.value());
        batch.upserts.emplace(std::move(node.value()), value->second);
    }
    dirtyDeleteAll_ = false;
    {
        std::lock_guard lock(mutex_);
        if (batch.deleteAll) {
            pending_.deleteAll = true;
            pending_.upserts = std::move(batch.upserts);
        } else if (pending_.upserts.empty()) {
            pending_.upserts = std::move(batch.upserts);
        } else {
            pending_.upserts.merge(batch.upserts);
            // Keys the writer has not taken yet: the newer value wins.
            for (auto& [key, value] : batch.upserts)
                pending_.upserts[key] = std::move(value);
        }
        ++requested_;
    }
    wake_.notify_one();
}

void SqlitePreferenceStore::flush() {
    endFrame();
    std::unique_lock lock(mutex_);
    const std::uint64_t target = ++requested_;
    wake_.notify_one();
    attemptDone_.wait(lock, [&] { return attempted_ >= target; });
}

void SqlitePreferenceStore::setCommitHookForTest(std::function<void()> hook) {
    std::lock_guard lock(hookMutex_);
    commitHook_ = std::move(hook);
}

int SqlitePreferenceStore::commitCount() const {
    std::lock_guard lock(mutex_);
    return commitCount_;
}

bool SqlitePreferenceStore::hasUncommittedChanges() const {
    std::lock_guard lock(mutex_);
    // A batch the writer has taken but not finished is not on the disk yet either.
    return failing_ || !pending_.empty() || attempted_ < requested_;
}

void SqlitePreferenceStore::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto ready = [&] { return stop_ || requested_ > attempted_; };
        if (!wake_.wait_for(lock, failing_ ? RETRY_INTERVAL : WATCH_INTERVAL, ready)) {
            if (!failing_) {
                // Idle: a file deleted or replaced behind our back is written anew at once,
                // not only with the game's next save.
                lock.unlock();
                movedNoticed_ = fileMoved();
                lock.lock();
                if (!movedNoticed_) continue;
            }
            ++requested_; // retry on our own
        }
        if (requested_ == attempted_) return; // stop_ with nothing left to do
        const std::uint64_t target = requested_;
        Batch batch = std::move(pending_);
        pending_ = Batch{};
        const bool failedBefore = failing_;
        lock.unlock();

        if (batch.deleteAll) shadow_.clear();
        for (auto& [key, value] : batch.upserts)
            shadow_.insert_or_assign(key, value);
        // After a failure, or in a file that is not the one written before, any earlier batch
        // may be missing: write everything.
        const bool rewrite = failedBefore || std::exchange(movedNoticed_, false) || fileMoved();
        bool ok = true;
        if (rewrite || !batch.empty()) {
            std::string error;
            ok = commit(batch, rewrite, error);
            // Whatever this attempt changed in the file is our own doing (a failed one too).
            if (db_) stampFile();
            if (ok) {
                if (failuresInARow_ > 0) {
                    log::info("preferences: written again after ", failuresInARow(), " failed attempts");
                }
                failuresInARow_ = 0;
                if (std::exchange(riskToTell_, false)) savesAtRisk_.fetch_add(1, std::memory_order_relaxed);
            } else if (failuresInARow_++ % LOG_EVERY_FAILURES == 0) {
                log::error("preferences: could not write ", keyList(rewrite ? shadow_ : batch.upserts),
                           " to ", file_.string(), ": ", error, "; kept in memory, retrying");
            }
        }

        // The count and the failing flag change together, under the lock, so that no one sees
        // a commit counted while the store still says its changes are not on the disk.
        lock.lock();
        if (ok && (rewrite || !batch.empty())) ++commitCount_;
        failing_ = !ok;
        writesFailing_.store(!ok, std::memory_order_relaxed);
        attempted_ = target;
        attemptDone_.notify_all();
    }
}

void SqlitePreferenceStore::stampFile() {
    struct stat st {};
    // The journal changes size and time with every commit of ours: only which file it is counts.
    journalStamp_ = {};
    if (::stat(withSuffix(file_, "-wal").c_str(), &st) == 0)
        journalStamp_ = {.device = static_cast<unsigned long long>(st.st_dev),
                         .inode = static_cast<unsigned long long>(st.st_ino)};
    if (::stat(file_.c_str(), &st) != 0) {
        stamp_ = {};
        return;
    }
    stamp_ = {.device = static_cast<unsigned long long>(st.st_dev),
              .inode = static_cast<unsigned long long>(st.st_ino),
              .size = static_cast<unsigned long long>(st.st_size),
              .modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

bool SqlitePreferenceStore::fileMoved() {
    if (!db_) return false;
    // Deleted or renamed over: SQLite knows. Copied over in place: only the file's size and
    // time tell, since nothing but our own commits writes it.
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) moved = 0;
    bool journalOnly = false;
    if (!moved) {
        const FileStamp before = stamp_;
        const FileStamp journalBefore = journalStamp_;
        stampFile();
        if (stamp_ == before) {
            // The file is ours still; its journal must be too (one we never saw is not watched:
            // the journal mode is not WAL here).
            if (journalBefore == FileStamp{} || journalStamp_ == journalBefore) return false;
            journalOnly = true;
        }
    }
    // What the old file's journal holds is in memory too, and it must not reach whatever is at
    // the path now: the connection closes without folding it back, and the journal goes. (A
    // journal deleted behind our back would take every later commit with it at the next crash.)
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::error_code ec;
    for (const char* journal : {"-wal", "-shm"})
        fs::remove(withSuffix(file_, journal), ec);
    if (journalOnly) {
        // The file holds every commit that was folded back; the rest lived only in that journal.
        if (std::exchange(unfolded_, false)) {
            riskToTell_ = true;
            log::error("preferences: the journal of ", file_.string(),
                       " was deleted or replaced while the game ran, with saves not yet in the file; "
                       "the store is written anew");
        } else {
            log::warning("preferences: the journal of ", file_.string(),
                         " was deleted or replaced while the game ran; a fresh one is used");
        }
        return true;
    }
    unfolded_ = false;
    // Every save of this session on the disk went with the file.
    if (!shadow_.empty()) riskToTell_ = true;
    if (!fileExists(file_)) {
        log::error("preferences: ", file_.string(), " was deleted while the game ran; it is written anew");
        return true;
    }
    // Whatever took its place is kept, never written over: the running session's values are
    // the newest the game knows.
    fs::path aside;
    std::string moveError;
    if (setAside(file_, "replaced", aside, moveError)) {
        log::error("preferences: ", file_.string(),
                   " was replaced while the game ran; the new file was set aside as ",
                   aside.filename().string(), " and the store is written anew");
    } else {
        log::error("preferences: ", file_.string(),
                   " was replaced while the game ran and the new file could not be ", "set aside (",
                   moveError, "); changes are kept in memory");
        replacementInTheWay_ = true;
    }
    return true;
}

// Opens the file again after it was closed (or never opened); false, with the reason, while it
// cannot be. Nothing is written over a file that is not a store of ours.
bool SqlitePreferenceStore::reopen(std::string& error) {
    if (replacementInTheWay_) {
        fs::path aside;
        std::string moveError;
        if (fileExists(file_) && !setAside(file_, "replaced", aside, moveError)) {
            error = log::concat("a file that replaced the store is in the way and cannot be set aside: ",
                                moveError);
            return false;
        }
        replacementInTheWay_ = false;
    }
    OpenOutcome outcome = openStoreFile(file_, db_, nullptr, error);
    if (outcome == OpenOutcome::Unreadable) {
        fs::path aside;
        std::string moveError;
        if (!setAside(file_, "unreadable", aside, moveError)) {
            error += log::concat("; it cannot be set aside: ", moveError);
            return false;
        }
        log::error("preferences: ", file_.string(), " cannot be read (", error, "); it was set aside as ",
                   aside.filename().string(), " and the store is written anew");
        outcome = openStoreFile(file_, db_, nullptr, error);
    }
    // Whether writing works again is for the commit to tell: the writer logs it once it does.
    return outcome == OpenOutcome::Ok;
}

bool SqlitePreferenceStore::commit(const Batch& batch, bool rewrite, std::string& error) {
    if (diskDisabled_) {
        error = "the store file is not available this session";
        return false;
    }
    if (!db_) {
        if (!reopen(error)) return false;
        rewrite = true; // the file may have missed any change made while it was closed
    }
    const bool deleteAll = rewrite || batch.deleteAll;
    const Values& upserts = rewrite ? shadow_ : batch.upserts;
    auto failWith = [&](int rc) {
        error = describe(db_, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // A connection that hit an I/O error is not trusted again; the next commit reopens.
        const int primary = rc & 0xff;
        if (primary == SQLITE_FULL) {
            // The journal's commits go into the file, so that the next commit starts the journal
            // over in the room it already has instead of asking the full disk for more.
            unfolded_ = foldBack(db_);
        } else if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
        return false;
    };

    std::function<void()> hook;
    {
        std::lock_guard lock(hookMutex_);
        hook = commitHook_;
    }
    if (hook) hook();
    // Commits a fold-back left in the journal go into the file first (when the disk has room
    // for them now): the journal then starts over in its own blocks.
    if (unfolded_) unfolded_ = foldBack(db_);
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc);
    if (deleteAll) {
        rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failWith(rc);
    }
    if (!upserts.empty()) {
        Statement insert(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        if (!insert.ok()) return failWith(insert.prepareResult());
        for (const auto& [key, value] : upserts) {
            sqlite3_bind_text(insert.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 2, value.data(), int(value.size()), SQLITE_STATIC);
            rc = sqlite3_step(insert.get());
            if (rc != SQLITE_DONE) return failWith(rc);
            sqlite3_reset(insert.get());
        }
    }
    if (commitFault_.load()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        error = "disk I/O error (a fault made by a test)";
        return false;
    }
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc);
    // The commit is safe in the journal; folded back, it is in the file too (a fold-back that
    // cannot finish now is done by a later one).
    unfolded_ = foldBack(db_);
    return true;
}

} // namespace tavik
