#pragma once
// The data of an animation controller: parameters, named states with their clips (keyframe
// tracks and events), and transitions. Scene files give it as the Animator's "controller"
// field (SCENES.md); code and tests may build one directly.
#include <optional>
#include <string>
#include <vector>

#include "platform/Binding.h"
#include "platform/Json.h"
#include "platform/NodeHandle.h"
#include "platform/SceneContext.h"
#include "platform/Sprite.h"

namespace tavik {

enum class TrackProperty { Active, Position, Scale, Rotation, Color, Alpha, Sprite };

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0}; // as many as the property has (active: 0 or 1)
    int count = 1;
    SpritePtr sprite; // Sprite tracks
};

struct AnimationTrack {
    NodeHandle target; // the animator's node or a node below it
    TrackProperty property = TrackProperty::Alpha;
    std::vector<AnimationKey> keys; // by time
};

struct AnimationEvent {
    float time = 0;
    Binding binding;
};

struct AnimatorState {
    std::string name;
    float length = 0; // seconds; the last key or event when not given
    float speed = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // by time
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float value = 0; // bools and triggers: 0 or 1
    float initial = 0;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1; // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime; // normalized time of the source state
};

struct AnimatorController {
    std::string layer = "Base";
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
};

bool readField(const json::Value& v, AnimatorController& out, SceneContext& ctx);

} // namespace tavik
