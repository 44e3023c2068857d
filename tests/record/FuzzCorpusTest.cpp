// Replays the record fuzzer's corpus (fuzz/corpus/record) with the fuzzer's own property, so
// every seed and every finding stays checked in the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/RecordReaderProperty.h"
#include "platform/Log.h"
#include "tests/record/RecordSamples.h"

namespace tavik {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(RecordFuzzCorpus, EverySeedKeepsTheReaderProperty) {
    const std::filesystem::path dir = std::filesystem::path(TAVIK_SOURCE_DIR) / "fuzz" / "corpus" / "record";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    const log::Level previous = log::level();
    log::setLevel(log::Level::Off); // refused seeds log errors by design
    int accepted = 0;
    int refused = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        bool wasAccepted = false;
        EXPECT_EQ(fuzzing::checkRecordText(readFile(entry.path()), &wasAccepted), "")
            << entry.path().filename();
        (wasAccepted ? accepted : refused) += 1;
    }
    log::setLevel(previous);
    EXPECT_GE(accepted, 4);
    EXPECT_GE(refused, 10);
}

TEST(RecordFuzzCorpus, TheRealRecordSeedIsTheSampleRecord) {
    auto text = readFile(std::filesystem::path(TAVIK_SOURCE_DIR) / "fuzz/corpus/record/real_record.json");
    EXPECT_EQ(text, testing::typicalRecord().toJson());
}

} // namespace
} // namespace tavik
