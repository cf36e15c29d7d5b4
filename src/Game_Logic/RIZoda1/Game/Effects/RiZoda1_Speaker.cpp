/*
 * Keeps one pooled speech bubble per talking fish. ShowSpeak changes the text of the fish's
 * current bubble or takes a record and adds it, hidden, to the busy list. SpeakUt then moves each
 * busy bubble over its fish and shows it, and RemoveSpeak hides it and returns it to the free
 * list. Init has to run first, since it finds the parent and the template that new bubbles are
 * cloned from.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Speaker.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectPool.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kMarginX = 80, kMarginY = 40;
constexpr float kLift = 60;
}  // namespace

void RiZoda1_Speaker::SpeakInfo::set_content(const std::string& text) {
    engine::Label* l = label.get();
    if (!l) return;
    // The text goes in before measuring, because the preferred sizes below depend on it.
    l->setText(text);
    engine::Image* bg = background.get();
    auto* labelRect = dynamic_cast<engine::RectTransform*>(l->transform());
    auto* bgRect = bg ? dynamic_cast<engine::RectTransform*>(bg->transform()) : nullptr;
    if (!labelRect || !bgRect) return;
    const engine::Vector3 s = labelRect->localScale();
    const engine::Vector2 box = labelRect->sizeDelta();
    // Scaled text plus margin, capped at the scaled box plus margin. With scale 0.5, preferred
    // width 300 and box width 400 this gives 230, under the cap of 280; a preferred width of 500
    // would stop at 280.
    const float w = std::clamp(s.x * l->preferredWidth() + kMarginX, 0.0f, s.x * box.x + kMarginX);
    const float h = std::clamp(s.y * l->preferredHeight() + kMarginY, 0.0f, s.y * box.y + kMarginY);
    bgRect->setSizeDelta({w, h});
}

void RiZoda1_Speaker::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    speakParent = effManager ? effManager->transform()->find("SpeakParent") : nullptr;
    engine::Transform* clone = effManager ? effManager->transform()->find("SpeakParent/Clone/speak") : nullptr;
    speakClone = clone ? clone->sceneObject() : nullptr;
}

RiZoda1_Speaker::SpeakInfo* RiZoda1_Speaker::Take() {
    return RiZoda1_TakeFree(m_listSpeakFree, m_owned, [&](SpeakInfo& made) {
        engine::SceneObject* tmpl = speakClone.get();
        // Without a template the record keeps null references, which the other methods test before
        // use.
        if (!tmpl) return;
        engine::SceneObject* go = engine::instantiate(*tmpl, speakParent.get(), false);
        engine::Transform* t = go->transform();
        t->setLocalPosition({0, -1000, 0});
        t->setLocalRotation(engine::Quaternion::identity());
        t->setLocalScale({1, 1, 1});
        made.objSpeak = go;
        if (engine::Transform* text = t->find("Text")) made.label = text->sceneObject()->get<engine::Label>();
        made.background = go->get<engine::Image>();
    });
}

void RiZoda1_Speaker::ShowSpeak(RiZoda1_FishBase* speakFish, const std::string& szSpeak) {
    if (!speakFish) return;
    for (SpeakInfo* info : m_listSpeakBusy)
        if (info->fish.get() == speakFish) {
            info->set_content(szSpeak);
            return;
        }
    SpeakInfo* info = Take();
    info->fish = speakFish;
    info->set_content(szSpeak);
    // Hidden until SpeakUt has placed it, so a reused bubble does not flash at its previous fish's
    // spot.
    if (engine::SceneObject* go = info->objSpeak.get()) go->setActive(false);
    m_listSpeakBusy.push_back(info);
}

void RiZoda1_Speaker::RemoveSpeak(RiZoda1_FishBase* fish) {
    for (auto it = m_listSpeakBusy.begin(); it != m_listSpeakBusy.end(); ++it) {
        if ((*it)->fish.get() != fish) continue;
        SpeakInfo* info = *it;
        if (engine::SceneObject* go = info->objSpeak.get()) go->setActive(false);
        // The erase invalidates the iterator, hence the copied pointer and the return right after.
        m_listSpeakBusy.erase(it);
        m_listSpeakFree.push_back(info);
        return;
    }
}

void RiZoda1_Speaker::SpeakUt() {
    if (!manager) return;
    for (SpeakInfo* info : m_listSpeakBusy) {
        engine::SceneObject* go = info->objSpeak.get();
        RiZoda1_FishBase* fish = info->fish.get();
        engine::SceneObject* body = fish ? fish->m_pFishBodyInfo.get() : nullptr;
        // A bubble whose fish has no body is left where it is, and stays busy until RemoveSpeak.
        if (!go || !body) continue;
        engine::Transform* t = go->transform();
        // Placed afresh from the body each tick, so the lift below does not add up: a local y of
        // 50 gives 110 every time.
        t->setPosition(manager->fishPos2EffectPos(body->transform()->position()));
        const engine::Vector3 q = t->localPosition();
        const engine::Vector3 lifted{q.x, q.y + kLift, 0};
        // The one spot that is kept as placed: neither shown nor lifted.
        if (q.x >= -0.5f && q.x <= 0.5f && lifted.y >= 23.6f && lifted.y <= 23.7f) continue;
        go->setActive(true);
        t->setLocalPosition(lifted);
    }
}
