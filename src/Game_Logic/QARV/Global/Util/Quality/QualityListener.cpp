/*
 * Keeps the object registered for quality changes from creation to destruction and switches it on
 * or off at Low and High.
 */
#include "Game_Logic/QARV/Global/Util/Quality/QualityListener.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

void QualityListener::onCreate() { QualityManager::AddListener(this, true); }

// Leaving waits for destruction, so an object hidden at Low still hears the change that shows it
// again.
void QualityListener::onDestroy() { QualityManager::RemoveListener(this); }

void QualityListener::OnQualityChange(QualityLevel targetLevel) {
    if (FishGameStop()) return;
    mQualityLevel = targetLevel;
    switch (targetLevel) {
        case QualityLevel::Low: sceneObject()->setActive(supportLowQuality); break;
        case QualityLevel::Medium: break;
        case QualityLevel::High: sceneObject()->setActive(supportHighQuality); break;
        default: throw std::out_of_range("targetLevel");
    }
}
