// The mahjong table (game 20, content/bundles/qelt): its own runner in the
// table scene "qelt_game" (built by the game's own loader) starts main_20,
// which opens the table and sits down.
// The operator's table (operator/MahjongOperator.h) plays the computer and
// judges its rounds; the road is the player: it touches the start panel,
// its own tiles (a touch selects, a second one throws; the first throw of
// each round is a swipe up from the selected tile over the hand's touch
// area, which the table's script reads through its drag tracker), the action buttons
// (win first, then a quad, a triplet, a sequence, a ready hand), the
// robbing-win prompt (it robs), the tile-choice dialog, the hai di board and
// the result panel. Each result
// panel must show the round as the operator's ledger has it.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Duko/Duko_Drag.h"
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"
#include "Game_Logic/Qelt/CdLayer/QELT_CdLayers.h"
#include "Game_Logic/Qelt/CdLayer/QELT_SelfHandCd.h"
#include "Game_Logic/Qelt/Dialog/QELT_DlgSoMj.h"
#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/Game/QELT_SendCd.h"
#include "Game_Logic/Qelt/HaiDi/QELT_HaiDiLayer.h"
#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_GlobalData.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"
#include "Game_Logic/Qelt/Result/QELT_Result.h"
#include "GameRoads.h"
#include "Road.h"
#include "Trace.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "operator/MahjongOperator.h"
#include "operator/LocalCentre.h"

namespace road {

namespace {

using engine::lua::LuaHost;
using D = QELT_GameData;

// ---- the road ----

Qelt_LogicRunner* runner() { return Qelt_LogicRunner::getInst(); }
LuaHost* gameState() {
    Qelt_LogicRunner* r = runner();
    return r ? r->getLuaSvr() : nullptr;
}
Lua_GameLogic* qeltSession() {
    Qelt_LogicRunner* r = runner();
    return r ? r->m_pGameLogic : nullptr;
}

// What the road does with its finger: the pointer pressed over a point, let
// go on the next frame, and on the one after (when the engine's input shows
// the release) the touched piece's own handler, as its click would run it.
class Finger {
public:
    bool busy() const { return stage_ > 0; }
    void touch(engine::Vector2 at, std::function<void()> handler) {
        at_ = at;
        handler_ = std::move(handler);
        path_.clear();
        piece_ = {};
        stage_ = 1;
    }
    // Pressed at `from`, moved to `to` in `moves` frames with the button
    // held, let go there; `piece` hears each, as the touched piece's own
    // pointer handlers would: 'd' down, 'm' moved, 'u' up.
    using Piece = std::function<void(char, engine::Vector2)>;
    void swipe(engine::Vector2 from, engine::Vector2 to, int moves, Piece piece) {
        touch(from, {});
        for (int k = 1; k <= moves; ++k) path_.push_back(from + (to - from) * (float(k) / float(moves)));
        piece_ = std::move(piece);
    }
    void frame() {
        engine::Input& input = engine::Platform::current().input;
        if (stage_ == 1) {
            input.moveMouse(at_.x, at_.y);
            input.pressMouse(0);
            if (piece_) piece_('d', at_);
            stage_ = path_.empty() ? 2 : 4;
        } else if (stage_ == 4) {
            at_ = path_.front();
            input.moveMouse(at_.x, at_.y);
            path_.erase(path_.begin());
            if (piece_) piece_('m', at_);
            if (path_.empty()) stage_ = 2;
        } else if (stage_ == 2) {
            input.releaseMouse(0);
            if (piece_) piece_('u', at_);
            stage_ = 3;
        } else if (stage_ == 3) {
            stage_ = 0;
            if (handler_) handler_();
        }
    }

private:
    int stage_ = 0;
    engine::Vector2 at_{};
    std::vector<engine::Vector2> path_;
    Piece piece_;
    std::function<void()> handler_;
};

engine::Vector2 onScreen(const engine::Component* piece) {
    return engine::RectUtil::worldToScreenPoint(Qelt_GlobalData::uiCamera.get(), piece->transform()->position());
}

// How the panel's round ended, in the words of the line.
std::string endKind(int32_t type, int8_t who) {
    if (type == 0) return "drawn game";
    if (type == 4) return "hai di lost";  // nobody won, the hai di game lost
    if (type == 3) return "hai di win";
    const std::string whose = type == 1 ? "computer" : "player";
    if (who == 1) return whose + " won on a discard";
    if (who == 2) return whose + " robbed a quad";
    return whose + " self-drawn";
}

std::string tileText(uint8_t b) { return fmt::format("{:02x}", b); }

class QeltTable : public GameRoad {
public:
    explicit QeltTable(const RoadContext& context)
        : gameId_(context.gameId),
          trace_(context.trace),
          self_(std::make_shared<QeltTable*>(this)) {}
    ~QeltTable() override { *self_ = nullptr; }

    std::string kind() const override { return "mahjong table"; }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps{{
            "enter game",
            [this] { return started(); },
            [] { return fmt::format("main_20, room type {}, table open", runner()->m_iRoomType); },
            "main_20 did not open the table",
            []() -> std::optional<std::string> {
                if (!QELT_GameView::Instance()) return "no table view";
                // The UI script's Awake sets the table's pieces; one that failed leaves them unset.
                if (const QELT_GameUI* ui = QELT_GameUI::Instance(); ui && (!ui->m_pObjStart || !ui->m_pObjGame))
                    return "the table UI script set none of the table's pieces (its error is in the log)";
                return std::nullopt;
            },
        }};
        for (auto& step : sessionSteps([] { return static_cast<GameLogicBase*>(qeltSession()); },
                                       [] { return qeltSession() && qeltSession()->authenOk; }))
            steps.push_back(std::move(step));
        return steps;
    }
    GameLogicBase* session() const override { return qeltSession(); }

    std::string playStep() const override { return "mahjong rounds"; }
    // Each round's deal, turns and round end take 10 to 20 s of game time.
    double playSecondsNeeded() const override { return 20.0 * planned(); }

    bool playDone(bool) override {
        lookAtComputerReady();
        playThePlayer();
        return !wrong_.empty() || (rounds_ > 0 && rounds_ >= planned());
    }
    std::optional<std::string> playFailure() override {
        if (!wrong_.empty()) return fmt::format("{} ({})", wrong_, summary());
        if (rounds_ < planned())
            return fmt::format("round {} did not end (round state {}, {})", rounds_ + 1, state(), summary());
        std::vector<std::string> missing;
        for (const char* claim : {"sequence", "triplet", "quad", "ready hand", "win", "tile choice", "hai di"})
            if (claims_[claim] == 0) missing.push_back(std::string("no ") + claim);
        // Every way a round ends.
        for (const char* end : {"computer won on a discard", "computer self-drawn", "player won on a discard",
                                "player self-drawn", "player robbed a quad", "drawn game", "hai di lost",
                                "hai di win"})
            if (!ends_.count(end)) missing.push_back(std::string("no round ended as ") + end);
        if (claims_["robbing win"] == 0) missing.push_back("no quad robbed");
        if (quadChoices_.second == 0) missing.push_back("no quad chosen among several");
        else if (quadChoices_.first != quadChoices_.second)
            missing.push_back(fmt::format("{} of {} quads made as chosen", quadChoices_.first, quadChoices_.second));
        if (sequenceChoices_.second == 0) missing.push_back("no sequence chosen among several ways");
        else if (sequenceChoices_.first != sequenceChoices_.second)
            missing.push_back(fmt::format("{} of {} sequences made as chosen", sequenceChoices_.first, sequenceChoices_.second));
        if (compReady_.second == 0) missing.push_back("no ready hand of the computer");
        else if (compReady_.first != compReady_.second)
            missing.push_back(fmt::format("the computer's ready tiles shown {} of {}", compReady_.first, compReady_.second));
        if (restores_ == 0) missing.push_back("no table restored after a dropped connection");
        if (swipes_ == 0) missing.push_back("no swipe on the hand");
        if (swipeThrows_ != swipes_)
            missing.push_back(fmt::format("{} of {} swipes on the hand threw the selected tile", swipeThrows_, swipes_));
        if (!missing.empty()) return fmt::format("the rounds missed: {} ({})", joinedText(missing), summary());
        return std::nullopt;
    }
    std::string playDetail() override { return summary(); }

    bool leave(std::string* why) override {
        LuaHost* game = gameState();
        if (!game) {
            *why = "no Lua state for qelt_main.leave";
            return false;
        }
        try {
            if (!game->tryCall("qelt_main.leave")) {
                *why = "the script has no qelt_main.leave";
                return false;
            }
        } catch (const std::exception& e) {
            *why = std::string("qelt_main.leave failed: ") + e.what();
            return false;
        }
        return true;
    }
    bool gone() const override { return !gameState(); }

    std::string summary() const override {
        std::vector<std::string> claims, ends;
        for (const auto& [claim, n] : claims_) claims.push_back(fmt::format("{} {}", claim, n));
        for (const auto& [end, n] : ends_) ends.push_back(fmt::format("{} {}", end, n));
        return fmt::format("rounds {} of {}, discards {} ({} of {} swipes threw), claims: {}; round ends: {}; {} of {} "
                           "results read as the operator's, {} of {} restored tables as the server sent them, {} "
                           "of {} computer's ready hands shown with its waits, {} of {} sequences made as chosen "
                           "among several ways, {} of {} quads made as chosen among several, {} messages",
                           rounds_, planned(), discards_, swipeThrows_, swipes_,
                           claims.empty() ? "none" : joinedText(claims),
                           ends.empty() ? "none" : joinedText(ends), resultsAgreed_, resultsChecked_, restores_,
                           restoresSeen_, compReady_.first, compReady_.second, sequenceChoices_.first,
                           sequenceChoices_.second, quadChoices_.first, quadChoices_.second, messages_);
    }

private:
    static int32_t state() { return D::GetInst()->m_iStatu; }
    static std::string joinedText(const std::vector<std::string>& parts) {
        std::string out;
        for (const auto& part : parts) out += (out.empty() ? "" : ", ") + part;
        return out;
    }
    int planned() const {
        const int n = localop::mahjongLedger().planned;
        return n > 0 ? n : 1;
    }

    bool started() {
        if (!scriptFlag(gameState(), "qelt_main.started")) return false;
        if (!watching_) watch();
        return true;
    }

    // The script's handlers, once main_20 set them, each wrapped; the script's own still runs.
    void watch() {
        Lua_GameLogic* s = qeltSession();
        if (!s) return;
        watching_ = true;
        auto self = self_;
        auto global = s->globalNetHandler;
        s->globalNetHandler = [global, self](int32_t id, int32_t len, engine::Bytes bytes, int32_t len2) {
            if (QeltTable* road = *self) road->seen("recv", bytes.size() >= 2 ? bytes[1] : -1, bytes.vec());
            return global(id, len, bytes, len2);
        };
        auto sent = s->onSendMsgFromLua;
        s->onSendMsgFromLua = [sent, self](int32_t type, engine::Bytes body) {
            if (QeltTable* road = *self) road->seen("send", type, body.vec());
            sent(type, body);
        };
    }

    void seen(const char* way, int32_t type, const std::vector<uint8_t>& bytes) {
        if (trace_) trace_->record(gameId_, way, type, bytes);
        if (std::string_view(way) == "send") {
            if (type == Qelt_MsgIds::SEND_MJ_REQ_MSG) {
                ++discards_;
                if (swiping_) ++swipeThrows_;
                swiping_ = false;
            }
            if (type == Qelt_MsgIds::SO_MJ_REQ_MSG) ++claims_["tile choice"];
            return;
        }
        ++messages_;
        if (type == Qelt_MsgIds::SEND_MJ_SERVER_MSG && bytes.size() > 8 && bytes[8] == 1) ++turns_;
        if (type == Qelt_MsgIds::RESULT_SERVER_MSG) result_ = bytes;
        if (type == Qelt_MsgIds::HAIDI_GAME_SERVER) ++claims_["hai di"];
        // The player's quad (144: seat, its tile) as chosen.
        if (type == Qelt_MsgIds::GUN_NOTICE_MSG && bytes.size() >= 8 + 2 && bytes[8] == kPlayerSeat && chosenQuad_ >= 0) {
            if (localop::mahjongTile(bytes[9]) == chosenQuad_) ++quadChoices_.first;
            else if (wrong_.empty()) wrong_ = fmt::format("round {}: the table made another quad than the one chosen", rounds_ + 1);
            chosenQuad_ = -1;
        }
        // The player's sequence (140: seat, the discard, its three tiles) as chosen.
        if (type == Qelt_MsgIds::CHEA_NOTICE_MSG && bytes.size() >= 8 + 5 && !chosen_.empty()) {
            std::vector<int> made;
            for (size_t k = 10; k < 13; ++k) made.push_back(localop::mahjongTile(bytes[k]));
            if (made == chosen_) ++sequenceChoices_.first;
            else if (wrong_.empty()) wrong_ = fmt::format("round {}: the table made another sequence than the one chosen", rounds_ + 1);
            chosen_.clear();
        }
        // The computer's waits (154: its seat LE32 at 8, 13 tiles after), then
        // the discard that declares them (135: seat, tile, the ready flag).
        if (type == Qelt_MsgIds::LISTEN_CD_SERVER && bytes.size() >= 8 + 17 && bytes[8] == kComputerSeat) {
            compWaits_.clear();
            for (size_t k = 12; k < 12 + 13 && bytes[k] != 0xFF; ++k) compWaits_.push_back(localop::mahjongTile(bytes[k]));
        }
        if (type == Qelt_MsgIds::SEND_MJ_NOTICE_MSG && bytes.size() > 10 && bytes[8] == kComputerSeat && bytes[10] == 1) {
            ++compReady_.second;
            compReadyShown_ = false;
        }
        if (type == Qelt_MsgIds::AGAIN_LOGIN_RES_MSG) {
            restore_ = bytes;
            restoreToCheck_ = true;
        }
    }

    // The result panel against the round in the operator's ledger and against
    // the record the client was sent.
    std::optional<std::string> misread(const ResultServerMsgDef& shown) const {
        const auto ledger = localop::mahjongLedger();
        if (size_t(rounds_) >= ledger.rounds.size())
            return fmt::format("the operator's ledger has no round {}", rounds_ + 1);
        const localop::MahjongRoundLedger& l = ledger.rounds[size_t(rounds_)];
        if (shown.iResultType != l.resultType)
            return fmt::format("the panel shows result type {}, the operator's round {}", shown.iResultType, l.resultType);
        if (shown.cWhoType != l.whoType)
            return fmt::format("the panel shows a win of kind {}, the operator's round {}", shown.cWhoType, l.whoType);
        if (uint8_t(shown.cWhoCd) != l.winTile)
            return fmt::format("the panel shows the winning tile {}, the operator's round {}", tileText(uint8_t(shown.cWhoCd)),
                               tileText(l.winTile));
        if (shown.iMyResult != l.score)
            return fmt::format("the panel shows a score of {}, the operator's round {}", shown.iMyResult, l.score);
        std::vector<uint8_t> hand;
        for (int8_t t : shown.cUserCd)
            if (uint8_t(t) != 0xFF) hand.push_back(uint8_t(t));
        std::sort(hand.begin(), hand.end());
        if (hand != l.playerHand) return fmt::format("the panel shows the player's hand otherwise than the operator's round");
        // The record as it came: the type at 8, the winning tile at 73, the score at 76.
        const size_t at = 8;
        if (result_.size() >= at + 72) {
            const int32_t score = int32_t(uint32_t(result_[at + 68]) | uint32_t(result_[at + 69]) << 8 |
                                          uint32_t(result_[at + 70]) << 16 | uint32_t(result_[at + 71]) << 24);
            if (shown.iMyResult != score) return fmt::format("the panel shows a score of {}, not the {} sent", shown.iMyResult, score);
        }
        return std::nullopt;
    }

    QELT_SelfHandCd* hand() const {
        QELT_GameUI* ui = QELT_GameUI::Instance();
        return ui ? ui->m_pHandCdSelf.get() : nullptr;
    }

    // The tile the player throws: in a declared ready hand the one drawn;
    // else, of the tiles it may touch, the one with the fewest of the same
    // or a near tile beside it, the highest of those.
    int throwIndex(QELT_SelfHandCd* h) const {
        const auto& cds = h->m_vcCds;
        if (h->m_iMouseState == QELT_SelfHandCd::MOUSE_STATE_TING) return int(cds.size()) - 1;
        std::vector<int> nums;
        for (const auto& cd : cds) nums.push_back(cd ? cd->GetCdNum() : -1);
        int best = -1, bestPartners = 0;
        for (size_t i = 0; i < cds.size(); ++i) {
            if (!cds[i] || cds[i]->m_bShadow || nums[i] < 0) continue;
            int partners = 0;
            for (size_t j = 0; j < nums.size(); ++j)
                if (j != i && (nums[j] == nums[i] || (nums[i] < 27 && nums[j] / 9 == nums[i] / 9 &&
                                                        std::abs(nums[j] - nums[i]) <= 2)))
                    ++partners;
            if (best < 0 || partners < bestPartners || (partners == bestPartners && nums[i] >= nums[size_t(best)])) {
                best = int(i);
                bestPartners = partners;
            }
        }
        return best;
    }

    // The selected tile swiped up from the touch area to above it (so that
    // the release is no tap on the hand); the table's script throws it.
    void swipeTile(QELT_SelfHandCd* h, int i) {
        QELT_CdMj* cd = h->m_vcCds[size_t(i)].get();
        engine::SceneObject* area = h->objTouch.get();
        if (!area) return;
        engine::Transform* t = area->transform();
        const engine::Vector3 local = t->inverseTransformPoint(cd->transform()->position());
        const engine::Vector3 above = t->transformPoint({local.x, local.y + 200, local.z});
        const engine::Vector2 to = engine::RectUtil::worldToScreenPoint(Qelt_GlobalData::uiCamera.get(), above);
        ++swipes_;
        swipedRound_ = rounds_;
        swiping_ = true;
        finger_.swipe(onScreen(cd), to, 4, [](char what, engine::Vector2 at) {
            QELT_GameUI* ui = QELT_GameUI::Instance();
            QELT_SelfHandCd* hand = ui ? ui->m_pHandCdSelf.get() : nullptr;
            engine::SceneObject* area = hand ? hand->objTouch.get() : nullptr;
            Duko_Drag* tracker = area ? area->get<Duko_Drag>() : nullptr;
            if (!tracker) return;
            engine::PointerEvent e;
            e.position = at;
            e.pressEventCamera = Qelt_GlobalData::uiCamera;
            if (what == 'd') {
                tracker->onPointerDown(e);
            } else if (what == 'm') {
                e.dragging = true;
                tracker->onDrag(e);
            } else {
                tracker->onPointerUp(e);
                tracker->onEndDrag(e);
            }
        });
    }

    void touchTile(QELT_SelfHandCd* h, int i) {
        if (i < 0 || size_t(i) >= h->m_vcCds.size() || !h->m_vcCds[size_t(i)]) return;
        if (h->m_vcCds[size_t(i)]->IsSelect() && h->m_iTouchIndex == i && swipedRound_ != rounds_ &&
            h->m_iMouseState == QELT_SelfHandCd::MOUSE_STATE_NORMAL)
            return swipeTile(h, i);
        // A swipe the table did not take is over by now.
        swiping_ = false;
        // A touch begun in one turn is let go in vain once the next came.
        finger_.touch(onScreen(h->m_vcCds[size_t(i)].get()), [this, turn = turns_] {
            if (turn != turns_) return;
            if (QELT_GameUI* ui = QELT_GameUI::Instance())
                if (QELT_SelfHandCd* self = ui->m_pHandCdSelf.get()) self->OnTouch();
        });
    }

    // The robbing-win prompt's accept button, while the prompt is up.
    static engine::Button* robbingAccept() {
        QELT_GameUI* ui = QELT_GameUI::Instance();
        engine::SceneObject* mask = ui ? ui->m_pObjMask.get() : nullptr;
        engine::Transform* root = mask ? mask->transform()->parent() : nullptr;
        engine::Transform* accept = root ? root->find("qianghu/accept") : nullptr;
        if (!accept || !accept->sceneObject()->activeInHierarchy()) return nullptr;
        engine::Button* b = accept->sceneObject()->get<engine::Button>();
        return b && b->isActiveAndEnabled() && b->isInteractable() ? b : nullptr;
    }

    // The prompt's accept, touched where it stands; the turn's pass waits.
    bool robOffered() {
        engine::Button* b = robbingAccept();
        if (!b) return false;
        ++claims_["robbing win"];
        answered_ = robbed_ = turns_;
        finger_.touch(onScreen(b), [] {
            if (engine::Button* accept = robbingAccept()) accept->press();
        });
        return true;
    }

    // The action buttons the turn offers: a win first, then a quad, a
    // triplet, a sequence, a ready hand; on the computer's discard the pass.
    // A turn whose quad was robbed waits for the result.
    bool pressOffered() {
        QELT_GameUI* ui = QELT_GameUI::Instance();
        QELT_ActLayer* act = ui ? ui->m_pActLayer.get() : nullptr;
        if (!act || !act->sceneObject()->activeInHierarchy() || robbed_ == turns_) return false;
        static const std::pair<int, const char*> order[] = {{QELT_ActLayer::BTN_HU, "win"},
                                                            {QELT_ActLayer::BTN_GANG, "quad"},
                                                            {QELT_ActLayer::BTN_PENG, "triplet"},
                                                            {QELT_ActLayer::BTN_CHI, "sequence"},
                                                            {QELT_ActLayer::BTN_TING, "ready hand"},
                                                            {QELT_ActLayer::BTN_MOPAI, nullptr}};
        for (const auto& [button, claim] : order) {
            engine::Button* b = act->m_pBtnAct[size_t(button)].get();
            if (!act->m_bBtnEnable[size_t(button)] || !b || !b->isActiveAndEnabled() || !b->isInteractable()) continue;
            if (claim) ++claims_[claim];
            // A ready hand is declared by the throw that follows; any other
            // choice waits for the table's next turn.
            if (button != QELT_ActLayer::BTN_TING) answered_ = turns_;
            b->press();
            return true;
        }
        return false;
    }

    // A discard that makes a sequence in more ways than one: the layer shows
    // each way, the discard in the middle of its own two tiles; the player
    // takes the last one, and the table's claim must make that sequence.
    bool chooseSequence(QELT_GameUI* ui) {
        auto* layer = dynamic_cast<QELT_ChiSelectLayer*>(ui->m_pChiSelectLayer.get());
        if (!layer || !layer->sceneObject()->activeInHierarchy()) return false;
        const SpcChiInfoDef& offer = layer->m_chiInfo;
        const int ways = std::min<int>(offer.cChiNum, QELT_ChiSelectLayer::kChoices);
        const int discard = localop::mahjongTile(uint8_t(offer.cTableMj));
        std::vector<std::vector<int>> shown;
        for (int i = 0; i < QELT_ChiSelectLayer::kChoices; ++i) {
            const engine::Button* b = layer->m_pBtnTouch[size_t(i)].get();
            if (!b || !b->isActiveAndEnabled() || !b->isInteractable()) continue;
            std::vector<int> tiles;
            for (const auto& cd : layer->m_pCdMjs[size_t(i)]) tiles.push_back(cd ? cd->GetCdNum() : -1);
            shown.push_back(tiles);
        }
        std::string why;
        if (ways < 2 || int(shown.size()) != ways)
            why = fmt::format("the sequence choice shows {} ways for an offer of {}", shown.size(), ways);
        for (const auto& tiles : shown)
            if (why.empty() && (tiles.size() != 3 || tiles[1] != discard))
                why = "a sequence choice does not show the discard between its own two tiles";
        if (!why.empty()) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", rounds_ + 1, why);
            return true;
        }
        chosen_ = shown.back();
        std::sort(chosen_.begin(), chosen_.end());
        ++sequenceChoices_.second;
        layer->m_pBtnTouch[size_t(ways - 1)]->press();
        return true;
    }

    // Quads to make in more ways than one: each choice shows the four tiles
    // of its quad; the player takes the last one, which the table must make.
    bool chooseQuad(QELT_GameUI* ui) {
        auto* layer = dynamic_cast<QELT_GunSelectLayer*>(ui->m_pGunSelectLayer.get());
        if (!layer || !layer->sceneObject()->activeInHierarchy()) return false;
        const int ways = std::min<int>(layer->m_gunInfo.cGunNum, QELT_GunSelectLayer::kChoices);
        std::vector<int> shown;
        std::string why;
        for (int i = 0; i < QELT_GunSelectLayer::kChoices; ++i) {
            const engine::Button* b = layer->m_pBtnTouch[size_t(i)].get();
            if (!b || !b->isActiveAndEnabled() || !b->isInteractable()) continue;
            const auto& tiles = layer->m_pCdMjs[size_t(i)];
            const int tile = tiles[0] ? tiles[0]->GetCdNum() : -1;
            for (const auto& cd : tiles)
                if (why.empty() && (!cd || cd->GetCdNum() != tile)) why = "a quad choice does not show four equal tiles";
            if (why.empty() && tile != localop::mahjongTile(uint8_t(layer->m_gunInfo.cGunMj[size_t(i)])))
                why = "a quad choice shows another tile than the table offered";
            shown.push_back(tile);
        }
        if (why.empty() && (ways < 2 || int(shown.size()) != ways))
            why = fmt::format("the quad choice shows {} quads for an offer of {}", shown.size(), ways);
        if (!why.empty()) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", rounds_ + 1, why);
            return true;
        }
        chosenQuad_ = shown.back();
        ++quadChoices_.second;
        layer->m_pBtnTouch[size_t(ways - 1)]->press();
        return true;
    }

    // The player's part, one action at a time.
    void playThePlayer() {
        if (finger_.busy()) {
            finger_.frame();
            return;
        }
        if (!QELT_GameView::Instance()) return;
        QELT_GameUI* ui = QELT_GameUI::Instance();
        if (!ui) return;
        if (checkResult(ui)) return;
        if (restoreToCheck_ && state() == D::PS_WAIT_SEND) checkRestore(ui);
        if (auto* dialog = dynamic_cast<QELT_DlgSoMj*>(ui->m_pQeltDlgSoMj.get())) {
            // The suit on show, then the first tile that rolls in.
            if (dialog->m_pClippNodeMj && (dialog->m_cState == 0 || (dialog->m_cState == 1 && dialog->bCanClick)))
                finger_.touch(engine::RectUtil::worldToScreenPoint(Qelt_GlobalData::uiCamera.get(),
                                                                   dialog->m_pClippNodeMj->transform()->position()),
                              [] {
                                  QELT_GameUI* u = QELT_GameUI::Instance();
                                  if (auto* d = u ? dynamic_cast<QELT_DlgSoMj*>(u->m_pQeltDlgSoMj.get()) : nullptr)
                                      d->onTouchesBegan(nullptr);
                              });
            return;
        }
        if (auto* board = dynamic_cast<QELT_HaiDiLayer*>(ui->m_pHaiDiLayer.get())) {
            if (!board->m_bTouchAble || board->m_bAuotPlay) return;
            for (const auto& cd : board->m_pCdMj)
                if (cd && cd->GetShowType() != QELT_CdMj::SH_FACE) {
                    finger_.touch(onScreen(cd.get()), [] {
                        QELT_GameUI* u = QELT_GameUI::Instance();
                        if (auto* l = u ? dynamic_cast<QELT_HaiDiLayer*>(u->m_pHaiDiLayer.get()) : nullptr)
                            l->onTouchesBegan(nullptr);
                    });
                    return;
                }
            return;
        }
        const int32_t now = state();
        if (now == D::PS_WAIT_READY && rounds_ < planned() && !readied_) {
            readied_ = true;
            if (LuaHost* game = gameState()) game->tryCall("qelt_game_ui.onStartTouch");
            return;
        }
        if (now != D::PS_WAIT_CHECK && now != D::PS_WAIT_SEND) return;
        // The table's messages wait behind its animations; so does the player.
        if (ui->_GetLockStatus() > 0) return;
        if (robOffered() || chooseSequence(ui) || chooseQuad(ui) || pressOffered()) return;
        QELT_SelfHandCd* h = hand();
        if (now != D::PS_WAIT_SEND || !h || !h->m_bCanSend || answered_ == turns_) return;
        const int i = throwIndex(h);
        if (i < 0) return;
        // A first touch selects; the second, on the selected tile, throws it.
        touchTile(h, i);
    }

    // The table rebuilt from the server's restore (after its 8-byte head): the
    // player's hand (the drawn tile last), both discard rows and the ready flag.
    void checkRestore(QELT_GameUI* ui) {
        restoreToCheck_ = false;
        ++restoresSeen_;
        const auto tilesAt = [this](size_t at, size_t n) {
            std::vector<int> out;
            for (size_t k = 0; k < n && at + k < restore_.size(); ++k)
                if (restore_[at + k] != 0xFF) out.push_back(QELT_JudgeCd::MakeCharToCdNum(int8_t(restore_[at + k])));
            return out;
        };
        const auto numbers = [](const QELT_SpriteCdManage* row) {
            std::vector<int> out;
            if (row)
                for (const auto& cd : row->m_vcCds) out.push_back(cd ? cd->GetCdNum() : -1);
            return out;
        };
        std::string why;
        if (restore_.size() < 400)
            why = fmt::format("a restore of {} bytes", restore_.size());
        else if (numbers(ui->m_pHandCdSelf.get()) != tilesAt(55, 14))
            why = "the player's hand";
        else if (numbers(ui->m_pSendCdSelf.get()) != tilesAt(106, 16))
            why = "the player's discards";
        else if (numbers(ui->m_pSendCdComp.get()) != tilesAt(90, 16))
            why = "the computer's discards";
        else if (D::GetInst()->m_cUserListenFlag != int8_t(restore_[146]))
            why = "the player's ready hand";
        if (!why.empty()) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: the restored table shows {} otherwise than the server sent", rounds_ + 1, why);
            return;
        }
        ++restores_;
    }

    // Once the computer's declaring discard has landed, its ready tiles show:
    // the tiles it waits on, in the order the table sent them, and no more.
    void lookAtComputerReady() {
        if (compReadyShown_ || compReady_.second == 0) return;
        QELT_GameUI* ui = QELT_GameUI::Instance();
        QELT_CompListenCd* layer = ui ? ui->m_pCompListenCd.get() : nullptr;
        if (!layer || !layer->sceneObject()->activeInHierarchy()) return;
        compReadyShown_ = true;
        std::vector<int> shown;
        for (const auto& cd : layer->m_pCdMjs)
            if (cd && cd->sceneObject()->activeSelf()) shown.push_back(cd->GetCdNum());
        if (shown == compWaits_) {
            ++compReady_.first;
        } else if (wrong_.empty()) {
            wrong_ = fmt::format("round {}: the computer's ready tiles show {} tiles, not the {} it waits on", rounds_ + 1,
                                 shown.size(), compWaits_.size());
        }
    }

    // The result panel, once it takes a touch: read, held against the
    // operator's round, closed.
    bool checkResult(QELT_GameUI* ui) {
        auto* panel = dynamic_cast<QELT_Result*>(ui->m_pResult.get());
        if (!panel || !panel->m_bCanTouch) return false;
        const ResultServerMsgDef& shown = panel->m_resultData;
        ++resultsChecked_;
        if (auto why = misread(shown)) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", rounds_ + 1, *why);
        } else {
            ++resultsAgreed_;
        }
        ++ends_[endKind(shown.iResultType, shown.cWhoType)];
        ++rounds_;
        readied_ = false;
        panel->onTouch(nullptr);
        return true;
    }

    const int32_t gameId_;
    Trace* trace_;
    bool watching_ = false;
    bool readied_ = true;  // the script asks for the first round itself
    int rounds_ = 0, discards_ = 0;
    // The player's turns the table gave, and the last one a button answered.
    int turns_ = 0, answered_ = -1, robbed_ = -1;
    // Swipes made, those a throw followed, the round of the last one.
    int swipes_ = 0, swipeThrows_ = 0, swipedRound_ = -1;
    bool swiping_ = false;
    std::map<std::string, int> claims_, ends_;
    int resultsChecked_ = 0, resultsAgreed_ = 0;
    std::vector<uint8_t> result_, restore_;
    bool restoreToCheck_ = false;
    int restores_ = 0, restoresSeen_ = 0;
    static constexpr uint8_t kComputerSeat = 0;
    std::vector<int> compWaits_;
    std::pair<int, int> compReady_;  // shown as sent, declared
    bool compReadyShown_ = false;
    std::vector<int> chosen_;              // the sequence the player chose, ascending
    std::pair<int, int> sequenceChoices_;  // made as chosen, chosen
    int chosenQuad_ = -1;                  // the quad's tile the player chose
    std::pair<int, int> quadChoices_;      // made as chosen, chosen
    static constexpr uint8_t kPlayerSeat = 1;
    std::string wrong_;
    int messages_ = 0;
    Finger finger_;
    // What the session's wrapped handlers reach; null once this road is gone.
    std::shared_ptr<QeltTable*> self_;
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {20, "qelt", [](const RoadContext& c) { return std::make_unique<QeltTable>(c); }, localop::mahjongOperator});

}  // namespace

}  // namespace road
