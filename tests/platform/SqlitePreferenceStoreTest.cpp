#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "helpers/StoreCrashRecord.h"
#include "platform/Log.h"
#include "platform/PreferenceStoreFactory.h"
#include "platform/SqlitePreferenceStore.h"

namespace tavik {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps the bytes as they are, which the comparison of a set-aside file with its
// original needs. A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream closes on return, so the bytes are handed over before a store opens the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does so
        // for the tests within one process. A folder left by an earlier process with the same id
        // is cleared before use.
        dir_ = fs::temp_directory_path() /
               ("tavik-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call makes a new store on the same file, owned by the caller. Destroying it is part of
    // many tests, since that is when the remaining changes are written.
    std::unique_ptr<SqlitePreferenceStore> open() { return std::make_unique<SqlitePreferenceStore>(file_); }

    // Looks for the marker in the file names directly inside the test's folder, so the database
    // itself and the files SQLite puts beside it are not counted.
    std::vector<std::string> setAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.find("unreadable") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // Holds the database and the files set aside next to it, so removing this one folder cleans up
    // after a test.
    fs::path dir_;
    fs::path file_;
};

// The values are picked to break a careless store: an empty value must differ from a missing key,
// quotes and SQL text must stay plain data, and the key may lie outside ASCII. The s suffix keeps
// the zero byte and what follows it; without it the string would end after "nul".
const std::pair<std::string, std::string> kValues[] = {
    {"tavik", R"({"Name":"Sari","Stats":[50,50,50,50,50],"Language":"Indonesia"})"},
    {"lang", ""},
    {"x'); DROP TABLE prefs; --", "' OR 1=1; --"},
    {"한국어 키", "nul\0inside"s},
    {"long", std::string(100000, 'q')},
};

TEST_F(SqlitePreferenceStoreTest, SetIsVisibleAtOnceAndSurvivesARestart) {
    {
        auto store = open();
        for (const auto& [key, value] : kValues) {
            store->set(key, value);
            EXPECT_EQ(store->get(key), value) << key;
        }
        // Replaces the value and puts the first one back within the same frame, so the reopened
        // store must hold the last of three saves for this key.
        store->set("tavik", "replaced");
        EXPECT_EQ(store->get("tavik"), "replaced");
        store->set("tavik", kValues[0].second);
        EXPECT_EQ(store->get("missing"), std::nullopt);
        store->endFrame();
        // No flush: closing the store is an orderly exit and writes what is left.
    }
    // The first store is gone by now, so these values can come from nothing but the file.
    auto reopened = open();
    for (const auto& [key, value] : kValues)
        EXPECT_EQ(reopened->get(key), value) << key;
    EXPECT_EQ(reopened->get("missing"), std::nullopt);
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllRemovesEveryKeyAlsoOnTheDisk) {
    {
        auto store = open();
        store->set("tavik", "record");
        store->set("lang", "English");
        store->set("other", "x");
        // Puts the three keys on the disk first, so that deleteAll has stored rows to remove and
        // not just changes still waiting.
        store->flush();
        store->deleteAll();
        EXPECT_EQ(store->get("tavik"), std::nullopt);
        EXPECT_EQ(store->get("lang"), std::nullopt);
        // A save after the delete in the same frame survives it.
        store->set("lang", "Korea");
        store->endFrame();
    }
    {
        auto store = open();
        EXPECT_EQ(store->get("tavik"), std::nullopt);
        EXPECT_EQ(store->get("other"), std::nullopt);
        EXPECT_EQ(store->get("lang"), "Korea");
        // Neither endFrame nor flush follows, so closing the store has to carry out the delete.
        store->deleteAll();
    }
    EXPECT_EQ(open()->get("lang"), std::nullopt);
}

TEST_F(SqlitePreferenceStoreTest, TheSavesOfOneFrameAreOneTransaction) {
    auto store = open();
    // These are 150 saves to nine keys, and the last save of a key counts. In the final round i is
    // 49: "lang" becomes "English" because 49 is odd, and "key0" becomes "49" because 49 % 7 is 0.
    for (int i = 0; i < 50; ++i) {
        store->set("tavik", "record " + std::to_string(i));
        store->set("lang", i % 2 ? "English" : "Korea");
        store->set("key" + std::to_string(i % 7), std::to_string(i));
    }
    // endFrame closes the batch and flush waits for it, so the commit count is settled when it is
    // read.
    store->endFrame();
    store->flush();
    EXPECT_EQ(store->commitCount(), 1);

    // Frames without a change commit nothing.
    for (int i = 0; i < 10; ++i)
        store->endFrame();
    store->flush();
    EXPECT_EQ(store->commitCount(), 1);

    // Several frames commit at most once each (a busy writer may take them together).
    for (int frame = 0; frame < 3; ++frame) {
        store->set("tavik", "frame " + std::to_string(frame));
        store->endFrame();
    }
    store->flush();
    // One commit came before, and three frames add between one and three, which gives two to four.
    EXPECT_GE(store->commitCount(), 2);
    EXPECT_LE(store->commitCount(), 4);
    // Closes the first store before the file is opened again.
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->get("tavik"), "frame 2");
    EXPECT_EQ(reopened->get("lang"), "English");
    EXPECT_EQ(reopened->get("key0"), "49");
}

// Builds a valid database with SQLite directly, without the store. sqlite3_exec runs the
// statements in sql one after another, and the database is closed before its bytes are read, so
// the returned string is the finished file.
std::string databaseOfAnotherLayout(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return readFile(path);
}

TEST_F(SqlitePreferenceStoreTest, AnUnreadableFileIsSetAsideAndAFreshStoreUsed) {
    struct Case {
        const char* what;
        std::function<std::string()> make; // writes the file, returns its bytes
    };
    // The first two files are not usable databases. The other three open in SQLite without
    // trouble, so the store has to turn them down by looking further: at a missing table, at
    // columns of another shape, or at a user_version of 7.
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::string bytes;
             for (int i = 0; i < 5000; ++i)
                 bytes += char((i * 37 + 11) % 256);
             writeFile(file_, bytes);
             return bytes;
         }},
        {"a database header over garbage",
         [&] {
             std::string bytes = "SQLite format 3"s + '\0' + std::string(4000, '\x5a');
             writeFile(file_, bytes);
             return bytes;
         }},
        {"a database without our table",
         [&] { return databaseOfAnotherLayout(file_, "CREATE TABLE scores(points INTEGER)"); }},
        {"a database with our table of another shape",
         [&] {
             return databaseOfAnotherLayout(file_, "CREATE TABLE prefs(k, v); PRAGMA user_version = 1;");
         }},
        {"a database of a newer layout",
         [&] {
             return databaseOfAnotherLayout(file_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT);"
                                                   "INSERT INTO prefs VALUES('tavik', 'x');"
                                                   "PRAGMA user_version = 7;");
         }},
    };
    // The stamp in the name differs from run to run, so its shape is checked instead: eight
    // digits, a dash and six digits.
    const std::regex asideName(R"(prefs\.db\.unreadable-\d{8}-\d{6})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty folder, so the count of set-aside files below belongs to
        // this case alone.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string original = c.make();
        {
            log::Capture capture;
            auto store = open();
            EXPECT_EQ(store->get("tavik"), std::nullopt);
            EXPECT_TRUE(capture.contains("cannot be read")) << capture.text();
            EXPECT_TRUE(capture.contains("a fresh store is used")) << capture.text();
            // The block ends right after this save, and closing the store writes it to the new
            // file.
            store->set("tavik", "fresh record");
        }
        auto aside = setAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0], asideName)) << aside[0];
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(readFile(dir_ / aside[0]) == original) << "the file was changed before it was set aside";
        // The fresh store is a working one: it reopens with no new complaint.
        EXPECT_EQ(open()->get("tavik"), "fresh record");
        EXPECT_EQ(setAsideFiles().size(), 1u);
    }
}

TEST_F(SqlitePreferenceStoreTest, AFailedCommitKeepsTheValuesAndIsRetried) {
    // Three ways out of a failed commit: a later change takes the kept one along, a flush tries
    // again with nothing new to save, or the writer tries again unasked.
    enum Retry { NextChange, FlushAlone, OnItsOwn };
    for (Retry retry : {NextChange, FlushAlone, OnItsOwn}) {
        SCOPED_TRACE(int(retry));
        // The store of the previous round was destroyed with its loop scope, so the file is closed
        // and each round starts without old data.
        fs::remove(file_);
        auto store = open();
        log::Capture capture;
        store->setCommitFaultForTest(true);
        store->set("tavik", "PERSONAL-RECORD");
        store->endFrame();
        // The flush has to return although the commit fails. The change then stays pending and
        // readable, and the failed attempt does not raise the count.
        store->flush();
        EXPECT_EQ(store->commitCount(), 0);
        EXPECT_TRUE(store->hasUncommittedChanges());
        EXPECT_EQ(store->get("tavik"), "PERSONAL-RECORD");
        EXPECT_TRUE(capture.contains("\"tavik\"")) << capture.text();
        EXPECT_TRUE(capture.contains("disk I/O error")) << capture.text();
        EXPECT_FALSE(capture.contains("PERSONAL")) << "values never reach the log";

        store->setCommitFaultForTest(false);
        switch (retry) {
        case NextChange:
            store->set("lang", "English");
            store->endFrame();
            store->flush();
            break;
        case FlushAlone:
            store->flush();
            break;
        // The wait gives up after 50,000 sleeps of 100 microseconds, at least five seconds in all,
        // and the count below then fails the test.
        case OnItsOwn:
            // Looked at closely, so that the checks below come right after the count rises.
            for (int i = 0; i < 50'000 && store->commitCount() == 0; ++i) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            break;
        }
        // One commit in all three rounds: when "lang" is saved as well, it goes out together with
        // the kept "tavik".
        EXPECT_EQ(store->commitCount(), 1);
        EXPECT_FALSE(store->hasUncommittedChanges());
        EXPECT_TRUE(capture.contains("written again")) << capture.text();
        // The value is on the disk while the first store still runs.
        EXPECT_EQ(open()->get("tavik"), "PERSONAL-RECORD");
    }
}

// The disk never holds up the main thread: while the writer is held inside a commit, the game's
// saves and frames go on, and the commit runs on a thread of its own.
TEST_F(SqlitePreferenceStoreTest, TheMainThreadGoesOnWhileTheWriterIsInsideACommit) {
    auto store = open();
    std::promise<std::thread::id> entered;
    std::promise<void> release;
    // A shared future can be waited on by more than one commit, and once released it stays ready,
    // so the second commit passes straight through.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> commits{0};
    std::atomic<bool> heldUntilReleased{true};
    // The hook runs for each commit, but a promise can be set just once and throws the second
    // time, so the counter lets the first commit alone announce itself.
    store->setCommitHookForTest([&] {
        if (commits++ == 0) entered.set_value(std::this_thread::get_id());
        // A main thread that waited for this commit would be let go only by the time-out.
        if (released.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            heldUntilReleased = false;
    });
    store->set("tavik", "record-1");
    store->endFrame();
    // Blocks until the writer is inside the first commit. What follows therefore happens while
    // that commit is held.
    EXPECT_NE(entered.get_future().get(), std::this_thread::get_id()) << "the commit runs on the writer";

    store->set("tavik", "record-2");
    store->set("lang", "English");
    store->endFrame();
    EXPECT_EQ(store->get("tavik"), "record-2");
    // Still zero, because the first commit has not finished, while get already gives the newer
    // record from memory.
    EXPECT_EQ(store->commitCount(), 0);
    EXPECT_TRUE(store->hasUncommittedChanges());

    release.set_value();
    store->flush();
    EXPECT_TRUE(heldUntilReleased) << "endFrame waited for the disk";
    // The first commit held "record-1"; the second took "record-2" and "lang" together, as they
    // belong to one frame.
    EXPECT_EQ(store->commitCount(), 2);
    EXPECT_FALSE(store->hasUncommittedChanges());
    // The hook refers to locals that were declared after the store and so are destroyed before it.
    // It is taken out here so that closing the store cannot call it with dead references.
    store->setCommitHookForTest(nullptr);
    auto reopened = open();
    EXPECT_EQ(reopened->get("tavik"), "record-2");
    EXPECT_EQ(reopened->get("lang"), "English");
}

// A batch the writer has taken but not yet committed is not on the disk: the store must not say
// otherwise, or a caller that waits for its saves to be safe (the kill soak's player) would call a
// save done while a kill could still lose it.
TEST_F(SqlitePreferenceStoreTest, ACommitInFlightCountsAsUncommitted) {
    auto store = open();
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> commits{0};
    store->setCommitHookForTest([&] {
        if (commits++ == 0) entered.set_value();
        // The time limit frees the writer if the release never comes, so a broken run ends instead
        // of hanging.
        released.wait_for(std::chrono::seconds(10));
    });
    store->set("tavik", "record-1");
    store->endFrame();
    entered.get_future().wait(); // the writer holds the batch inside its commit
    EXPECT_TRUE(store->hasUncommittedChanges());
    EXPECT_EQ(store->commitCount(), 0);
    release.set_value();
    // Waits for the held commit to finish; after that the same batch counts as saved.
    store->flush();
    EXPECT_FALSE(store->hasUncommittedChanges());
    EXPECT_EQ(store->commitCount(), 1);
    store->setCommitHookForTest(nullptr);
}

TEST_F(SqlitePreferenceStoreTest, TheFactoryCreatesTheDataFolder) {
    const fs::path dataDir = dir_ / "data" / "tavik";
    // Neither of the two folder levels exists yet. The store is a temporary that closes at the end
    // of the statement, which writes the value before the next line looks for the file.
    openPreferenceStore(dataDir)->set("lang", "Indonesia");
    EXPECT_TRUE(fs::exists(dataDir / "prefs.db"));
    EXPECT_EQ(openPreferenceStore(dataDir)->get("lang"), "Indonesia");
}

// A writer saves a new record every frame and is killed at random moments. After every kill the
// store opens as it is and holds one whole record: never torn, never older than one seen
// before, never newer than one the writer set; "lang", saved in the same frame, always matches.
TEST_F(SqlitePreferenceStoreTest, AKillAtAnyMomentLeavesTheLastCommitWhole) {
#ifndef TAVIK_STORE_WRITER
    GTEST_SKIP() << "the store writer program is not built";
#else
    // The fixed seed repeats the same delays in each test run, though the point the writer has
    // reached when it is killed still varies with the machine.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(5, 80);
    const std::string program = TAVIK_STORE_WRITER;
    const std::string file = file_.string();
    // The file is kept across the 30 runs, so both numbers carry over: the last sequence number
    // read back from the store and the highest one a writer has printed.
    std::uint64_t lastStored = 0, newestAnnounced = 0;
    int runsThatSaved = 0;
    for (int run = 0; run < 30; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Slow frames leave the writer idle between commits, fast ones keep it committing.
        const char* frameMicroseconds = run % 2 ? "100" : "1000";
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child sends its output into the pipe and becomes the writer program. If that fails,
        // _exit ends it with 127 without running the test program's own exit handlers. The parent
        // closes its copy of the writing end, or the read loop further down would never see the
        // end of the data.
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(program.c_str(), program.c_str(), file.c_str(), frameMicroseconds,
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A writer that ended before the kill, for instance with 127 because it could not be
        // started, would make the run meaningless, so the test stops here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

        // What the writer printed stays in the pipe after its death. The loop reads until read
        // returns zero, which happens once no writing end is open.
        std::string announced;
        char buffer[4096];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            announced.append(buffer, std::size_t(n));
        ::close(out[0]);
        std::istringstream lines(announced);
        for (std::uint64_t seq; lines >> seq;)
            newestAnnounced = std::max(newestAnnounced, seq);

        // Opens the file just as the kill left it; a set-aside file would mean the store had taken
        // it for unreadable.
        auto store = open();
        EXPECT_TRUE(setAsideFiles().empty());
        auto record = store->get("tavik");
        // A kill before the first commit leaves nothing to read, which is fine as long as no
        // earlier run had a record stored.
        if (!record) {
            ASSERT_EQ(lastStored, 0u) << "a committed record disappeared";
            continue;
        }
        auto seq = crashrecord::read(*record);
        ASSERT_TRUE(seq) << "the stored record is not whole";
        // Building the record again from its number and comparing the two covers its whole text,
        // not just the number.
        EXPECT_EQ(*record, crashrecord::make(*seq));
        EXPECT_EQ(store->get("lang"), "seq-" + std::to_string(*seq));
        // The stored number has to lie between the two bounds: with 40 read back earlier and 55
        // printed so far, 47 passes, while 39 would be a lost commit and 56 a record that was not
        // announced.
        EXPECT_GE(*seq, lastStored);
        EXPECT_LE(*seq, newestAnnounced);
        if (*seq > lastStored) ++runsThatSaved;
        lastStored = *seq;
    }
    // Without this the test would also pass if no run had ever stored a record.
    EXPECT_GT(runsThatSaved, 0);
    std::printf("crash test: %d of 30 runs saved, last record %llu of %llu set\n", runsThatSaved,
                static_cast<unsigned long long>(lastStored),
                static_cast<unsigned long long>(newestAnnounced));
#endif
}

// The journal deleted while the game runs (a cleaner, a player tidying the folder): the saves
// made after it, each reported on the disk, are there after a kill, and the store opens clean.
TEST_F(SqlitePreferenceStoreTest, AJournalDeletedMidRunLosesNoSaveAtAKill) {
#ifndef TAVIK_STORE_WRITER
    GTEST_SKIP() << "the store writer program is not built";
#else
    const std::string program = TAVIK_STORE_WRITER;
    const std::string file = file_.string();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(program.c_str(), program.c_str(), file.c_str(), "2000", "saved", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The newest record the writer has announced as on the disk, once it reaches at least `until`.
    std::uint64_t saved = 0;
    std::string pending;
    auto readUntil = [&](std::uint64_t until) {
        char c;
        while (saved < until && ::read(out[0], &c, 1) == 1) {
            if (c != '\n') {
                pending += c;
                continue;
            }
            saved = std::stoull(pending);
            pending.clear();
        }
    };
    readUntil(5);
    ASSERT_GE(saved, 5u);
    ASSERT_TRUE(fs::remove(fs::path(file + "-wal")));
    readUntil(20);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    readUntil(~std::uint64_t(0)); // what it announced before the kill
    ::close(out[0]);
    ASSERT_GE(saved, 20u);

    auto store = open();
    EXPECT_TRUE(setAsideFiles().empty());
    auto record = store->get("tavik");
    ASSERT_TRUE(record) << "every save was lost";
    auto seq = crashrecord::read(*record);
    ASSERT_TRUE(seq) << "the stored record is not whole";
    EXPECT_GE(*seq, saved) << "saves reported on the disk were lost";
    EXPECT_LE(*seq, saved + 1);
    EXPECT_EQ(store->get("lang"), "seq-" + std::to_string(*seq));
#endif
}

} // namespace
} // namespace tavik
