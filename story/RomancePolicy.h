#pragma once
// The player who is after one person: the answer that raises that person's flag and the
// affection, as long as every stat stays out of its warning zone after it; else the careful
// answer. A flag of anyone else counts against an answer, and so does lowering the person's own.
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

struct SaveData;
struct SemesterItem;

class RomancePolicy {
public:
    explicit RomancePolicy(std::string person) : person_(std::move(person)) {}

    // `script` is the rest of the semester's working list: the events an answer jumps to.
    int answer(const SaveData& record, const SemesterItem& event,
               const std::vector<SemesterItem>& script) const;
    // How much an answer serves the person: 100 for each point of the person's flag (less for
    // any other person's), plus the affection the answer and the event it jumps to give.
    int romance(const SemesterItem& event, const std::vector<SemesterItem>& script, int answer) const;

    const std::string& person() const { return person_; }

private:
    std::string person_;
};

} // namespace tavik
