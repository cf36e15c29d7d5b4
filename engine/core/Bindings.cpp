/*
 * Looks the type name up in the class registry, then takes the first component in attachment order
 * that matches and is not being destroyed; the hierarchy search repeats this on each visited
 * object.
 */
#include "engine/core/Bindings.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component* componentByName(const SceneObject& obj, std::string_view typeName) {
    const reg::ClassInfo* want = reg::find(typeName);
    if (!want) return nullptr;
    for (size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.componentAt(i);
        const reg::ClassInfo* cls = reg::classOfObject(*c);
        if (cls && cls->isA(want) && !c->destroyPending()) return c;
    }
    return nullptr;
}

Component* componentInChildrenByName(const SceneObject& obj, std::string_view typeName, bool includeInactive) {
    Component* found = nullptr;
    obj.visit(
        [&](SceneObject* o) {
            // Returning false once something is found ends the walk, so the match is not
            // overwritten by a later object.
            found = componentByName(*o, typeName);
            return found == nullptr;
        },
        includeInactive);
    return found;
}

}  // namespace engine
