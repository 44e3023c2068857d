#pragma once
// The recorded whole male runs of data/endings/*.answers, one per ending: the seed of the story's
// random source, the ending script reached, the gallery CGs shown, the affection points after
// semester 6, and the answers to every event of each semester (the day-60 event, whose answer
// is never applied, is not asked) and of the ending script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "record/SaveData.h"
#include "story/StoryEngine.h"
#include "story/StoryText.h"
#include "story/StoryWalk.h"

namespace tavik::storyplay {

inline const std::filesystem::path ENDING_RECORDINGS =
    std::filesystem::path(TAVIK_SOURCE_DIR) / "tests" / "story" / "data" / "endings";

// One recorded run: the seed of its random source, the ending it reaches, the gallery CGs it
// shows (in order) and the answers to every event of the six semesters and of the ending.
struct Recording {
    std::string name; // the fixture's file name without .answers
    std::uint64_t seed = 0;
    std::string ending;               // the ending script, e.g. Mita_ENDING
    std::vector<std::string> gallery; // gallery CGs shown, in order
    int interest = 0;                 // the "Interest" flag after semester 6
    std::vector<std::vector<int>> semesters;
    std::vector<int> endingAnswers;
};

inline std::string joinAnswers(const std::vector<int>& answers) {
    std::string text;
    for (int a : answers)
        text += (text.empty() ? "" : ",") + std::to_string(a);
    return text;
}

inline std::optional<Recording> readRecording(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    Recording r;
    r.name = path.stem().string();
    std::map<std::string, std::string> fields;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            error = "no \"key: value\" line: " + line;
            return std::nullopt;
        }
        const auto value = line.find_first_not_of(' ', colon + 1);
        fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    auto seed = SaveData::parseDecimal(fields["seed"]);
    if (!seed || *seed < 0) {
        error = "no seed";
        return std::nullopt;
    }
    r.seed = static_cast<std::uint64_t>(*seed);
    r.ending = fields["ending"];
    auto interest = SaveData::parseDecimal(fields["interest"]);
    if (!interest) {
        error = "no interest";
        return std::nullopt;
    }
    r.interest = *interest;
    for (const auto& cg : storytext::split(fields["gallery"], ' '))
        if (!cg.empty()) r.gallery.emplace_back(cg);
    for (int semester = 1; semester <= StoryEngine::LAST_SEMESTER; ++semester) {
        auto answers = StoryWalk::parseAnswers(fields["semester " + std::to_string(semester)]);
        if (!answers || answers->empty()) {
            error = "no answers for semester " + std::to_string(semester);
            return std::nullopt;
        }
        r.semesters.push_back(*answers);
    }
    auto answers = StoryWalk::parseAnswers(fields["ending answers"]);
    if (!answers || answers->empty()) {
        error = "no answers for the ending";
        return std::nullopt;
    }
    r.endingAnswers = *answers;
    return r;
}

inline std::vector<Recording> recordings() {
    std::vector<Recording> all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ENDING_RECORDINGS, ec)) {
        if (entry.path().extension() != ".answers") continue;
        std::string error;
        auto r = readRecording(entry.path(), error);
        EXPECT_TRUE(r.has_value()) << entry.path().filename().string() << ": " << error;
        if (r) all.push_back(std::move(*r));
    }
    std::sort(all.begin(), all.end(), [](const Recording& a, const Recording& b) { return a.name < b.name; });
    return all;
}

} // namespace tavik::storyplay
