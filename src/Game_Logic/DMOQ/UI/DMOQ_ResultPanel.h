#pragma once
// The result panel: tells the scripts when the result's close-up has ended.
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class DMOQ_ResultPanel : public engine::Component {
public:
    engine::Callback<void(bool)> onShowResultStart;
    void showResult(bool bVisible) {
        if (onShowResultStart) onShowResultStart(bVisible);
    }
};
