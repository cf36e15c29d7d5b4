#pragma once
// On the electric fish's body: its "eff_special" child shows while the fish
// lives and hides while it plays its death, checked every drawn frame.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishBase;

class By_FishDianManHideAnim : public engine::Component {
public:
    By_FishBase* fishBase = nullptr;
    engine::Ref<engine::SceneObject> eff_special;

    void Init(By_FishBase* fish);
    void onUpdate() override;

private:
    std::weak_ptr<int> m_fishAlive;  // the fish object may go before its pooled body
};
