#pragma once
// Warms a list of engine video players up one after the other, each through
// the warm-up controller on its object, and reports one summary when the list
// is done: all succeeded, successes, failures. One per application.
#include <cstdint>
#include <memory>
#include <vector>

#include "PexaBase5/Video/VideoPlayerControllerNew.h"
#include "engine/lua/Callback.h"
#include "engine/video/VideoPlayer.h"

class VideoWarmupManager {
public:
    using CompleteFn = engine::lua::Callback<void(bool, int32_t, int32_t)>;

    VideoWarmupManager();
    static VideoWarmupManager* getInst();

    std::vector<engine::Ref<engine::VideoPlayer>> m_lstVideoPlayer;
    CompleteFn m_pCompleteCallback;
    engine::Ref<VideoPlayerControllerNew> m_pCurrentController;
    float m_fTimeoutSeconds = 0;
    int32_t m_iCurrentIndex = -1;
    int32_t m_iSuccessCount = 0, m_iFailedCount = 0;
    bool m_bQueueWarmingUp = false;

    // Missing entries (null) count as failures in their place.
    void StartWarmupQueue(const std::vector<engine::VideoPlayer*>& arrVideoPlayer, float fTimeoutSeconds,
                          CompleteFn pCompleteCallback);
    void CancelWarmupQueue();
    bool IsQueueWarmingUp() const { return m_bQueueWarmingUp; }
    int32_t GetQueueProgress() const { return m_iSuccessCount + m_iFailedCount; }
    int32_t GetQueueTotalCount() const { return static_cast<int32_t>(m_lstVideoPlayer.size()); }
    int32_t GetQueueSuccessCount() const { return m_iSuccessCount; }
    int32_t GetQueueFailedCount() const { return m_iFailedCount; }

private:
    void StartNext();
    void Complete();
    void OnControllerFinished(VideoPlayerControllerNew* controller, bool succeeded);

    VideoPlayerControllerNew::FinishedFn handler_;
};
