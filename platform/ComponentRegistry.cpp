/*
 * Stores the component types and looks them up by name or by C++ type, with linear searches in
 * which the first match wins. Callers keep pointers to the entries, so entries are added or
 * refilled but not removed.
 */
#include "platform/ComponentRegistry.h"

namespace tavik {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Int:
        return "an integer";
    case ArgKind::Float:
        return "a number";
    case ArgKind::Bool:
        return "a bool";
    case ArgKind::Text:
        return "a text";
    }
    return "?";
}

const FieldInfo* ComponentType::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::entry(const std::string& name, std::type_index type) {
    for (auto& t : types_)
        if (t.name == name) {
            // Refilling in place keeps the entry's address valid for components that point at it,
            // but pointers to its old fields and operations die with the clear. add() sets create
            // afterwards.
            t.type = type;
            t.fields.clear();
            t.operations.clear();
            return t;
        }
    types_.push_back(ComponentType{name, type, {}, {}, {}});
    return types_.back();
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    for (auto& t : types_)
        if (t.name == name) return &t;
    return nullptr;
}

// A class registered under two names is found under the one registered first.
const ComponentType* ComponentRegistry::find(std::type_index type) const {
    for (auto& t : types_)
        if (t.type == type) return &t;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& t : types_)
        out.push_back(t.name);
    return out;
}

const ComponentType* findComponentType(const std::type_info& type) {
    return ComponentRegistry::global().find(std::type_index(type));
}

} // namespace tavik
