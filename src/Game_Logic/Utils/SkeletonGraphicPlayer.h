#pragma once
// Plays a script of named skeletal animations on the skeletal UI renderer of
// its object; pausing freezes the renderer.
#include <cstdint>
#include <string>
#include <string_view>

#include "PexaBase5/AnimationPlay/SkeletalScriptPlayer.h"

namespace Utilities {

// One script entry: loops -1 loops, any other value plays once.
struct SkeletonGraphicPlayerInfo {
    std::string animationName;
    int32_t loops = 0;
};

class SkeletonGraphicPlayer : public SkeletalScriptPlayer<SkeletonGraphicPlayerInfo, engine::UiSkeletonPlayer> {
public:
    // Starts that entry's animation (never looping) on the track of its index.
    void playByName(std::string_view animationName) { playEntryByName(animationName, false); }
    void setPause(bool value) override;

protected:
    engine::UiSkeletonPlayer* renderer() const override { return m_pGraphic.get(); }
    void takeRenderer() override { m_pGraphic = sceneObject()->get<engine::UiSkeletonPlayer>(); }

private:
    engine::Ref<engine::UiSkeletonPlayer> m_pGraphic;
};

}  // namespace Utilities
