#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/render/Particles.h"

QualityManager& QualityManager::Instance() {
    static QualityManager m;
    return m;
}

bool QualityManager::HasListener(IQualityListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void QualityManager::Notify(IQualityListener* listener) {
    try {
        listener->OnQualityChange(level_);
    } catch (const std::exception& ex) {
        LogManager::getInst()->LogError(std::string("QualityManager: listener failed: ") + ex.what(), __FILE__, __LINE__);
    }
}

void QualityManager::AddListener(IQualityListener* listener, bool isForceChange) {
    if (!listener) return;
    if (HasListener(listener)) {
        LogManager::getInst()->LogError("QualityManager.AddListener: listener already registered", __FILE__, __LINE__);
        return;
    }
    if (isForceChange) Notify(listener);
    listeners_.push_back(listener);
}

void QualityManager::RemoveListener(IQualityListener* listener) { std::erase(listeners_, listener); }

void QualityManager::ChangeQualityLevel(QualityLevel level) {
    level_ = level;
    engine::Quality::setLevel(static_cast<int>(level));
    for (auto* l : std::vector<IQualityListener*>(listeners_))
        if (HasListener(l)) Notify(l);
}

void QualityManager::Reset() {
    level_ = QualityLevel::Low;
    listeners_.clear();
}
