#pragma once
// The base scene component of many views: a cached rectangle transform, child
// lookup by path, and its own pause switch that the game-wide pause can set
// (the base form only stores the flag; views override the setter).
#include <functional>
#include <string_view>

#include "PexaBase5/GamePauseHelper/IOwnPause.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class CustomBehaviour : public engine::Component, public Utilities::IOwnPause {
public:
    bool pause() const override { return _pause; }
    void setPause(bool value) override { _pause = value; }

    // The child object at that path below this one ("" is this object); none when missing.
    engine::SceneObject* GetChild(std::string_view path) const;
    // Wires a click on that child to `onClick` (the clicked object is not
    // passed), replacing the child's earlier click callback; the child, or none
    // (and nothing wired) when it is missing.
    engine::SceneObject* SetClickEvent(std::string_view path, std::function<void()> onClick) const;
    // This object's rectangle transform (none when it has a plain transform).
    engine::RectTransform* rectTransform();

protected:
    engine::Ref<engine::RectTransform> m_rectTransform;
    bool _pause = false;
};

// A view that registers itself with the game-wide pause when it is made.
class GamePauseBaseBehaviour : public CustomBehaviour {
public:
    GamePauseBaseBehaviour();
    GamePauseBaseBehaviour(const GamePauseBaseBehaviour& other);
};
