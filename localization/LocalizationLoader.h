#pragma once
// Marks a node of a scene that carries localized content; no fields, no behaviour.
#include "platform/Component.h"

namespace tavik {

class LocalizationLoader : public Component {};

} // namespace tavik
