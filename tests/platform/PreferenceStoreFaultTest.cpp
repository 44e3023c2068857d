// The durable preference store on a disk that fails, through a VFS that fails as a real disk
// does (tests/support/FaultVfs.h): a full disk, an I/O error at any one write of a commit,
// syncs that fail, a read-only folder, and the file deleted or replaced while the store runs.
// In every case the values stay in memory, writesFailing() says so while the fault lasts, the
// last good commit stays whole on the disk (never a torn or older record over it), and the
// current values land as soon as the disk takes writes again.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/support/FaultVfs.h"

namespace tavik {
namespace {
namespace fs = std::filesystem;
using testing::FaultVfs;

// What the file holds, read past the fault by a connection of the system's own VFS.
std::optional<std::string> onDisk(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                    std::size_t(sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return value;
}

// A record large enough to span several pages, so that a commit is many writes.
std::string record(int n) {
    return "{\"Name\":\"Sari\",\"Day\":" + std::to_string(n) + ",\"Pad\":\"" +
           std::string(6000, char('a' + n % 26)) + "\"}";
}

bool eventually(const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class PreferenceStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = fs::temp_directory_path() /
               ("tavik-prefs-faults-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override {
        store_.reset();
        vfs_.clear();
        fs::remove_all(dir_);
    }

    SqlitePreferenceStore& open() {
        store_.reset();
        store_ = std::make_unique<SqlitePreferenceStore>(file_);
        return *store_;
    }
    // A connection that ends without folding its journal back, as a killed game leaves it: the
    // journal holds 'lang' = "lang-9".
    void leaveAJournalAsAKilledGameDoes() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE prefs SET value = 'lang-9' WHERE key = 'lang'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close_v2(db);
    }
    void save(int n) {
        store_->set("tavik", record(n));
        store_->set("lang", "lang-" + std::to_string(n));
        store_->endFrame();
        store_->flush();
    }
    // The n of the whole record the file holds (the record and the "lang" of one commit), or
    // -1 for none or a torn one.
    int wholeOnDisk(int most) {
        auto stored = onDisk(file_, "tavik");
        for (int n = 0; n <= most; ++n)
            if (stored == record(n)) return onDisk(file_, "lang") == "lang-" + std::to_string(n) ? n : -1;
        return -1;
    }
    // The file holds record n whole.
    void expectOnDisk(int n) {
        EXPECT_EQ(onDisk(file_, "tavik"), record(n));
        EXPECT_EQ(onDisk(file_, "lang"), "lang-" + std::to_string(n));
    }
    std::vector<std::string> asideFiles(const std::string& why) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.find(why) != std::string::npos && name.find("-wal") == std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    FaultVfs vfs_; // registered before any store opens, gone after the last one closed
    std::unique_ptr<SqlitePreferenceStore> store_;
    fs::path dir_;
    fs::path file_;
};

struct Fault {
    const char* what;
    std::function<void(FaultVfs&)> on;
};

const Fault kFaults[] = {
    {"a full disk", [](FaultVfs& v) { v.diskFull = true; }},
    {"syncs that fail", [](FaultVfs& v) { v.syncsFail = true; }},
    {"an I/O error at every write", [](FaultVfs& v) { v.ioErrors = true; }},
    {"a folder gone read-only", [](FaultVfs& v) { v.readOnly = true; }},
};

TEST_F(PreferenceStoreFaultTest,
       ALastingFaultKeepsTheValuesAndTheLastGoodCommitAndTheNextWriteLandsTheNewest) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        open();
        save(1);
        ASSERT_FALSE(store_->writesFailing());
        expectOnDisk(1);

        log::Capture capture;
        fault.on(vfs_);
        const int refusedBefore = vfs_.refused();
        save(2);
        EXPECT_GT(vfs_.refused(), refusedBefore) << "the fault was never met";
        EXPECT_TRUE(store_->writesFailing());
        EXPECT_TRUE(store_->hasUncommittedChanges());
        EXPECT_EQ(store_->get("tavik"), record(2));
        // The good record stays. (A sync that failed may still leave its commit whole in the
        // journal, where SQLite's recovery finds it: newer, never worse.)
        int stored = wholeOnDisk(2);
        EXPECT_GE(stored, 1);
        // More saves while the disk fails, and the store's own retries: still nothing torn.
        save(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        EXPECT_TRUE(store_->writesFailing());
        EXPECT_EQ(store_->get("tavik"), record(3));
        EXPECT_GE(wholeOnDisk(3), stored);
        EXPECT_TRUE(capture.contains("kept in memory")) << capture.text();

        // The disk works again: the newest values land without another save.
        vfs_.clear();
        ASSERT_TRUE(eventually([&] { return !store_->writesFailing(); }));
        store_->flush();
        expectOnDisk(3);
        EXPECT_FALSE(store_->hasUncommittedChanges());
        EXPECT_TRUE(capture.contains("written again")) << capture.text();
        store_.reset();
        EXPECT_EQ(open().get("tavik"), record(3));
        EXPECT_TRUE(asideFiles("unreadable").empty());
        EXPECT_TRUE(asideFiles("replaced").empty());
        store_.reset();
    }
}

// One I/O error at the k-th write of a commit, for every k the commit makes: the file holds the
// old record or the new one, whole, and the retry lands the new one.
TEST_F(PreferenceStoreFaultTest, AnIoErrorAtAnyOneWriteNeverTearsTheRecord) {
    open();
    save(0);
    // How many writes a commit of a new record takes.
    int most = 0;
    for (int n = 1; n <= 12; ++n) {
        const int before = vfs_.writes();
        save(n);
        most = std::max(most, vfs_.writes() - before);
    }
    ASSERT_GT(most, 2);
    int failedCommits = 0;
    int previous = 12;
    for (int k = 1; k <= most + 1; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        const int n = 100 + k;
        vfs_.ioErrorAtWrite(k);
        save(n);
        EXPECT_EQ(store_->get("tavik"), record(n));
        const int stored = wholeOnDisk(n);
        ASSERT_TRUE(stored == n || stored == previous) << "a torn or older record on the disk: " << stored;
        previous = n;
        if (store_->writesFailing()) ++failedCommits;
        vfs_.ioErrorAtWrite(0);
        store_->flush(); // the retry
        EXPECT_FALSE(store_->writesFailing());
        expectOnDisk(n);
    }
    EXPECT_GT(failedCommits, 0);
    std::printf("write fault test: an I/O error at each of %d writes, %d of them failed the commit\n",
                most + 1, failedCommits);
    store_.reset();
    EXPECT_EQ(open().get("tavik"), record(100 + most + 1));
}

// The data folder is read-only when the game starts: the stored run is read all the same, and
// written over only once the folder takes writes again.
TEST_F(PreferenceStoreFaultTest, AReadOnlyFolderAtTheStartIsReadAndWrittenOnceItCanBe) {
    open();
    save(1);
    store_.reset();
    ASSERT_FALSE(fs::exists(dir_ / "prefs.db-wal")) << "a clean close leaves no journal";

    vfs_.readOnly = true;
    log::Capture capture;
    open();
    EXPECT_EQ(store_->get("tavik"), record(1));
    EXPECT_TRUE(capture.contains("cannot be written")) << capture.text();
    save(2);
    EXPECT_TRUE(store_->writesFailing());
    expectOnDisk(1);
    EXPECT_TRUE(asideFiles("unreadable").empty()) << "a good file was set aside";

    vfs_.readOnly = false;
    ASSERT_TRUE(eventually([&] { return !store_->writesFailing(); }));
    expectOnDisk(2);
    store_.reset();
    EXPECT_EQ(open().get("lang"), "lang-2");
}

// A read-only folder whose journal still holds the last commits (the game was killed): the
// file alone is older than the run, so nothing is read and nothing is ever written over it.
TEST_F(PreferenceStoreFaultTest, AReadOnlyFolderWithAFullJournalIsNeverWrittenOver) {
    open();
    save(1);
    store_.reset();
    leaveAJournalAsAKilledGameDoes();
    ASSERT_GT(fs::file_size(dir_ / "prefs.db-wal"), 0u);

    vfs_.readOnly = true;
    log::Capture capture;
    open();
    EXPECT_EQ(store_->get("lang"), std::nullopt);
    EXPECT_TRUE(capture.contains("not available")) << capture.text();
    store_->set("lang", "fresh");
    store_->endFrame();
    store_->flush();
    EXPECT_TRUE(store_->writesFailing());
    vfs_.readOnly = false;
    store_->flush();
    EXPECT_TRUE(store_->writesFailing()) << "a session that never read the file wrote over it";
    store_.reset();
    EXPECT_EQ(open().get("lang"), "lang-9");
    EXPECT_EQ(store_->get("tavik"), record(1));
}

// A disk that cannot even be read when the game starts: the file may well hold a good run, so
// it is neither set aside nor ever written over by a session that never read it.
TEST_F(PreferenceStoreFaultTest, AnUnreadableDiskAtTheStartNeverCostsTheStoredRecord) {
    open();
    save(1);
    store_.reset();

    vfs_.readsFail = true;
    log::Capture capture;
    open();
    vfs_.readsFail = false;
    EXPECT_EQ(store_->get("tavik"), std::nullopt);
    EXPECT_TRUE(capture.contains("not available")) << capture.text();
    store_->set("tavik", "a new run of this session");
    store_->endFrame();
    store_->flush();
    EXPECT_TRUE(store_->writesFailing());
    EXPECT_EQ(store_->get("tavik"), "a new run of this session");
    expectOnDisk(1);
    store_.reset();
    EXPECT_TRUE(asideFiles("unreadable").empty()) << "a good file was set aside";
    EXPECT_EQ(open().get("tavik"), record(1));
}

struct Replacement {
    const char* what;
    bool saveAfter; // false: nothing more is saved, the store notices on its own
    std::function<void(const fs::path& file, const fs::path& dir)> act;
    const char* setAside; // the kind of file left beside, or null
};

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An older store of ours, as a player might copy back from a backup.
void makeOlderStore(const fs::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
    sqlite3_exec(
        db,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
        "PRAGMA user_version = 1; INSERT INTO prefs VALUES('tavik', 'an older run'), ('lang', 'Korea');",
        nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

const Replacement kReplacements[] = {
    {"the file deleted, then a save", true, [](const fs::path& f, const fs::path&) { fs::remove(f); },
     nullptr},
    {"the file deleted, nothing saved after", false,
     [](const fs::path& f, const fs::path&) { fs::remove(f); }, nullptr},
    {"the file and its journals deleted", false,
     [](const fs::path& f, const fs::path& d) {
         for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"})
             fs::remove(d / name);
         (void)f;
     },
     nullptr},
    {"garbage moved over the file", true,
     [](const fs::path& f, const fs::path& d) {
         writeBytes(d / "incoming", std::string(5000, '\x7f'));
         fs::rename(d / "incoming", f);
     },
     "replaced"},
    {"an older store moved over the file", false,
     [](const fs::path& f, const fs::path& d) {
         makeOlderStore(d / "incoming");
         fs::rename(d / "incoming", f);
     },
     "replaced"},
    {"an older store copied over the file in place", true,
     [](const fs::path& f, const fs::path& d) {
         makeOlderStore(d / "incoming");
         fs::copy_file(d / "incoming", f, fs::copy_options::overwrite_existing);
         fs::remove(d / "incoming");
     },
     "replaced"},
};

TEST_F(PreferenceStoreFaultTest, AFileDeletedOrReplacedWhileRunningIsWrittenAnewAndAReplacementKept) {
    for (const Replacement& c : kReplacements) {
        SCOPED_TRACE(c.what);
        store_.reset();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        open();
        save(1);
        save(2);
        log::Capture capture;
        c.act(file_, dir_);
        int last = 2;
        if (c.saveAfter) save(last = 3);
        // (Until the store notices, a reader may see our old journal through the new file.)
        const char* noticed = c.setAside ? "was replaced" : "was deleted";
        ASSERT_TRUE(eventually([&] {
            return capture.contains(noticed) && onDisk(file_, "tavik") == record(last);
        })) << capture.text();
        expectOnDisk(last);
        EXPECT_FALSE(store_->writesFailing());
        EXPECT_TRUE(eventually([&] { return store_->savesAtRisk() == 1; })) << "the saves were at risk";
        EXPECT_EQ(asideFiles("replaced").size(), c.setAside ? 1u : 0u);
        // Later saves go on into the new file, and it reopens as it is.
        save(last + 1);
        expectOnDisk(last + 1);
        store_.reset();
        EXPECT_EQ(open().get("tavik"), record(last + 1));
        EXPECT_TRUE(asideFiles("unreadable").empty());
    }
}

// The journal deleted while the store runs: the next commit goes into a fresh journal on the
// disk, not into the deleted one (where a crash would take it). When the lost journal held
// saves not yet folded back into the file (the file took no writes meanwhile), those saves
// were at risk: they are written again, and the store counts one risk each time.
TEST_F(PreferenceStoreFaultTest, AJournalDeletedWhileRunningIsWrittenAgainAndItsRiskCounted) {
    const fs::path journal = dir_ / "prefs.db-wal";
    open();
    save(1);
    save(2);
    ASSERT_TRUE(fs::exists(journal));
    log::Capture capture;
    fs::remove(journal);
    save(3);
    EXPECT_TRUE(fs::exists(journal)) << "the store commits into a journal that is gone";
    EXPECT_TRUE(capture.contains("journal")) << capture.text();
    expectOnDisk(3);
    EXPECT_EQ(store_->savesAtRisk(), 0) << "every save was in the file already";

    struct Case {
        const char* what;
        bool saveAfter; // false: nothing more is saved, the store notices on its own
        bool replaced;  // another file moved over it, rather than deleted
    };
    const Case cases[] = {{"deleted, then a save", true, false},
                          {"deleted, nothing saved after", false, false},
                          {"replaced, then a save", true, true}};
    int last = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int risks = store_->savesAtRisk();
        vfs_.fileWritesFail = true;
        save(++last); // in the journal only
        ASSERT_FALSE(store_->writesFailing());
        if (c.replaced) {
            writeBytes(dir_ / "incoming", std::string(5000, '\x7f'));
            fs::rename(dir_ / "incoming", journal);
        } else {
            fs::remove(journal);
        }
        vfs_.fileWritesFail = false;
        if (c.saveAfter) save(++last);
        ASSERT_TRUE(eventually([&] { return store_->savesAtRisk() == risks + 1; }));
        store_->flush();
        EXPECT_TRUE(fs::exists(journal));
        expectOnDisk(last);
        EXPECT_TRUE(capture.contains("not yet in the file")) << capture.text();
    }
    EXPECT_EQ(store_->savesAtRisk(), 3);
    store_.reset();
    EXPECT_EQ(open().get("tavik"), record(last));
    EXPECT_TRUE(asideFiles("unreadable").empty());
}

// A small disk: the journal stays near the size of the data instead of taking the disk's last
// room, and when the disk fills up the saves land again as soon as a little room comes back,
// without another save.
TEST_F(PreferenceStoreFaultTest, TheJournalLeavesASmallDiskItsRoomAndSavesResumeWhenALittleComesBack) {
    // The record of a run late in the game is about 12 KB.
    auto late = [](int n, std::size_t size = 12 * 1024) {
        std::string text = record(n);
        while (text.size() < size)
            text += record(n + int(text.size()));
        text.resize(size);
        return text;
    };
    auto saveLate = [&](int n, std::size_t size = 12 * 1024) {
        store_->set("tavik", late(n, size));
        store_->set("lang", "lang-" + std::to_string(n));
        store_->endFrame();
        store_->flush();
    };
    open();
    saveLate(0);
    const fs::path journal = dir_ / "prefs.db-wal";
    const long long disk = vfs_.diskUsed() + 160 * 1024;
    vfs_.smallDisk(dir_, disk);
    std::uintmax_t journalMost = 0;
    for (int n = 1; n <= 200; ++n) {
        saveLate(n);
        ASSERT_FALSE(store_->writesFailing()) << "save " << n << " found the disk full";
        journalMost = std::max(journalMost, fs::file_size(journal));
    }
    EXPECT_LE(journalMost, 48u * 1024) << "the journal grew far past the data";
    std::printf("small disk test: the journal took at most %ju bytes over 200 saves of a 12 KB record\n",
                journalMost);

    // Another program fills the disk, and the record grows until a save cannot land.
    const fs::path filler = dir_ / "someone-else";
    writeBytes(filler, std::string(std::size_t(disk - vfs_.diskUsed()), 'x'));
    ASSERT_EQ(vfs_.diskUsed(), disk);
    int n = 200;
    std::size_t size = 12 * 1024;
    while (!store_->writesFailing() && size < 64 * 1024)
        saveLate(++n, size += 4 * 1024);
    ASSERT_TRUE(store_->writesFailing()) << "the full disk was never met";
    EXPECT_NE(onDisk(file_, "lang"), "lang-" + std::to_string(n));
    // 30 KB come back: the store's own retry lands the newest record, and the saves go on.
    fs::resize_file(filler, fs::file_size(filler) - 30 * 1024);
    ASSERT_TRUE(eventually([&] { return !store_->writesFailing(); }));
    store_->flush();
    EXPECT_EQ(onDisk(file_, "tavik"), late(n, size));
    EXPECT_EQ(onDisk(file_, "lang"), "lang-" + std::to_string(n));
    for (int more = 0; more < 20; ++more) {
        saveLate(++n, size);
        ASSERT_FALSE(store_->writesFailing()) << "save " << n;
    }
    store_.reset();
    EXPECT_EQ(open().get("lang"), "lang-" + std::to_string(n));
}

// A disk that takes no writes under the files a killed game left (the store and both
// journals): they are read, and while the store retries for seconds the log says once that it
// cannot write (never that it opened the file for writing) and once that it writes again.
TEST_F(PreferenceStoreFaultTest, AReadOnlyDiskIsLoggedOnceAndOnceWhenWritingWorksAgain) {
    open();
    save(1);
    store_.reset();
    leaveAJournalAsAKilledGameDoes();
    ASSERT_TRUE(fs::exists(dir_ / "prefs.db-shm"));

    vfs_.filesReadOnly = true;
    log::Capture capture;
    open();
    EXPECT_EQ(store_->get("lang"), "lang-9") << "the journal was not read";
    EXPECT_EQ(store_->get("tavik"), record(1));
    save(2);
    // Three retries of its own, however long they take here.
    ASSERT_TRUE(eventually([&] { return store_->failuresInARow() >= 3; }, std::chrono::seconds(60)));
    ASSERT_TRUE(store_->writesFailing());
    const std::string failing = capture.text();
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(failing, "for writing"), 0) << failing;
    EXPECT_EQ(count(failing, "cannot be written (the file or its folder is read-only)"), 1) << failing;
    EXPECT_EQ(count(failing, "could not write"), 1) << failing;
    EXPECT_EQ(count(failing, "preferences:"), 2) << failing;

    vfs_.filesReadOnly = false;
    ASSERT_TRUE(eventually([&] { return !store_->writesFailing(); }));
    store_->flush();
    EXPECT_EQ(count(capture.text(), "written again"), 1) << capture.text();
    EXPECT_EQ(count(capture.text(), "preferences:"), 3) << capture.text();
    expectOnDisk(2);
}

} // namespace
} // namespace tavik
