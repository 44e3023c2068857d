#pragma once
// Component types by name: how to create each, the fields a scene file may set (declared once,
// next to the class, in its static describe()) and the operations bindings may call.
//
//   class Fader : public Component {
//   public:
//       static void describe(TypeBuilder<Fader>& t) {
//           t.field("target", &Fader::target_).field("seconds", &Fader::seconds_);
//           t.operation("FadeOut", &Fader::FadeOut);       // void FadeOut(float)
//       }
//   ...
//   ComponentRegistry::global().add<Fader>("Fader");       // in the library's one register list
//
// Operations take no argument or one int, float, bool or text.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Argument.h"
#include "platform/Component.h"
#include "platform/SceneFields.h"

namespace tavik {

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const json::Value&, SceneContext&)> read;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Argument&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view name) const;
    const OperationInfo* operation(std::string_view name) const;
};

template <typename T> class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(&type) {}

    // The member may belong to a base of T (a graphic's colour).
    template <typename F, typename B>
    requires std::is_base_of_v<B, T> TypeBuilder& field(const char* name, F B::*member) {
        type_->fields.push_back({name, [member](Component& c, const json::Value& v, SceneContext& ctx) {
                                     return readField(v, static_cast<T&>(c).*member, ctx);
                                 }});
        return *this;
    }
    // A number the game loops or allocates by (a particle rate, a count): a value outside
    // [min, max] fails the load with the field's name, so that no number in a scene can make a
    // frame endless or a buffer huge.
    template <typename F, typename B>
    requires std::is_base_of_v<B, T> && std::is_arithmetic_v<F> TypeBuilder&
    field(const char* name, F B::*member, F min, F max) {
        type_->fields.push_back(
            {name, [member, min, max](Component& c, const json::Value& v, SceneContext& ctx) {
                 F value{};
                 if (!readField(v, value, ctx)) return false;
                 if (value < min || value > max)
                     return ctx.fail(outOfRange(static_cast<double>(value), min, max));
                 static_cast<T&>(c).*member = value;
                 return true;
             }});
        return *this;
    }
    // A field with its own reader (an animator's states, say).
    TypeBuilder& custom(const char* name, std::function<bool(T&, const json::Value&, SceneContext&)> read) {
        type_->fields.push_back({name, [read](Component& c, const json::Value& v, SceneContext& ctx) {
                                     return read(static_cast<T&>(c), v, ctx);
                                 }});
        return *this;
    }
    TypeBuilder& operation(const char* name, void (T::*fn)()) {
        return add(name, ArgKind::None, [fn](T& t, const Argument&) { (t.*fn)(); });
    }
    TypeBuilder& operation(const char* name, void (T::*fn)(int)) {
        return add(name, ArgKind::Int, [fn](T& t, const Argument& a) { (t.*fn)(get<int>(a)); });
    }
    TypeBuilder& operation(const char* name, void (T::*fn)(float)) {
        return add(name, ArgKind::Float, [fn](T& t, const Argument& a) { (t.*fn)(get<float>(a)); });
    }
    TypeBuilder& operation(const char* name, void (T::*fn)(bool)) {
        return add(name, ArgKind::Bool, [fn](T& t, const Argument& a) { (t.*fn)(get<bool>(a)); });
    }
    TypeBuilder& operation(const char* name, void (T::*fn)(std::string)) {
        return add(name, ArgKind::Text, [fn](T& t, const Argument& a) { (t.*fn)(get<std::string>(a)); });
    }
    TypeBuilder& operation(const char* name, void (T::*fn)(const std::string&)) {
        return add(name, ArgKind::Text, [fn](T& t, const Argument& a) { (t.*fn)(get<std::string>(a)); });
    }

private:
    template <typename A> static A get(const Argument& a) {
        if (auto* v = std::get_if<A>(&a)) return *v;
        return A{};
    }
    TypeBuilder& add(const char* name, ArgKind kind, std::function<void(T&, const Argument&)> fn) {
        type_->operations.push_back(
            {name, kind, [fn](Component& c, const Argument& a) { fn(static_cast<T&>(c), a); }});
        return *this;
    }
    ComponentType* type_;
};

class ComponentRegistry {
public:
    static ComponentRegistry& global();

    // Registers T under name (again: the entry is rebuilt in place). Calls T::describe if any.
    template <typename T> TypeBuilder<T> add(std::string name) {
        ComponentType& type = entry(name, typeid(T));
        type.create = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> builder(type);
        if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) T::describe(builder);
        return builder;
    }
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    ComponentType& entry(const std::string& name, std::type_index type);
    std::deque<ComponentType> types_; // stable addresses: components point at their entry
};

// The registered entry of a component's dynamic type, or null.
const ComponentType* findComponentType(const std::type_info& type);

} // namespace tavik
