#pragma once
// The one place where the game's component types register by name (the platform's and the
// services' own lists are called from here too). Safe to call more than once.
namespace tavik {

class ComponentRegistry;
void registerGameComponents(ComponentRegistry& registry);

} // namespace tavik
