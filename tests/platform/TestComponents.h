/*
 * These components turn what the runtime does to them into plain data that a test can compare.
 * Recorder writes one line per hook into a log that the test owns, and several recorders can share
 * a log to show their order relative to each other. Probe keeps the values given to its fields and
 * the arguments of its operations, both reached by the names listed in describe. Probe goes into
 * the global registry through registerTestComponents, while Recorder is not registered here.
 */
#pragma once
// Components shared by the runtime tests: a recorder of the hooks it receives, and a probe with
// one field of every kind the scene loader reads and a few bindable operations.
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Node.h"
#include "platform/RichLabel.h"

namespace tavik::test {

class Recorder : public Component {
public:
    // The log is borrowed and must outlive the component, since destroyed() still writes to it.
    // With a null log nothing is noted.
    explicit Recorder(std::vector<std::string>* log = nullptr, std::string tag = "")
        : log_(log), tag_(std::move(tag)) {}
    std::function<void(Recorder&)> onTick;

protected:
    void created() override { note("created"); }
    void activated() override { note("activated"); }
    void deactivated() override { note("deactivated"); }
    void destroyed() override { note("destroyed"); }
    void beforeFirstTick() override { note("beforeFirstTick"); }
    void tick() override {
        note("tick");
        // The tick is noted first, so whatever the callback causes comes after it in the log.
        if (onTick) onTick(*this);
    }

private:
    void note(const char* hook) {
        // An untagged recorder on a node named Box writes "Box:tick"; with the tag "a" it writes
        // "a:tick".
        if (log_) log_->push_back((tag_.empty() ? node().name() : tag_) + ":" + hook);
    }
    std::vector<std::string>* log_;
    std::string tag_;
};

class Probe : public Component {
public:
    static void describe(TypeBuilder<Probe>& t) {
        t.field("number", &Probe::number).field("count", &Probe::count).field("text", &Probe::text);
        t.field("flag", &Probe::flag).field("target", &Probe::target).field("title", &Probe::title);
        t.field("picture", &Probe::picture).field("icons", &Probe::icons).field("sound", &Probe::sound);
        t.field("font", &Probe::font).field("material", &Probe::material).field("numbers", &Probe::numbers);
        t.field("nodes", &Probe::nodes);
        t.operation("Answer", &Probe::Answer).operation("Mark", &Probe::Mark).operation("Ping", &Probe::Ping);
    }
    void Answer(int n) { answers.push_back(n); }
    void Mark(const std::string& m) { marks.push_back(m); }
    void Ping() { ++pings; }
    void created() override { ++createdCount; }
    // Nothing here sets it back to zero, so compare it with its value from before the step under
    // test.
    static inline int createdCount = 0; // over every probe

    double number = 0;
    int count = 0;
    std::string text;
    bool flag = false;
    NodeHandle target;
    CompRef<RichLabel> title;
    TexturePtr picture;
    std::vector<SpritePtr> icons;
    AudioClipPtr sound;
    FontPtr font;
    MaterialPtr material;
    std::vector<int> numbers;
    std::vector<NodeHandle> nodes;

    std::vector<int> answers;
    std::vector<std::string> marks;
    int pings = 0;
};

inline void registerTestComponents() {
    ComponentRegistry::global().add<Probe>("Probe");
}

} // namespace tavik::test
