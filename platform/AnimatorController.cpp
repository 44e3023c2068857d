/*
 * Turns the JSON of an animation controller into an AnimatorController and gives up at the first
 * mistake. The entry point is the readField at the end, which reads parameters, then states, then
 * transitions, because transitions name the other two and are stored as indexes into their lists.
 * The helpers fill an object owned by their caller and hand a false result straight up. Track
 * targets, and the components of events that name none, are looked up from the context's current
 * node during the read, so those nodes and components must already exist by then.
 */
#include "platform/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Node.h"

namespace tavik {

// Searches from the front and returns -1 when no state has the name. The reader depends on that -1
// both to refuse transitions to unknown states and to see that a new state's name is still free.
int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Conditions store this index rather than the name, so the parameter list must keep its order once
// transitions have been read.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Fails on the first key outside the list, so a misspelt "exittime" is reported instead of being
// silently ignored. It also proves that v is an object, which the later find, contains and []
// calls on it depend on; that is why each reader calls it first.
bool onlyKeys(const json::Value& v, std::initializer_list<const char*> keys, const char* what,
              SceneContext& ctx) {
    if (!v.is_object()) return ctx.fail(std::string(what) + " must be an object");
    for (const auto& item : v.items()) {
        const std::string& key = item.key();
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end())
            return ctx.fail(std::string(what) + " has no key \"" + key + "\"");
    }
    return true;
}

// The text at key of an object, fallback when the key is absent; a value that is not a text fails.
bool optionalText(const json::Value& v, const char* key, const char* fallback, std::string& out,
                  const char* what, SceneContext& ctx) {
    auto it = v.find(key);
    if (it == v.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_string()) return ctx.fail(std::string(what) + "'s \"" + key + "\" must be a text");
    out = it->get<std::string>();
    return true;
}

// The list at key of an object (none when absent: an empty list); a value that is not a list fails.
bool optionalList(const json::Value& v, const char* key, const json::Value*& out, SceneContext& ctx) {
    // Static because out receives its address, which the caller still uses after this function has
    // returned.
    static const json::Value empty = json::Value::array();
    auto it = v.find(key);
    out = it == v.end() ? &empty : &*it;
    if (!out->is_array()) return ctx.fail(std::string(key) + " must be an array");
    return true;
}

// Maps a property's name to its enum value and to the largest number of values one of its keys may
// hold, which readKey takes as its upper limit. Sprite has 0 because its key carries an asset
// path, and readKey deals with that before it looks at the count.
bool readProperty(const json::Value& v, TrackProperty& out, int& count, SceneContext& ctx) {
    static const struct {
        const char* name;
        TrackProperty property;
        int count;
    } table[] = {{"active", TrackProperty::Active, 1}, {"position", TrackProperty::Position, 3},
                 {"scale", TrackProperty::Scale, 3},   {"rotation", TrackProperty::Rotation, 3},
                 {"color", TrackProperty::Color, 4},   {"alpha", TrackProperty::Alpha, 1},
                 {"sprite", TrackProperty::Sprite, 0}};
    for (auto& row : table)
        if (v == row.name) {
            out = row.property;
            count = row.count;
            return true;
        }
    return ctx.fail("a track's property is one of active, position, scale, rotation, color, alpha, sprite");
}

// Reads one key of a track, with the shape that the track's property asks for. For a position,
// [0.5, 10, 20] gives time 0.5, values 10, 20, 0, 0 and count 2.
bool readKey(const json::Value& v, TrackProperty property, int count, AnimationKey& key, SceneContext& ctx) {
    if (!v.is_array() || v.size() < 2 || !v[0].is_number()) return ctx.fail("a key is [time, value...]");
    auto time = finiteFloat(v[0]);
    if (!time || *time < 0) return ctx.fail("a key's time must be 0 or more");
    key.time = *time;
    if (property == TrackProperty::Active) {
        if (v.size() != 2 || !v[1].is_boolean()) return ctx.fail("an active key is [time, true|false]");
        // The bool shares the float slot of the numeric properties, and count stays at its default
        // of 1.
        key.value[0] = v[1].get<bool>() ? 1.0f : 0.0f;
        return true;
    }
    if (property == TrackProperty::Sprite) {
        if (v.size() != 2) return ctx.fail("a sprite key is [time, \"asset path\"]");
        return readField(v[1], key.sprite, ctx);
    }
    // Vectors may leave out z (position, scale: 2 values) and alpha (colour: 3 values).
    std::size_t given = v.size() - 1;
    // Alpha (count 1) needs exactly one number, the three-part vectors take two or three, and a
    // colour takes three or four.
    std::size_t least = count == 1 ? 1 : count == 4 ? 3 : 2;
    if (given < least || given > static_cast<std::size_t>(count))
        return ctx.fail("a key has the wrong number of values");
    // Keeps how many numbers were written, so a z that was left out can be told from a z of 0.
    key.count = static_cast<int>(given);
    for (std::size_t i = 0; i < given; ++i) {
        auto value = finiteFloat(v[i + 1]);
        if (!value) return ctx.fail("a key's values must be finite numbers");
        key.value[i] = *value;
    }
    // The values start at 0, so without this a colour given as three numbers would have an alpha
    // of 0. The count still says 3.
    if (property == TrackProperty::Color && given == 3) key.value[3] = 1;
    return true;
}

// Reads one state with its tracks and events. Along the way `last` collects the latest time found
// in either, to serve as the length when none is given: tracks ending at 0.4 and 0.75 and an event
// at 1.2 make a length of 1.2.
bool readState(const json::Value& v, AnimatorState& state, SceneContext& ctx) {
    if (!onlyKeys(v, {"name", "length", "speed", "loop", "tracks", "events"}, "a state", ctx)) return false;
    if (!v.contains("name") || !v["name"].is_string()) return ctx.fail("a state needs a name");
    state.name = v["name"].get<std::string>();
    if (v.contains("length") && !readField(v["length"], state.length, ctx)) return false;
    if (v.contains("speed") && !readField(v["speed"], state.speed, ctx)) return false;
    if (v.contains("loop") && !readField(v["loop"], state.loop, ctx)) return false;
    float last = 0;
    if (v.contains("tracks")) {
        if (!v["tracks"].is_array()) return ctx.fail("tracks must be an array");
        for (auto& t : v["tracks"]) {
            if (!onlyKeys(t, {"node", "property", "keys"}, "a track", ctx)) return false;
            AnimationTrack track;
            std::string path;
            if (!optionalText(t, "node", "", path, "a track", ctx)) return false;
            // The path is followed once, here, and the track keeps a handle to the node found. A
            // path that leads nowhere fails the read, so no track is stored without a target.
            Node* target = ctx.currentNode().find(path);
            if (!target)
                return ctx.fail("state \"" + state.name + "\": no node \"" + path + "\" below the animator");
            track.target = target->handle();
            int count = 1;
            // A track without a property passes null, which equals none of the names and so fails
            // like an unknown one.
            if (!readProperty(t.value("property", json::Value()), track.property, count, ctx)) return false;
            if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
                return ctx.fail("state \"" + state.name + "\": a track needs keys");
            for (auto& k : t["keys"]) {
                AnimationKey key;
                // readKey does not know which state it is working for, so a second failure adds
                // the state's name.
                if (!readKey(k, track.property, count, key, ctx))
                    return ctx.fail("state \"" + state.name + "\"");
                track.keys.push_back(key);
            }
            // Keys may be written in any order, but the track promises them by time, and back()
            // below is the latest key only once they are sorted. The stable sort leaves keys with
            // equal times in the order they were written.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
            last = std::max(last, track.keys.back().time);
            state.tracks.push_back(std::move(track));
        }
    }
    if (v.contains("events")) {
        if (!v["events"].is_array()) return ctx.fail("events must be an array");
        for (auto& e : v["events"]) {
            if (!onlyKeys(e, {"time", "operation", "component", "argument", "node"}, "an event", ctx))
                return false;
            AnimationEvent event;
            if (!e.contains("time") || !readField(e["time"], event.time, ctx))
                return ctx.fail("an event needs a time");
            // A copy, because v is const and the binding reader is to get the event without its
            // time and, where needed, with a component filled in.
            json::Value b = e;
            b.erase("time");
            // An event that names its component skips this search. Otherwise the node's components
            // are tried in order, and the type name of the first one with the operation is written
            // into b as if the file had given it.
            if (!b.contains("component") && b.contains("operation") && b["operation"].is_string()) {
                // Like a message to the node: the first component that has the operation.
                Node* target = &ctx.currentNode();
                if (b.contains("node") && b["node"].is_string())
                    target = ctx.resolve(b["node"].get<std::string>());
                const std::string op = b["operation"].get<std::string>();
                if (target)
                    for (auto& c : target->components())
                        if (c->type() && c->type()->operation(op)) {
                            b["component"] = c->type()->name;
                            break;
                        }
                // Also catches a null target, since the loop is then skipped and no component has
                // been filled in.
                if (!b.contains("component"))
                    return ctx.fail("state \"" + state.name +
                                    "\": no component on the node has operation \"" + op + "\"");
            }
            if (!readBindingFor(b, ArgKind::None, event.binding, ctx))
                return ctx.fail("state \"" + state.name + "\"");
            last = std::max(last, event.time);
            state.events.push_back(std::move(event));
        }
        // Events with the same time keep their written order here too.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // A length of 0 or less counts as not given, even when it is written out. A state with no
    // length, tracks or events stays at 0.
    if (state.length <= 0) state.length = last;
    return true;
}

// Whatever its type, a parameter is kept as a float: a default of true becomes 1, false becomes 0
// and a number is taken as it is. Without a default it starts at 0.
bool readParameter(const json::Value& v, AnimatorParameter& p, SceneContext& ctx) {
    if (!onlyKeys(v, {"name", "type", "default"}, "a parameter", ctx)) return false;
    if (!v.contains("name") || !v["name"].is_string()) return ctx.fail("a parameter needs a name");
    p.name = v["name"].get<std::string>();
    std::string type;
    if (!optionalText(v, "type", "", type, "a parameter", ctx)) return false;
    if (type == "float")
        p.type = ParameterType::Float;
    else if (type == "int")
        p.type = ParameterType::Int;
    else if (type == "bool")
        p.type = ParameterType::Bool;
    else if (type == "trigger")
        p.type = ParameterType::Trigger;
    else
        return ctx.fail("parameter \"" + p.name + "\": type is float, int, bool or trigger");
    if (v.contains("default")) {
        const auto& d = v["default"];
        if (d.is_boolean())
            p.initial = d.get<bool>() ? 1.0f : 0.0f;
        else if (auto f = finiteFloat(d))
            p.initial = *f;
        else
            return ctx.fail("parameter \"" + p.name + "\": bad default");
    }
    p.value = p.initial;
    return true;
}

// Resolves the names in one transition to indexes, so c must already hold its complete lists of
// states and parameters.
bool readTransition(const json::Value& v, AnimatorController& c, AnimatorTransition& t, SceneContext& ctx) {
    if (!onlyKeys(v, {"from", "to", "conditions", "exitTime"}, "a transition", ctx)) return false;
    std::string from, to;
    if (!optionalText(v, "from", "Any", from, "a transition", ctx) ||
        !optionalText(v, "to", "", to, "a transition", ctx))
        return false;
    // -1 means any state, but it is also what stateIndex returns for an unknown name. The check
    // below therefore looks at the text as well as the index: "Any" passes with -1, while a
    // misspelt state fails.
    t.from = from == "Any" ? -1 : c.stateIndex(from);
    t.to = c.stateIndex(to);
    if (from != "Any" && t.from < 0)
        return ctx.fail("a transition comes from an unknown state \"" + from + "\"");
    if (t.to < 0) return ctx.fail("a transition goes to an unknown state \"" + to + "\"");
    if (v.contains("exitTime")) {
        // Read through a plain float because exitTime is an optional that has to stay empty when
        // the key is absent.
        float e = 0;
        if (!readField(v["exitTime"], e, ctx)) return false;
        t.exitTime = e;
    }
    if (v.contains("conditions")) {
        if (!v["conditions"].is_array()) return ctx.fail("conditions must be an array");
        for (auto& cv : v["conditions"]) {
            if (!onlyKeys(cv, {"parameter", "mode", "threshold"}, "a condition", ctx)) return false;
            AnimatorCondition cond;
            std::string name, mode;
            if (!optionalText(cv, "parameter", "", name, "a condition", ctx) ||
                !optionalText(cv, "mode", "if", mode, "a condition", ctx))
                return false;
            cond.parameter = c.parameterIndex(name);
            if (cond.parameter < 0)
                return ctx.fail("a condition names an unknown parameter \"" + name + "\"");
            static const std::pair<const char*, AnimatorCondition::Mode> modes[] = {
                {"if", AnimatorCondition::Mode::If},
                {"ifNot", AnimatorCondition::Mode::IfNot},
                {"greater", AnimatorCondition::Mode::Greater},
                {"less", AnimatorCondition::Mode::Less},
                {"equals", AnimatorCondition::Mode::Equals},
                {"notEqual", AnimatorCondition::Mode::NotEqual}};
            bool found = false;
            for (auto& [n, m] : modes)
                if (mode == n) {
                    cond.mode = m;
                    found = true;
                }
            if (!found) return ctx.fail("a condition's mode \"" + mode + "\" is unknown");
            // Without a threshold the condition keeps the default of 0.
            if (cv.contains("threshold") && !readField(cv["threshold"], cond.threshold, ctx)) return false;
            t.conditions.push_back(cond);
        }
    }
    // Normalized time 1 is one full pass through the source state. A transition that has
    // conditions but no exit time keeps exitTime empty, so its conditions alone decide.
    if (t.conditions.empty() && !t.exitTime) t.exitTime = 1.0f; // a bare transition waits for the end
    return true;
}

} // namespace

// Builds everything in the local c and moves it into out as the last step, so a failed read leaves
// out as it was.
bool readField(const json::Value& v, AnimatorController& out, SceneContext& ctx) {
    if (!onlyKeys(v, {"layer", "parameters", "defaultState", "states", "transitions"}, "a controller", ctx))
        return false;
    AnimatorController c;
    if (v.contains("layer") && !readField(v["layer"], c.layer, ctx)) return false;
    const json::Value* parameters = nullptr;
    const json::Value* transitions = nullptr;
    if (!optionalList(v, "parameters", parameters, ctx) || !optionalList(v, "transitions", transitions, ctx))
        return false;
    for (auto& p : *parameters) {
        AnimatorParameter param;
        if (!readParameter(p, param, ctx)) return false;
        c.parameters.push_back(std::move(param));
    }
    if (!v.contains("states") || !v["states"].is_array() || v["states"].empty())
        return ctx.fail("a controller needs states");
    for (auto& s : v["states"]) {
        AnimatorState state;
        if (!readState(s, state, ctx)) return false;
        // Has to come before the push: once added, the state would find itself and be taken for a
        // duplicate.
        if (c.stateIndex(state.name) >= 0) return ctx.fail("two states are called \"" + state.name + "\"");
        c.states.push_back(std::move(state));
    }
    // Without this key the default stays 0, the first state listed, which exists because an empty
    // list was refused above.
    if (v.contains("defaultState")) {
        std::string d = v["defaultState"].is_string() ? v["defaultState"].get<std::string>() : "";
        c.defaultState = c.stateIndex(d);
        if (c.defaultState < 0) return ctx.fail("the default state \"" + d + "\" is not a state");
    }
    // Runs only after the loop over the states has finished, since a transition may lead to a
    // state listed further down than its source.
    for (auto& t : *transitions) {
        AnimatorTransition transition;
        if (!readTransition(t, c, transition, ctx)) return false;
        c.transitions.push_back(std::move(transition));
    }
    out = std::move(c);
    return true;
}

} // namespace tavik
