#pragma once
// Replays a fuzzer's corpus (fuzz/corpus/<name>/) with the fuzzer's own property, so that every
// seed and every finding stays checked in the ordinary test run. The check returns "" when the
// property holds and tells whether the reader accepted the input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace tavik::testing {

inline std::string readCorpusFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::filesystem::path corpusDir(std::string_view name) {
    return std::filesystem::path(TAVIK_SOURCE_DIR) / "fuzz" / "corpus" / std::string(name);
}

struct CorpusReplay {
    int accepted = 0;
    int refused = 0;
    int findings = 0; // files named finding_*
};

using CorpusCheck = std::function<std::string(std::string_view text, bool& accepted)>;

inline CorpusReplay replayCorpus(std::string_view name, const CorpusCheck& check) {
    CorpusReplay replay;
    const std::filesystem::path dir = corpusDir(name);
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    if (!std::filesystem::is_directory(dir)) return replay;
    const log::Level previous = log::level();
    log::setLevel(log::Level::Off); // refused seeds log content errors by design
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        bool accepted = false;
        EXPECT_EQ(check(readCorpusFile(entry.path()), accepted), "") << entry.path().filename();
        (accepted ? replay.accepted : replay.refused) += 1;
        if (entry.path().filename().string().starts_with("finding_")) ++replay.findings;
    }
    log::setLevel(previous);
    return replay;
}

} // namespace tavik::testing
