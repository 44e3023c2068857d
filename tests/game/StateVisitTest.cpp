// A delayed call made through a state's visit runs only while that visit lasts: the table leaves
// the state (or leaves and enters it again) before or after the call is due.
#include <gtest/gtest.h>

#include "core/StateVisit.h"
#include "platform/Component.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

struct Owner : Component {};

struct VisitCase {
    const char* name;
    bool madeInAVisit;
    int leaveAfterFrames; // -1: the visit lasts
    bool enterAgain;      // a new visit begins right after leaving
    bool runs;
};

class StateVisitCalls : public ::testing::TestWithParam<VisitCase> {};

TEST_P(StateVisitCalls, RunOnlyWhileTheirVisitLasts) {
    const VisitCase& c = GetParam();
    HeadlessRuntime rt;
    Owner& owner = rt.world().createNode({.name = "Owner"}).addComponent<Owner>();
    StateVisit visit;
    if (c.madeInAVisit) visit.begin();
    int calls = 0;
    visit.later(owner, 0.5, [&] { ++calls; }); // 30 frames
    for (int f = 0; f < 60; ++f) {
        if (f == c.leaveAfterFrames) {
            visit.end();
            if (c.enterAgain) visit.begin();
        }
        rt.runFrames(1);
    }
    EXPECT_EQ(calls, c.runs ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Visits, StateVisitCalls,
                         ::testing::Values(VisitCase{"TheVisitLasts", true, -1, false, true},
                                           VisitCase{"LeftBeforeItIsDue", true, 10, false, false},
                                           VisitCase{"LeftAndEnteredAgain", true, 10, true, false},
                                           VisitCase{"LeftAfterItRan", true, 45, false, true},
                                           VisitCase{"MadeOutsideAnyVisit", false, -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
