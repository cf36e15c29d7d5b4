#pragma once
// The ready-made quality listener: shows or hides its object by level (for
// decorations only the lower or the higher level draws). At Low the object is
// active exactly when supportLowQuality is set, at High when
// supportHighQuality is; Medium leaves it alone. Ignored while the game is
// stopped. Registers itself when created and leaves when destroyed.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"

class QualityListener : public FishBehaviour, public IQualityListener {
public:
    bool supportLowQuality = false;
    bool supportHighQuality = true;
    QualityLevel mQualityLevel = QualityLevel::Low;

    bool SupportLowQuality() const { return supportLowQuality; }
    bool SupportHighQuality() const { return supportHighQuality; }

    void onCreate() override;
    void onDestroy() override;

    QualityLevel CheckQualityLevel() override { return mQualityLevel; }
    // Throws std::out_of_range ("targetLevel") for a value outside the three levels.
    void OnQualityChange(QualityLevel targetLevel) override;
};
