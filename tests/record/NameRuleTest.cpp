// The player's name is plain text of at most sixteen code points wherever it comes from: what
// the rule keeps of typed or pasted bytes, and a stored name over the limit cut where the record
// is loaded, never refused.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/PlainText.h"
#include "platform/Services.h"
#include "record/NameRule.h"
#include "record/SaveDataHelper.h"

namespace tavik {
namespace {

TEST(NameRule, KeepsWellFormedPrintableTextUpToTheLimit) {
    struct Case {
        std::string in, out, why;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    std::string manyReplacements;
    for (int i = 0; i < 20; ++i)
        manyReplacements += replacement;
    for (const Case& c : {
             Case{"Budi", "Budi", "plain text stays"},
             Case{std::string(3000, '\x80') + "Budi", "Budi", "stray continuation bytes go"},
             Case{"Bu\x01\x1b[2Jdi\x7f\n\t", "Bu[2Jdi", "C0 controls and DEL go"},
             Case{"A\xC2\x85"
                  "B\xE2\x80\xA8"
                  "C",
                  "ABC", "C1 controls and the line separator go"},
             Case{"\xC0\xAF\xE0\x80\xAF/", "/", "overlong forms go"},
             Case{"\xED\xA0\x80x\xF4\x90\x80\x80y", "xy", "surrogates and code points past U+10FFFF go"},
             Case{"\xE2\x82", "", "a character cut short goes"},
             Case{"가나다라마바사아자차카타파하가나다라", "가나다라마바사아자차카타파하가나",
                  "16 Hangul syllables"},
             Case{manyReplacements, manyReplacements.substr(0, 16 * 3), "16 of the replacement character"},
             Case{"😀🇮🇩Budi", "😀🇮🇩Budi", "characters past the basic plane stay"},
         }) {
        EXPECT_EQ(NameRule::clean(c.in), c.out) << c.why;
        EXPECT_LE(PlainText::codePoints(NameRule::clean(c.in)), NameRule::LIMIT) << c.why;
    }
}

// Any bytes at all: what is kept is well-formed, printable, within the limit, and kept again
// as it is (cleaning twice changes nothing).
TEST(NameRule, AnyBytesBecomeAPlainNameWithinTheLimit) {
    std::mt19937 random(27);
    const std::string pieces[] = {
        "a",    "가",   "\xEF\xBF\xBD", "\x80",         "\xC0", "\xE2\x82", "\xF0\x9F\x98\x80",
        "\x01", "\x7F", "\xC2\x85",     "\xED\xA0\x80", "\xFF", " "};
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        const int n = static_cast<int>(random() % 40);
        for (int i = 0; i < n; ++i)
            bytes += random() % 3 == 0 ? std::string(1, static_cast<char>(random() % 256))
                                       : pieces[random() % std::size(pieces)];
        const std::string name = NameRule::clean(bytes);
        ASSERT_LE(PlainText::codePoints(name), NameRule::LIMIT);
        ASSERT_EQ(PlainText::clean(name), name) << "well-formed and printable: nothing more to drop";
        for (unsigned char c : name)
            ASSERT_FALSE(c < 0x20 || c == 0x7f);
    }
}

TEST(NameRule, AStoredNameOverTheLimitIsCutWhereTheRecordIsLoaded) {
    ScopedTestServices services;
    log::setStderr(false);
    SaveData stored; // a run as the game writes it, but for its name
    stored.Gender = "COWOK";
    stored.Day = 1;
    stored.Semester = 1;
    stored.Language = "English";
    stored.Name.assign(3004 * 3, '\0');
    for (std::size_t i = 0; i < stored.Name.size(); i += 3)
        stored.Name.replace(i, 3, "\xEF\xBF\xBD"); // 3004 replacement characters, as a paste once stored
    stored.Name += "\x01";
    services.prefs.set(SaveDataHelper::SaveDataName, stored.toJson());
    SaveDataHelper holder;
    ASSERT_EQ(holder.Load(), SaveDataHelper::LoadResult::Loaded) << "a long name is cut, not refused";
    std::string sixteen;
    for (int i = 0; i < NameRule::LIMIT; ++i)
        sixteen += "\xEF\xBF\xBD";
    EXPECT_EQ(holder.CurrentSaveData.Name, sixteen) << "the first 16 characters, the control one gone";
    stored.Name = "Budi";
    services.prefs.set(SaveDataHelper::SaveDataName, stored.toJson());
    ASSERT_EQ(holder.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(holder.CurrentSaveData, stored) << "a fitting record loads as it was stored";
    log::setStderr(true);
}

} // namespace
} // namespace tavik
