#pragma once
// A seat's label for coins given back; the scripts assign its parts.
#include <cstdint>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class ClipPlayer;
class Label;
class SceneObject;
}  // namespace engine

class QARV_CoinBack : public FishBehaviour {
public:
    engine::Ref<engine::SceneObject> m_coinBackRoot;
    engine::Ref<engine::Label> m_coinBackText;
    engine::Ref<engine::ClipPlayer> m_coinBackAnimation;

    static void ShowCoinBack(engine::SceneObject* root, engine::Label* text, int64_t coin);
    void ShowCoinBack(int64_t coin);
    void HideCoinBack();
};
