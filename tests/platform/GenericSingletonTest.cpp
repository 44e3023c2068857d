/*
 * Checks how a singleton component settles on one instance within a world: an existing one is
 * found, otherwise a surviving node is created for it, and a later duplicate gives way. Tests
 * build their own runtime, so an instance must not leak from one to the next.
 */
#include <gtest/gtest.h>

#include "core/genericSingletonClass.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

struct Share : genericSingletonClass<Share> {
    int awakes = 0;

protected:
    void afterAwake() override { ++awakes; }
};

TEST(GenericSingleton, InstanceFindsOrCreatesOneThatSurvives) {
    HeadlessRuntime rt;
    Share* s = Share::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->node().name(), "Share");
    EXPECT_TRUE(s->node().survives());
    EXPECT_EQ(s->awakes, 1);
    EXPECT_EQ(Share::Instance(), s);
}

TEST(GenericSingleton, ALaterDuplicateDestroysItsNodeAtTheEndOfTheFrame) {
    HeadlessRuntime rt;
    Node& first = rt.world().createNode({.name = "First"});
    Share& one = first.addComponent<Share>();
    Node& second = rt.world().createNode({.name = "Second"});
    Share& two = second.addComponent<Share>();
    EXPECT_EQ(Share::Instance(), &one);
    EXPECT_EQ(two.awakes, 1) << "afterAwake runs for the duplicate too";
    NodeHandle h = second.handle();
    EXPECT_TRUE(second.destroyPending());
    // Until the frame ends the duplicate's node is only marked, and its handle still has to be run
    // out.
    rt.runFrames(1);
    EXPECT_EQ(rt.world().get(h), nullptr);
    EXPECT_EQ(Share::Instance(), &one);
}

TEST(GenericSingleton, AnExistingActiveComponentIsFoundAndAGoneOneReplaced) {
    HeadlessRuntime rt;
    Node& holder = rt.world().createNode({.name = "Holder"});
    Share& existing = holder.addComponent<Share>();
    EXPECT_EQ(Share::Instance(), &existing);
    holder.destroy();
    // Destruction is carried out at the end of the frame, so the old instance is gone only after
    // this.
    rt.runFrames(1);
    Share* fresh = Share::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->node().name(), "Holder");
}

TEST(GenericSingleton, NoInstanceOutlivesItsRuntime) {
    Share* before = nullptr;
    {
        HeadlessRuntime rt;
        before = Share::Instance();
        ASSERT_NE(before, nullptr);
    }
    HeadlessRuntime rt;
    Share* after = Share::Instance();
    ASSERT_NE(after, nullptr);
    // The count tells a new object from the old one; comparing addresses would not, as memory may
    // be reused.
    EXPECT_EQ(after->awakes, 1);
    EXPECT_EQ(rt.world().findComponent<Share>(), after);
}

} // namespace
} // namespace tavik
