#pragma once
// The durable preference store: one SQLite file (WAL journal, synchronous=FULL) behind an
// in-memory map. The map is the truth on the main thread, so a set is visible to the next get at
// once and nothing on the main thread waits for the disk. endFrame() hands the frame's changed
// keys to a writer thread, which commits them in one transaction; the several saves one tap makes
// therefore reach the disk together, and a kill at any moment leaves the last commit whole.
//
// Failures never stop play. A commit that fails (disk full, I/O error, locked file, read-only
// folder) keeps the values in memory, is logged with the keys and SQLite's error (never the
// values: they may be personal) and is retried with the next commit, or on its own within a
// second, which then rewrites the whole store; writesFailing() says so meanwhile. A transaction
// either lands whole or not at all, so the last good commit stays on the disk through any fault.
// A file that is no database of ours is renamed aside with a time stamp, never deleted, and a
// fresh store is used; a file that cannot be read because of the disk (an I/O error, a read-only
// folder) is left as it is: it is read without writing where it can be, and nothing is written
// over values that were never read. A store file deleted or replaced while the game runs is
// noticed (at the next commit, or within a few seconds) and written anew from memory; a
// replacement is set aside first. The journal is watched the same way: a commit into a journal
// deleted behind our back would report success and be gone at the next crash, so a journal that
// is gone or replaced closes the connection and the whole store is written again into a fresh
// one. Either loss, while the disk held saves of this session, counts as a save at risk.
// Every commit is folded back into the file at once, so the file alone holds the last commit and
// the journal stays about one commit large.
//
// get, set, deleteAll, endFrame and flush belong to the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/PreferenceStore.h"

struct sqlite3;

namespace tavik {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens (or creates) the store file and reads it; never fails: a store that cannot be used
    // is reported in the log and the values live in memory.
    explicit SqlitePreferenceStore(std::filesystem::path file);
    // Flushes: an orderly exit leaves everything on the disk.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void deleteAll() override;
    void endFrame() override;
    void flush() override;

    const std::filesystem::path& file() const { return file_; }
    // Transactions committed so far (a frame with no change commits nothing).
    int commitCount() const;
    // True while some change handed to the writer is known not to be on the disk.
    bool hasUncommittedChanges() const;
    bool writesFailing() const override { return writesFailing_.load(std::memory_order_relaxed); }
    int savesAtRisk() const override { return savesAtRisk_.load(std::memory_order_relaxed); }

    // How many commits in a row have failed (0 while writing works).
    int failuresInARow() const { return failuresInARow_.load(std::memory_order_relaxed); }

    // For tests: while on, every commit fails as a disk I/O error would.
    void setCommitFaultForTest(bool on) { commitFault_.store(on); }
    // For tests: runs inside every commit, on the thread that commits.
    void setCommitHookForTest(std::function<void()> hook);

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Batch {
        bool deleteAll = false;
        Values upserts;
        bool empty() const { return !deleteAll && upserts.empty(); }
    };

    void open();
    void writerLoop();
    bool commit(const Batch& batch, bool rewrite, std::string& error);
    bool reopen(std::string& error);
    bool fileMoved();

    const std::filesystem::path file_;

    // Main thread only.
    Values values_;
    std::set<std::string, std::less<>> dirtyKeys_;
    bool dirtyDeleteAll_ = false;

    // Shared with the writer thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable attemptDone_;
    Batch pending_;
    std::uint64_t requested_ = 0; // hand-overs so far
    std::uint64_t attempted_ = 0; // hand-overs the writer has tried to commit
    bool failing_ = false;        // the last commit failed; the next one rewrites everything
    int commitCount_ = 0;
    bool stop_ = false;

    // The writer thread's own (the constructor's until the thread starts).
    sqlite3* db_ = nullptr;
    bool diskDisabled_ = false;          // the file is there but not ours to write this session
    Values shadow_;                      // what the file should hold once every hand-over is committed
    std::atomic<int> failuresInARow_{0}; // read by failuresInARow() on any thread
    struct FileStamp {
        unsigned long long device = 0, inode = 0, size = 0;
        long long modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    void stampFile();
    FileStamp stamp_;                  // the file as our last commit left it
    FileStamp journalStamp_;           // its journal's device and inode (none: no journal seen)
    bool unfolded_ = false;            // the journal holds commits not yet folded back into the file
    bool riskToTell_ = false;          // saves were found at risk; told once they are written again
    bool movedNoticed_ = false;        // the idle watch found the file gone or replaced
    bool replacementInTheWay_ = false; // a file that replaced ours could not be set aside yet

    std::atomic<bool> writesFailing_{false}; // failing_, for the main thread without the lock
    std::atomic<int> savesAtRisk_{0};

    std::atomic<bool> commitFault_{false};
    std::mutex hookMutex_;
    std::function<void()> commitHook_;
    std::thread writer_;
};

} // namespace tavik
