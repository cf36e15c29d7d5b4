/*
 * Runs a tile-turning bonus round whose faces and outcomes are fixed beforehand, so the choice of
 * tile decides only where a face appears. Show resets the state and starts the clock; touches, or
 * the auto timer once the clock has run out, lead to OnFanPai, which uses up the next face and
 * outcome at m_iOpenIndex. A win normally flies a copy of the tile to the hand before OnHaiDiEnd,
 * while other endings call it directly. OnHaiDiEnd reveals the remaining tiles and starts the
 * timer that reports back to QELT_GameView.
 */
#include "Game_Logic/Qelt/HaiDi/QELT_HaiDiLayer.h"

#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/QELT_PT.h"
#include "Game_Logic/Qelt/QELT_Sound.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using T = QELT_SoundType;

namespace {
engine::SceneObject* child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    if (!t) LogManager::getInst()->LogError(std::string("qelt hai di: missing ") + path);
    return t ? t->sceneObject() : nullptr;
}
// For example, byte 0x25 has rank 5 and suit 2, which gives 5 + 2 * 9 - 1 = 22.
int32_t num(int8_t b) { return QELT_JudgeCd::MakeCharToCdNum(b); }
// The QELT_PT pairs are empty until the scripts set them, so a missing coordinate reads as 0
// instead of indexing past the end.
int32_t pt(const QELT_PT::Pair& p, size_t k) { return k < p.size() ? p[k] : 0; }
}  // namespace

QELT_HaiDiLayer* QELT_HaiDiLayer::OpenUI() {
    auto tpl = HallServices::loadAsset ? std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(kAsset))
                                       : nullptr;
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError(std::string("qelt hai di asset missing: ") + kAsset);
        return nullptr;
    }
    obj->setName("qelt_haidilayer");
    if (engine::Camera* cam = Qelt_GlobalData::uiCamera.get()) UIHelperForLua::setCanvasNew(obj, cam);
    QELT_HaiDiLayer* layer = obj->add<QELT_HaiDiLayer>();
    if (QELT_GameUI* ui = QELT_GameUI::Instance()) ui->CallbackGoCreate("QELT_HaiDiLayer", obj);
    return layer;
}

void QELT_HaiDiLayer::_Init() {
    // The clock label doubles as the done mark: once it is found, the call from Show returns here
    // and neither hooks the touch again nor hides the layer.
    if (m_pLabClockNum) return;
    engine::SceneObject* root = sceneObject();
    m_pGoBgRoot = engine::Ref<engine::SceneObject>(child(root, "bg"));
    m_pLabClockNum = engine::Ref<engine::Label>(Utilities::TransformUtils::getComponent<engine::Label>(root, "time"));
    if (m_pLabClockNum) m_pLabClockNum->setText("");
    imgTouch = engine::Ref<engine::Image>(Utilities::TransformUtils::getComponent<engine::Image>(root, "bg/zhuozi/touch"));
    if (engine::Image* touch = imgTouch.get()) {
        engine::Ref<QELT_HaiDiLayer> self(this);
        Utilities::ButtonListener::Get(touch->sceneObject())->onClick = [self](engine::SceneObject* o) {
            if (QELT_HaiDiLayer* l = self.get()) l->onTouchesBegan(o);
        };
    }
    CheckAndCreateCd();
    setVisible(false);
}

void QELT_HaiDiLayer::CheckAndCreateCd() {
    if (m_pCdMj[0]) return;
    engine::SceneObject* group = child(sceneObject(), "bg/zhuozi/mj_group");
    if (!group) return;
    // x is the running left edge, while a tile is placed by its middle: begin 100, width 80 and
    // gap 5 put the first two tiles at 140 and 225.
    float x = float(pt(QELT_PT::g_ptHaiDiCdBegin, 0));
    const float y = float(pt(QELT_PT::g_ptHaiDiCdBegin, 1));
    for (int32_t k = 0; k < kTiles; ++k) {
        QELT_CdMj* cd = QELT_CdMj::Create(group);
        if (!cd) return;
        cd->sceneObject()->setName("qelt_cd" + std::to_string(k));
        cd->SetShowType(QELT_CdMj::SH_BACK);
        cd->setScale(0.85f);
        const float w = cd->iWidth > 0 ? cd->iWidth : float(QELT_CdMj::CD_WIDTH);
        cd->setPositionInPixels({x + w / 2, y});
        x += w + float(pt(QELT_PT::g_ptHaiDiCdGap, 0));
        m_pCdMj[size_t(k)] = engine::Ref<QELT_CdMj>(cd);
    }
}

void QELT_HaiDiLayer::Show(const HaiDiGameServerDef& d) {
    // _Init can end by hiding the layer, so it must come before the setVisible(true) below.
    _Init();
    m_iOpenIndex = 0;
    m_bTouchAble = false;
    if (m_pLabClockNum) m_pLabClockNum->setText("");
    m_bIfHu = false;
    m_bAuotPlay = false;
    m_HaiDiData = d;
    // The record supplies three outcomes; a fourth turn gets a fixed 0, a miss.
    m_cOpenResult = {d.cFanType[0], d.cFanType[1], d.cFanType[2], 0};
    QELT_Sound::Speak(T::SPK_HAIDI, 0.5f);
    m_bTouchAble = true;
    for (auto& cd : m_pCdMj)
        if (QELT_CdMj* c = cd.get()) {
            // faceUp reads m_iShowType, so a tile left on SH_FACE by an earlier game could not be
            // turned in this one.
            c->SetShowType(QELT_CdMj::SH_BACK);
            c->SetCdNum(QELT_CdMj::HIDE_CD_NUM);
            c->SetShadow(false);
            c->setVisible(true);
            c->Flush();
        }
    if (m_pGoBgRoot && !m_pFlyCdMj) {
        // A flying tile already under the background is found by name and reused; one is created
        // only when that fails.
        engine::Transform* found = m_pGoBgRoot->transform()->find("qelt_cd_hdly_fly");
        QELT_CdMj* fly = found ? found->sceneObject()->get<QELT_CdMj>() : nullptr;
        if (!fly && (fly = QELT_CdMj::Create(m_pGoBgRoot.get()))) fly->sceneObject()->setName("qelt_cd_hdly_fly");
        m_pFlyCdMj = engine::Ref<QELT_CdMj>(fly);
    }
    if (QELT_CdMj* fly = m_pFlyCdMj.get()) fly->setVisible(false);
    m_iLastTime = 10;
    if (engine::Label* l = m_pLabClockNum.get()) {
        l->setText("10");
        l->sceneObject()->setActive(true);
    }
    QELT_Sound::EffectSound(T::EFT_CLOCK, 0);
    setVisible(true);
    SetTimer(TIMER_CLOCK, 1, -1);
}

bool QELT_HaiDiLayer::faceUp(int32_t i) const {
    const QELT_CdMj* cd = m_pCdMj[size_t(i)].get();
    return cd && cd->m_iShowType == QELT_CdMj::SH_FACE;
}

void QELT_HaiDiLayer::OnTimer(int32_t iTimerID) {
    if (iTimerID == TIMER_CLOCK) {
        --m_iLastTime;
        // Ten ticks show 9 down to 0; the eleventh reaches -1 and hands the game to TIMER_AUTO.
        if (m_iLastTime >= 0) {
            if (m_pLabClockNum) m_pLabClockNum->setText(std::to_string(m_iLastTime));
            QELT_Sound::EffectSound(T::EFT_CLOCK, 0);
            return;
        }
        // From here onTouchesBegan ignores the player, so touches and the auto timer never both
        // turn tiles.
        m_bAuotPlay = true;
        SetTimer(TIMER_AUTO, 0.5f, -1);
        KillTimer(TIMER_CLOCK);
        if (m_pLabClockNum) m_pLabClockNum->sceneObject()->setActive(false);
    } else if (iTimerID == TIMER_AUTO) {
        // OnFanPai clears m_bTouchAble once the game is decided, which is what stops this
        // repeating timer.
        if (!m_bTouchAble) {
            KillTimer(TIMER_AUTO);
            return;
        }
        // One tile is turned per tick, the lowest index that is still face down.
        for (int32_t i = 0; i < kTiles; ++i)
            if (m_pCdMj[size_t(i)] && !faceUp(i)) {
                OnFanPai(i);
                return;
            }
    } else if (iTimerID == TIMER_END) {
        KillTimer(TIMER_END);
        if (QELT_GameView* view = QELT_GameView::Instance()) view->CallBackHaiDiEnd();
    }
}

void QELT_HaiDiLayer::onTouchesBegan(engine::SceneObject*) {
    const engine::Input& in = engine::Platform::current().input;
    if (!m_pCdMj[0] || !in.mouseUp(0) || !m_bTouchAble || m_bAuotPlay) return;
    const engine::Vector3 pointer{in.mouseX(), in.mouseY(), 0};
    for (int32_t i = 0; i < kTiles; ++i) {
        QELT_CdMj* cd = m_pCdMj[size_t(i)].get();
        // The click comes from the single touch image, so the tile under the pointer is looked up
        // here; a face-up tile takes the click without effect.
        if (cd && cd->isTouchInCollider(pointer)) {
            if (!faceUp(i)) OnFanPai(i);
            return;
        }
    }
}

void QELT_HaiDiLayer::OnFanPai(int32_t i) {
    QELT_CdMj* cd = i >= 0 && i < kTiles ? m_pCdMj[size_t(i)].get() : nullptr;
    // The turn number selects face and outcome, not the tile: touching tile 7 first still shows
    // cFanCd[0].
    const int32_t k = m_iOpenIndex;
    if (!cd || !m_bTouchAble || k >= kTiles) return;
    cd->SetShowType(QELT_CdMj::SH_FACE);
    cd->SetCdNum(num(m_HaiDiData.cFanCd[size_t(k)]));
    cd->Flush();
    // Only four outcomes exist; a game still open past the fourth turn ends there.
    const int8_t r = k < 4 ? m_cOpenResult[size_t(k)] : int8_t(2);
    if (k >= 4) LogManager::getInst()->LogError("qelt hai di: no outcome for turn " + std::to_string(k + 1) + "; the game ends");
    if (r == 1) {
        QELT_CdMj* fly = m_pFlyCdMj.get();
        m_bTouchAble = false;
        m_bIfHu = true;
        // Step past the face just shown before OnHaiDiEnd runs, because it fills the other tiles
        // from m_iOpenIndex on and would show this face twice.
        m_iOpenIndex = k + 1;
        QELT_Sound::EffectSound(T::EFT_HAIDI_HU, 0);
        if (!fly) {
            OnHaiDiEnd();
            return;
        }
        // A separate tile does the flying; the turned one is hidden but stays SH_FACE, so
        // OnHaiDiEnd passes over it.
        fly->SetCdNum(cd->GetCdNum());
        fly->SetShowType(QELT_CdMj::SH_FACE);
        fly->transform()->setPosition(cd->transform()->position());
        fly->transform()->setLocalScale(cd->transform()->localScale());
        fly->setVisible(true);
        fly->Flush();
        cd->setVisible(false);
        // The defaults are the tile's own place and size, so with no hand the tweens still run and
        // their completion still ends the game.
        engine::Vector3 to = fly->transform()->position();
        engine::Vector3 scale = fly->transform()->localScale();
        if (QELT_SelfHandCd* hand = QELT_GameView::SelfHand()) {
            if (hand->m_pRectTransPoint) to = hand->m_pRectTransPoint->position();
            if (QELT_CdMj* last = hand->GetLastCd()) scale = last->transform()->localScale();
        }
        engine::tween::move(fly->transform(), to, 1.5f)->setDelay(1.2f).setEase(engine::Ease::OutCubic);
        engine::Ref<QELT_HaiDiLayer> self(this);
        engine::Ref<QELT_CdMj> f(fly);
        // Both tweens have delay 1.2 and length 1.5, so a callback on this one alone marks the
        // landing.
        engine::tween::scale(fly->transform(), scale, 1.5f)->setDelay(1.2f).setEase(engine::Ease::OutCubic).onComplete([self, f] {
            LogManager::getInst()->Log("======QELT_HaiDiLayer:OnFanPai OnComplete==========");
            if (QELT_HaiDiLayer* l = self.get()) l->CallBackFlyEnd(f.get());
        });
        return;
    }
    if (r == 2 || r == 3) {
        m_iOpenIndex = k + 1;
        OnHaiDiEnd();
        m_bTouchAble = false;
        return;
    }
    QELT_Sound::EffectSound(T::EFT_HAIDI_NO, 0);
    m_iOpenIndex = k + 1;
    // Misses end the game after three turns below level 3 and after four from level 3 on: with
    // outcomes 0, 0, 0, level 2 stops at m_iOpenIndex 3 while level 3 turns once more.
    if (r == 0 && ((m_iOpenIndex == 3 && m_iVipLevel < 3) || (m_iOpenIndex == 4 && m_iVipLevel >= 3))) {
        m_bTouchAble = false;
        OnHaiDiEnd();
    }
}

void QELT_HaiDiLayer::CallBackFlyEnd(QELT_CdMj* cd) {
    OnHaiDiEnd();
    if (!cd) return;
    if (QELT_GameView* view = QELT_GameView::Instance()) view->CallBackHaiDiGetWhoCd(cd->GetCdNum());
    cd->setVisible(false);
}

void QELT_HaiDiLayer::OnHaiDiEnd() {
    KillTimer(TIMER_CLOCK);
    if (m_pLabClockNum) m_pLabClockNum->sceneObject()->setActive(false);
    // After three turns the seven face-down tiles take entries 3 to 9; the bound on m_iOpenIndex
    // stops the reads there.
    for (int32_t i = 0; i < kTiles && m_iOpenIndex <= 9; ++i) {
        QELT_CdMj* cd = m_pCdMj[size_t(i)].get();
        if (!cd || faceUp(i)) continue;
        cd->SetShowType(QELT_CdMj::SH_FACE);
        cd->SetCdNum(num(m_HaiDiData.cFanCd[size_t(m_iOpenIndex)]));
        cd->SetShadow(true);
        cd->Flush();
        // Marked tiles jump only when the game was not won.
        if (!m_bIfHu && m_HaiDiData.cHuCdMark[size_t(m_iOpenIndex)] == 1)
            engine::tween::jump(cd->transform(), cd->transform()->position(), 10, 6, 3)->setEase(engine::Ease::InOutSine);
        ++m_iOpenIndex;
    }
    // The revealed tiles stay on view for this delay before TIMER_END tells the game view.
    SetTimer(TIMER_END, m_bIfHu ? 2.5f : 3.5f, 1);
}

void QELT_HaiDiLayer::setVisible(bool b) { sceneObject()->setActive(b); }

void QELT_HaiDiLayer::Clear() {
    // Timers stop first, so no tick reaches a layer that is being destroyed.
    KillAllTimer();
    engine::destroy(sceneObject());
}
