/*
 * Turns a scene's JSON into nodes in three passes of one Builder: nodes() makes the detached tree,
 * components() puts components on it, fields() reads their values. The passes stay apart because a
 * field may refer by path to a node or component that stands later in the file. built_ and
 * pending_ carry the work between passes as pointers into the parsed document, so make() keeps
 * that document alive until the last pass is over. Field readers get the Builder as their
 * SceneContext and resolve paths and report failures through it.
 */
#include "platform/SceneLoader.h"

#include "platform/AssetLibrary.h"
#include "platform/ComponentRegistry.h"
#include "platform/Json.h"
#include "platform/World.h"

namespace tavik {

namespace {

// A created node with the JSON object it came from; def points into the document and owns nothing.
struct Built {
    Node* node;
    const json::Value* def;
};
struct PendingComponent {
    Component* component;
    Node* node;
    const json::Value* def;
};

class Builder final : public SceneContext {
public:
    Builder(std::string_view scene, World& world, AssetLibrary& assets, const ComponentRegistry& registry,
            int sceneId)
        : scene_(scene), world_(world), assets_(assets), registry_(registry), sceneId_(sceneId) {}

    // Reasons pile up from the inside out, as each caller may add its own on the way back. The
    // result is false in every case, so a reader can return this call directly.
    bool fail(std::string reason) override {
        reasons_.push_back(std::move(reason));
        return false;
    }
    // An empty path or "." is the current node and "./A" starts below it. Otherwise the first
    // segment must name a root of the scene being built: "HUD/Score" looks for "Score" below the
    // root "HUD". Of two roots with the same name the first in the file wins; null when nothing
    // matches.
    Node* resolve(std::string_view path) override {
        if (path.empty() || path == ".") return current_;
        if (path.substr(0, 2) == "./") return current_->find(path.substr(2));
        std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (Node* root : roots_)
            if (root->name() == first)
                return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
        return nullptr;
    }
    Node& currentNode() override { return *current_; }
    World& world() override { return world_; }
    AssetLibrary& assets() override { return assets_; }
    const ComponentRegistry& registry() override { return registry_; }

    // Joins the reasons last to first, so the outermost leads: "expected an array" followed by
    // "element 2" reads "element 2: expected an array".
    std::string message() const {
        std::string reason;
        for (auto it = reasons_.rbegin(); it != reasons_.rend(); ++it)
            reason += (reason.empty() ? "" : ": ") + *it;
        return "scene \"" + scene_ + "\", node \"" + (current_ ? current_->path() : std::string("-")) +
               "\", field \"" + field_ + "\": " + reason;
    }

    // Works depth first, so built_ lists a parent before its children and siblings in file order.
    bool nodes(const json::Value& list, Node* parent) {
        if (!list.is_array()) return failField("children", "expected an array of nodes");
        for (const auto& def : list) {
            if (!def.is_object()) return failField("children", "a node is an object");
            // Unknown keys are errors, so a misspelt one is reported instead of silently ignored.
            for (auto& [key, value] : def.items())
                if (key != "name" && key != "active" && key != "rect" && key != "components" &&
                    key != "children")
                    return failField(key, "a node has no key \"" + key + "\"");
            auto name = def.find("name");
            // A '/' in a name would be taken for a path separator by resolve().
            if (name == def.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
                name->get_ref<const std::string&>().find('/') != std::string::npos)
                return failField("name", "a node needs a name without '/'");
            NodeDef nd;
            nd.name = name->get<std::string>();
            if (auto a = def.find("active"); a != def.end()) {
                if (!a->is_boolean()) return failField("active", "expected true or false");
                nd.active = a->get<bool>();
            }
            Node* node;
            if (parent) {
                nd.parent = parent->handle();
                node = &world_.createNode(nd); // parent is detached: no activation runs
            } else {
                node = &world_.createDetachedRoot(nd, sceneId_);
                // Recorded at once, so that make() can drop this root if anything after it fails.
                roots_.push_back(node);
            }
            // Set before the rect is read, so that its errors name this node.
            current_ = node;
            if (auto r = def.find("rect"); r != def.end() && !rect(*r, *node)) return false;
            built_.push_back({node, &def});
            if (auto c = def.find("children"); c != def.end() && !nodes(*c, node)) return false;
        }
        return true;
    }

    // Starts from the node's present rect, so keys left out keep their values, and sets it only
    // after each key has been read.
    bool rect(const json::Value& v, Node& node) {
        if (!v.is_object()) return failField("rect", "expected an object");
        RectTransform r = node.rect();
        for (auto& [key, value] : v.items()) {
            field_ = "rect." + key;
            bool ok = false;
            if (key == "position")
                ok = readField(value, r.position, *this);
            else if (key == "anchorMin")
                ok = readField(value, r.anchorMin, *this);
            else if (key == "anchorMax")
                ok = readField(value, r.anchorMax, *this);
            else if (key == "size")
                ok = readField(value, r.sizeDelta, *this);
            else if (key == "pivot")
                ok = readField(value, r.pivot, *this);
            else if (key == "scale")
                ok = readField(value, r.scale, *this);
            else if (key == "rotation") {
                // A plain number turns the node about z and leaves x and y as they are; other
                // values are read as a whole vector.
                if (value.is_number())
                    ok = readField(value, r.rotation.z, *this);
                else
                    ok = readField(value, r.rotation, *this);
            } else {
                ok = fail("a rect has position, anchorMin, anchorMax, size, pivot, scale and rotation");
            }
            if (!ok) return false;
        }
        node.setRect(r);
        return true;
    }

    // Puts the components of all nodes in place before any field is read: a CompRef field fails
    // when its target node does not carry the component yet.
    bool components() {
        for (const Built& b : built_) {
            current_ = b.node;
            auto list = b.def->find("components");
            if (list == b.def->end()) continue;
            if (!list->is_array()) return failField("components", "expected an array");
            for (const auto& def : *list) {
                // For a value that is no object, end() stands in for "not found", so the test
                // below covers both cases.
                auto type = def.is_object() ? def.find("type") : def.end();
                if (type == def.end() || !type->is_string())
                    return failField("type", "a component needs a \"type\"");
                const ComponentType* t = registry_.find(type->get<std::string>());
                if (!t) return failField("type", "no component type \"" + type->get<std::string>() + "\"");
                Component& c = b.node->addComponent(t->create(), t);
                pending_.push_back({&c, b.node, &def});
            }
        }
        return true;
    }

    // Fills the components in the order they were added. current_ follows along, since relative
    // paths start at the node that owns the component.
    bool fields() {
        for (const PendingComponent& p : pending_) {
            current_ = p.node;
            const ComponentType* type = p.component->type();
            for (auto& [key, value] : p.def->items()) {
                if (key == "type") continue;
                // Set before the lookup, so that an unknown field and a failed read both report
                // the type and key.
                field_ = type->name + "." + key;
                const FieldInfo* f = type->field(key);
                if (!f) return fail("no field \"" + key + "\" on " + type->name);
                if (!f->read(*p.component, value, *this)) return false;
            }
        }
        return true;
    }

    // In file order; public because make() attaches or drops these roots.
    std::vector<Node*> roots_;

private:
    bool failField(std::string field, std::string reason) {
        field_ = std::move(field);
        return fail(std::move(reason));
    }

    std::string scene_;
    World& world_;
    AssetLibrary& assets_;
    const ComponentRegistry& registry_;
    int sceneId_;
    Node* current_ = nullptr;
    // Stays "-" when the failure comes before any field, as with a parse error.
    std::string field_ = "-";
    std::vector<std::string> reasons_;
    std::vector<Built> built_;
    std::vector<PendingComponent> pending_;
};

} // namespace

SceneLoader::Result SceneLoader::build(std::string_view sceneName, std::string_view text, int sceneId) {
    return make(sceneName, text, sceneId, true);
}

SceneLoader::Result SceneLoader::check(std::string_view sceneName, std::string_view text) {
    // The id -1 is only a filler: the nodes that get it are dropped before make() returns.
    return make(sceneName, text, -1, false);
}

SceneLoader::Result SceneLoader::make(std::string_view sceneName, std::string_view text, int sceneId,
                                      bool attach) {
    Result result;
    Builder builder(sceneName, *world_, *assets_, *registry_, sceneId);
    std::string parseError;
    auto doc = json::parse(text, &parseError);
    bool ok;
    if (!doc) {
        ok = builder.fail(parseError);
    } else if (!doc->is_object() || !doc->contains("nodes")) {
        ok = builder.fail("a scene file is an object with \"nodes\"");
    } else {
        // Returning straight away is fine here, as no node has been created yet that would need
        // dropping.
        for (auto& [key, value] : doc->items())
            if (key != "nodes")
                return {false, "scene \"" + std::string(sceneName) + "\": unknown key \"" + key + "\"", {}};
        // A pass runs only if the one before it succeeded.
        ok = builder.nodes((*doc)["nodes"], nullptr) && builder.components() && builder.fields();
    }
    if (!ok || !attach) {
        // The message has to be composed before the roots are dropped, because it asks the current
        // node for its path.
        if (!ok) result.error = builder.message();
        for (Node* root : builder.roots_)
            world_->dropDetached(*root);
        result.ok = ok;
        return result;
    }
    // The handles are collected in a loop of their own, before the first attach lets component
    // hooks run.
    for (Node* root : builder.roots_)
        result.roots.push_back(root->handle());
    for (Node* root : builder.roots_)
        world_->attachRoot(*root);
    result.ok = true;
    return result;
}

} // namespace tavik
