// One frame of a busy screen: 500 nodes (images and labels under a canvas, a stage of layers),
// 100 running tasks and 10 animators fading and moving their panels.
#include <benchmark/benchmark.h>

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/LayerRenderer.h"
#include "platform/RichLabel.h"
#include "platform/headless/HeadlessRuntime.h"

namespace tavik {
namespace {

// The per-frame load of the benchmark: its override and its two endless coroutines give the world
// component ticks and tasks to run. In loop() and tick() the counter is the only work, so the cost
// measured is mostly that of dispatching them.
struct Ticker : Component {
    int ticks = 0;
    Task loop() {
        for (;;) {
            co_await waitFrame();
            ++ticks;
        }
    }
    Task waitLoop() {
        // At the benchmark's 1/60 s step a 0.25 s wait spans about 15 frames, so these tasks are
        // mostly parked, while loop() resumes each frame.
        for (;;)
            co_await waitSeconds(0.25);
    }

protected:
    void tick() override { ++ticks; }
};

// Both tracks drive the one target. Position ends where it began, (0,0) to (10,20) and back, while
// alpha climbs from 0 to 1.
AnimatorController pulse(NodeHandle target) {
    AnimatorController c;
    AnimationTrack alpha{
        target, TrackProperty::Alpha, {AnimationKey{0, {0}, 1, nullptr}, AnimationKey{1, {1}, 1, nullptr}}};
    AnimationTrack move{target,
                        TrackProperty::Position,
                        {AnimationKey{0, {0, 0}, 2, nullptr}, AnimationKey{0.5f, {10, 20}, 2, nullptr},
                         AnimationKey{1, {0, 0}, 2, nullptr}}};
    c.states = {AnimatorState{"Pulse", 1, 1, true, {alpha, move}, {}}};
    return c;
}

void BM_Frame500Nodes100Tasks10Animators(benchmark::State& state) {
    HeadlessRuntime rt;
    World& w = rt.world();
    Node& canvas = w.createNode({.name = "Canvas"});
    canvas.addComponent<Canvas>();
    Node& stage = w.createNode({.name = "Stage"});
    // Starts at 2 for the canvas and the stage. Ten panels of 1 + 39 nodes bring it to 402,
    // leaving 98 layers to reach 500.
    int made = 2;
    std::vector<Ticker*> tickers;
    for (int panel = 0; panel < 10; ++panel) {
        Node& p = w.createNode({.name = "Panel", .parent = canvas.handle()});
        p.addComponent<Image>();
        p.addComponent<Animator>().setController(pulse(p.handle()));
        ++made;
        for (int i = 0; i < 39; ++i, ++made) {
            Node& n = w.createNode({.name = "Item", .parent = p.handle()});
            if (i % 2)
                n.addComponent<RichLabel>().setText("<b>Day</b> 12");
            else
                n.addComponent<Image>();
            // i = 0, 4, ... 36 gives ten tickers a panel, 100 in all, so each later gets exactly
            // one task.
            if (i % 4 == 0) tickers.push_back(&n.addComponent<Ticker>());
        }
    }
    while (made < 500) {
        w.createNode({.name = "Layer", .parent = stage.handle()}).addComponent<LayerRenderer>();
        ++made;
    }
    for (int i = 0; i < 100; ++i) {
        Ticker* t = tickers[i % tickers.size()];
        t->startTask(i % 2 ? t->loop() : t->waitLoop());
    }
    rt.runFrames(2);
    // Endless tasks keep the count at 100; on a mismatch the timed loop below does not run.
    if (w.nodeCount() != 500 || w.tasks().count() != 100) state.SkipWithError("wrong set-up");
    for (auto _ : state)
        rt.frame(1.0 / 60.0);
    state.counters["nodes"] = static_cast<double>(w.nodeCount());
    state.counters["tasks"] = static_cast<double>(w.tasks().count());
}
BENCHMARK(BM_Frame500Nodes100Tasks10Animators)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavik
