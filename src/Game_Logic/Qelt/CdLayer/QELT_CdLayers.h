#pragma once
// The small tile layers of the table: the player's ready-hand tip, the
// sequence and quad choices, and the computer's ready tiles shown for 4 s.
#include <array>
#include <cstdint>

#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class QELT_WillListenCdLayer : public engine::Component {
public:
    static constexpr int32_t kTiles = 13;
    static constexpr int32_t kAskForDiscard = 10000;

    engine::Ref<engine::SceneObject> m_pGoLayout;
    std::array<engine::Ref<QELT_CdMj>, kTiles> m_pCdMjs;
    engine::Ref<engine::SceneObject> m_pSpriWordTip0;  // over a list of winning tiles
    engine::Ref<engine::SceneObject> m_pSpriWordTip1;  // asking for a discard
    SpcTingInfoDef m_tingInfo;

    void _Init();
    void SetTingInfo(const SpcTingInfoDef& info) { m_tingInfo = info; }
    void ShowTingCd(int32_t iSendCdNum);
    void Hidden();
    void setVisible(bool b);

    void onCreate() override { _Init(); }
};

// Choices of tiles under "layout/<kind><i>", each with its button.
template <int32_t N>
class QELT_SelectLayerBase : public engine::Component {
public:
    static constexpr int32_t kChoices = 3;

    engine::Ref<engine::SceneObject> m_pGoLayout;
    std::array<std::array<engine::Ref<QELT_CdMj>, N>, kChoices> m_pCdMjs;
    std::array<engine::Ref<engine::Button>, kChoices> m_pBtnTouch;

    void _Init();
    void setVisible(bool b);
    void OnCancelBtn();
    virtual void onTouch(int32_t i) = 0;

    void onCreate() override { _Init(); }

protected:
    virtual const char* kind() const = 0;
    virtual void forgetOffer() = 0;
    void closeLayer();
    // Choice i shows the tiles, or is hidden when `show` is false.
    void showChoice(int32_t i, bool show);
};

class QELT_ChiSelectLayer : public QELT_SelectLayerBase<3> {
public:
    SpcChiInfoDef m_chiInfo;
    void ShowSelectChiCd(const SpcChiInfoDef& info);
    void onTouch(int32_t i) override;

protected:
    const char* kind() const override { return "chi"; }
    void forgetOffer() override { m_chiInfo = SpcChiInfoDef(); }
};

class QELT_GunSelectLayer : public QELT_SelectLayerBase<4> {
public:
    SpcGunInfoDef m_gunInfo;
    void ShowSelectChiCd(const SpcGunInfoDef& info);
    void onTouch(int32_t i) override;

protected:
    const char* kind() const override { return "gun"; }
    void forgetOffer() override { m_gunInfo = SpcGunInfoDef(); }
};

class QELT_CompListenCd : public engine::Component {
public:
    static constexpr int32_t kTiles = 13;
    static constexpr float kShowSeconds = 4;

    engine::Ref<engine::SceneObject> m_pGoLayout;
    std::array<engine::Ref<QELT_CdMj>, kTiles> m_pCdMjs;
    engine::Array<int8_t> m_cListCds{size_t(kTiles)};
    int32_t m_iTimerId = -1;

    void _Init();
    void ShowTingCd(engine::Array<int8_t> cards);
    void Hidden();
    void _Hidden(engine::Object*) { Hidden(); }
    void setVisible(bool b);

    void onCreate() override { _Init(); }
    void onDestroy() override;

private:
    void dropTimer();
};
