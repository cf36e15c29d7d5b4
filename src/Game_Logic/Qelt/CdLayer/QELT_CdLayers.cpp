/*
 * Fills and hides four small tile layers. Each builds its tiles once in _Init and starts hidden,
 * then a Show method turns tile bytes into tile numbers and activates the layer. The two choice
 * layers share a template base and report a touch to the table view before closing. The ready-tile
 * layer of the computer also closes itself through a timer, whose id it must keep in step with its
 * visibility.
 */
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"

#include <algorithm>

#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"

using Utilities::TransformUtils;

namespace {

// Returns null when no tile could be created; callers store that as an empty reference and test it
// before use.
QELT_CdMj* faceTile(engine::SceneObject* parent, int32_t k) {
    QELT_CdMj* cd = QELT_CdMj::Create(parent);
    if (!cd) return nullptr;
    cd->sceneObject()->setName("qelt_cd" + std::to_string(k));
    cd->SetShowType(QELT_CdMj::SH_FACE);
    return cd;
}

void setActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (engine::SceneObject* o = obj.get()) o->setActive(on);
}

void showTile(const engine::Ref<QELT_CdMj>& cd, int8_t tileByte) {
    if (!cd) return;
    cd->SetCdNum(QELT_JudgeCd::MakeCharToCdNum(tileByte));
    cd->Flush();
}

}  // namespace

// ---- the player's ready-hand tip ----

void QELT_WillListenCdLayer::_Init() {
    // The first tile marks the layer as built, so a repeated call does not create a second set.
    if (m_pCdMjs[0]) return;
    m_pGoLayout = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(sceneObject(), "layout"));
    for (int32_t k = 0; k < kTiles; ++k) m_pCdMjs[size_t(k)] = engine::Ref<QELT_CdMj>(faceTile(m_pGoLayout.get(), k));
    m_pSpriWordTip0 = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(sceneObject(), "layout/title/group1"));
    m_pSpriWordTip1 = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(sceneObject(), "layout/title/group2"));
    setActive(m_pSpriWordTip0, false);
    setActive(m_pSpriWordTip1, false);
    m_tingInfo = SpcTingInfoDef();
    sceneObject()->setActive(false);
    // The layout stays on under the inactive root, so activating the root alone is enough to show
    // it.
    setActive(m_pGoLayout, true);
}

// Takes either kAskForDiscard, which shows only the prompt, or the number of a tile to discard,
// which looks up the winning tiles for that discard. The lookup uses the data from SetTingInfo, so
// that has to be set first.
void QELT_WillListenCdLayer::ShowTingCd(int32_t iSendCdNum) {
    for (auto& cd : m_pCdMjs)
        if (cd) cd->setVisible(false);
    if (iSendCdNum == kAskForDiscard) {
        setActive(m_pSpriWordTip1, true);
        setActive(m_pSpriWordTip0, false);
        sceneObject()->setActive(true);
        return;
    }
    setActive(m_pSpriWordTip0, true);
    setActive(m_pSpriWordTip1, false);
    const int8_t wanted = QELT_JudgeCd::MakeCdNumToChar(iSendCdNum);
    // The count comes with the message, so it is held within the array: a negative count becomes 0
    // and nothing matches.
    const size_t offered = size_t(std::clamp<int>(m_tingInfo.cCanSendNum, 0, int(m_tingInfo.cCanSendMj.size())));
    size_t at = offered;
    for (size_t i = 0; i < offered; ++i)
        if (m_tingInfo.cCanSendMj[i] == wanted) {
            at = i;
            break;
        }
    if (at == offered) return;
    size_t filled = 0;
    for (int8_t tile : m_tingInfo.cSendMjHu[at].mjCds) {
        if (filled >= size_t(kTiles)) break;
        // Empty entries are skipped, not taken as the end, and the tiles close up: 5, -1, 7 fills
        // slots 0 and 1.
        if (tile == -1) continue;
        showTile(m_pCdMjs[filled++], tile);
    }
    sceneObject()->setActive(filled > 0);
}

void QELT_WillListenCdLayer::Hidden() {
    sceneObject()->setActive(false);
    // Forgets the offer as well, unlike setVisible(false), which keeps it for a later showing.
    m_tingInfo = SpcTingInfoDef();
}

void QELT_WillListenCdLayer::setVisible(bool b) { sceneObject()->setActive(b); }

// ---- choice layers ----

template <int32_t N>
void QELT_SelectLayerBase<N>::_Init() {
    if (m_pCdMjs[0][0]) return;
    m_pGoLayout = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(this->sceneObject(), "layout"));
    engine::Ref<QELT_SelectLayerBase> self(this);
    for (int32_t i = 0; i < kChoices; ++i) {
        // For example "layout/chi0" or "layout/gun2", with the prefix supplied by the derived
        // class.
        const std::string path = std::string("layout/") + kind() + std::to_string(i);
        engine::SceneObject* choice = TransformUtils::getChildObj(this->sceneObject(), path);
        for (int32_t k = 0; k < N; ++k) m_pCdMjs[size_t(i)][size_t(k)] = engine::Ref<QELT_CdMj>(faceTile(choice, k));
        engine::Button* btn = choice ? choice->get<engine::Button>() : nullptr;
        m_pBtnTouch[size_t(i)] = engine::Ref<engine::Button>(btn);
        if (btn) {
            btn->onClick.add([self, i] {
                if (QELT_SelectLayerBase* layer = self.get()) layer->onTouch(i);
            });
            btn->sceneObject()->setActive(false);
            btn->setInteractable(false);
        }
    }
    forgetOffer();
    this->sceneObject()->setActive(false);
    setActive(m_pGoLayout, true);
}

template <int32_t N>
void QELT_SelectLayerBase<N>::setVisible(bool b) {
    this->sceneObject()->setActive(b);
}

// Hides the layer, drops the stored offer and disables the buttons, so a further touch fails the
// interactable test in onTouch until showChoice enables them again.
template <int32_t N>
void QELT_SelectLayerBase<N>::closeLayer() {
    this->sceneObject()->setActive(false);
    forgetOffer();
    for (auto& btn : m_pBtnTouch)
        if (btn) btn->setInteractable(false);
}

template <int32_t N>
void QELT_SelectLayerBase<N>::OnCancelBtn() {
    closeLayer();
}

template <int32_t N>
void QELT_SelectLayerBase<N>::showChoice(int32_t i, bool show) {
    if (engine::Button* btn = m_pBtnTouch[size_t(i)].get()) {
        btn->sceneObject()->setActive(show);
        btn->setInteractable(show);
    }
}

// The member templates are defined in this source file, so each tile count in use needs an
// instantiation here.
template class QELT_SelectLayerBase<3>;
template class QELT_SelectLayerBase<4>;

void QELT_ChiSelectLayer::ShowSelectChiCd(const SpcChiInfoDef& info) {
    m_chiInfo = info;
    const int32_t n = std::clamp<int32_t>(info.cChiNum, 0, kChoices);
    for (int32_t i = 0; i < kChoices; ++i) {
        if (i >= n) {
            showChoice(i, false);
            continue;
        }
        // Each choice owns two consecutive bytes, with the table tile placed between them: choice
        // 1 shows cChiMj[2], cTableMj, cChiMj[3].
        const std::array<int8_t, 3> tiles{info.cChiMj[size_t(2 * i)], info.cTableMj, info.cChiMj[size_t(2 * i + 1)]};
        for (size_t k = 0; k < 3; ++k) showTile(m_pCdMjs[size_t(i)][k], tiles[k]);
        showChoice(i, true);
    }
    sceneObject()->setActive(true);
}

void QELT_ChiSelectLayer::onTouch(int32_t i) {
    engine::Button* btn = i >= 0 && i < kChoices ? m_pBtnTouch[size_t(i)].get() : nullptr;
    if (!btn || !btn->interactable()) return;  // reported once per showing
    // Called before closeLayer, so m_chiInfo still holds the offer during the call.
    if (auto view = Qelt_MsgHandler::GetInst()->View()) view->CallChiSelect(i);
    closeLayer();
}

void QELT_GunSelectLayer::ShowSelectChiCd(const SpcGunInfoDef& info) {
    m_gunInfo = info;
    const int32_t n = std::clamp<int32_t>(info.cGunNum, 0, kChoices);
    for (int32_t i = 0; i < kChoices; ++i) {
        if (i >= n) {
            showChoice(i, false);
            continue;
        }
        // A quad is four equal tiles, so one byte fills the whole choice.
        for (auto& cd : m_pCdMjs[size_t(i)]) showTile(cd, info.cGunMj[size_t(i)]);
        showChoice(i, true);
    }
    sceneObject()->setActive(true);
}

void QELT_GunSelectLayer::onTouch(int32_t i) {
    engine::Button* btn = i >= 0 && i < kChoices ? m_pBtnTouch[size_t(i)].get() : nullptr;
    if (!btn || !btn->interactable()) return;
    const QELT_CdMj* first = m_pCdMjs[size_t(i)][0].get();
    // The view gets a tile number here, not the choice index as with sequences; HIDE_CD_NUM stands
    // in when the tile is missing.
    const int32_t num = first ? first->m_iCdNum : QELT_CdMj::HIDE_CD_NUM;
    if (auto view = Qelt_MsgHandler::GetInst()->View()) view->CallSendGangReq(num);
    closeLayer();
}

// ---- the computer's ready tiles ----

void QELT_CompListenCd::_Init() {
    if (m_pCdMjs[0]) return;
    m_pGoLayout = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(sceneObject(), "layout"));
    for (int32_t k = 0; k < kTiles; ++k) {
        QELT_CdMj* cd = faceTile(m_pGoLayout.get(), k);
        if (cd) cd->setVisible(false);
        m_pCdMjs[size_t(k)] = engine::Ref<QELT_CdMj>(cd);
    }
    m_cListCds = engine::Array<int8_t>(size_t(kTiles));
    sceneObject()->setActive(false);
    setActive(m_pGoLayout, true);
}

// An id of -1 means no timer is pending, which makes repeated calls harmless.
void QELT_CompListenCd::dropTimer() {
    if (m_iTimerId != -1) Utilities::TimerHelper::dropCallback(m_iTimerId);
    m_iTimerId = -1;
}

void QELT_CompListenCd::ShowTingCd(engine::Array<int8_t> cards) {
    // A timer left from an earlier showing would cut this one short: shown at 0 s and again at 3
    // s, the first would hide the layer at 4 s, after one second.
    dropTimer();
    m_cListCds = cards;
    for (auto& cd : m_pCdMjs)
        if (cd) cd->setVisible(false);
    for (size_t k = 0; k < size_t(kTiles) && k < cards.size(); ++k) {
        // Here -1 ends the list, unlike in the player's tip: 3, -1, 5 shows one tile.
        if (cards[k] == -1) break;
        showTile(m_pCdMjs[k], cards[k]);
    }
    sceneObject()->setActive(true);
    engine::Ref<QELT_CompListenCd> self(this);
    m_iTimerId = Utilities::TimerHelper::addCallback2(
        Utilities::TimerFunc([self](engine::Value) {
            if (QELT_CompListenCd* layer = self.get()) {
                // Cleared before hiding, so dropTimer does not try to drop the callback that is
                // running now.
                layer->m_iTimerId = -1;
                layer->_Hidden(nullptr);
            }
        }),
        kShowSeconds);
}

void QELT_CompListenCd::Hidden() {
    sceneObject()->setActive(false);
    m_cListCds = engine::Array<int8_t>();
    dropTimer();
}

void QELT_CompListenCd::setVisible(bool b) { sceneObject()->setActive(b); }

// Keeps a pending timer from outliving the layer.
void QELT_CompListenCd::onDestroy() { dropTimer(); }
