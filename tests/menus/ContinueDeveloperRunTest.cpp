// A run the developer started in a later semester (the level choice stores `cheatSemester`) and
// that has since moved on: Continue and Go carry on in the semester the record reached, and the
// developer's start is not taken again.
#include <gtest/gtest.h>

#include "tests/menus/MenuFixture.h"

namespace tavik {
namespace {

using testing::Menus;
using GC = GameController;

TEST_F(Menus, ContinuingADeveloperStartedRunKeepsItsSavedSemester) {
    storeRecord([](SaveData& d) {
        d.Name = "Budi";
        d.Gender = "COWOK";
        d.cheatSemester = 3; // started in semester 3 ...
        d.Semester = 4;      // ... and played into semester 4
        d.Day = 2;
        d.CurrentEventID = "2.000000";
    });
    boot();
    ASSERT_TRUE(rt->runUntil([&] { return shown(std::string(MENU) + "panelMainMenu"); }, 700));
    ASSERT_TRUE(interactable(std::string(MENU) + "panelMainMenu/Continue"));
    tapAndFade(std::string(MENU) + "panelMainMenu/Continue");
    tap(std::string(MENU) + "panelStatus/Card/Go");
    ASSERT_TRUE(untilState(GC::STATE_GAMEPLAY));
    EXPECT_EQ(record().Semester, 4);
    EXPECT_EQ(record().Day, 2);
    EXPECT_EQ(record().cheatSemester, 0);
    const SaveData stored = SaveData::fromJson(prefs.get("tavik").value_or("")).value_or(SaveData{});
    EXPECT_EQ(stored.Semester, 4) << "the stored run keeps its semester too";
    EXPECT_EQ(stored.cheatSemester, 0);
}

} // namespace
} // namespace tavik
