#include "PexaBase5/Video/VideoWarmupManager.h"

#include "PexaBase5/Video/VideoCallbacks.h"
#include "engine/core/SceneObject.h"

VideoWarmupManager::VideoWarmupManager() {
    handler_ = [this](VideoPlayerControllerNew* c, bool ok, int32_t, std::string, float) { OnControllerFinished(c, ok); };
}

VideoWarmupManager* VideoWarmupManager::getInst() {
    static VideoWarmupManager inst;
    return &inst;
}

void VideoWarmupManager::StartWarmupQueue(const std::vector<engine::VideoPlayer*>& arrVideoPlayer,
                                          float fTimeoutSeconds, CompleteFn pCompleteCallback) {
    CancelWarmupQueue();
    m_lstVideoPlayer.clear();
    m_pCompleteCallback = std::move(pCompleteCallback);
    m_fTimeoutSeconds = fTimeoutSeconds;
    m_pCurrentController = nullptr;
    m_iSuccessCount = m_iFailedCount = 0;
    m_iCurrentIndex = -1;
    m_bQueueWarmingUp = false;
    for (engine::VideoPlayer* p : arrVideoPlayer) m_lstVideoPlayer.emplace_back(p);
    m_bQueueWarmingUp = true;
    StartNext();
}

void VideoWarmupManager::StartNext() {
    while (m_bQueueWarmingUp) {
        ++m_iCurrentIndex;
        if (m_iCurrentIndex >= static_cast<int32_t>(m_lstVideoPlayer.size())) {
            Complete();
            return;
        }
        engine::VideoPlayer* player = m_lstVideoPlayer[static_cast<size_t>(m_iCurrentIndex)].get();
        if (!player) {
            ++m_iFailedCount;
            continue;
        }
        if (!player->enabled()) player->setEnabled(true);
        VideoPlayerControllerNew* controller = player->sceneObject()->get<VideoPlayerControllerNew>();
        if (!controller) {
            ++m_iFailedCount;
            continue;
        }
        // Registered first: a result the controller gives inside StartWarmup counts for this entry.
        m_pCurrentController = controller;
        controller->AddWarmupFinishedCallback(handler_);
        controller->StartWarmup(m_fTimeoutSeconds);
        return;
    }
}

void VideoWarmupManager::Complete() {
    CompleteFn callback = std::move(m_pCompleteCallback);
    m_pCompleteCallback.reset();
    const int32_t success = m_iSuccessCount, failed = m_iFailedCount;
    m_pCurrentController = nullptr;
    m_iCurrentIndex = -1;
    m_bQueueWarmingUp = false;
    videocb::callKept("VideoWarmupManager complete callback", callback, failed == 0, success, failed);
}

void VideoWarmupManager::CancelWarmupQueue() {
    if (VideoPlayerControllerNew* c = m_pCurrentController.get()) {
        c->RemoveWarmupFinishedCallback(handler_);
        if (c->IsWarmingUp()) c->CancelWarmup();
    }
    m_pCompleteCallback.reset();
    m_pCurrentController = nullptr;
    m_lstVideoPlayer.clear();
    m_iSuccessCount = m_iFailedCount = 0;
    m_iCurrentIndex = -1;
    m_bQueueWarmingUp = false;
}

void VideoWarmupManager::OnControllerFinished(VideoPlayerControllerNew* controller, bool succeeded) {
    if (!m_bQueueWarmingUp || !controller || controller != m_pCurrentController.get()) return;
    controller->RemoveWarmupFinishedCallback(handler_);
    m_pCurrentController = nullptr;
    ++(succeeded ? m_iSuccessCount : m_iFailedCount);
    StartNext();
}
