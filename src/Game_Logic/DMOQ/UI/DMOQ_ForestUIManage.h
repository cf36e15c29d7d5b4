#pragma once
// Static helpers of the animal party's UI: the button ids, the name lists and
// empty child objects (the result shows' lifts).
#include <array>
#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
}

class DMOQ_ForestUIManage {
public:
    enum GUIBtnID : int32_t {
        BTN_RLION_CHIP = 0,
        BTN_RPANDA_CHIP = 1,
        BTN_RMONKET_CHIP = 2,
        BTN_RRABBIT_CHIP = 3,
        BTN_GLION_CHIP = 4,
        BTN_GPANDA_CHIP = 5,
        BTN_GMONKET_CHIP = 6,
        BTN_GRABBIT_CHIP = 7,
        BTN_YLION_CHIP = 8,
        BTN_YPANDA_CHIP = 9,
        BTN_YMONKET_CHIP = 10,
        BTN_YRABBIT_CHIP = 11,
        BTN_BKER_CHIP = 12,
        BTN_DRAW_CHIP = 13,
        BTN_PLAYER_CHIP = 14,
        BTN_CANCLE_CHIP = 15,
        BTN_CONTINUE_CHIP = 16,
        BN_BASE_POINT_10 = 17,
        BN_BASE_POINT_50 = 18,
        BN_BASE_POINT_100 = 19,
        BTN_SYS_DLG = 20,
        BTN_TURN_DIAL = 21,
        BTN_FOR_UNKNOWN = 22,
    };

    static const std::array<std::string, 4> m_strAnimal;
    static const std::array<std::string, 3> m_strColor;
    // Nothing registers an instance; Instance throws while there is none.
    static inline DMOQ_ForestUIManage* m_pSelf = nullptr;

    static DMOQ_ForestUIManage& Instance();
    static void destroy() { m_pSelf = nullptr; }
    // A new empty object; under `parent` (when given) with a zero local pose,
    // scale one and the parent's layer.
    static engine::SceneObject* AddChild(engine::SceneObject* parent);
};
