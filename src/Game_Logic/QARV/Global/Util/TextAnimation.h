#pragma once
// Shows a number with the bet text ("00") after it, or before it when
// inverse, on its label, refreshed every frame while on.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace QMXR {

class TextAnimation : public engine::Component {
public:
    bool isNotScores = false;  // kept for the scenes; nothing reads it
    bool showBet = true;
    bool inverse = false;
    engine::Ref<engine::Label> text;
    int32_t num = 0;
    std::string bet = "00";
    bool mChangeUI = true;

    void onStart() override;
    void onUpdate() override;
    void SetChangeUI(bool flag) { mChangeUI = flag; }
};

}  // namespace QMXR
