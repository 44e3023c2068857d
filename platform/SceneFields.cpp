/*
 * Turns the JSON values of a scene into typed component fields, with one readField overload per
 * field type, so the type of the field decides what JSON is accepted. Each reader checks the value
 * first and reports a bad one through the scene context, whose fail returns false and so ends the
 * read. Numbers, vectors and assets go through shared helpers. Bindings are the involved case:
 * node, component type, operation and argument are looked up in that order, each step relying on
 * the one before, and the result holds a node handle, not a pointer.
 */
#include "platform/SceneFields.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/ComponentRegistry.h"

namespace tavik {

namespace {
// Reads between minCount and maxCount numbers into out, which must have room for maxCount. Entries
// the array doesn't supply are left alone, so the caller's initial values serve as defaults. After
// a failure out may be partly written; the callers pass a local array and drop it.
bool floats(const json::Value& v, float* out, std::size_t minCount, std::size_t maxCount, SceneContext& ctx) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        return ctx.fail("expected an array of " + std::to_string(minCount) +
                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto f = finiteFloat(v[i]);
        if (!f) return ctx.fail("expected finite numbers");
        out[i] = *f;
    }
    return true;
}

// Shared by the asset overloads; load picks the library call for the type. Null and an empty path
// both clear the field and succeed, while a path that loads nothing is a failure, so a mistyped
// path stops the load and doesn't pass for "no asset".
template <typename P, typename Load>
bool assetField(const json::Value& v, P& out, SceneContext& ctx, Load load) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) return ctx.fail("expected an asset path");
    const auto& path = v.get_ref<const std::string&>();
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    out = load(ctx.assets(), path);
    if (!out) return ctx.fail("missing asset \"" + path + "\"");
    return true;
}
} // namespace

std::optional<float> finiteFloat(const json::Value& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range is checked while the value is still a double: 1e39 is a finite double but beyond
    // the largest float, and converting it would be undefined.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::string outOfRange(double value, double min, double max) {
    auto number = [](double d) {
        char text[32];
        // %g prints at most six significant digits, so 32 characters are enough. 1500 against 0 to
        // 1000 gives "1500 is out of range (0 to 1000)".
        std::snprintf(text, sizeof text, "%g", d);
        return std::string(text);
    };
    return number(value) + " is out of range (" + number(min) + " to " + number(max) + ")";
}

bool readField(const json::Value& v, double& out, SceneContext& ctx) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return ctx.fail("expected a number");
    out = v.get<double>();
    return true;
}
bool readField(const json::Value& v, float& out, SceneContext& ctx) {
    auto f = finiteFloat(v);
    if (!f) return ctx.fail("expected a number");
    out = *f;
    return true;
}
bool readField(const json::Value& v, int& out, SceneContext& ctx) {
    // A number written with a fraction is not an integer here, even 1.0.
    if (!v.is_number_integer()) return ctx.fail("expected an integer");
    // An unsigned number above the signed range would read as a negative one.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX))
        return ctx.fail("integer out of range");
    auto i = v.get<long long>();
    if (i < INT32_MIN || i > INT32_MAX) return ctx.fail("integer out of range");
    out = static_cast<int>(i);
    return true;
}
bool readField(const json::Value& v, bool& out, SceneContext& ctx) {
    if (!v.is_boolean()) return ctx.fail("expected true or false");
    out = v.get<bool>();
    return true;
}
bool readField(const json::Value& v, std::string& out, SceneContext& ctx) {
    if (!v.is_string()) return ctx.fail("expected a text");
    out = v.get<std::string>();
    return true;
}
bool readField(const json::Value& v, Vec2& out, SceneContext& ctx) {
    float f[2];
    if (!floats(v, f, 2, 2, ctx)) return false;
    out = Vec2{f[0], f[1]};
    return true;
}
bool readField(const json::Value& v, Vec3& out, SceneContext& ctx) {
    // Two numbers are enough: [3, 4] gives z = 0.
    float f[3] = {0, 0, 0};
    if (!floats(v, f, 2, 3, ctx)) return false;
    out = Vec3{f[0], f[1], f[2]};
    return true;
}
bool readField(const json::Value& v, Color& out, SceneContext& ctx) {
    // Three numbers give an opaque color, since alpha starts at 1.
    float f[4] = {1, 1, 1, 1};
    if (!floats(v, f, 3, 4, ctx)) return false;
    out = Color{f[0], f[1], f[2], f[3]};
    return true;
}

// For fields that must name a node: null is refused here. The failure is already recorded when
// this returns null, so callers just return false.
Node* resolveNodeField(const json::Value& v, SceneContext& ctx) {
    if (!v.is_string()) {
        ctx.fail("expected a node path");
        return nullptr;
    }
    const auto& path = v.get_ref<const std::string&>();
    Node* n = ctx.resolve(path);
    if (!n) ctx.fail("no node \"" + path + "\" in the scene");
    return n;
}

bool readField(const json::Value& v, NodeHandle& out, SceneContext& ctx) {
    // An empty path means no node here and never reaches resolve, where it would mean the node
    // being read; a field that refers to its own node needs "." instead.
    if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
        out = {};
        return true;
    }
    Node* n = resolveNodeField(v, ctx);
    if (!n) return false;
    out = n->handle();
    return true;
}

bool readField(const json::Value& v, TexturePtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.texture(p); });
}
bool readField(const json::Value& v, SpritePtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.sprite(p); });
}
bool readField(const json::Value& v, SpriteAtlasPtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.atlas(p); });
}
bool readField(const json::Value& v, AudioClipPtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.audioClip(p); });
}
bool readField(const json::Value& v, FontPtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.font(p); });
}
bool readField(const json::Value& v, MaterialPtr& out, SceneContext& ctx) {
    return assetField(v, out, ctx, [](AssetLibrary& a, const std::string& p) { return a.material(p); });
}

namespace {
// Reads the argument as the kind the operation declares, with no conversion between kinds, except
// that an integer is accepted for a Float.
bool readArgument(const json::Value& v, ArgKind kind, Argument& out, SceneContext& ctx) {
    switch (kind) {
    case ArgKind::None:
        return ctx.fail("the operation takes no argument");
    case ArgKind::Int: {
        int n = 0;
        // The type is tested first so that a text or a fraction gets the message about the
        // operation. An integer too large for int fails inside readField, which has by then
        // recorded the range as the reason.
        if (!v.is_number_integer() || !readField(v, n, ctx))
            return ctx.fail("the operation takes an integer argument");
        out = n;
        return true;
    }
    case ArgKind::Float: {
        auto f = finiteFloat(v);
        if (!f) return ctx.fail("the operation takes a number argument");
        out = *f;
        return true;
    }
    case ArgKind::Bool:
        if (!v.is_boolean()) return ctx.fail("the operation takes a bool argument");
        out = v.get<bool>();
        return true;
    case ArgKind::Text:
        if (!v.is_string()) return ctx.fail("the operation takes a text argument");
        out = v.get<std::string>();
        return true;
    }
    return false;
}

// Use out only after true: it is filled before the argument is read, so a failure there leaves a
// binding without its argument.
bool readBinding(const json::Value& v, ArgKind supplies, Binding& out, SceneContext& ctx) {
    if (!v.is_object())
        return ctx.fail("a binding is an object {\"node\", \"component\", \"operation\", \"argument\"}");
    // Unknown keys are refused, so a misspelt "argument" can't silently become a binding without
    // one.
    for (auto& [key, value] : v.items())
        if (key != "node" && key != "component" && key != "operation" && key != "argument")
            return ctx.fail("a binding has no key \"" + key + "\"");
    // Without a "node" key the binding targets the node that holds the field.
    Node* node = &ctx.currentNode();
    if (auto it = v.find("node"); it != v.end()) {
        node = resolveNodeField(*it, ctx);
        if (!node) return false;
    }
    auto comp = v.find("component");
    auto op = v.find("operation");
    if (comp == v.end() || !comp->is_string()) return ctx.fail("a binding needs a \"component\" type name");
    if (op == v.end() || !op->is_string()) return ctx.fail("a binding needs an \"operation\" name");
    const std::string& typeName = comp->get_ref<const std::string&>();
    const std::string& opName = op->get_ref<const std::string&>();
    const ComponentType* type = ctx.registry().find(typeName);
    if (!type) return ctx.fail("no component type \"" + typeName + "\"");
    bool onNode = false;
    // The node must already carry the component when the binding is read. Types are compared by
    // identity, so another type derived from the named one doesn't count.
    for (auto& c : node->components())
        onNode |= c->type() == type;
    if (!onNode) return ctx.fail("node \"" + node->path() + "\" has no " + typeName);
    // This lookup by name tells an unknown operation from one with unsuitable arguments. Its
    // result stays in use when the loop below finds no better match, and the checks after it then
    // report the mismatch.
    const OperationInfo* operation = type->operation(opName);
    if (!operation) return ctx.fail("no operation \"" + opName + "\" on " + typeName);
    // An operation may be declared once per argument kind (openGallery() and openGallery(int)):
    // a binding with an argument takes one that has an argument, a binding without one takes
    // the one its source can call.
    const bool hasArgument = v.find("argument") != v.end();
    // The first suitable declaration wins. If the source supplies an Int and the binding has no
    // argument, both openGallery() and openGallery(int) suit, so the one declared earlier is
    // taken; with "argument": 2 only the second does.
    for (const OperationInfo& o : type->operations)
        if (o.name == opName &&
            (hasArgument ? o.arg != ArgKind::None : o.arg == ArgKind::None || o.arg == supplies)) {
            operation = &o;
            break;
        }
    out = Binding{&ctx.world(), node->handle(), type, operation, std::nullopt};
    if (auto arg = v.find("argument"); arg != v.end()) {
        Argument a;
        if (!readArgument(*arg, operation->arg, a, ctx)) return false;
        out.argument = std::move(a);
    } else if (operation->arg != ArgKind::None && operation->arg != supplies) {
        return ctx.fail("operation \"" + opName + "\" needs " + argKindName(operation->arg) + " argument");
    }
    return true;
}
} // namespace

// The kind in out.supplies must be set before the call, as it decides which operations fit. The
// list is replaced only when every binding was read; one bad entry leaves the old list as it was,
// and an empty array clears it.
bool readField(const json::Value& v, Bindings& out, SceneContext& ctx) {
    if (!v.is_array()) return ctx.fail("expected an array of bindings");
    std::vector<Binding> list(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!readBinding(v[i], out.supplies, list[i], ctx)) return false;
    out.list = std::move(list);
    return true;
}

// Also used by the animator's events.
bool readBindingFor(const json::Value& v, ArgKind supplies, Binding& out, SceneContext& ctx) {
    return readBinding(v, supplies, out, ctx);
}

} // namespace tavik
