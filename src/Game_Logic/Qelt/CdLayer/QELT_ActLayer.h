/*
 * Keeps a button, an image and an enabled flag for each action id in parallel arrays that share
 * one index. Callers set flags, then call Show; ResetActButton clears flags and display alike.
 */
#pragma once
// The row of action buttons (sequence, triplet, quad, ready hand, win, pass,
// cancel); a press goes to the table view.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Material;
class SceneObject;
}  // namespace engine

class QELT_ActLayer : public engine::Component {
public:
    static constexpr int32_t BTN_CHI = 0;
    static constexpr int32_t BTN_PENG = 1;
    static constexpr int32_t BTN_GANG = 2;
    static constexpr int32_t BTN_TING = 3;
    // Show treats ids up to this one as the menu group, so renumbering changes which buttons open
    // the menu.
    static constexpr int32_t BTN_HU = 4;
    static constexpr int32_t BTN_MOPAI = 5;
    static constexpr int32_t BTN_CANCAL = 6;
    // Sizes the arrays and the path table, and bounds the id checks.
    static constexpr int32_t BTN_MAX = 7;
    static constexpr const char* kGrayShader = "CustomUI/SlotGray";

    engine::Ref<engine::SceneObject> m_pLableCPGTH;
    std::array<engine::Ref<engine::Button>, BTN_MAX> m_pBtnAct;
    // Pending state: a flag set here has no visible effect before Show.
    std::array<bool, BTN_MAX> m_bBtnEnable{};
    std::array<engine::Ref<engine::Image>, BTN_MAX> m_pImgAct;
    std::shared_ptr<engine::Material> m_pDefaultMaterial;
    std::shared_ptr<engine::Material> m_pGrayMaterial;

    void Init();
    void ResetActButton();
    void SetBtnEnable(int32_t iBtnID);
    void Show();
    void OnActBtn(int32_t iBtnID);
    bool AutoSendCd();

    void onCreate() override { Init(); }
};
