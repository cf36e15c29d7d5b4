#pragma once
// A UI playing card drawn from atlas sprites, with a face and a back side and a
// two-half flip. Card code: jokers 16 (small) and 17 (big) have suit type 4;
// every other code holds the rank in bits 0-3 and the suit type in bits 5-8.
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class SceneObject;
class StateAnimator;
class UiGroup;
}  // namespace engine
class SpriteAtlas;

// The rank and suit type of a card code.
struct CardCode {
    int32_t type = 0;
    int32_t rank = 0;
    static CardCode decode(int32_t code);
};

class Base_ImgCd : public engine::Component {
public:
    using TurnCallback = engine::lua::Callback<void()>;

    engine::Ref<engine::SceneObject> m_objSurface;
    engine::Ref<engine::SceneObject> m_objBack;
    engine::Ref<engine::Image> m_imgSuit1;
    engine::Ref<engine::Image> m_imgSuit2;
    engine::Ref<engine::Image> m_imgFace;
    engine::Ref<engine::Image> m_imgNum;
    engine::Ref<engine::SceneObject> m_imgJokerFace;
    engine::Ref<engine::SceneObject> m_objJokerBig;
    engine::Ref<engine::SceneObject> m_objJokerSmall;
    engine::Ref<engine::Image> m_imgExImg;
    engine::Ref<engine::StateAnimator> m_effCdHold;
    int32_t m_iCdValue = -1;
    int32_t m_iCdType = -1;
    bool m_bSurface = false;
    bool m_bOverTurn = false;
    bool m_bBackOverTurn = false;
    bool m_bSurfaceOverTurn = false;
    bool m_bAllCdOverTurn = false;
    engine::Ref<engine::SceneObject> m_objSurfaceInfo;
    std::shared_ptr<SpriteAtlas> m_pCdIcons;
    TurnCallback onBackTurn;
    TurnCallback onSurfaceTurn;
    TurnCallback onAllCdTurn;
    float m_fScale = 1;
    engine::Color m_cBlack{0, 0, 0, 1};
    engine::Color m_cRed{162.0f / 255.0f, 0, 0, 1};
    engine::TweenPtr m_pTweenSmall;
    engine::TweenPtr m_pTweenBig;

    void onCreate() override;

    engine::UiGroup* canvasGroup() const;
    void setCanvasGroup(engine::UiGroup* group);

    void LoadCdIcon(std::shared_ptr<SpriteAtlas> atlas) { m_pCdIcons = std::move(atlas); }
    virtual void setCdValue(int32_t code);
    void setCdInfo(int32_t type, int32_t rank);
    int32_t getCdType() const { return m_iCdType; }
    int32_t getCdValue() const { return m_iCdValue; }
    bool ifSurface() const { return m_bSurface; }
    void setPos(float x, float y, float z);
    void setScale(float s);
    void showSurface(bool flag);
    void show(bool flag);
    void showExImg(bool flag);
    void setBackOverTurn(bool flag) { m_bBackOverTurn = flag; }
    void setSurfaceOverTurn(bool flag) { m_bSurfaceOverTurn = flag; }
    void setAllCdOverTurn(bool flag) { m_bAllCdOverTurn = flag; }
    void overTurn();

    // The two halves' ends; also the names of their fallback calls.
    void OnScaleSmallFinish();
    void OnScaleBigFinish();

private:
    void drawFace();
    void setSprite(engine::Image* image, const std::string& name);
    engine::Ref<engine::UiGroup> m_canvasGroup;
};
