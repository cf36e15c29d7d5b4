/*
 * Indexes the children by object name once at creation; getCd then decodes a card code into the
 * same kind of name and clones the match.
 */
#include "Game_Logic/Utils/Base_ObjPokerHolder.h"

#include <string>

#include "Game_Logic/Utils/Base_ImgCd.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void Base_ObjPokerHolder::onCreate() {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::SceneObject* child = t->getChild(i)->sceneObject();
        m_allPokers[child->name()] = child;
    }
    // The templates are children of this object, so switching it off hides them together.
    sceneObject()->setActive(false);
}

engine::SceneObject* Base_ObjPokerHolder::getCd(int32_t code) {
    const CardCode card = CardCode::decode(code);
    const auto it = m_allPokers.find(std::to_string(card.type) + "_" + std::to_string(card.rank));
    // An entry can outlast the object it refers to, hence the second test.
    if (it == m_allPokers.end() || !it->second) return nullptr;
    engine::SceneObject* copy = engine::instantiate(*it->second);
    copy->setName("");
    copy->transform()->setParent(nullptr, true);
    copy->setActive(true);
    LogManager::getInst()->Log("getCd go != null");
    return copy;
}
