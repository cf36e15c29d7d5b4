#pragma once
// What the win-effect controllers and pools share: templates loaded from
// script paths (logical keys only, through the asset cache), clones named like
// their template, placement at a cell's bottom-left corner, the effect players
// of an object, and range checks that log what they skip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/Utils/EffectPlayer.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using SlotTemplate = std::shared_ptr<engine::Template>;
using SlotTemplateArray = engine::Array<SlotTemplate>;
using SlotObjectArray = engine::Array<engine::Ref<engine::SceneObject>>;
using SlotImageArray = engine::Array<engine::Ref<engine::Image>>;
using SlotMaterialArray = engine::Array<std::shared_ptr<engine::Material>>;

namespace sloteffect {

// The template at a script path, or none: paths with "..", absolute paths and
// NUL are refused (logged) and never reach the cache; any asset that is not a
// template counts as none.
SlotTemplate loadTemplate(const std::string& path);
// The root object's name of the template (the pools match clones by it).
std::string templateName(const engine::Template& t);
// A copy of the template under `parent`, named like it; none (logged) on failure.
engine::SceneObject* cloneNamed(const SlotTemplate& t, engine::Transform* parent);

engine::RectTransform* rectOf(engine::SceneObject* obj);
// Anchors and pivot (0, 0), the scale, and that anchored position.
void placeCorner(engine::SceneObject* obj, engine::Vector3 scale, engine::Vector3 anchored);
// Anchors (min and max) and pivot of `from`.
void copyAnchors(engine::SceneObject* obj, const engine::RectTransform* from);
// Children of `t` destroyed, last first.
void destroyChildren(engine::Transform* t);

// The object's effect player; one is added when asked and there is none.
Utilities::EffectPlayer* playerOf(engine::SceneObject* obj, bool addWhenMissing);
// The players' calls go through here so that they can be watched.
void play(Utilities::EffectPlayer* p);
void reset(Utilities::EffectPlayer* p);
void stop(Utilities::EffectPlayer* p);
// Watches every play, reset and stop ("play" / "reset" / "stop", the object); empty to stop watching.
void setPlayerWatcher(std::function<void(std::string_view, engine::SceneObject*)> watcher);

// Every skeletal UI animation under the object held on its pose.
void freezeSkeletons(engine::SceneObject* obj);

// One error line for a step skipped because of bad script input.
void skip(const std::string& text);

template <class T>
bool inRange(const engine::Array<T>& a, int64_t i) {
    return i >= 0 && static_cast<uint64_t>(i) < a.size();
}
template <class T>
T valueAt(const engine::Array<T>& a, int64_t i, T fallback) {
    return inRange(a, i) ? a[static_cast<size_t>(i)] : fallback;
}

}  // namespace sloteffect

namespace sloteffect {
// A returned object made fresh: particle systems under it (inactive ones too)
// rewound to 0 and restarted, its effect player stopped and rewound, its
// skeletal UI animations set up anew. It is not activated.
void freshen(engine::SceneObject* obj);
}  // namespace sloteffect

namespace sloteffect {
// Present and not about to be destroyed.
inline bool live(const engine::SceneObject* o) { return o && !o->destroyPending(); }
// Anchors and pivot (0, 0) and anchored position (0, 0, 0); the scale is kept.
void resetNode(engine::SceneObject* node);
// The world position of `at`, then `down` lower in the object's parent space.
void placeAt(engine::SceneObject* obj, const engine::Transform* at, float down);
}  // namespace sloteffect

namespace sloteffect {
// The UI images under `node` (inactive ones too) and their own materials.
void saveImages(engine::SceneObject* node, SlotImageArray& images, SlotMaterialArray& materials);
// Every image gets `gray` when asked, else its saved material.
void grayImages(const SlotImageArray& images, const SlotMaterialArray& saved, const std::shared_ptr<engine::Material>& gray,
                bool bGray);
void spriteImages(const SlotImageArray& images, const std::shared_ptr<engine::Sprite>& sprite);
// Under `parent` with the anchors and pivot of `icon`, the scale, and the icon's world position moved down by `down`.
void overIcon(engine::SceneObject* obj, engine::SceneObject* parent, const engine::RectTransform* iconRect,
              const engine::Transform* icon, engine::Vector3 scale, float down);
}  // namespace sloteffect

namespace sloteffect {
// Line objects under `go`: entry k - 1 is the child named prefix + k.
SlotObjectArray linesUnder(engine::SceneObject* go, const std::string& prefix);
// Only the line at `index` shown (a negative index hides all).
void showLine(const SlotObjectArray& lines, int64_t index);
// Only the lines named in `indexes` shown (those out of range skipped).
void showLines(const SlotObjectArray& lines, const SlotIntArray& indexes);
// A player's effect rewound and its object destroyed.
void freeEffect(Utilities::EffectPlayer* player);

// Per-cell records with remind and icon effects (goRemind, effectPlayerRemind,
// goIcon, effectPlayerIcon, grid): every effect rewound and hidden, and the
// cell's icon shown again (only where it had an icon effect, when asked).
template <class Rec>
void hideRecordEffects(const engine::Array<std::shared_ptr<Rec>>& recs, bool onlyWithIconEffect) {
    for (const auto& rec : recs) {
        if (!rec) continue;
        reset(rec->effectPlayerRemind.get());
        if (engine::SceneObject* o = rec->goRemind.get()) o->setActive(false);
        reset(rec->effectPlayerIcon.get());
        const bool hadIcon = static_cast<bool>(rec->goIcon);
        if (engine::SceneObject* o = rec->goIcon.get()) o->setActive(false);
        if (!onlyWithIconEffect || hadIcon)
            if (auto* icon = rec->grid.get()) icon->setVisible(true);
    }
}
// Every record's effects freed and forgotten.
template <class Rec>
void freeRecordEffects(const engine::Array<std::shared_ptr<Rec>>& recs) {
    for (const auto& rec : recs) {
        if (!rec) continue;
        freeEffect(rec->effectPlayerRemind.get());
        freeEffect(rec->effectPlayerIcon.get());
        rec->goRemind = rec->goIcon = nullptr;
        rec->effectPlayerRemind = rec->effectPlayerIcon = nullptr;
    }
}
}  // namespace sloteffect
