/*
 * Looks up children by path, hangs click callbacks on them, caches the rectangle transform on
 * first use, and signs pause-aware views up with the game-wide pause.
 */
#include "CustomBehaviour.h"

#include "Game_Logic/Utils/ButtonListener.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

engine::SceneObject* CustomBehaviour::GetChild(std::string_view path) const {
    engine::Transform* t = path.empty() ? transform() : transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

engine::SceneObject* CustomBehaviour::SetClickEvent(std::string_view path, std::function<void()> onClick) const {
    engine::SceneObject* child = GetChild(path);
    if (!child) return nullptr;
    // The wrapper accepts an empty function too: such a click simply does nothing, but it still
    // replaces the child's earlier callback.
    Utilities::ButtonListener::Get(child)->onClick = [onClick = std::move(onClick)](engine::SceneObject*) {
        if (onClick) onClick();
    };
    return child;
}

engine::RectTransform* CustomBehaviour::rectTransform() {
    if (!m_rectTransform) m_rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return m_rectTransform.get();
}

GamePauseBaseBehaviour::GamePauseBaseBehaviour() { Utilities::GamePauseHelper::addOwnPause(this); }

// A copy is an object of its own, so it registers itself as well; a defaulted copy constructor
// would leave it out of the game-wide pause.
GamePauseBaseBehaviour::GamePauseBaseBehaviour(const GamePauseBaseBehaviour& other) : CustomBehaviour(other) {
    Utilities::GamePauseHelper::addOwnPause(this);
}
