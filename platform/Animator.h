#pragma once
// An animation controller on a node: plays named states ("Base.UI_Loading_Show" or
// "UI_Loading_Show"), holds trigger, bool, int and float parameters, follows transitions whose
// conditions hold (and whose exit time has passed), applies its tracks and fires its events
// (which call bound operations) as the state's time passes them. States switch at once; there
// is no blending. It advances after the tasks, at `speed` times the frame time. When its node
// is switched on again it starts over in the default state, unless a state was played while
// it was off.
#include <string>
#include <string_view>

#include "platform/AnimatorController.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class Animator : public Component {
public:
    Animator() { setAdvances(true); }
    static void describe(TypeBuilder<Animator>& t) {
        t.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
    }

    void setController(AnimatorController controller);
    const AnimatorController& controller() const { return controller_; }

    // Plays a state from its start; an unknown name is logged and ignored.
    void play(std::string_view state);
    bool hasState(std::string_view state) const;
    std::string_view currentState() const;
    float stateTime() const { return time_; }
    float normalizedTime() const;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    float speed() const { return speed_; }
    void setSpeed(float speed);

protected:
    void activated() override;
    void advance(double dt) override;

private:
    int resolveState(std::string_view name) const;
    AnimatorParameter* param(std::string_view name, ParameterType type);
    const AnimatorParameter* param(std::string_view name, ParameterType type) const;
    void enter(int state);
    bool takeTransition();
    void fireEvents(const AnimatorState& state, float from, float to, bool includeFrom);
    void applyPose(const AnimatorState& state, float time);

    AnimatorController controller_;
    float speed_ = 1;
    int state_ = 0;
    float time_ = 0;
    bool fresh_ = true;    // no update since the state was entered
    bool settled_ = false; // a finished state whose last pose is applied
    bool playedWhileOff_ = false;
    std::uint32_t playSerial_ = 0;
};

} // namespace tavik
