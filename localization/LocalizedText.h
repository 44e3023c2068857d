#pragma once
// Marks a label whose text is localized; no fields, no behaviour.
#include "platform/Component.h"

namespace tavik {

class LocalizedText : public Component {};

} // namespace tavik
