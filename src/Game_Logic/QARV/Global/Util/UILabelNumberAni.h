#pragma once
// Counts a text label from the number it shows to a target over a time, with
// optional "," grouping and fixed texts before and after the number. The
// in-between values are single precision (large numbers show rounded while
// counting); the last text is the exact target. Frozen while the fishing game
// is not running.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace Common::UITool {

class UILabelNumberAni : public FishBehaviour {
public:
    using FinishCallback = engine::lua::Callback<void()>;

    bool m_bShowComma = false;
    std::string m_sStartSplice;
    std::string m_sEndSplice;
    int64_t m_staNum = 0;
    int64_t m_tarNum = 0;
    float m_runTime = 0;
    float m_totalTime = 0;
    bool m_bDone = false;
    bool m_bReset = false;
    engine::Ref<engine::Label> m_lab;
    FinishCallback onFinish;
    engine::Ref<engine::SceneObject> m_levelEff2;
    engine::Ref<engine::SceneObject> m_levelEff3;

    static UILabelNumberAni* Add(engine::Label* label, int64_t target, float time, bool showComma,
                                 const std::string& startSplice, const std::string& endSplice);
    static UILabelNumberAni* ChangeNumberTo(int64_t target, engine::Label* label, float duration,
                                            FinishCallback finish, bool showComma, const std::string& startSplice,
                                            const std::string& endSplice);
    static UILabelNumberAni* ContinueAdd(engine::Label* label, int64_t target, float time, bool showComma,
                                         const std::string& startSplice, const std::string& endSplice,
                                         FinishCallback finish);
    static void Stop(engine::Label* label);

    void ChangeToNumber(engine::Label* label, int64_t target, float time, bool showComma,
                        const std::string& startSplice, const std::string& endSplice);
    void ShowFontLevelEff();
    void HideFontLevelEff();
    void SetLevel(int32_t level);

    void onUpdate() override;

    // The number as the label shows it ("," between groups of three when asked).
    static std::string numberText(int64_t value, bool showComma);

private:
    static UILabelNumberAni* of(engine::Label* label);
};

}  // namespace Common::UITool
