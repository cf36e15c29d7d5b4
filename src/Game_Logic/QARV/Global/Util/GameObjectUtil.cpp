/*
 * Works on scene objects from a given starting point; the search, layer, self-destruction and
 * particle helpers leave a null start alone. The layer overloads end in the numeric one, and
 * forward and reverse playback go through PlayAni to QARV_Tools.
 */
#include "Game_Logic/QARV/Global/Util/GameObjectUtil.h"

#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/LogManager.h"
#include "engine/render/Particles.h"

namespace Common::Util {

namespace {

// An inactive object closes off its whole branch, even when a name below it matches. The active
// test includes ancestors, so a start under an inactive parent finds nothing. With duplicate names
// a parent wins over its descendants, and an earlier child's branch over a later one's.
engine::Transform* depthFirst(engine::Transform* t, std::string_view name) {
    if (!t->sceneObject()->activeInHierarchy()) return nullptr;
    if (t->sceneObject()->name() == name) return t;
    for (engine::Transform* child : t->children())
        if (engine::Transform* found = depthFirst(child, name)) return found;
    return nullptr;
}

}  // namespace

// A transform without a parent is its own root.
engine::Transform* GameObjectUtil::GetRootTransform(engine::Transform* trans) {
    if (!trans) return nullptr;
    while (trans->parent()) trans = trans->parent();
    return trans;
}

engine::Transform* GameObjectUtil::FindObjByName(engine::Transform* trans, std::string_view name) {
    if (!trans || trans->childCount() == 0) return nullptr;
    return depthFirst(trans, name);
}

void GameObjectUtil::SetLayer(engine::Transform* trans, std::string_view layerName) {
    const int layer = engine::Layers::nameToLayer(layerName);
    // A negative number is how the lookup reports an unknown name, and it must not reach the
    // numeric overload.
    if (layer < 0) {
        LogManager::getInst()->LogError("SetLayer: no layer named " + std::string(layerName), __FILE__, __LINE__);
        return;
    }
    SetLayer(trans, layer);
}

void GameObjectUtil::SetLayer(engine::Transform* trans, int layer) {
    if (trans) trans->sceneObject()->setLayerRecursively(layer);
}

// Only the layer is read from `parent`; nothing is re-parented, and a null `parent` changes
// nothing.
void GameObjectUtil::SetLayer(engine::Transform* trans, engine::Transform* parent) {
    if (parent) SetLayer(trans, parent->sceneObject()->layer());
}

void GameObjectUtil::AddAutoDestroy(engine::SceneObject* obj, float delay) {
    if (obj) obj->add<AutoDestroy>()->fLife = delay;
}

void GameObjectUtil::PlayParticalSystem(engine::SceneObject* obj, bool loop) {
    if (!obj) return;
    for (auto* p : obj->getAllInChildren<engine::ParticleEmitter>(true)) {
        // Set before play, so the run that starts already has the requested looping.
        p->loop = loop;
        p->play();
    }
}

void GameObjectUtil::PlayAni(engine::ClipPlayer* ani, const std::string& strClipName, float speed, bool forward) {
    QARV_Tools::PlayAni(ani, strClipName, speed, forward);
}

void GameObjectUtil::PlayAniForward(engine::ClipPlayer* ani, const std::string& strClipName) {
    PlayAni(ani, strClipName, 1, true);
}

void GameObjectUtil::PlayAniReverse(engine::ClipPlayer* ani, const std::string& strClipName) {
    PlayAni(ani, strClipName, -1, false);
}

}  // namespace Common::Util
