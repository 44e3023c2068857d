#pragma once
// The one place where the platform's own component types register by name (the game's types
// register in the game's own list, core/ and up). Safe to call more than once.
namespace tavik {

class ComponentRegistry;
void registerPlatformComponents(ComponentRegistry& registry);

} // namespace tavik
