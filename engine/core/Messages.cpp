/*
 * Calls by name go through one helper, deliver, which wraps the argument, collects the components
 * of one object that registered the method, then calls them in component order. sendMessage runs
 * it on a single object and broadcastMessage on a list of objects gathered beforehand; both warn
 * when the total is zero. postMessage queues the same delivery for the start of a frame and
 * ignores the count.
 */
#include "engine/core/Messages.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

int deliver(SceneObject& obj, std::string_view method, const Value& arg) {
    if (!obj.alive() || !obj.activeInHierarchy()) return 0;
    ValueList args;
    if (!arg.isNil()) args.push_back(arg);
    // Receivers gathered first: a receiver may add or destroy components.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.componentAt(i);
        if (reg::hasMethod(*c, method, reg::message)) receivers.emplace_back(c);
    }
    int n = 0;
    // A Ref reads null once its component is destroyed, so one removed by an earlier receiver is
    // skipped and not counted.
    for (auto& r : receivers)
        if (Component* c = r.get()) {
            reg::call(*c, method, args, reg::message);
            ++n;
        }
    return n;
}

}  // namespace

int sendMessage(SceneObject& obj, std::string_view method, const Value& arg) {
    int n = deliver(obj, method, arg);
    if (n == 0) ENGINE_LOG_WARN("sendMessage '{}' to '{}' has no receiver", method, obj.name());
    return n;
}

int broadcastMessage(SceneObject& obj, std::string_view method, const Value& arg) {
    std::vector<Ref<SceneObject>> targets;
    obj.visit(
        [&](SceneObject* o) {
            targets.emplace_back(o);
            return true;
        },
        false);
    int n = 0;
    // Targets are held weakly too, and deliver checks the active state again, so an object
    // switched off by an earlier receiver gets nothing.
    for (auto& t : targets)
        if (SceneObject* o = t.get()) n += deliver(*o, method, arg);
    if (n == 0) ENGINE_LOG_WARN("broadcastMessage '{}' to '{}' has no receiver", method, obj.name());
    return n;
}

void postMessage(std::string objectName, std::string method, std::string text) {
    EngineHost::postAtFrameStart([objectName = std::move(objectName), method = std::move(method),
                                  text = std::move(text)] {
        SceneObject* obj = SceneObject::find(objectName);
        if (!obj) return;
        deliver(*obj, method, Value(text));
    });
}

}  // namespace engine
