/*
 * Shows pooled bomb explosions: ShowExplosion takes an idle object or has the manager generate
 * one, places it, switches it on and lists it as busy until a timer puts it back. Init has to come
 * first, because new objects need both the manager and the parent it sets up.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Bomb.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

RiZoda1_Bomb::~RiZoda1_Bomb() = default;

void RiZoda1_Bomb::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    if (!effManager) return;
    engine::Transform* root = effManager->transform();
    // Reuses an existing BombParent, so a second Init on the same root does not add another.
    bombParent = root->find("BombParent");
    if (!bombParent) {
        engine::SceneObject* go = engine::SceneObject::create("BombParent", root);
        go->setLayer(effManager->sceneObject()->layer());
        bombParent = go->transform();
    }
}

void RiZoda1_Bomb::ShowExplosion(engine::Vector3 pos) {
    engine::SceneObject* go = nullptr;
    // Drops entries whose object is gone; the loop ends at the first live one or an empty list.
    while (!m_listFreeBomb.empty() && !go) {
        go = m_listFreeBomb.front().get();
        m_listFreeBomb.erase(m_listFreeBomb.begin());
    }
    if (!go && manager) go = manager->GenObject(RiZoda1_GlobalData::strGamePath + kPrefab, bombParent.get());
    if (!go) return;
    go->transform()->setPosition(pos);
    go->setActive(true);
    m_listBusyBomb.emplace_back(go);
    std::weak_ptr<int> alive = m_alive;
    engine::Ref<engine::SceneObject> ref(go);
    // The timer can outlast this object, so the token is checked before any member is touched.
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([this, alive, ref](engine::Value) {
                                             if (!alive.lock()) return;
                                             auto it = std::find(m_listBusyBomb.begin(), m_listBusyBomb.end(), ref);
                                             // After ClearBomb the busy list no longer holds the
                                             // object, so a late timer must not pool it again.
                                             if (it == m_listBusyBomb.end()) return;
                                             m_listBusyBomb.erase(it);
                                             if (engine::SceneObject* o = ref.get()) {
                                                 o->setActive(false);
                                                 m_listFreeBomb.push_back(ref);
                                             }
                                         }),
                                         kLife);
}

void RiZoda1_Bomb::ClearBomb() {
    for (auto* list : {&m_listFreeBomb, &m_listBusyBomb}) {
        for (const auto& r : *list)
            if (engine::SceneObject* o = r.get()) engine::destroy(o);
        list->clear();
    }
}
