/*
 * Pins down when the world calls a component's hooks and when nodes come and go. Recorder
 * components append "node:hook" to a shared log, and the tests compare that log after activating,
 * destroying or stepping frames. Creation and activation run at once on an active node, first-tick
 * hooks and ticks wait for a frame, and destruction waits for the frame's end.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

struct Lifecycle : ::testing::Test {
    Log log; // outlives the runtime, whose teardown still records
    HeadlessRuntime rt;
    // Without a parent the empty handle puts the node at the top level of the world.
    Node& node(const char* name, Node* parent = nullptr, bool active = true) {
        return rt.world().createNode(
            {.name = name, .parent = parent ? parent->handle() : NodeHandle{}, .active = active});
    }
};

TEST_F(Lifecycle, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Node& n = node("A");
    n.addComponent<Recorder>(&log);
    EXPECT_EQ(log, (Log{"A:created", "A:activated"}));
    rt.runFrames(2);
    // Two frames give one beforeFirstTick and two ticks: the first frame runs both.
    EXPECT_EQ(log, (Log{"A:created", "A:activated", "A:beforeFirstTick", "A:tick", "A:tick"}));
    log.clear();
    NodeHandle h = n.handle();
    n.destroy();
    EXPECT_TRUE(log.empty()) << "destruction is carried out at the end of the frame";
    EXPECT_NE(rt.world().get(h), nullptr);
    rt.runFrames(1);
    EXPECT_EQ(log, (Log{"A:deactivated", "A:destroyed"})) << "a node marked for destruction no longer ticks";
    EXPECT_EQ(rt.world().get(h), nullptr);
}

// The created hook is held back along with activated, although the child's own flag is on: one
// inactive ancestor is enough.
TEST_F(Lifecycle, AComponentOnAnInactiveNodeWaitsForItsActivation) {
    Node& parent = node("P", nullptr, false);
    Node& child = node("C", &parent);
    child.addComponent<Recorder>(&log);
    rt.runFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    EXPECT_EQ(log, (Log{"C:created", "C:activated"}));
    rt.runFrames(1);
    EXPECT_EQ(log.back(), "C:tick");
}

TEST_F(Lifecycle, ActivationGoesTopDownAndDeactivationInReverseChildOrder) {
    Node& p = node("P", nullptr, false);
    Node& a = node("A", &p);
    Node& b = node("B", &p);
    Node& a1 = node("A1", &a);
    for (Node* n : {&p, &a, &b, &a1})
        n->addComponent<Recorder>(&log);
    p.setActive(true);
    // Depth first: A's whole subtree comes up before its sibling B. Going down is the exact
    // reverse, so children are switched off before their parent.
    EXPECT_EQ(log, (Log{"P:created", "P:activated", "A:created", "A:activated", "A1:created", "A1:activated",
                        "B:created", "B:activated"}));
    log.clear();
    p.setActive(false);
    EXPECT_EQ(log, (Log{"B:deactivated", "A1:deactivated", "A:deactivated", "P:deactivated"}));
    log.clear();
    p.setActive(true);
    EXPECT_EQ(log.front(), "P:activated") << "created runs once";
}

TEST_F(Lifecycle, ChangesDuringTheTickWalkDoNotDisturbIt) {
    Node& a = node("A");
    Node& b = node("B");
    auto& ra = a.addComponent<Recorder>(&log);
    b.addComponent<Recorder>(&log);
    rt.runFrames(1);
    log.clear();
    // Runs inside A's tick, while the world is still walking its components, and acts just once.
    ra.onTick = [&](Recorder& self) {
        if (!self.node().world().find("B")) return;
        b.destroy();                              // later in the walk: skipped this frame
        node("New").addComponent<Recorder>(&log); // first ticks next frame
        self.onTick = nullptr;
    };
    rt.runFrames(1);
    // New is created and activated inside A's tick but does not tick yet, while B loses its tick
    // and is torn down only when the walk is over.
    EXPECT_EQ(log, (Log{"A:tick", "New:created", "New:activated", "B:deactivated", "B:destroyed"}));
    log.clear();
    rt.runFrames(1);
    EXPECT_EQ(log, (Log{"New:beforeFirstTick", "A:tick", "New:tick"}))
        << "every beforeFirstTick precedes the ticks";
}

// Both handles carry the same index, so a lookup by index alone would return B for A's old handle.
TEST_F(Lifecycle, HandlesDetectDestroyedNodesEvenWhenTheSlotIsReused) {
    Node& a = node("A");
    NodeHandle old = a.handle();
    a.destroy();
    rt.runFrames(1);
    Node& b = node("B");
    EXPECT_EQ(b.handle().index, old.index) << "the slot is reused";
    EXPECT_EQ(rt.world().get(old), nullptr);
    EXPECT_EQ(rt.world().get(b.handle()), &b);
    EXPECT_EQ(rt.world().get(NodeHandle{}), nullptr);
}

TEST_F(Lifecycle, FindReparentSurviveAndLookups) {
    Node& root = node("Root");
    Node& a = node("A", &root);
    Node& b = node("B", &a);
    auto& rec = b.addComponent<Recorder>();
    EXPECT_EQ(rt.world().find("Root/A/B"), &b);
    EXPECT_EQ(root.find("A/B"), &b);
    EXPECT_EQ(root.find("A/C"), nullptr);
    EXPECT_EQ(b.path(), "Root/A/B");
    // The upward search begins at the component's own node, so it finds itself.
    EXPECT_EQ(rec.getComponentInParent<Recorder>(), &rec);
    // The downward search goes deeper than direct children: B is a grandchild of Root.
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &rec);
    // B is below A, so this move would close a loop in the tree.
    EXPECT_FALSE(a.setParent(&b)) << "a node cannot move below itself";
    // A null parent moves the node to the top level, and its path shrinks from "Root/A/B" to "B".
    EXPECT_TRUE(b.setParent(nullptr));
    EXPECT_EQ(rt.world().find("B"), &b);
    EXPECT_FALSE(a.survives());
    a.markSurvive();
    EXPECT_TRUE(root.survives()) << "survival applies to the node's whole root";
    a.setActive(false);
    EXPECT_EQ(rt.world().findByName("A"), nullptr) << "by name finds active nodes only";
    EXPECT_EQ(rt.world().findByName("A", true), &a);
}

// '/' separates names in a path, so a name holding one could not be looked up. It is replaced by
// '_' and logged, and the node is still created.
TEST_F(Lifecycle, NodeDefIsCheckedAtCreation) {
    tavik::log::Capture capture;
    Node& n = rt.world().createNode({.name = "a/b"});
    EXPECT_EQ(n.name(), "a_b");
    EXPECT_TRUE(capture.contains("'/'"));
}

} // namespace
} // namespace tavik
