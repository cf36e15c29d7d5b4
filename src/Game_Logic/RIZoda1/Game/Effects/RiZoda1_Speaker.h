#pragma once
// Speech bubbles over fish: one per fish, pooled, placed by the 50 ms tick;
// the background grows with the text up to the label's box plus 80 by 40.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;
class RiZoda1_FishBase;

class RiZoda1_Speaker {
public:
    struct SpeakInfo {
        engine::Ref<engine::SceneObject> objSpeak;
        engine::Ref<RiZoda1_FishBase> fish;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Image> background;
        void set_content(const std::string& text);
    };

    RiZoda1_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> speakParent;
    engine::Ref<engine::SceneObject> speakClone;
    engine::Vector3 speakPos;
    std::vector<SpeakInfo*> m_listSpeakFree, m_listSpeakBusy;

    void Init(RiZoda1_EffectManager* effManager);
    void ShowSpeak(RiZoda1_FishBase* speakFish, const std::string& szSpeak);
    void RemoveSpeak(RiZoda1_FishBase* fish);
    void SpeakUt();

private:
    SpeakInfo* Take();
    std::vector<std::unique_ptr<SpeakInfo>> m_owned;
};
