#pragma once
// Plays a script of named skeletal animations on the skeletal scene renderer
// of its object; pausing sets the renderer's time scale to 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "PexaBase5/AnimationPlay/SkeletalScriptPlayer.h"

namespace Utilities {

// One script entry: loops -1 loops, any other value plays once.
struct SkeletonAnimationPlayerInfo {
    std::string animationName;
    int32_t loops = 0;
};

class SkeletonAnimationPlayer : public SkeletalScriptPlayer<SkeletonAnimationPlayerInfo, engine::SkeletonPlayer> {
public:
    // Starts that entry's animation on the track of its index.
    void playByName(std::string_view animationName, bool bLoop) { playEntryByName(animationName, bLoop); }
    void setPause(bool value) override;

protected:
    engine::SkeletonPlayer* renderer() const override { return m_pAnimation.get(); }
    void takeRenderer() override;
    void byNameWithoutRenderer() override;

private:
    engine::Ref<engine::SkeletonPlayer> m_pAnimation;
};

}  // namespace Utilities
