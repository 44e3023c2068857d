/*
 * Plays keyframed states on scene nodes, choosing the state through parameters and transitions or
 * through play. An advance takes at most one transition, moves the state's time on, fires the
 * events in the stretch covered and writes the tracks to their target nodes. Changes of state go
 * through enter, which raises playSerial_. Events may call back into this class, so the code that
 * fires them compares that number afterwards to see whether its state is still current.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace tavik {

void Animator::setController(AnimatorController controller) {
    controller_ = std::move(controller);
    enter(controller_.defaultState);
}

// The full name is tried first, so a state whose own name has a dot is found as it is. Otherwise
// "Base.Idle" is cut at its first dot and "Idle" is looked up; an unknown layer gives -1.
int Animator::resolveState(std::string_view name) const {
    int i = controller_.stateIndex(name);
    if (i >= 0) return i;
    // "Base.X" and "Base Layer.X" name X on the controller's one layer.
    auto dot = name.find('.');
    if (dot != std::string_view::npos) {
        std::string_view layer = name.substr(0, dot);
        if (layer == controller_.layer || layer == "Base" || layer == "Base Layer")
            return controller_.stateIndex(name.substr(dot + 1));
    }
    return -1;
}

bool Animator::hasState(std::string_view state) const {
    return resolveState(state) >= 0;
}

std::string_view Animator::currentState() const {
    if (state_ < 0 || state_ >= static_cast<int>(controller_.states.size())) return {};
    return controller_.states[state_].name;
}

float Animator::normalizedTime() const {
    if (currentState().empty()) return 0;
    float length = controller_.states[state_].length;
    // A state without length counts as finished. A time_ of 0.5 in a state of length 2 gives 0.25;
    // loops stay below 1 because advance wraps time_.
    return length > 0 ? time_ / length : 1.0f;
}

// fresh_ makes the next advance skip transitions and include events at time 0. The serial rises
// even when the same state is entered again, so a restart from inside an event is noticed as well.
void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
    settled_ = false;
    ++playSerial_;
    markDirty();
}

void Animator::play(std::string_view name) {
    int i = resolveState(name);
    if (i < 0) {
        log::warning("animator on \"", node().path(), "\" has no state \"", name, "\"");
        return;
    }
    // The flag stops the next activated from going back to the default state and losing this
    // choice. activated clears it, so it covers one activation.
    if (!isActive()) playedWhileOff_ = true;
    enter(i);
}

void Animator::activated() {
    if (!playedWhileOff_ && !controller_.states.empty()) enter(controller_.defaultState);
    playedWhileOff_ = false;
}

AnimatorParameter* Animator::param(std::string_view name, ParameterType type) {
    int i = controller_.parameterIndex(name);
    // A parameter of another type counts as missing, so after the warning setters change nothing
    // and getters return false or 0.
    if (i < 0 || controller_.parameters[i].type != type) {
        log::warning("animator on \"", node().path(), "\" has no parameter \"", name, "\" of that type");
        return nullptr;
    }
    return &controller_.parameters[i];
}

const AnimatorParameter* Animator::param(std::string_view name, ParameterType type) const {
    return const_cast<Animator*>(this)->param(name, type);
}

void Animator::setTrigger(std::string_view name) {
    if (auto* p = param(name, ParameterType::Trigger)) p->value = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = param(name, ParameterType::Trigger)) p->value = 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = param(name, ParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
    auto* p = param(name, ParameterType::Bool);
    return p && p->value != 0;
}
void Animator::setInteger(std::string_view name, int value) {
    if (auto* p = param(name, ParameterType::Int)) p->value = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    auto* p = param(name, ParameterType::Int);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = param(name, ParameterType::Float)) p->value = value;
}
float Animator::getFloat(std::string_view name) const {
    auto* p = param(name, ParameterType::Float);
    return p ? p->value : 0.0f;
}
void Animator::setSpeed(float speed) {
    // An infinite or NaN speed would spoil time_, so the old speed is kept.
    if (std::isfinite(speed)) speed_ = speed;
}

// The first transition in list order that fits is taken. A from of -1 matches any state, except
// that it does not re-enter the current one. All conditions must hold, and having none counts as
// met. An exit time of 0.9 in a state of length 2 waits until time_ reaches 1.8.
bool Animator::takeTransition() {
    for (const AnimatorTransition& t : controller_.transitions) {
        if (t.from != -1 && t.from != state_) continue;
        if (t.from == -1 && t.to == state_) continue;
        if (t.exitTime && normalizedTime() < *t.exitTime) continue;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            float v = controller_.parameters[c.parameter].value;
            switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok &= v != 0;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok &= v == 0;
                break;
            case AnimatorCondition::Mode::Greater:
                ok &= v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok &= v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok &= v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok &= v != c.threshold;
                break;
            }
        }
        if (!ok) continue;
        for (const AnimatorCondition& c : t.conditions) // a transition uses up its triggers
            if (controller_.parameters[c.parameter].type == ParameterType::Trigger)
                controller_.parameters[c.parameter].value = 0;
        enter(t.to);
        return true;
    }
    return false;
}

void Animator::fireEvents(const AnimatorState& state, float from, float to, bool includeFrom) {
    std::uint32_t serial = playSerial_;
    for (const AnimationEvent& e : state.events) {
        // Events must be sorted by time for this break to be right. The window leaves out its
        // start unless includeFrom is set: from 0.4 to 0.5, an event at 0.4 belonged to the
        // previous step, while one at 0.5 fires now.
        if (e.time > to) break;
        if (e.time < from || (!includeFrom && e.time == from)) continue;
        e.binding.invoke();
        // careful: an event may play another state or switch this node off
        if (serial != playSerial_ || !isActive()) return;
    }
}

namespace {
// The key pair around t, and how far t is between them.
void sample(const AnimationTrack& track, float t, const AnimationKey*& a, const AnimationKey*& b, float& f) {
    const auto& keys = track.keys;
    // The track must have a key, which applyPose checks, and keys must be in time order. Beyond
    // either end the nearest key is held; between keys at 1 and 3, t = 1.5 gives f = 0.25.
    a = b = &keys.front();
    f = 0;
    if (t <= keys.front().time) return;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            a = &keys[i - 1];
            b = &keys[i];
            float span = b->time - a->time;
            f = span > 0 ? (t - a->time) / span : 1;
            return;
        }
    }
    a = b = &keys.back();
}
float mix(const AnimationKey* a, const AnimationKey* b, float f, int i) {
    return lerp(a->value[i], b->value[i], f);
}
} // namespace

void Animator::applyPose(const AnimatorState& state, float t) {
    for (const AnimationTrack& track : state.tracks) {
        Node* n = world().get(track.target);
        if (!n || track.keys.empty()) continue;
        const AnimationKey *a, *b;
        float f;
        sample(track, t, a, b, f);
        switch (track.property) {
        case TrackProperty::Active:
            // Not blended: the earlier key's value holds until the next key is reached.
            n->setActive(a->value[0] != 0 && !(f >= 1 && b->value[0] == 0));
            break;
        case TrackProperty::Position: {
            Vec3 p = n->rect().position;
            p.x = mix(a, b, f, 0);
            p.y = mix(a, b, f, 1);
            if (a->count > 2) p.z = mix(a, b, f, 2);
            n->setPosition(p);
            break;
        }
        case TrackProperty::Scale: {
            Vec3 s{mix(a, b, f, 0), mix(a, b, f, 1), a->count > 2 ? mix(a, b, f, 2) : n->rect().scale.z};
            n->setScale(s);
            break;
        }
        case TrackProperty::Rotation: {
            // A single value is a turn about z; with two values z becomes 0 instead of keeping the
            // node's own.
            Vec3 r = a->count == 1
                         ? Vec3{0, 0, mix(a, b, f, 0)}
                         : Vec3{mix(a, b, f, 0), mix(a, b, f, 1), a->count > 2 ? mix(a, b, f, 2) : 0};
            n->setRotation(r);
            break;
        }
        case TrackProperty::Color:
            if (auto* g = n->getComponent<Graphic>())
                g->setColor(Color{mix(a, b, f, 0), mix(a, b, f, 1), mix(a, b, f, 2), mix(a, b, f, 3)});
            break;
        case TrackProperty::Alpha:
            if (auto* g = n->getComponent<Graphic>()) g->setAlpha(mix(a, b, f, 0));
            break;
        case TrackProperty::Sprite:
            if (auto* g = n->getComponent<Graphic>()) g->setPicture(f >= 1 ? b->sprite : a->sprite);
            break;
        }
    }
}

void Animator::advance(double dt) {
    if (controller_.states.empty()) return;
    // A state just entered is not left in the same advance, so that its first pose can be written.
    // A settled state still comes through here and can move on.
    if (!fresh_) takeTransition();
    const AnimatorState& state = controller_.states[state_];
    float step = static_cast<float>(dt) * speed_ * state.speed;
    float from = time_;
    bool first = fresh_;
    fresh_ = false;
    if (settled_ && !first) return; // a finished state holds its last pose: nothing to redo
    std::uint32_t serial = playSerial_;
    float to = from + std::max(0.0f, step);
    // With length 1, going from 0.9 by 0.3 fires the events after 0.9 up to 1, then those from 0
    // up to 0.2, and time_ becomes 0.2. A step over several lengths still makes just these two
    // passes.
    if (state.loop && state.length > 0 && to >= state.length) {
        fireEvents(state, from, state.length, first);
        if (serial != playSerial_ || !isActive()) return;
        to = std::fmod(to, state.length);
        fireEvents(state, 0, to, true);
    } else {
        if (!state.loop) to = std::min(to, state.length);
        fireEvents(state, from, to, first);
    }
    // If an event entered another state, going on would overwrite that state's new time_ and apply
    // the old state's tracks. After setController the reference in state must not be used either.
    if (serial != playSerial_ || !isActive()) return;
    time_ = to;
    applyPose(state, time_);
    if (!state.loop && time_ >= state.length) settled_ = true;
}

} // namespace tavik
