#pragma once
// The fishing game's quality level and its listeners. Levels: Low 0,
// Medium 1, High 2; 0 at start. A listener that fails is logged and skipped.
#include <cstdint>
#include <vector>

enum class QualityLevel : int32_t { Low = 0, Medium = 1, High = 2 };

class IQualityListener {
public:
    virtual ~IQualityListener() = default;
    virtual QualityLevel CheckQualityLevel() = 0;
    virtual void OnQualityChange(QualityLevel targetLevel) = 0;
};

class QualityManager {
public:
    static QualityManager& Instance();

    QualityLevel level() const { return level_; }
    // Logs an error for a listener already registered; with the force flag the
    // listener first gets the current level.
    void AddListener(IQualityListener* listener, bool isForceChange);
    void RemoveListener(IQualityListener* listener);
    // Sets the level (also engine::Quality's) and tells every listener.
    void ChangeQualityLevel(QualityLevel level);
    bool HasListener(IQualityListener* listener) const;
    void Reset();

private:
    void Notify(IQualityListener* listener);
    QualityLevel level_ = QualityLevel::Low;
    std::vector<IQualityListener*> listeners_;
};
