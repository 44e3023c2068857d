// The crash test's writer: saves a new record under "tavik" and "lang" every frame, for ever,
// until the test kills it. Each sequence number is announced on stdout before it is set, so the
// test knows the newest record that may have reached the disk; with "saved", each is announced
// instead once the store says it is on the disk (it waits for every save).
//   tavik_store_writer STORE_FILE [FRAME_MICROSECONDS] [saved]
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "StoreCrashRecord.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    using namespace tavik;
    if (argc < 2) return 2;
    const auto frame = std::chrono::microseconds(argc > 2 ? std::atoi(argv[2]) : 1000);
    const bool announceSaved = argc > 3 && std::string(argv[3]) == "saved";
    log::setLevel(log::Level::Warning);
    SqlitePreferenceStore store(argv[1]);

    // Carry on from what the last run left, so the test can tell that nothing went back.
    std::uint64_t seq = 0;
    if (auto stored = store.get("tavik")) {
        auto read = crashrecord::read(*stored);
        if (!read) return 3;
        seq = *read;
    }
    for (;;) {
        ++seq;
        std::string line = std::to_string(seq) + "\n";
        if (!announceSaved && ::write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size()))
            return 4;
        store.set("tavik", crashrecord::make(seq));
        store.set("lang", "seq-" + std::to_string(seq));
        store.endFrame();
        if (announceSaved) {
            store.flush();
            if (store.hasUncommittedChanges()) return 5;
            if (::write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
        }
        std::this_thread::sleep_for(frame);
    }
}
