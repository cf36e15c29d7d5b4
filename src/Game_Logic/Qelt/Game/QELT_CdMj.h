#pragma once
// One mahjong tile on the table's canvas, in one of four poses with its flags
// and background tint. Setting fields draws nothing: the owner calls Flush.
// QELT_CdMjSo is the tile of the tile-choice dialog (a suit name for a face);
// QELT_CdFlipZ a flip component whose animation does nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

class QELT_CdMj : public engine::Component {
public:
    static constexpr int32_t HIDE_CD_NUM = 44;
    static constexpr int32_t SH_FACE = 0;
    static constexpr int32_t SH_FACE_DOWN = 1;
    static constexpr int32_t SH_BACK = 2;
    static constexpr int32_t SH_BACK_DOWN = 3;
    static constexpr int32_t SH_MAX = 4;
    static constexpr int32_t MJ_COLOR_NORMAL = 0;
    static constexpr int32_t MJ_COLOR_TING = 1;
    static constexpr int32_t MJ_COLOR_YELOW = 2;
    static constexpr int32_t MJ_COLOR_BLUE = 3;

    static inline int32_t CD_WIDTH = 84;
    static inline int32_t CD_HEIGHT = 118;
    static inline int32_t FACE_NUM_OFFSET = -11;
    static inline int32_t FACE_DOWN_NUM_OFFSET = 14;

    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Image> m_imgBg;
    engine::Ref<engine::Image> m_imgNum;
    engine::Ref<engine::Image> m_imgBao;
    engine::Ref<engine::Image> m_imgMask;
    int32_t m_iCdNum = HIDE_CD_NUM;
    int32_t m_iInex = 0;
    int32_t m_iShowType = SH_BACK;
    bool m_bShadow = false;
    bool m_bBaoPai = false;
    bool m_bSelect = false;
    engine::Color m_colorBg = engine::Color::white();
    bool m_bTingPai = false;
    float iWidth = 0;
    float iHeight = 0;

    // A copy of the tile template under the parent, hidden until shown or flushed.
    static QELT_CdMj* Create(engine::SceneObject* parent);

    virtual void _Init();
    virtual void Init();
    virtual void _Show() { Flush(); }
    virtual void Flush();
    virtual engine::Rect GetCdSize() { return {}; }
    virtual engine::Rect GetCdRect() { return {}; }
    virtual void SetShowType(int32_t iType);
    virtual int32_t GetShowType() { return m_iShowType; }
    virtual void SetShadow(bool b) { m_bShadow = b; }
    virtual bool GetShadow() { return m_bShadow; }
    virtual void SetCdNum(int32_t iNum);
    virtual int32_t GetCdNum() { return m_iCdNum; }
    virtual void SetBaoPai(bool b) { m_bBaoPai = b; }
    virtual bool IsBaoPai() { return m_bBaoPai; }
    virtual void SetSelect(bool b) { m_bSelect = b; }
    virtual bool IsSelect() { return m_bSelect; }
    virtual void SetIndex(int32_t i) { m_iInex = i; }
    virtual int32_t GetIndex() { return m_iInex; }
    virtual void SetTingPai(bool b) { m_bTingPai = b; }
    virtual bool IsTingPai() { return m_bTingPai; }

    void SetBackColor(int32_t colorID);
    void setVisible(bool visible);
    void setScale(float s);
    void setPositionInPixels(engine::Vector2 pos);
    engine::Vector3 getPositionInPixels() const;
    // The screen point in the tile's local plane as the game's UI camera sees it.
    engine::Vector3 uiPosGet(engine::Vector3 screenPoint) const;
    bool isTouchInCollider(engine::Vector3 screenPoint) const;

    static engine::Color TintOf(int32_t colorID);
    // The sprite of that name in the tile atlas, or none.
    static std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& name);
    static std::string BackgroundName(int32_t iShowType);

    void onCreate() override;
    void onStart() override;

protected:
    template <class T>
    static T* CreateAs(engine::SceneObject* parent);
    bool m_bMade = false;  // made by Create, not placed in the scene
};

class QELT_CdMjSo : public QELT_CdMj {
public:
    static inline const std::array<std::string, 4> CD_TYPE_NAMES{"wan", "suo", "tong", "zi"};
    static constexpr const char* kClipShader = "UI/Fast-Clip";

    int32_t m_iSoCdType = 0;
    std::shared_ptr<engine::Material> m_pClipMaterial;

    static QELT_CdMjSo* Create(engine::SceneObject* parent);
    void _Init() override;
    void Init() override;
    void ShowSoType(int32_t t);
    int32_t GetSoType() const { return m_iSoCdType; }
};

class QELT_CdFlipZ : public engine::Component {
public:
    float m_fScale = 1;
    engine::Ref<QELT_CdMj> m_pCd;
    int32_t m_iCdNum = QELT_CdMj::HIDE_CD_NUM;
    std::function<void()> _functionCallBack;

    // A flip component on an object of its own.
    static QELT_CdFlipZ* Create();
    void SetMJScale(float s);
    void SetCdNum(int32_t n) { m_iCdNum = n; }
    void SetCallBackFunc(std::function<void()> cb) { _functionCallBack = std::move(cb); }
    void StartFlipAni(float, int32_t) {}
    void CallFuncUtView() {}
    void FuncRotateEnd();

    void onStart() override;
};
