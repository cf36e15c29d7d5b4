#pragma once
// The fishing game's presentation quality: the current level (Low at start)
// and the listeners that adapt to it, told in registration order. A listener
// that throws is logged and the rest are still told. Process-wide; survives
// scene switches. Main thread only.
//
//   QualityManager::AddListener(this, true);            // takes the current level at once
//   QualityManager::ChangeQualityLevel(QualityManager::QualityLevel::High);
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
    using QualityLevel = ::QualityLevel;

    static inline std::vector<IQualityListener*> QualityListeners;
    static inline QualityLevel currentQualityLevel = QualityLevel::Low;

    // Every operation is static; the instance is kept for older call sites.
    static QualityManager& Instance();

    // A listener already registered is refused with an error line.
    static void AddListener(IQualityListener* listener, bool isForceChange);
    static void RemoveListener(IQualityListener* listener);
    static bool ContainsListener(IQualityListener* listener);
    static bool HasListener(IQualityListener* listener) { return ContainsListener(listener); }
    static void RemoveAllListener() { QualityListeners.clear(); }
    static QualityLevel GetCurrentQuality() { return currentQualityLevel; }
    static QualityLevel level() { return currentQualityLevel; }
    // Target frame rate 40 and the engine setting "QvLow" (setting 0 without one).
    static void SetGlobalQuality();
    static void ChangeQualityLevel(QualityLevel targetLevel);
    static void Reset();

private:
    static void Notify(IQualityListener* listener, QualityLevel level);
};
