#pragma once
// A character label driven by scene events: a display name, and a named pose played as
// "Base Layer.<scene>_<param>" on its animation controller.
#include <string>

#include "platform/CompRef.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class Animator;
class Label;

class CharController : public Component {
public:
    static void describe(TypeBuilder<CharController>& t);
    void SetDisplayName(const std::string& name);
    void SetCharParam(const std::string& param);

    CompRef<Label> displayName;
    CompRef<Animator> animator;
};

} // namespace tavik
