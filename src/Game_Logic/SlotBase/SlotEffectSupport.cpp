/*
 * Prepares, places, plays and disposes of the scene objects used by win effects. A template from
 * loadTemplate becomes a named copy in cloneNamed, overIcon or placeAt puts it on a cell, and
 * freshen readies it for another use. The play, reset and stop wrappers report to one shared
 * watcher before they act. Helpers given a null object return early, so lookups can be passed
 * straight in.
 */
#include "Game_Logic/SlotBase/SlotEffectSupport.h"

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/TemplateBuilder.h"

namespace sloteffect {

namespace {
// The local static is built on first use, so it exists however early a watcher is set. An empty
// function means nobody is watching.
std::function<void(std::string_view, engine::SceneObject*)>& watcher() {
    static std::function<void(std::string_view, engine::SceneObject*)> w;
    return w;
}
// Needs a non-null player; play, reset and stop test for that before calling.
void tell(std::string_view what, Utilities::EffectPlayer* p) {
    if (watcher()) watcher()(what, p->sceneObject());
}
}  // namespace

void skip(const std::string& text) { LogManager::getInst()->LogError("slot effect: " + text); }

SlotTemplate loadTemplate(const std::string& path) {
    // An empty path means no template is wanted and stays silent, unlike a refused key, which is
    // logged.
    if (path.empty()) return nullptr;
    if (!Slot_GameConfig::isLogicalAssetKey(path)) {
        skip("template path is not a logical asset key, not loaded: " + path);
        return nullptr;
    }
    return std::dynamic_pointer_cast<engine::Template>(AssetCache::Instance()->GetAssetSync(path));
}

// The first root's "name" wins if it is a string; with no roots, a null root or another value
// type, the template's own name is used.
std::string templateName(const engine::Template& t) {
    if (!t.roots().empty() && t.roots().front()) {
        const auto& root = *t.roots().front();
        if (auto it = root.find("name"); it != root.end() && it->is_string()) return it->get<std::string>();
    }
    return t.name();
}

engine::SceneObject* cloneNamed(const SlotTemplate& t, engine::Transform* parent) {
    if (!t) return nullptr;
    engine::SceneObject* obj = engine::instantiateTemplate(*t, parent);
    if (!obj) {
        skip("template did not instantiate: " + t->name());
        return nullptr;
    }
    obj->setName(templateName(*t));
    return obj;
}

engine::RectTransform* rectOf(engine::SceneObject* obj) {
    return obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
}

// With anchors and pivot at zero, the anchored position runs from the parent's bottom-left corner
// to the object's own. They are set before the position because it is measured from them. An
// object without a RectTransform takes the same numbers as its local position.
void placeCorner(engine::SceneObject* obj, engine::Vector3 scale, engine::Vector3 anchored) {
    if (!obj) return;
    obj->transform()->setLocalScale(scale);
    if (engine::RectTransform* rt = rectOf(obj)) {
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition3D(anchored);
    } else {
        obj->transform()->setLocalPosition(anchored);
    }
}

void copyAnchors(engine::SceneObject* obj, const engine::RectTransform* from) {
    engine::RectTransform* rt = rectOf(obj);
    if (!rt || !from) return;
    rt->setAnchorMin(from->anchorMin());
    rt->setAnchorMax(from->anchorMax());
    rt->setPivot(from->pivot());
}

void destroyChildren(engine::Transform* t) {
    if (!t) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (engine::Transform* c = t->getChild(i)) engine::destroy(c->sceneObject());
}

Utilities::EffectPlayer* playerOf(engine::SceneObject* obj, bool addWhenMissing) {
    if (!obj) return nullptr;
    if (auto* p = obj->get<Utilities::EffectPlayer>()) return p;
    return addWhenMissing ? obj->add<Utilities::EffectPlayer>() : nullptr;
}

void play(Utilities::EffectPlayer* p) {
    if (!p) return;
    tell("play", p);
    p->play();
}

void reset(Utilities::EffectPlayer* p) {
    if (!p) return;
    tell("reset", p);
    p->reset();
}

void stop(Utilities::EffectPlayer* p) {
    if (!p) return;
    tell("stop", p);
    p->stop();
}

void setPlayerWatcher(std::function<void(std::string_view, engine::SceneObject*)> w) { watcher() = std::move(w); }

void freezeSkeletons(engine::SceneObject* obj) {
    if (!obj) return;
    // Inactive children are included, so a skeleton hidden now is still frozen when shown later;
    // freshen lifts the freeze.
    for (auto* s : obj->getAllInChildren<engine::UiSkeletonPlayer>(true)) s->freeze = true;
}

}  // namespace sloteffect

#include "engine/render/Particles.h"

namespace sloteffect {

void freshen(engine::SceneObject* obj) {
    if (!obj) return;
    for (auto* ps : obj->getAllInChildren<engine::ParticleEmitter>(true)) {
        ps->simulate(0, true, true);
        ps->play(true);
    }
    // Only a player on the object itself is rewound here, whereas emitters and skeletons are
    // gathered from the whole subtree.
    if (auto* p = obj->get<Utilities::EffectPlayer>()) {
        stop(p);
        reset(p);
    }
    for (auto* s : obj->getAllInChildren<engine::UiSkeletonPlayer>(true)) {
        // Tracks go first, since one still running would pose the skeleton again over the setup
        // pose.
        s->clearTracks();
        s->setToSetupPose();
        s->freeze = false;
    }
}

}  // namespace sloteffect

namespace sloteffect {

void resetNode(engine::SceneObject* node) {
    if (!node) return;
    // Passing the current scale back in lets placeCorner reset everything else and leave the scale
    // as it was.
    placeCorner(node, node->transform()->localScale(), {0, 0, 0});
}

void placeAt(engine::SceneObject* obj, const engine::Transform* at, float down) {
    if (!obj || !at) return;
    obj->transform()->setPosition(at->position());
    // The shift is made in local space after the world position is copied, so it counts in the
    // parent's units: a local y of 120 with down 30 becomes 90.
    if (down != 0) {
        engine::Vector3 p = obj->transform()->localPosition();
        p.y -= down;
        obj->transform()->setLocalPosition(p);
    }
}

}  // namespace sloteffect

namespace sloteffect {

// Both arrays are filled in step, so entry i of one belongs to entry i of the other, which
// grayImages relies on. Call it before graying, or the gray material is saved as the image's own.
// A null node leaves both arrays untouched.
void saveImages(engine::SceneObject* node, SlotImageArray& images, SlotMaterialArray& materials) {
    if (!node) return;
    images = SlotImageArray();
    materials = SlotMaterialArray();
    for (engine::Image* img : node->getAllInChildren<engine::Image>(true)) {
        images.push_back(img);
        materials.push_back(img->material());
    }
}

void grayImages(const SlotImageArray& images, const SlotMaterialArray& saved, const std::shared_ptr<engine::Material>& gray,
                bool bGray) {
    // Empty image entries are skipped without shifting the index; an image with no saved entry
    // gets a null material.
    for (size_t i = 0; i < images.size(); ++i)
        if (engine::Image* img = images[i].get())
            img->setMaterial(bGray ? gray : valueAt(saved, static_cast<int64_t>(i), std::shared_ptr<engine::Material>()));
}

void spriteImages(const SlotImageArray& images, const std::shared_ptr<engine::Sprite>& sprite) {
    for (const auto& img : images)
        if (engine::Image* i = img.get()) i->setSprite(sprite);
}

// The world position is set last because changing parent, anchors or scale beforehand can move the
// object. A null iconRect leaves the anchors alone, and a null icon leaves the position alone.
void overIcon(engine::SceneObject* obj, engine::SceneObject* parent, const engine::RectTransform* iconRect,
              const engine::Transform* icon, engine::Vector3 scale, float down) {
    if (!obj) return;
    obj->transform()->setParent(parent ? parent->transform() : nullptr, false);
    copyAnchors(obj, iconRect);
    obj->transform()->setLocalScale(scale);
    placeAt(obj, icon, down);
}

}  // namespace sloteffect

namespace sloteffect {

SlotObjectArray linesUnder(engine::SceneObject* go, const std::string& prefix) {
    if (!go) return SlotObjectArray();
    const int n = go->transform()->childCount();
    SlotObjectArray lines(static_cast<size_t>(n));
    // Names count from 1 and slots from 0, so prefix + "3" fills slot 2 and a missing number
    // leaves its slot empty. The child count bounds the search: with 4 children, one numbered 5 is
    // not picked up.
    for (int k = 1; k <= n; ++k)
        if (engine::Transform* t = go->transform()->find(prefix + std::to_string(k)))
            lines[static_cast<size_t>(k - 1)] = t->sceneObject();
    return lines;
}

void showLine(const SlotObjectArray& lines, int64_t index) {
    for (size_t k = 0; k < lines.size(); ++k)
        if (engine::SceneObject* o = lines[k].get()) o->setActive(static_cast<int64_t>(k) == index);
}

void showLines(const SlotObjectArray& lines, const SlotIntArray& indexes) {
    // Index -1 matches no slot, so everything is hidden first; an empty list then leaves it so,
    // and duplicates do no harm.
    showLine(lines, -1);
    for (int32_t k : indexes)
        if (inRange(lines, k))
            if (engine::SceneObject* o = lines[static_cast<size_t>(k)].get()) o->setActive(true);
}

// The rewind comes first, while the player still exists. The whole object is destroyed, not just
// the player, so callers must drop their references, as freeRecordEffects does.
void freeEffect(Utilities::EffectPlayer* player) {
    if (!player) return;
    reset(player);
    engine::destroy(player->sceneObject());
}

}  // namespace sloteffect
