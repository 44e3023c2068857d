#pragma once
// Lets a button or an animation event play a state of the animation controller on its own
// node ("Base.UI_InGameMenu_Pause" from the pause button, say).
#include <string>

#include "platform/ComponentRegistry.h"

namespace tavik {

class Animator;

class AnimatorReference : public Component {
public:
    static void describe(TypeBuilder<AnimatorReference>& t);
    void Play(const std::string& animationName);

    Animator* animator = nullptr;

protected:
    void created() override;
};

} // namespace tavik
