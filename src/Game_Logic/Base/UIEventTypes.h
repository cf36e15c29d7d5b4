#pragma once
// The kinds of script callback that UI components register with RegListener.
#include <cstdint>

namespace UIExt {

enum class EventTriggerType : int32_t {
    LoopSetData = 0,
    ScrollRectValueChanged = 1,
    LoopScrollRectValueChanged = 2,
    ToggleValueChanged = 3,
    ButtonClick = 4,
    InputValueChanged = 5,
};

}  // namespace UIExt
