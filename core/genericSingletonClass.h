#pragma once
// The self-registering singleton base of the process-wide services (the achievements facade,
// the advertising component, the connectivity check, the screenshot and share components).
//
// Instance(): the registered component; when there is none, the first active T of the loaded
// scenes; when there is none either, a new node named after T with a T added to it, whose
// creation step registers it at once.
// Creation step (created()): the first T registers itself and marks its node to survive scene
// changes; a later one destroys its own node (at the end of the frame). Either way
// afterAwake() runs afterwards; derived classes put their own creation work there.
//
// The registration is a node handle tagged with its World, so an instance never outlives its
// node or its World (each test's runtime starts without one).
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace tavik {

template <typename T> class genericSingletonClass : public Component {
public:
    static T* Instance() {
        World* world = services().world;
        if (!world) {
            log::error("no runtime: the singleton ", typeName(), " cannot be reached");
            return nullptr;
        }
        if (T* t = registered(*world)) return t;
        std::vector<T*> found;
        for (Node* root : world->roots())
            if (!root->destroyPending()) root->getComponentsInChildren(found);
        for (T* t : found)
            if (t->isActive()) {
                remember(*t);
                return t;
            }
        Node& node = world->createNode({.name = typeName()});
        T& t = node.addComponent<T>(); // its creation step runs now and registers it
        if (!registered(*world)) remember(t);
        return registered(*world);
    }

protected:
    void created() override {
        if (!registered(world())) {
            remember(static_cast<T&>(*this));
            node().markSurvive();
        } else {
            node().destroy();
        }
        afterAwake();
    }
    virtual void afterAwake() {}

private:
    struct Registration {
        std::uint64_t world = 0;
        NodeHandle node{};
        T* component = nullptr;
    };
    static inline Registration instance{};

    static T* registered(World& world) {
        if (instance.world != world.serial()) return nullptr;
        Node* n = world.get(instance.node);
        if (!n || n->destroyPending()) return nullptr;
        for (auto& c : n->components())
            if (c.get() == instance.component) return instance.component;
        return nullptr;
    }
    static void remember(T& t) { instance = Registration{t.world().serial(), t.nodeHandle(), &t}; }
    static std::string typeName() {
        if (const ComponentType* type = findComponentType(typeid(T))) return type->name;
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
};

} // namespace tavik
