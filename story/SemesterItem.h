#pragma once
// One story event row of a semester script. A plain value: copying copies every field, and two
// rows are equal when every field is (the working list removes rows by that equality).
// An absent text (the key missing, or JSON null) is kept apart from the empty text "": several
// rules of the selection test for absence alone.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "record/EStatusType.h"

namespace tavik {

struct SemesterItem {
    using Text = std::optional<std::string>;

    Text EventID;
    Text NextEventID;
    Text Question;
    Text Answer_1;
    int KES_1 = 0;
    int MOD_1 = 0;
    int AKA_1 = 0;
    int SOC_1 = 0;
    int MON_1 = 0;
    Text Answer_2;
    int KES_2 = 0;
    int MOD_2 = 0;
    int AKA_2 = 0;
    int SOC_2 = 0;
    int MON_2 = 0;
    Text Character;
    Text DisplayName;
    Text Face;
    Text Background;
    Text Flag;
    Text Interest;
    Text Requirement;
    Text NextEventIfRequirementFail;
    bool Multibranch = false;
    bool Answered = false;
    Text CG;
    Text BGM;
    bool stillAnimating = false;

    bool operator==(const SemesterItem&) const = default;

    // The keys of the stored form, in declaration order.
    static constexpr int FIELD_COUNT = 28;
    static const char* const FIELD_NAMES[FIELD_COUNT];

    // The answer text "null" means that the answer does not exist.
    static constexpr std::string_view NO_ANSWER = "null";

    // Reads one row; a field of the wrong type reads as its default and is noted by the reader.
    static SemesterItem fromJson(json::FieldReader& reader);
    json::Ordered toJson() const;

    // The stat change of an answer: index 0 the first answer, any other value the second.
    int statChange(EStatusType type, int answerIndex) const;
    // Both answers are "null": a tap continues the line.
    bool isNarration() const;
    // A separator row ends a block: its EventID is absent or empty.
    bool isSeparator() const { return !EventID || EventID->empty(); }
    // Present and not empty.
    static bool hasText(const Text& text) { return text && !text->empty(); }
};

} // namespace tavik
