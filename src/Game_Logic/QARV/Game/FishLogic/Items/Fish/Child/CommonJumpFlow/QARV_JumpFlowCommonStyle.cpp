/*
 * Builds a fresh jump list from the wave count and the chosen style, ignoring the handler's
 * current list. Each entry names one clip, and the order of entries is the order of the flow.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/QARV_JumpFlowCommonStyle.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace {

using Common::Util::Timeline::JumpCount;
using Common::Util::Timeline::JumpData;

constexpr const char* kAppear = "Appear";
constexpr const char* kLoop = "loopPerformClip";
constexpr const char* kFinal = "finalPerformClip";
constexpr const char* kTooFewWaves = "总暴币波数小于最后一波需要的表演暴币波数";

void addOnce(std::vector<JumpData>& list, const char* name) {
    // Every entry gets its own JumpCount, so repeated loop entries do not share a counter.
    list.push_back({name, {std::make_shared<JumpCount>(0)}});
}

// Wide arithmetic: counts come from the server's result.
void addLoops(std::vector<JumpData>& list, int64_t n) {
    for (int64_t i = 0; i < n; ++i) addOnce(list, kLoop);
}

}  // namespace

std::vector<JumpData> QARV_JumpFlowCommonStyle::GetJumpFlow(const std::vector<JumpData>&) {
    std::vector<JumpData> out;
    const int64_t L = _loopCount, F = _finalPerformGoldBombCount;
    switch (jumpflowstyle_) {
        case JUMPFLOWSTYLE::OneLoop:
            // Five waves give four loops and the final clip; the initial -1 gives the final clip
            // alone.
            addLoops(out, std::max<int64_t>(L, 1) - 1);
            addOnce(out, kFinal);
            break;
        case JUMPFLOWSTYLE::OneLoopWithOneFixedAppearClip:
            // Only logs. The negative difference then adds no loops, leaving Appear and the final
            // clip.
            if (L < F) ENGINE_LOG_ERROR("{}", kTooFewWaves);
            addOnce(out, kAppear);
            // Six waves with two in the final clip give four loops.
            addLoops(out, L - F);
            addOnce(out, kFinal);
            break;
        case JUMPFLOWSTYLE::OneLoopWithOneFixedPlayBombAppearClip:
            if (L < F - 1) ENGINE_LOG_ERROR("{}", kTooFewWaves);
            addOnce(out, kAppear);
            addLoops(out, L - F - 1);
            addOnce(out, kFinal);
            break;
        default:
            break;
    }
    return out;
}
