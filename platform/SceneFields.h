#pragma once
// Readers of the field kinds a component can declare for the scene loader: numbers, texts,
// bools, vectors and colours, nodes by path, component references, sprites, pictures, fonts,
// font materials and sounds by asset path, bindings, and arrays of all of these. Each returns
// false after ctx.fail(reason) when the JSON value does not fit.
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetLibrary.h"
#include "platform/Binding.h"
#include "platform/CompRef.h"
#include "platform/Geometry.h"
#include "platform/Json.h"
#include "platform/NodeHandle.h"
#include "platform/SceneContext.h"

namespace tavik {

// A JSON number that a float holds: none for anything else and for a number beyond a float's
// range (1e300 would be infinite as a float, and a position at infinity breaks the layout).
std::optional<float> finiteFloat(const json::Value& v);

// The reason a ranged number field gives: "1.2e+09 is out of range (0 to 1000)".
std::string outOfRange(double value, double min, double max);

bool readField(const json::Value& v, double& out, SceneContext& ctx);
bool readField(const json::Value& v, float& out, SceneContext& ctx);
bool readField(const json::Value& v, int& out, SceneContext& ctx);
bool readField(const json::Value& v, bool& out, SceneContext& ctx);
bool readField(const json::Value& v, std::string& out, SceneContext& ctx);
bool readField(const json::Value& v, Vec2& out, SceneContext& ctx);
bool readField(const json::Value& v, Vec3& out, SceneContext& ctx);
bool readField(const json::Value& v, Color& out, SceneContext& ctx);
bool readField(const json::Value& v, NodeHandle& out, SceneContext& ctx);
bool readField(const json::Value& v, TexturePtr& out, SceneContext& ctx);
bool readField(const json::Value& v, SpritePtr& out, SceneContext& ctx);
bool readField(const json::Value& v, SpriteAtlasPtr& out, SceneContext& ctx);
bool readField(const json::Value& v, AudioClipPtr& out, SceneContext& ctx);
bool readField(const json::Value& v, FontPtr& out, SceneContext& ctx);
bool readField(const json::Value& v, MaterialPtr& out, SceneContext& ctx);
bool readField(const json::Value& v, Bindings& out, SceneContext& ctx);
// One binding; `supplies` is the argument kind its source passes when the binding has none.
bool readBindingFor(const json::Value& v, ArgKind supplies, Binding& out, SceneContext& ctx);

// The node named by a path, with a T on it.
Node* resolveNodeField(const json::Value& v, SceneContext& ctx);
template <typename T> bool readField(const json::Value& v, CompRef<T>& out, SceneContext& ctx) {
    if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
        out = CompRef<T>{};
        return true;
    }
    Node* n = resolveNodeField(v, ctx);
    if (!n) return false;
    if (!n->getComponent<T>())
        return ctx.fail("node \"" + n->path() + "\" has no component of the referenced type");
    out = CompRef<T>{&ctx.world(), n->handle()};
    return true;
}

template <typename T> bool readField(const json::Value& v, std::vector<T>& out, SceneContext& ctx) {
    if (!v.is_array()) return ctx.fail("expected an array");
    std::vector<T> items(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!readField(v[i], items[i], ctx)) return ctx.fail("element " + std::to_string(i));
    out = std::move(items);
    return true;
}

} // namespace tavik
