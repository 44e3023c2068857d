// The player's name is plain text of at most sixteen code points wherever it comes from: what
// the rule keeps of typed or pasted bytes, and a stored name over the limit cut where the record
// is loaded, never refused.
#include <gtest/gtest.h>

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

TEST(NameRule, AStoredNameOverTheLimitIsCutWhereTheRecordIsLoaded) {
    ScopedTestServices services;
    log::setStderr(false);
    SaveData stored;
    stored.Name.assign(3004 * 3, '\0');
    for (std::size_t i = 0; i < stored.Name.size(); i += 3)
        stored.Name.replace(i, 3, "\xEF\xBF\xBD"); // 3004 replacement characters, as a paste once stored
    stored.Name += "\x01";
    services.prefs.set(SaveDataHelper::SaveDataName, stored.toJson());
    SaveDataHelper holder;
    ASSERT_EQ(holder.Load(), SaveDataHelper::LoadResult::Loaded) << "a long name is cut, not refused";
    EXPECT_EQ(PlainText::codePoints(holder.CurrentSaveData.Name), NameRule::LIMIT);
    EXPECT_EQ(holder.CurrentSaveData.Name, NameRule::clean(holder.CurrentSaveData.Name));
    stored.Name = "Budi";
    services.prefs.set(SaveDataHelper::SaveDataName, stored.toJson());
    ASSERT_EQ(holder.Load(), SaveDataHelper::LoadResult::Loaded);
    EXPECT_EQ(holder.CurrentSaveData, stored) << "a fitting record loads as it was stored";
    log::setStderr(true);
}

} // namespace
} // namespace tavik
