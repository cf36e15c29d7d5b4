#pragma once
// A label that cycles through betting tips: each change fades the text out
// over 1 s, shows the next tip and fades it in over 1 s; the next change comes
// 4 s after the fade-out ended (the first 3 s after the start).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

class BJ_BetTipChange : public engine::Component {
public:
    engine::Ref<engine::Label> changeTip;
    std::vector<std::string> changeArray;
    int32_t index = 0;
    engine::TweenPtr fadeTween;

    void onCreate() override;
    void onDestroy() override;
    void SetTips(const std::vector<std::string>& tips) { changeArray = tips; }
    void StartChange();
    void StopChange();

private:
    void change();
    void schedule(float seconds);
    void cancelPending();
    engine::TweenPtr m_pPending;
};
