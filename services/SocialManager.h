#pragma once
// An empty component of the games-service scene setup; it has no behaviour.
#include "platform/Component.h"

namespace tavik::mobileStoreSocial {

class SocialManager : public Component {};

} // namespace tavik::mobileStoreSocial
