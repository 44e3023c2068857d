/*
 * Drives an Animator through a four-state controller on a headless runtime and checks its effect
 * on the node around it. The fixture builds the controller, with its track and events bound to the
 * node by handle; the tests then set parameters or play states, step whole frames and read back
 * the current state, the image's alpha and the probe's marks. Frame counts stand for time, at 1/60
 * s a frame. A parameter is given a frame to take effect, while play is expected to show at once.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/Animator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

using test::Probe;

// Idle (loops) -> Show on trigger "open"; Show -> Hidden at its end; Any -> Pass when bool
// "pass" holds and int "level" > 2. Show fades the node's image in and marks at 0 and 0.5.
struct Animators : ::testing::Test {
    // Registered before the fixture adds its components, so a test run on its own (as ctest
    // runs each one) finds the Probe type as the whole suite does.
    bool registered = (test::registerTestComponents(), true);
    // Declared ahead of the references below, which are initialised from its world in declaration
    // order.
    HeadlessRuntime rt;
    Node& node = rt.world().createNode({.name = "Panel"});
    Image& image = node.addComponent<Image>();
    Probe& probe = node.addComponent<Probe>();
    Animator& animator = node.addComponent<Animator>();

    Animators() {
        // The events call Mark through the registry's type entry, so Probe has to be registered
        // before this lookup.
        const ComponentType* type = ComponentRegistry::global().find("Probe");
        auto mark = [&](float t, std::string text) {
            return AnimationEvent{
                t, Binding{&rt.world(), node.handle(), type, type->operation("Mark"), Argument{text}}};
        };
        AnimatorController c;
        c.parameters = {
            {"open", ParameterType::Trigger}, {"pass", ParameterType::Bool}, {"level", ParameterType::Int}};
        AnimatorState idle{"Idle", 1, 1, true, {}, {}};
        AnimationTrack fade{node.handle(), TrackProperty::Alpha, {}};
        // Key times are seconds within the state: alpha climbs from 0 to 1 over 0.5 s.
        fade.keys = {AnimationKey{0, {0}, 1, nullptr}, AnimationKey{0.5f, {1}, 1, nullptr}};
        AnimatorState show{"Show", 0.5f, 1, false, {fade}, {mark(0, "start"), mark(0.5f, "end")}};
        AnimatorState hidden{"Hidden", 1, 1, false, {}, {}};
        AnimatorState pass{"Pass", 1, 1, false, {}, {}};
        // Transitions name states by position in this list: 0 Idle, 1 Show, 2 Hidden, 3 Pass.
        // Reordering it would rewire them.
        c.states = {idle, show, hidden, pass};
        AnimatorTransition open{0, 1, {{0, AnimatorCondition::Mode::If, 0}}, std::nullopt};
        // With no conditions the exit time alone drives this one. It counts in lengths of the
        // state, so 1.0 means Show's full 0.5 s.
        AnimatorTransition end{1, 2, {}, 1.0f};
        // A source of -1 stands for any state. The first number in a condition is an index into
        // the parameters, so {2, Greater, 2} reads "level" > 2.
        AnimatorTransition toPass{
            -1,
            3,
            {{1, AnimatorCondition::Mode::If, 0}, {2, AnimatorCondition::Mode::Greater, 2}},
            std::nullopt};
        c.transitions = {open, end, toPass};
        animator.setController(c);
    }
};

// The text before the dot is not tied to one layer name: "Base." and "Base Layer." reach the same
// states.
TEST_F(Animators, PlayByFullOrShortNameAndIgnoreUnknownStates) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.play("Base.Hidden");
    EXPECT_EQ(animator.currentState(), "Hidden");
    animator.play("Show");
    EXPECT_EQ(animator.currentState(), "Show");
    animator.play("Base Layer.Idle");
    EXPECT_EQ(animator.currentState(), "Idle");
    tavik::log::Capture capture;
    animator.play("Base.Nope");
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(capture.contains("no state \"Base.Nope\""));
}

TEST_F(Animators, TriggersExitTimesTracksAndEvents) {
    rt.runFrames(3);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.setTrigger("open");
    animator.resetTrigger("open");
    rt.runFrames(3);
    EXPECT_EQ(animator.currentState(), "Idle") << "a reset trigger fires nothing";
    animator.setTrigger("open");
    rt.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Show");
    EXPECT_EQ(probe.marks, (std::vector<std::string>{"start"}))
        << "an event at time 0 fires on the first update";
    // The frame that takes the transition also advances Show by 1/60 s, so alpha is already about
    // 0.033.
    EXPECT_NEAR(image.alpha(), (1.0f / 60) / 0.5f, 1e-4);
    rt.runFrames(29); // 30 frames = 0.5 s
    EXPECT_EQ(probe.marks, (std::vector<std::string>{"start", "end"}));
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(animator.currentState(), "Show");
    // Frame 30 still belongs to Show, so its last key and event land; the move comes one frame
    // later.
    rt.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Hidden") << "the exit time has passed";
    rt.runFrames(30);
    EXPECT_EQ(probe.marks.size(), 2u) << "a used trigger and a finished state fire nothing again";
}

TEST_F(Animators, ParametersAndConditionsAndSpeed) {
    animator.setBool("pass", true);
    animator.setInteger("level", 2);
    rt.runFrames(2);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.setInteger("level", 3);
    rt.runFrames(1);
    EXPECT_EQ(animator.currentState(), "Pass");
    EXPECT_TRUE(animator.getBool("pass"));
    EXPECT_EQ(animator.getInteger("level"), 3);
    animator.setFloat("level", 1.5f); // wrong type: logged, nothing changes
    EXPECT_EQ(animator.getInteger("level"), 3);
    // While "pass" holds and "level" is 3, the any-state transition would pull Show over to Pass.
    animator.setBool("pass", false);
    animator.setSpeed(2);
    animator.play("Show");
    // 15 frames are 0.25 s, which at speed 2 is 0.5 s of Show, the time of its last key.
    rt.runFrames(15);
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f) << "twice the speed: half the time";
}

// Order decides: a state played before the switch-off is forgotten, one played during it survives
// the switch-on.
TEST_F(Animators, ASwitchedOffAnimatorStartsOverInItsDefaultState) {
    animator.play("Hidden");
    node.setActive(false);
    node.setActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
    node.setActive(false);
    animator.play("Show");
    node.setActive(true);
    EXPECT_EQ(animator.currentState(), "Show") << "a state played while off is kept";
}

} // namespace
} // namespace tavik
