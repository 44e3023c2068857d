#pragma once
// The one place where the component types of services/ register by name. Safe to call more
// than once.
namespace tavik {

class ComponentRegistry;
void registerServicesComponents(ComponentRegistry& registry);

} // namespace tavik
