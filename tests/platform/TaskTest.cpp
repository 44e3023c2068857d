/*
 * Drives coroutine tasks through a headless runtime and checks in which frame they resume, what
 * stops them and what they leave behind. A test starts a task on a component, steps the world by
 * frames or seconds, then reads the `resumed` counter, a call count or the world's number of live
 * tasks. The fixture's counter keeps adding up within a test, so repeated measurements have to
 * reset it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

struct Owner : Component {
    int resumed = 0;
    Task waitThenCount(double seconds) {
        co_await waitSeconds(seconds);
        ++resumed;
    }
    Task everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await waitFrame();
            ++resumed;
        }
    }
    // Reads the flag through the pointer at each check, so the bool has to outlive the task.
    Task until(const bool* flag) {
        auto raised = [flag] { return *flag; };
        co_await waitUntil(raised);
        ++resumed;
    }
    // Waits on a predicate that holds a share of `state`, as a request's answer does.
    Task untilShared(std::shared_ptr<bool> state) {
        // The closure copies the shared_ptr and lives in the coroutine frame beside the parameter,
        // so destroying the frame has to release both shares.
        auto answered = [state] { return *state; };
        co_await waitUntil(answered);
        ++resumed;
    }
};

// waitUntil takes a named predicate only: a temporary one would be destroyed with the
// co_await expression, twice with g++ 12 when the task is stopped there.
template <class P>
concept Waitable = requires(P&& p) {
    waitUntil(std::forward<P>(p));
};
// Not const, so the decltype below is the plain closure type and the const case has to be spelled
// out.
inline auto samplePredicate = [] { return true; };
static_assert(Waitable<decltype(samplePredicate)&>);
static_assert(!Waitable<decltype(samplePredicate)>, "a temporary predicate is refused");
// Checked separately because a const temporary cannot bind to a plain T&& but can bind to a const
// T&.
static_assert(!Waitable<const decltype(samplePredicate)>, "a const temporary too");

struct Tasks : ::testing::Test {
    HeadlessRuntime rt;
    // The initialisers run in declaration order: the runtime has to exist before the node, and the
    // node before its component.
    Node& node = rt.world().createNode({.name = "Owner"});
    Owner& owner = node.addComponent<Owner>();
    // The frame in which `resumed` first reaches `count`, or -1.
    int framesUntil(int count, int limit = 200) {
        for (int f = 1; f <= limit; ++f) {
            rt.runFrames(1);
            if (owner.resumed >= count) return f;
        }
        return -1;
    }
};

TEST_F(Tasks, WaitsResumeInTheRightFrame) {
    struct Case {
        double seconds;
        int frame;
    };
    // A frame is a sixtieth of a second, so 0.5 s takes 30 frames and 0.25 s takes 15. Waits of
    // 0.0001 s and of zero still take one whole frame.
    for (Case c : {Case{0.5, 30}, Case{0.0001, 1}, Case{0, 1}, Case{1.0, 60}, Case{0.25, 15}}) {
        // Without the reset, framesUntil(1) would see the previous case's count and return 1.
        owner.resumed = 0;
        owner.startTask(owner.waitThenCount(c.seconds));
        EXPECT_EQ(framesUntil(1), c.frame) << c.seconds << " s";
    }
    owner.resumed = 0;
    owner.startTask(owner.everyFrame(3));
    EXPECT_EQ(framesUntil(3), 3);
}

TEST_F(Tasks, WaitUntilChecksOncePerFrameFromTheNext) {
    bool flag = true;
    owner.startTask(owner.until(&flag));
    EXPECT_EQ(owner.resumed, 0) << "a task never resumes in the frame that started it";
    rt.runFrames(1);
    EXPECT_EQ(owner.resumed, 1);
    flag = false;
    owner.startTask(owner.until(&flag));
    rt.runFrames(5);
    EXPECT_EQ(owner.resumed, 1);
    flag = true;
    rt.runFrames(1);
    EXPECT_EQ(owner.resumed, 2);
}

TEST_F(Tasks, ATaskStoppedWhileWaitingReleasesWhatItsPredicateHeldOnce) {
    // Stopped by hand, and by its component going inactive, each while the wait is not over.
    for (bool byDeactivation : {false, true}) {
        SCOPED_TRACE(byDeactivation ? "deactivated" : "stopped");
        auto state = std::make_shared<bool>(false);
        // A weak_ptr watches the share count without adding to it.
        std::weak_ptr<bool> watch = state;
        node.setActive(true);
        TaskHandle task = owner.startTask(owner.untilShared(state));
        rt.runFrames(3);
        ASSERT_TRUE(owner.taskRunning(task));
        if (byDeactivation)
            node.setActive(false);
        else
            owner.stopTask(task);
        EXPECT_FALSE(owner.taskRunning(task));
        EXPECT_EQ(watch.use_count(), 1) << "only the test's own share is left";
        *state = true;
        // A task still alive would now find its predicate true and raise `resumed`.
        rt.runFrames(2);
        EXPECT_EQ(owner.resumed, 0);
    }
}

TEST_F(Tasks, DelayedCallRunsOnceAndStoppedTasksNeverResume) {
    int calls = 0;
    owner.delayedCall(0.1, [&] { ++calls; });
    // Adding 100 makes a wrong run of the stopped call stand out from a repeated run of the first.
    TaskHandle stopped = owner.delayedCall(0.1, [&] { calls += 100; });
    EXPECT_TRUE(owner.taskRunning(stopped));
    owner.stopTask(stopped);
    EXPECT_FALSE(owner.taskRunning(stopped));
    rt.runSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rt.world().tasks().count(), 0u);
}

TEST_F(Tasks, TasksEndWithTheirComponent) {
    enum End { Destroy, Deactivate, DeactivateParent };
    for (End end : {Destroy, Deactivate, DeactivateParent}) {
        Node& parent = rt.world().createNode({.name = "P"});
        Node& n = rt.world().createNode({.name = "N", .parent = parent.handle()});
        auto& o = n.addComponent<Owner>();
        int calls = 0;
        o.delayedCall(0.2, [&] { ++calls; });
        // One second is about 60 frames, far short of 1000, so this task can only be gone because
        // its component ended it.
        o.startTask(o.everyFrame(1000));
        EXPECT_EQ(rt.world().tasks().count(), 2u);
        if (end == Destroy) n.destroy();
        if (end == Deactivate) n.setActive(false);
        if (end == DeactivateParent) parent.setActive(false);
        rt.runSeconds(1);
        EXPECT_EQ(calls, 0) << end;
        EXPECT_EQ(rt.world().tasks().count(), 0u) << end;
        parent.destroy();
        rt.runFrames(1);
    }
    tavik::log::Capture capture;
    node.setActive(false);
    EXPECT_FALSE(owner.startTask(owner.everyFrame(1)));
    EXPECT_TRUE(capture.contains("inactive component"));
}

TEST_F(Tasks, HundredsOfTasksRunTogether) {
    for (int i = 0; i < 500; ++i)
        owner.startTask(owner.everyFrame(10));
    EXPECT_EQ(rt.world().tasks().count(), 500u);
    rt.runFrames(10);
    EXPECT_EQ(owner.resumed, 5000);
    // Each task leaves the count in the frame of its last resume, with no extra frame needed.
    EXPECT_EQ(rt.world().tasks().count(), 0u);
}

TEST_F(Tasks, ATaskMayStopItselfAndItsSiblings) {
    int after = 0;
    // `after` is captured by reference in the closure, not in the coroutine frame, so the named
    // lambda has to outlive its task.
    auto stopper = [&](Owner& o) -> Task {
        co_await waitFrame();
        o.stopAllTasks();
        co_await waitFrame();
        ++after; // never reached
    };
    owner.startTask(stopper(owner));
    owner.startTask(owner.everyFrame(100));
    // Frame 1 resumes the stopper, which stops both tasks; had it survived, frame 2 would raise
    // `after`.
    rt.runFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(rt.world().tasks().count(), 0u);
}

} // namespace
} // namespace tavik
