#pragma once
// What the table server says about the flow of fish: a new toll gate (8),
// special fish and groups (21), fill fish (23), boss arrivals (64, nothing
// to do), and the fish-status and swatch-ban notices that no message id
// reaches. Static, no state; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/Value.h"
#include "engine/core/Hook.h"

class QARV_FishUdpLogic;
struct QARV_SpeCreateInfo;

class QARV_TollGateMsgHandler {
public:
    static constexpr int64_t kBossGraceMs = 10000;
    static constexpr int32_t kBossGraceFrames = 60;
    static constexpr float kBossDelaySeconds = 2.5f;
    static constexpr int32_t kFlySnakeAppearFrames = 50;

    // Preloads the performance fish of the new toll gate; unset: skipped.
    static inline engine::Hook<void()> s_preloadPerformFish{"QARV_TollGateMsgHandler::s_preloadPerformFish", "QARV"};

    static void handleTollGateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleSpeFishCreateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleFillFishCreateNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleBossAppearNotice(QARV_FishUdpLogic*, const engine::Bytes&, int32_t) {}
    // The boss joins after `delay` seconds of game time, unless the toll gate
    // changed meanwhile.
    static void DelayAddSpeFish(QARV_FishUdpLogic* udpLogic, const QARV_SpeCreateInfo& speCreate, bool isGodLamp,
                                float delay);
    static void handleFishStatusAppearNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleFishStatusDisappearNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg, int32_t iMsgLen);
    static void handleForbidRandswatchCreateFishNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                       int32_t iMsgLen);
    static void handleClearForbidRandswatchCreateFishNotice(QARV_FishUdpLogic* udpLogic, const engine::Bytes& pMsg,
                                                            int32_t iMsgLen);
};
