/*
 * Draws a mahjong tile from atlas sprites on a copy of a shared template. The setters only store
 * the number, pose and flags; Flush turns them into sprites, tint and child visibility, and also
 * shows the tile. Creation binds the child images once, then resets the fields. The dialog's tile
 * builds on this with a clip material and suit names, while the flip component simply holds one
 * face-hidden tile and a callback.
 */
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"

#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using Utilities::TransformUtils;

// The parts are bound through _Init and the fields reset through Init, both virtual, so T's own
// versions run. _Init returns early when already done, so it does not matter whether onCreate got
// there first. m_bMade keeps onStart from flushing, and so showing, a tile its owner has not set
// up yet.
template <class T>
T* QELT_CdMj::CreateAs(engine::SceneObject* parent) {
    engine::SceneObject* templ = Qelt_GlobalData::goCdMj.get();
    engine::SceneObject* obj = Qelt_GlobalData::AddChild(parent, templ, false);
    if (!obj) return nullptr;
    T* cd = obj->add<T>();
    cd->m_bMade = true;
    cd->_Init();
    cd->Init();
    return cd;
}

QELT_CdMj* QELT_CdMj::Create(engine::SceneObject* parent) { return CreateAs<QELT_CdMj>(parent); }

void QELT_CdMj::onCreate() { _Init(); }

void QELT_CdMj::onStart() {
    if (!m_bMade) Flush();
}

// A set m_rectTransform marks the tile as initialised, and overrides rely on the same mark.
void QELT_CdMj::_Init() {
    if (m_rectTransform) return;
    m_rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    m_imgBg = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(sceneObject(), "mj/bg"));
    m_imgNum = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(sceneObject(), "mj/num"));
    m_imgBao = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(sceneObject(), "mj/bao"));
    m_imgMask = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(sceneObject(), "mj/mask"));
    sceneObject()->setActive(false);
    setScale(1);
}

// Resets the logical fields only: the background tint stays and nothing is redrawn.
void QELT_CdMj::Init() {
    m_bShadow = false;
    m_bBaoPai = false;
    m_bSelect = false;
    m_bTingPai = false;
    m_iShowType = SH_BACK;
    m_iCdNum = HIDE_CD_NUM;
    m_iInex = 0;
}

// An out-of-range pose is ignored and the old one kept, so m_iShowType can index the pose table in
// BackgroundName.
void QELT_CdMj::SetShowType(int32_t iType) {
    if (iType >= SH_FACE && iType < SH_MAX) m_iShowType = iType;
}

// Takes 0 to 33, or 44 for a hidden face. Anything else, such as 34, leaves the previous number in
// place.
void QELT_CdMj::SetCdNum(int32_t iNum) {
    if ((iNum >= 0 && iNum <= 33) || iNum == HIDE_CD_NUM) m_iCdNum = iNum;
}

// MJ_COLOR_NORMAL and unknown ids both fall to white, which leaves the sprite's own colours
// unchanged.
engine::Color QELT_CdMj::TintOf(int32_t colorID) {
    switch (colorID) {
        case MJ_COLOR_TING: return {1, 0.75f, 0.796f, 1};
        case MJ_COLOR_YELOW: return {1, 1, 0.627f, 1};
        case MJ_COLOR_BLUE: return {0.745f, 0.84f, 0.988f, 1};
        default: return {1, 1, 1, 1};
    }
}

void QELT_CdMj::SetBackColor(int32_t colorID) { m_colorBg = TintOf(colorID); }

// The atlas lookup yields a raw pointer, so the list is searched for the shared_ptr that owns it;
// the image then shares ownership of the sprite. A missing atlas or name gives null.
std::shared_ptr<engine::Sprite> QELT_CdMj::AtlasSprite(const std::string& name) {
    SpriteAtlas* atlas = Qelt_GlobalData::m_pAtalsCds.get();
    engine::Sprite* found = atlas ? atlas->getSpriteByName(name) : nullptr;
    if (!found) return nullptr;
    for (const auto& s : atlas->m_Sprites)
        if (s.get() == found) return s;
    return nullptr;
}

// Maps the pose to the number used in sprite names, which skips 2: SH_BACK becomes 3 and
// SH_BACK_DOWN 4. With iTmkType 1, SH_BACK gives "qelt_cd_bg1_3", otherwise "qelt_cd_bg_3". The
// index is unchecked, so iShowType must be 0 to 3.
std::string QELT_CdMj::BackgroundName(int32_t iShowType) {
    static constexpr int32_t kPose[SH_MAX] = {0, 1, 3, 4};
    const bool special = QELT_GameData::GetInst()->StartInfo().iTmkType == 1;
    return std::string("qelt_cd_bg") + (special ? "1" : "") + "_" + std::to_string(kPose[iShowType]);
}

// Hides the four images, then turns on what the pose allows: number, mask and bao mark appear only
// face up or face down, and the number not for 44. The number image is shifted vertically per
// pose, by default -11 for SH_FACE and 14 for SH_FACE_DOWN.
void QELT_CdMj::Flush() {
    const bool face = m_iShowType == SH_FACE || m_iShowType == SH_FACE_DOWN;
    const int32_t offset = m_iShowType == SH_FACE ? FACE_NUM_OFFSET : m_iShowType == SH_FACE_DOWN ? FACE_DOWN_NUM_OFFSET : 0;
    auto bg = AtlasSprite(BackgroundName(m_iShowType));
    std::shared_ptr<engine::Sprite> num;
    if (face && m_iCdNum != HIDE_CD_NUM) num = AtlasSprite("qelt_cd_" + std::to_string(m_iCdNum));
    for (auto* img : {m_imgBg.get(), m_imgNum.get(), m_imgBao.get(), m_imgMask.get()})
        if (img) img->sceneObject()->setActive(false);
    if (m_imgBg) {
        m_imgBg->setSprite(bg);
        m_imgBg->sceneObject()->setActive(true);
    }
    if (m_imgNum) {
        m_imgNum->setSprite(num);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(m_imgNum->transform()))
            rt->setAnchoredPosition({0, float(offset)});
        m_imgNum->sceneObject()->setActive(face && m_iCdNum != HIDE_CD_NUM);
    }
    if (m_imgMask) m_imgMask->sceneObject()->setActive(m_bShadow && face);
    // The ready-declaring tint stays after the flag is cleared.
    if (m_bTingPai) m_colorBg = TintOf(MJ_COLOR_YELOW);
    if (m_imgBg) m_imgBg->setColor(m_colorBg);
    if (m_imgBao) m_imgBao->sceneObject()->setActive(m_bBaoPai && face);
    // Flushing undoes an earlier setVisible(false), so a tile meant to stay hidden must be hidden
    // again afterwards.
    sceneObject()->setActive(true);
}

void QELT_CdMj::setVisible(bool visible) { sceneObject()->setActive(visible); }

// Keeps iWidth and iHeight, which the touch test uses, in step with the scale: at 0.5 the default
// 84 by 118 becomes 42 by 59. Scaling the transform directly leaves them stale.
void QELT_CdMj::setScale(float s) {
    transform()->setLocalScale({s, s, s});
    iWidth = float(CD_WIDTH) * s;
    iHeight = float(CD_HEIGHT) * s;
}

void QELT_CdMj::setPositionInPixels(engine::Vector2 pos) {
    if (m_rectTransform) m_rectTransform->setAnchoredPosition(pos);
}

engine::Vector3 QELT_CdMj::getPositionInPixels() const {
    if (!m_rectTransform) return {};
    engine::Vector2 p = m_rectTransform->anchoredPosition();
    return {p.x, p.y, 0};
}

engine::Vector3 QELT_CdMj::uiPosGet(engine::Vector3 screenPoint) const {
    engine::Vector2 local{};
    if (m_rectTransform)
        engine::RectUtil::screenPointToLocalPointInRectangle(*m_rectTransform, {screenPoint.x, screenPoint.y},
                                                             Qelt_GlobalData::uiCamera.get(), local);
    return {local.x, local.y, 0};
}

// The touch box is centred on the tile's local origin, and its edges count as inside.
bool QELT_CdMj::isTouchInCollider(engine::Vector3 screenPoint) const {
    const engine::Vector3 p = uiPosGet(screenPoint);
    return p.x >= -iWidth / 2 && p.x <= iWidth / 2 && p.y >= -iHeight / 2 && p.y <= iHeight / 2;
}

// ---- the tile-choice dialog's tile ----

QELT_CdMjSo* QELT_CdMjSo::Create(engine::SceneObject* parent) { return CreateAs<QELT_CdMjSo>(parent); }

// The guard is repeated ahead of the base call, since a second run would otherwise replace the
// material. Each tile owns one material, shared by background and number, so clip settings on it
// do not reach other tiles.
void QELT_CdMjSo::_Init() {
    if (m_rectTransform) return;
    m_pClipMaterial = std::make_shared<engine::Material>(kClipShader);
    QELT_CdMj::_Init();
    if (m_imgBg) m_imgBg->setMaterial(m_pClipMaterial);
    if (m_imgNum) m_imgNum->setMaterial(m_pClipMaterial);
}

// Ends in a Flush, so unlike the base tile this one is visible as soon as it is created.
void QELT_CdMjSo::Init() {
    QELT_CdMj::Init();
    m_iSoCdType = 0;
    SetCdNum(1);
    SetShowType(SH_FACE);
    Flush();
}

// Swaps the number sprite directly: 2 shows "qelt_cd_tong". m_iCdNum is untouched, so a later
// Flush brings the numbered face back. Types outside 0 to 3 are ignored.
void QELT_CdMjSo::ShowSoType(int32_t t) {
    if (t < 0 || t > 3) return;
    m_iSoCdType = t;
    if (m_imgNum) m_imgNum->setSprite(AtlasSprite("qelt_cd_" + CD_TYPE_NAMES[size_t(t)]));
}

// ---- flip ----

QELT_CdFlipZ* QELT_CdFlipZ::Create() { return engine::SceneObject::create("QELT_CdFlipZ")->add<QELT_CdFlipZ>(); }

// The tile exists only from here on; a scale set earlier waits in m_fScale and is applied last.
void QELT_CdFlipZ::onStart() {
    QELT_CdMj* cd = QELT_CdMj::Create(sceneObject());
    if (!cd) return;
    m_pCd = engine::Ref<QELT_CdMj>(cd);
    cd->SetCdNum(QELT_CdMj::HIDE_CD_NUM);
    cd->SetShowType(QELT_CdMj::SH_BACK);
    cd->Flush();
    cd->setScale(m_fScale);
}

void QELT_CdFlipZ::SetMJScale(float s) {
    m_fScale = s;
    if (m_pCd) m_pCd->setScale(s);
}

void QELT_CdFlipZ::FuncRotateEnd() {
    if (_functionCallBack) _functionCallBack();
}
