#pragma once
// A disk that fails on demand, made with SQLite's own means: a VFS that wraps the system's
// default one and is registered as the default for its lifetime, so that every connection
// opened meanwhile (the preference store's too) goes through it. Off, it only counts; on, it
// fails as a real disk does:
//   diskFull         every write fails with SQLITE_FULL (what ENOSPC becomes)
//   ioErrors         every write fails with SQLITE_IOERR_WRITE (a dying disk)
//   ioErrorAtWrite   the k-th write from now fails with SQLITE_IOERR_WRITE, once
//   syncsFail        every sync fails with SQLITE_IOERR_FSYNC
//   readsFail        every read fails with SQLITE_IOERR_READ (a bad sector)
//   readOnly         a folder on a read-only disk (EROFS): no file (nor shared-memory index)
//                    can be created or deleted, files open read-only, and writes to files
//                    opened before fail
//   filesReadOnly    files that exist open read-only, as the system falls back to on a disk that
//                    takes no writes; SQLite reads them (the journals too) and writes nothing
//   fileWritesFail   writes to a database file itself fail with SQLITE_IOERR_WRITE, while its
//                    journal takes them: commits land in the journal, fold-backs fail
//   smallDisk(d, n)  the files in folder d may hold n bytes in all: a write that grows a file
//                    past that fails with SQLITE_FULL, as a small disk filling up does
// Faults change from any thread; the store's writer sees them at its next call.
#include <sqlite3.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

namespace tavik::testing {

class FaultVfs {
public:
    FaultVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_.iVersion = 2;
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "tavik-fault";
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
            FaultVfs& f = self(v);
            if (f.readOnly) return f.refuse(SQLITE_IOERR_DELETE);
            return f.real_->xDelete(f.real_, name, syncDir);
        };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            FaultVfs& f = self(v);
            int rc = f.real_->xAccess(f.real_, name, flags, out);
            if (rc == SQLITE_OK && f.readOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
            return rc;
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return self(v).real_->xFullPathname(self(v).real_, name, n, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) {
            return self(v).real_->xDlOpen(self(v).real_, name);
        };
        vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) {
            self(v).real_->xDlError(self(v).real_, n, out);
        };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* lib, const char* sym) {
            return self(v).real_->xDlSym(self(v).real_, lib, sym);
        };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* lib) { self(v).real_->xDlClose(self(v).real_, lib); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return self(v).real_->xRandomness(self(v).real_, n, out);
        };
        vfs_.xSleep = [](sqlite3_vfs* v, int us) { return self(v).real_->xSleep(self(v).real_, us); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) {
            return self(v).real_->xCurrentTime(self(v).real_, out);
        };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return self(v).real_->xGetLastError(self(v).real_, n, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return self(v).real_->xCurrentTimeInt64(self(v).real_, out);
        };

        // Memory-mapped pages would let writes past xWrite: version 2 offers none.
        methods_.iVersion = 2;
        methods_.xClose = [](sqlite3_file* s) {
            int rc = real(s)->pMethods->xClose(real(s));
            s->pMethods = nullptr;
            return rc;
        };
        methods_.xRead = [](sqlite3_file* s, void* buf, int n, sqlite3_int64 at) {
            if (file(s).vfs->readsFail) return file(s).vfs->refuse(SQLITE_IOERR_READ);
            return real(s)->pMethods->xRead(real(s), buf, n, at);
        };
        methods_.xWrite = [](sqlite3_file* s, const void* buf, int n, sqlite3_int64 at) {
            if (int rc = file(s).vfs->writeFault()) return rc;
            if (file(s).mainDb && file(s).vfs->fileWritesFail) return file(s).vfs->refuse(SQLITE_IOERR_WRITE);
            if (int rc = file(s).vfs->roomFault(file(s), real(s), at + n)) return rc;
            return real(s)->pMethods->xWrite(real(s), buf, n, at);
        };
        methods_.xTruncate = [](sqlite3_file* s, sqlite3_int64 size) {
            if (file(s).vfs->readOnly) return file(s).vfs->refuse(SQLITE_IOERR_TRUNCATE);
            return real(s)->pMethods->xTruncate(real(s), size);
        };
        methods_.xSync = [](sqlite3_file* s, int flags) {
            FaultVfs& v = *file(s).vfs;
            if (v.syncsFail || v.readOnly) return v.refuse(SQLITE_IOERR_FSYNC);
            return real(s)->pMethods->xSync(real(s), flags);
        };
        methods_.xFileSize = [](sqlite3_file* s, sqlite3_int64* size) {
            return real(s)->pMethods->xFileSize(real(s), size);
        };
        methods_.xLock = [](sqlite3_file* s, int level) { return real(s)->pMethods->xLock(real(s), level); };
        methods_.xUnlock = [](sqlite3_file* s, int level) {
            return real(s)->pMethods->xUnlock(real(s), level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* s, int* out) {
            return real(s)->pMethods->xCheckReservedLock(real(s), out);
        };
        methods_.xFileControl = [](sqlite3_file* s, int op, void* arg) {
            return real(s)->pMethods->xFileControl(real(s), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* s) { return real(s)->pMethods->xSectorSize(real(s)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* s) {
            return real(s)->pMethods->xDeviceCharacteristics(real(s));
        };
        methods_.xShmMap = [](sqlite3_file* s, int page, int size, int extend, void volatile** out) {
            if (!file(s).shmOpen && file(s).vfs->readOnly) return file(s).vfs->refuse(SQLITE_CANTOPEN);
            int rc = real(s)->pMethods->xShmMap(real(s), page, size, extend, out);
            if (rc == SQLITE_OK) file(s).shmOpen = true;
            return rc;
        };
        methods_.xShmLock = [](sqlite3_file* s, int offset, int n, int flags) {
            return real(s)->pMethods->xShmLock(real(s), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* s) { real(s)->pMethods->xShmBarrier(real(s)); };
        methods_.xShmUnmap = [](sqlite3_file* s, int deleteFlag) {
            file(s).shmOpen = false;
            return real(s)->pMethods->xShmUnmap(real(s), deleteFlag);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultVfs() { sqlite3_vfs_unregister(&vfs_); }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    std::atomic<bool> diskFull{false};
    std::atomic<bool> ioErrors{false};
    std::atomic<bool> syncsFail{false};
    std::atomic<bool> readOnly{false};
    std::atomic<bool> readsFail{false};
    std::atomic<bool> fileWritesFail{false};
    std::atomic<bool> filesReadOnly{false};
    // The k-th write from now fails (k >= 1); 0 turns it off.
    void ioErrorAtWrite(int k) { writesToFault_.store(k); }
    // The files in folder may hold bytes in all from now on (a negative size: no limit).
    void smallDisk(const std::filesystem::path& folder, long long bytes) {
        std::lock_guard lock(diskMutex_);
        diskFolder_ = folder;
        diskBytes_ = bytes;
    }
    // The bytes the files in the small disk's folder hold now.
    long long diskUsed() const {
        std::lock_guard lock(diskMutex_);
        return usedLocked();
    }
    void clear() {
        diskFull = false;
        ioErrors = false;
        syncsFail = false;
        readOnly = false;
        readsFail = false;
        fileWritesFail = false;
        filesReadOnly = false;
        writesToFault_ = 0;
        smallDisk({}, -1);
    }
    // Writes asked of the disk since the start, and calls refused.
    int writes() const { return writes_.load(); }
    int refused() const { return refused_.load(); }

private:
    struct File {
        sqlite3_file base;
        FaultVfs* vfs;
        bool shmOpen; // a read-only folder lets no new -shm file be made either
        bool mainDb;
        std::filesystem::path* path; // for the small disk: the file's folder
    };
    // The real VFS's file lives right after ours, in the allocation SQLite made for both.
    static File& file(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(&file(f) + 1); }
    static FaultVfs& self(sqlite3_vfs* v) { return *static_cast<FaultVfs*>(v->pAppData); }

    int refuse(int rc) {
        ++refused_;
        return rc;
    }
    // What a write meets: SQLITE_OK when it may go through.
    int writeFault() {
        ++writes_;
        if (readOnly) return refuse(SQLITE_IOERR_WRITE);
        if (diskFull) return refuse(SQLITE_FULL);
        if (ioErrors) return refuse(SQLITE_IOERR_WRITE);
        int k = writesToFault_.load();
        while (k > 0 && !writesToFault_.compare_exchange_weak(k, k - 1)) {
        }
        if (k == 1) return refuse(SQLITE_IOERR_WRITE);
        return SQLITE_OK;
    }

    long long usedLocked() const {
        long long used = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(diskFolder_, ec))
            if (entry.is_regular_file(ec)) used += static_cast<long long>(entry.file_size(ec));
        return used;
    }
    // What a write that ends at end meets on the small disk: SQLITE_OK while it fits.
    int roomFault(File& f, sqlite3_file* realFile, sqlite3_int64 end) {
        std::lock_guard lock(diskMutex_);
        if (diskBytes_ < 0 || !f.path || f.path->parent_path() != diskFolder_) return SQLITE_OK;
        sqlite3_int64 size = 0;
        if (realFile->pMethods->xFileSize(realFile, &size) != SQLITE_OK || end <= size) return SQLITE_OK;
        if (usedLocked() + (end - size) <= diskBytes_) return SQLITE_OK;
        return refuse(SQLITE_FULL);
    }

    static int open(sqlite3_vfs* v, const char* name, sqlite3_file* out, int flags, int* outFlags) {
        FaultVfs& f = self(v);
        out->pMethods = nullptr;
        file(out).vfs = &f;
        file(out).shmOpen = false;
        file(out).mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        file(out).path = nullptr;
        if (name) file(out).path = &f.pathOf(name);
        if ((f.readOnly || f.filesReadOnly) && name) {
            int exists = 0;
            f.real_->xAccess(f.real_, name, SQLITE_ACCESS_EXISTS, &exists);
            if (!exists) return f.refuse(SQLITE_CANTOPEN);
            if (flags & SQLITE_OPEN_READWRITE)
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = f.real_->xOpen(f.real_, name, real(out), flags, outFlags);
        if (real(out)->pMethods) out->pMethods = &f.methods_;
        return rc;
    }

    // Each name opened keeps one path for the VFS's lifetime (the files point at them).
    std::filesystem::path& pathOf(const char* name) {
        std::lock_guard lock(diskMutex_);
        for (auto& known : paths_)
            if (known == name) return known;
        return paths_.emplace_back(name);
    }

    sqlite3_vfs* real_ = nullptr;
    mutable std::mutex diskMutex_;
    std::filesystem::path diskFolder_;
    long long diskBytes_ = -1;
    std::deque<std::filesystem::path> paths_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::atomic<int> writesToFault_{0};
    std::atomic<int> writes_{0};
    std::atomic<int> refused_{0};
};

} // namespace tavik::testing
