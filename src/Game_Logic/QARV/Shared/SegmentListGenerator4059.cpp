#include "Game_Logic/QARV/Shared/SegmentListGenerator4059.h"

#include <algorithm>
#include <string>

#include "PexaBase5/LogManager.h"

int32_t SegmentRandom4059::Range(int32_t n) {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ (t ^ (t >> 8));
    return static_cast<int32_t>(double(w_ & 0x7FFFFFFFu) * (1.0 / 2147483648.0) * double(n));
}

uint32_t SegmentListGenerator4059::Seed(int32_t mainId, int32_t totalBet, uint32_t shotBet) const {
    uint32_t seed = uint32_t(mainId) * uint32_t(wave) * uint32_t(totalBet) * shotBet;
    if (!scores.empty()) seed *= uint32_t(scores[0]);
    if (scores.size() >= 2) seed *= uint32_t(scores[1]);
    return seed;
}

void SegmentListGenerator4059::OnPrepareSegment(PlayableInstance& instance) {
    const auto& result = instance.FishDeadContext.PerformFishResultInfo;
    wave = result.BombCount;
    if (wave > kMaxWaves) {
        LogManager::getInst()->LogError("SegmentListGenerator4059: bomb count " + std::to_string(wave) + " taken as " +
                                        std::to_string(kMaxWaves));
        wave = kMaxWaves;
    }
    extraScore = result.ExtraGoldNum;
    scores.clear();
    for (int32_t i = 0; i < wave; ++i) scores.push_back(static_cast<int32_t>(result.BombGoldNum(i)));
    random = std::make_unique<SegmentRandom4059>(
        Seed(instance.FishDeadContext.FishDeadInfo.FishMainID, instance.totalBet, instance.shotBet));
    AddSegment();
}

void SegmentListGenerator4059::AddSegment() {
    if (!jumpHandler) return;
    jumpHandler->ClearJumpData();
    jumpHandler->AddJumpClip("Start");
    for (int32_t i = 1; i < wave; ++i) jumpHandler->AddJumpClip("Loop");
    if (extraScore < 1) {
        if (!random) random = std::make_unique<SegmentRandom4059>(0);
        jumpHandler->AddJumpClip(random->Range(100) < _xuliFailProb ? "XuLiFail" : "JueXingFail");
    } else {
        jumpHandler->AddJumpClip("JueXingSuccess");
        jumpHandler->AddJumpClip("JueXing");
    }
    jumpHandler->AddJumpClip("End");
}
