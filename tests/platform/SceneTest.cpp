/*
 * Runs the scene loader in a headless runtime against the scene files of the test data. Loading
 * and unloading are requests that finish when frames run, so the tests start one, step the
 * runtime, and then look at the operation's result and at the world. The probe component records
 * what the loader filled in and which hooks and callbacks reached it. Scenes that fail, or are
 * only checked, must leave the world's node count as it was.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

using test::Probe;

// Each test gets a runtime of its own. The member is built before the constructor's body runs, so
// the test components are registered after the runtime exists but before any scene is loaded.
// Registration happens again for every test in the process and has to bear that.
struct Scenes : ::testing::Test {
    Scenes() { test::registerTestComponents(); }
    HeadlessRuntime rt{{.assetRoot = TAVIK_TEST_DATA}};
};

TEST_F(Scenes, LoadIsDoneOnALaterTickAndTheFirstRootIsTheFirstNodeOfTheFile) {
    SceneOp op = rt.scenes().loadAsync("Test_Menu");
    // The operation must still be pending before a frame has run, and the scene must not be
    // visible half loaded.
    EXPECT_FALSE(op->done());
    EXPECT_EQ(rt.scenes().firstRoot("Test_Menu"), nullptr);
    rt.runFrames(1);
    ASSERT_TRUE(op->done());
    ASSERT_TRUE(op->ok()) << op->error();
    Node* root = rt.scenes().firstRoot("Test_Menu");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "MenuRoot");
    EXPECT_EQ(rt.scenes().roots("Test_Menu").size(), 2u);
    EXPECT_FALSE(root->activeSelf()) << "the file says the root starts inactive";
    // The second root is active in the file, so its probe has been created by now, while the probe
    // under the inactive first root has not.
    Probe* second = rt.scenes().roots("Test_Menu")[1]->getComponent<Probe>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->wasCreated());
    EXPECT_FALSE(root->find("Controller")->getComponent<Probe>()->wasCreated()) << "waits for its activation";
}

TEST_F(Scenes, FieldsAndBindingsAreFilledFromTheFile) {
    ASSERT_TRUE(rt.scenes().loadNow("Test_Menu"));
    Node* root = rt.scenes().firstRoot("Test_Menu");
    Probe& p = *root->find("Controller")->getComponent<Probe>();
    EXPECT_DOUBLE_EQ(p.number, 2.5);
    EXPECT_EQ(p.count, 7);
    EXPECT_EQ(p.text, "halo");
    EXPECT_TRUE(p.flag);
    // Node fields hold handles, so the world has to resolve them before they can be compared with
    // node pointers.
    EXPECT_EQ(rt.world().get(p.target), root->find("Play"));
    ASSERT_TRUE(p.title);
    EXPECT_EQ(p.title->plainText(), "Tavik test");
    ASSERT_TRUE(p.picture);
    EXPECT_EQ(p.picture->width, 8);
    ASSERT_EQ(p.icons.size(), 2u);
    EXPECT_EQ(p.icons[1]->name, "star");
    ASSERT_TRUE(p.sound);
    EXPECT_NEAR(p.sound->length, 0.5, 1e-9);
    EXPECT_TRUE(p.font && p.material);
    EXPECT_EQ(p.numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p.nodes.size(), 2u);
    EXPECT_EQ(rt.world().get(p.nodes[0]), root->find("Controller"));

    // The root starts inactive, so it is switched on before its button is clicked and its animator
    // triggered.
    root->setActive(true);
    EXPECT_TRUE(rt.clickButton("MenuRoot/Play"));
    rt.runFrames(1);
    // The click reaches the probe through the binding in the file, which also supplies the
    // argument 1.
    EXPECT_EQ(p.answers, (std::vector<int>{1}));

    auto* animator = root->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    animator->setTrigger("open");
    // One second is enough for the trigger to take the animator to "Show" and for the clip's event
    // to leave its mark on the probe, once.
    rt.runSeconds(1);
    EXPECT_EQ(animator->currentState(), "Show");
    EXPECT_EQ(p.marks, (std::vector<std::string>{"shown"}));
}

TEST_F(Scenes, UnloadDestroysTheNodesAndIsDoneAfterTheDestruction) {
    // Counted before the load, so that the comparison after the unload shows a node left behind
    // under either root.
    std::size_t before = rt.world().nodeCount();
    ASSERT_TRUE(rt.scenes().loadNow("Test_Menu"));
    // A handle is kept instead of the pointer because it can still be asked about after the node
    // is destroyed: it then resolves to null.
    NodeHandle root = rt.scenes().firstRoot("Test_Menu")->handle();
    SceneOp op = rt.scenes().unloadAsync("Test_Menu");
    rt.runFrames(1);
    EXPECT_TRUE(op->done());
    EXPECT_TRUE(op->ok());
    EXPECT_EQ(rt.world().get(root), nullptr);
    EXPECT_EQ(rt.world().nodeCount(), before);
    EXPECT_FALSE(rt.scenes().isLoaded("Test_Menu"));
    SceneOp again = rt.scenes().loadAsync("Test_Menu");
    rt.runFrames(1);
    EXPECT_TRUE(again->ok()) << "a scene loads again after its unload";
    // The scene is loaded at this point, so a second load must fail through its operation, and the
    // reason is only read after a frame has run.
    SceneOp twice = rt.scenes().loadAsync("Test_Menu");
    rt.runFrames(1);
    EXPECT_FALSE(twice->ok());
    EXPECT_NE(twice->error().find("already loaded"), std::string::npos);
}

TEST_F(Scenes, ABrokenSceneFailsWithOneErrorNamingSceneNodeAndField) {
    struct Case {
        const char* scene;
        const char* node;
        const char* field;
        const char* reason;
    };
    // Each reason is a fragment that must occur in the error, not the whole message. A node or
    // field of "-" is searched for literally, as the error prints it when the text cannot be
    // parsed; an empty one skips that search, as for the scene without a file.
    const Case cases[] = {
        {"Broken_MissingNode", "Root/Ctl", "Probe.target", "no node \"Root/Nope\""},
        {"Broken_MissingField", "Root/Ctl", "Probe.colour", "no field \"colour\" on Probe"},
        {"Broken_MissingOperation", "Root", "Button.onClick", "no operation \"Answr\" on Probe"},
        {"Broken_MissingType", "Root/Ctl", "type", "no component type \"Prob\""},
        {"Broken_MissingAsset", "Root/Ctl", "Probe.icons", "missing asset \"IMG/NOPE\""},
        {"Broken_WrongArgument", "Root", "Button.onClick", "takes an integer argument"},
        {"Broken_MissingEventOperation", "Root", "Animator.controller", "operation \"Nope\""},
        {"Broken_WrongFieldType", "Root/Ctl", "Probe.count", "expected an integer"},
        {"Broken_BadJson", "-", "-", "syntax error"},
        // Found by the scene file fuzzer: a value of the wrong kind where the loader took a default
        // threw out of the loader, and numbers beyond a field's range were read wrapped or infinite.
        {"Broken_AnimatorTrackNodeNumber", "Root", "Animator.controller",
         "a track's \"node\" must be a text"},
        {"Broken_AnimatorParametersNotList", "Root", "Animator.controller", "parameters must be an array"},
        {"Broken_AnimatorKeyBeyondFloat", "Root", "Animator.controller",
         "a key's values must be finite numbers"},
        {"Broken_RectBeyondFloat", "Root", "rect.position", "expected finite numbers"},
        {"Broken_ArgumentOutOfRange", "Root", "Button.onClick", "integer out of range"},
        {"Broken_CountBeyondRange", "Root/Ctl", "Probe.count", "integer out of range"},
        // A number the game loops or allocates by is held to its range: a rate of 1.2e9 made
        // the particle emission endless.
        {"Broken_ParticleRate", "Root/Hearts", "ParticleEffect.rate", "1.2e+09 is out of range (0 to 1000)"},
        {"Broken_ParticleCount", "Root/Hearts", "ParticleEffect.maxParticles",
         "-5 is out of range (0 to 1000)"},
        {"Broken_FontSize", "Root/Title", "Label.fontSize", "1e+06 is out of range (1 to 400)"},
        {"Nowhere", "", "", "no file Scenes/Nowhere.json"},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so nodes left by one broken scene are blamed on that scene and
        // not on a later one.
        std::size_t nodes = rt.world().nodeCount();
        // A fresh capture per case keeps an earlier scene's error from satisfying the search, and
        // the level makes the test demand an error, not a mere warning.
        tavik::log::Capture capture(tavik::log::Level::Error);
        SceneOp op = rt.scenes().loadAsync(c.scene);
        rt.runFrames(1);
        // A failed load still has to finish: done() says the operation is over, ok() whether it
        // worked.
        ASSERT_TRUE(op->done()) << c.scene;
        EXPECT_FALSE(op->ok()) << c.scene;
        const std::string& e = op->error();
        EXPECT_NE(e.find(std::string("scene \"") + c.scene + "\""), std::string::npos) << e;
        if (*c.node) {
            EXPECT_NE(e.find(std::string("node \"") + c.node + "\""), std::string::npos) << e;
        }
        if (*c.field) {
            EXPECT_NE(e.find(std::string("field \"") + c.field + "\""), std::string::npos) << e;
        }
        EXPECT_NE(e.find(c.reason), std::string::npos) << e;
        EXPECT_TRUE(capture.contains(e)) << "logged once as a content error";
        EXPECT_EQ(rt.world().nodeCount(), nodes) << c.scene << ": nothing of it stays";
        EXPECT_FALSE(rt.scenes().isLoaded(c.scene));
        EXPECT_EQ(rt.scenes().firstRoot(c.scene), nullptr);
        std::string checked;
        // Checking goes through the same failure without a frame in between, and its text must
        // equal the load's exactly, so the two paths cannot drift apart in what they report.
        EXPECT_FALSE(rt.scenes().check(c.scene, &checked)) << c.scene;
        EXPECT_EQ(checked, e) << "checking finds what loading finds";
    }
}

TEST_F(Scenes, CheckBuildsASceneAndDropsItBeforeAnyHookRuns) {
    std::size_t nodes = rt.world().nodeCount();
    // The counter is shared by all probes and runs on across tests, so only its change from here
    // means anything.
    int created = Probe::createdCount;
    // A starting text that is not empty shows that a successful check clears the caller's string
    // and does not merely leave it alone.
    std::string error = "unset";
    EXPECT_TRUE(rt.scenes().check("Test_Menu", &error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(rt.scenes().isLoaded("Test_Menu"));
    EXPECT_EQ(rt.world().nodeCount(), nodes);
    // A hook that was only put off to the next tick would run here and show up in the count.
    rt.runFrames(1);
    EXPECT_EQ(Probe::createdCount, created);
    ASSERT_TRUE(rt.scenes().loadNow("Test_Menu")) << "a checked scene is still to be loaded";
    // The scene has a probe under each root, but the one under the inactive root waits, so the
    // count rises by one and not two.
    EXPECT_EQ(Probe::createdCount, created + 1) << "loading creates the probe of the active root";
}

TEST_F(Scenes, UnsafeSceneNamesAreRefused) {
    // The names climb out at once, start at the root of the file system, or enter a folder first
    // and then climb past it: "Scenes/../../x" ends one level above the start. Looking only at the
    // beginning of a name would miss the last kind.
    for (const char* name : {"../secret", "/etc/passwd", "Scenes/../../x", ""}) {
        tavik::log::Capture capture;
        EXPECT_FALSE(rt.scenes().loadNow(name)) << name;
    }
}

} // namespace
} // namespace tavik
