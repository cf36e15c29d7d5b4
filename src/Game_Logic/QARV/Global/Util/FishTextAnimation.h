#pragma once
// The fishing game's animated number text: its label shows `num` in the
// number's general text form (12.5) every drawn frame. Its own namespace keeps
// it apart from the bet-text label of the same name (QMXR::TextAnimation),
// which scripts reach as "TextAnimation"; scripts reach this one as
// "FishTextAnimation".
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace FishPresentation {

class TextAnimation : public FishBehaviour {
public:
    engine::Ref<engine::Label> text;
    float num = 0;  // set on the object or by an animation
    bool isNotScores = false;

    // Called by the performance data modifier; nothing reads the flag.
    void SetChangeUI(bool changeUI) { isNotScores = !changeUI; }

    void onStart() override;
    void onUpdate() override;
};

}  // namespace FishPresentation
