/*
 * Converts an event row from and to its stored JSON object and answers questions about its stats
 * and answers. The name table, fromJson and toJson each spell out the same keys, so a new field
 * must go into all three, besides the struct and FIELD_COUNT.
 */
#include "story/SemesterItem.h"

namespace tavik {

// readDataRows checks each key of a row against this table, so a field that fromJson reads but
// that is not listed here is still loaded, yet reported as unknown. Fewer names than FIELD_COUNT
// would compile and leave null pointers, which that check must not compare with.
const char* const SemesterItem::FIELD_NAMES[FIELD_COUNT] = {
    "EventID",
    "NextEventID",
    "Question",
    "Answer_1",
    "KES_1",
    "MOD_1",
    "AKA_1",
    "SOC_1",
    "MON_1",
    "Answer_2",
    "KES_2",
    "MOD_2",
    "AKA_2",
    "SOC_2",
    "MON_2",
    "Character",
    "DisplayName",
    "Face",
    "Background",
    "Flag",
    "Interest",
    "Requirement",
    "NextEventIfRequirementFail",
    "Multibranch",
    "Answered",
    "CG",
    "BGM",
    "stillAnimating",
};

// The reader is shared with the caller: readDataRows asks it for errors after this returns, so a
// field of the wrong type is reported while the row is kept.
SemesterItem SemesterItem::fromJson(json::FieldReader& r) {
    SemesterItem item;
    item.EventID = r.text("EventID");
    item.NextEventID = r.text("NextEventID");
    item.Question = r.text("Question");
    item.Answer_1 = r.text("Answer_1");
    item.KES_1 = r.integer("KES_1");
    item.MOD_1 = r.integer("MOD_1");
    item.AKA_1 = r.integer("AKA_1");
    item.SOC_1 = r.integer("SOC_1");
    item.MON_1 = r.integer("MON_1");
    item.Answer_2 = r.text("Answer_2");
    item.KES_2 = r.integer("KES_2");
    item.MOD_2 = r.integer("MOD_2");
    item.AKA_2 = r.integer("AKA_2");
    item.SOC_2 = r.integer("SOC_2");
    item.MON_2 = r.integer("MON_2");
    item.Character = r.text("Character");
    item.DisplayName = r.text("DisplayName");
    item.Face = r.text("Face");
    item.Background = r.text("Background");
    item.Flag = r.text("Flag");
    item.Interest = r.text("Interest");
    item.Requirement = r.text("Requirement");
    item.NextEventIfRequirementFail = r.text("NextEventIfRequirementFail");
    item.Multibranch = r.boolean("Multibranch");
    item.Answered = r.boolean("Answered");
    item.CG = r.text("CG");
    item.BGM = r.text("BGM");
    item.stillAnimating = r.boolean("stillAnimating");
    return item;
}

// Writes every key even when the field holds its default, so a stored row has the full set.
json::Ordered SemesterItem::toJson() const {
    json::Ordered out = json::Ordered::object();
    // Null keeps an absent text apart from "", which is written as an empty string; dropping the
    // difference would change what a reread row means.
    auto text = [&](const char* key, const Text& value) {
        if (value)
            out[key] = *value;
        else
            out[key] = nullptr;
    };
    text("EventID", EventID);
    text("NextEventID", NextEventID);
    text("Question", Question);
    text("Answer_1", Answer_1);
    out["KES_1"] = KES_1;
    out["MOD_1"] = MOD_1;
    out["AKA_1"] = AKA_1;
    out["SOC_1"] = SOC_1;
    out["MON_1"] = MON_1;
    text("Answer_2", Answer_2);
    out["KES_2"] = KES_2;
    out["MOD_2"] = MOD_2;
    out["AKA_2"] = AKA_2;
    out["SOC_2"] = SOC_2;
    out["MON_2"] = MON_2;
    text("Character", Character);
    text("DisplayName", DisplayName);
    text("Face", Face);
    text("Background", Background);
    text("Flag", Flag);
    text("Interest", Interest);
    text("Requirement", Requirement);
    text("NextEventIfRequirementFail", NextEventIfRequirementFail);
    out["Multibranch"] = Multibranch;
    out["Answered"] = Answered;
    text("CG", CG);
    text("BGM", BGM);
    out["stillAnimating"] = stillAnimating;
    return out;
}

int SemesterItem::statChange(EStatusType type, int answerIndex) const {
    const bool first = answerIndex == 0;
    switch (type) {
    case EStatusType::Kes:
        return first ? KES_1 : KES_2;
    case EStatusType::Mod:
        return first ? MOD_1 : MOD_2;
    case EStatusType::Aka:
        return first ? AKA_1 : AKA_2;
    case EStatusType::Soc:
        return first ? SOC_1 : SOC_2;
    case EStatusType::Mon:
        return first ? MON_1 : MON_2;
    }
    // Reached only by a value outside the five cases, which then changes nothing.
    return 0;
}

// An absent answer does not equal "null", so a row that lacks Answer_1 or Answer_2 altogether is
// not narration.
bool SemesterItem::isNarration() const {
    return Answer_1 == NO_ANSWER && Answer_2 == NO_ANSWER;
}

} // namespace tavik
