// The mahjong table (game 20, content/bundles/qelt): its own runner in the
// table scene "qelt_game" (built by the game's own loader) starts main_20,
// which opens the table and sits down.
// The operator plays one round against the player: the deal (its suits
// drawn from the room's seed), the player's turn, and the computer's win on
// the player's discard; the result panel must show the operator's result. The road plays the
// player's part as the table's own clocks would, only sooner: the discard the
// turn clock makes, and the closing touch on the result panel.
#include <exception>
#include <memory>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Qelt/Game/QELT_GameUI.h"
#include "Game_Logic/Qelt/Game/QELT_GameView.h"
#include "Game_Logic/Qelt/QELT_GameData.h"
#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "Game_Logic/Qelt/Qelt_LogicRunner.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"
#include "Game_Logic/Qelt/Result/QELT_Result.h"
#include "GameRoads.h"
#include "Road.h"
#include "Trace.h"
#include "engine/lua/LuaHost.h"
#include "operator/CardTableOperators.h"
#include "operator/LocalCentre.h"

namespace road {

namespace {

using engine::lua::LuaHost;
using D = QELT_GameData;
using localop::Bytes;

// ---- the operator's round, written from the record layouts (little-endian) ----

constexpr uint8_t kNoTile = 0xFF;
// The tiles dealt: (suit << 4) | rank.
const Bytes kPlayerHand{0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x05, 0x05, 0x17, 0x19};
const Bytes kCompHand{0x04, 0x04, 0x04, 0x14, 0x15, 0x16, 0x24, 0x25, 0x26, 0x07, 0x08, 0x09, 0x28};
constexpr uint8_t kDrawn = 0x29;
constexpr uint8_t kBaoPai = 0x31;
constexpr int32_t kBetIndex = 6;
constexpr int32_t kLoss = -120;

void le32(Bytes& b, size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i) b.at(at + i) = uint8_t(uint32_t(v) >> (8 * i));
}
// `tiles` from `at`, the rest of `n` places without a tile.
void tiles(Bytes& b, size_t at, size_t n, const Bytes& t) {
    for (size_t k = 0; k < n; ++k) b.at(at + k) = k < t.size() ? t[k] : kNoTile;
}

// 105, after the seating: 30 bet scopes 100, 101, ..., the bet index at 140.
Bytes startInfo() {
    Bytes b(160, 0);
    for (size_t k = 0; k < 30; ++k) le32(b, 4 * k, int32_t(100 + k));
    le32(b, 140, kBetIndex);
    return b;
}
// The round's tiles: the hands above with their three suits swapped round as
// the room's seed draws, so that each seed deals its own tiles and the
// computer's hand still wins on the player's discard.
struct Tiles {
    Bytes player = kPlayerHand, comp = kCompHand;
    uint8_t drawn = kDrawn, pung = 0x04;

    explicit Tiles(std::mt19937 gen) {
        uint8_t suits[3] = {0, 1, 2};
        for (size_t k = 2; k > 0; --k) std::swap(suits[k], suits[gen() % (k + 1)]);
        auto swapped = [&suits](uint8_t t) { return (t >> 4) < 3 ? uint8_t(suits[t >> 4] << 4 | (t & 15)) : t; };
        for (Bytes* hand : {&player, &comp})
            for (uint8_t& t : *hand) t = swapped(t);
        drawn = swapped(drawn);
        pung = swapped(pung);
    }
};

// 128: bet index, both hands of 14 places, may change, bao pai, experience at 36.
Bytes deal(const Tiles& t) {
    Bytes b(40, 0);
    le32(b, 0, kBetIndex);
    tiles(b, 4, 14, t.comp);
    tiles(b, 18, 14, t.player);
    b[32] = 1;
    b[33] = kBaoPai;
    le32(b, 36, 10);
    return b;
}
// 130: both hands again (the change was declined).
Bytes changed(const Tiles& t) {
    Bytes b(28, 0);
    tiles(b, 0, 14, t.comp);
    tiles(b, 14, 14, t.player);
    return b;
}
// 133: the player's turn with the tile drawn, plain send type.
Bytes turn(const Tiles& t) { return Bytes{1, t.drawn, 0, 0}; }
// 135: the player's discard.
Bytes discarded(uint8_t tile) { return Bytes{1, tile, 0, 0}; }
// 150: the computer (type 1) wins on the discard (who type 1): its hand with
// the winning tile and one pung, the player's hand, the scoring items 5 and 7.
Bytes computerWins(const Tiles& t, uint8_t tile) {
    Bytes b(176, 0);
    le32(b, 0, 1);
    b[4] = 1;
    Bytes comp(t.comp.begin() + 3, t.comp.end());
    comp.push_back(tile);
    tiles(b, 5, 14, comp);
    const Bytes melds{1, t.pung, kNoTile, 0, kNoTile, 0, 0, 0, kNoTile, 0, 0, 0, kNoTile, 0, 0, 0};
    std::copy(melds.begin(), melds.end(), b.begin() + 19);
    tiles(b, 35, 14, t.player);
    for (size_t k = 0; k < 4; ++k) b[49 + 4 * k] = kNoTile;
    b[65] = tile;
    le32(b, 68, kLoss);
    tiles(b, 76, 15, Bytes{5, 7});
    le32(b, 92, 2);
    le32(b, 96, 4);
    le32(b, 152, 6);
    le32(b, 160, kBetIndex);
    return b;
}

void qeltStandIn(localop::LocalCentre& room) {
    room.afterSitDown(uint8_t(Qelt_MsgIds::QELT_INFO_NOTICE_MSG), startInfo());
    localop::FramedServer& play = room.play();
    auto t = std::make_shared<const Tiles>(localop::tableGenerator(room.room().gameId));
    play.on(uint8_t(Qelt_MsgIds::YZ_READY_REQ), [&play, t](const localop::ReceivedFrame&) {
        return localop::PeerActions{play.sealed(uint8_t(Qelt_MsgIds::MJ_DEAL_SERVER_MSG), deal(*t))};
    });
    play.on(uint8_t(Qelt_MsgIds::CHANGE_MJ_REQ_MSG), [&play, t](const localop::ReceivedFrame&) {
        return localop::PeerActions{play.sealed(uint8_t(Qelt_MsgIds::CHANGE_MJ_RES_MSG), changed(*t)),
                                        play.sealed(uint8_t(Qelt_MsgIds::SEND_MJ_SERVER_MSG), turn(*t))};
    });
    // The request: user id, then the tile.
    play.on(uint8_t(Qelt_MsgIds::SEND_MJ_REQ_MSG), [&play, t](const localop::ReceivedFrame& f) {
        const Bytes body = f.body();
        const uint8_t tile = body.size() > 4 ? body[4] : t->drawn;
        return localop::PeerActions{play.sealed(uint8_t(Qelt_MsgIds::SEND_MJ_NOTICE_MSG), discarded(tile)),
                                        play.sealed(uint8_t(Qelt_MsgIds::RESULT_SERVER_MSG), computerWins(*t, tile))};
    });
}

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

class QeltTable : public GameRoad {
public:
    explicit QeltTable(const RoadContext& context)
        : gameId_(context.gameId), trace_(context.trace), self_(std::make_shared<QeltTable*>(this)) {}
    ~QeltTable() override { *self_ = nullptr; }

    std::string kind() const override { return "mahjong table"; }

    // The game's own loader builds the table scene and its runner, which makes the session.
    bool buildsEntryScene() const override { return false; }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps{{
            "enter game",
            [this] { return started(); },
            [] { return fmt::format("main_20, room type {}, table open", runner()->m_iRoomType); },
            "main_20 did not open the table",
            []() -> std::optional<std::string> {
                if (!QELT_GameView::Instance()) return "no table view";
                return std::nullopt;
            },
        }};
        for (auto& step : sessionSteps([] { return static_cast<GameLogicBase*>(qeltSession()); },
                                       [] { return qeltSession() && qeltSession()->authenOk; }))
            steps.push_back(std::move(step));
        return steps;
    }
    GameLogicBase* session() const override { return qeltSession(); }

    std::string playStep() const override { return "mahjong round"; }
    // The deal, the turn and the round end's clocks take about 10 s of game time.
    double playSecondsNeeded() const override { return 15; }

    bool playDone(bool timeUp) override {
        playThePlayer();
        return timeUp && roundOver_;
    }
    std::optional<std::string> playFailure() override {
        if (!resultSeen_)
            return fmt::format("no result from the play server (round state {}, {})", state(), joined(requests_));
        if (!roundOver_)
            return fmt::format("the round did not come back to the waiting table (state {}, result panel {})", state(),
                               resultType_ < 0 ? "not closed" : "closed");
        if (!wrong_.empty()) return fmt::format("the client and the operator disagree: {} ({})", wrong_, summary());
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
        return fmt::format("result type {}, {} of {} results read as the operator's, requests {}, {} messages",
                           resultType_, resultsAgreed_, resultsChecked_, joined(requests_), messages_);
    }

private:
    static int32_t state() { return D::GetInst()->m_iStatu; }
    static std::string joined(const std::vector<int32_t>& ids) {
        std::string out;
        for (int32_t id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
        return out.empty() ? "none" : out;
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
            requests_.push_back(type);
            return;
        }
        ++messages_;
        if (type == Qelt_MsgIds::RESULT_SERVER_MSG) {
            resultSeen_ = true;
            result_ = bytes;
        }
    }

    // The result panel against the operator's result as its layout gives it
    // (after the 8-byte head): the result type, the winning tile, the player's
    // score and the player's hand.
    std::optional<std::string> misread(const ResultServerMsgDef& shown) const {
        const size_t at = 8;
        if (result_.size() < at + 72) return fmt::format("a result of {} bytes", result_.size());
        const int32_t type = int32_t(uint32_t(result_[at]) | uint32_t(result_[at + 1]) << 8 |
                                     uint32_t(result_[at + 2]) << 16 | uint32_t(result_[at + 3]) << 24);
        const int32_t score = int32_t(uint32_t(result_[at + 68]) | uint32_t(result_[at + 69]) << 8 |
                                      uint32_t(result_[at + 70]) << 16 | uint32_t(result_[at + 71]) << 24);
        if (shown.iResultType != type) return fmt::format("the panel shows result type {}, not {}", shown.iResultType, type);
        if (uint8_t(shown.cWhoCd) != result_[at + 65])
            return fmt::format("the panel shows the winning tile {:02x}, not {:02x}", uint8_t(shown.cWhoCd), result_[at + 65]);
        if (shown.iMyResult != score) return fmt::format("the panel shows a score of {}, not {}", shown.iMyResult, score);
        for (size_t k = 0; k < 14; ++k)
            if (uint8_t(shown.cUserCd[k]) != result_[at + 35 + k])
                return fmt::format("the panel shows the player's tile {} as {:02x}, not {:02x}", k + 1,
                                   uint8_t(shown.cUserCd[k]), result_[at + 35 + k]);
        return std::nullopt;
    }

    // The player's part: one discard per turn, the closing touch once the panel takes it.
    void playThePlayer() {
        QELT_GameView* view = QELT_GameView::Instance();
        if (!view) return;
        const int32_t now = state();
        if (now == D::PS_WAIT_SEND && !discarded_) {
            discarded_ = true;
            view->AutoSendCd();
        }
        if (now != D::PS_WAIT_SEND) discarded_ = false;
        QELT_GameUI* ui = QELT_GameUI::Instance();
        auto* panel = ui ? dynamic_cast<QELT_Result*>(ui->m_pResult.get()) : nullptr;
        if (panel && panel->m_bCanTouch) {
            resultType_ = panel->m_resultData.iResultType;
            ++resultsChecked_;
            if (auto why = misread(panel->m_resultData)) {
                if (wrong_.empty()) wrong_ = *why;
            } else {
                ++resultsAgreed_;
            }
            panel->onTouch(nullptr);
        }
        if (resultSeen_ && resultType_ >= 0 && now == D::PS_WAIT_READY) roundOver_ = true;
    }

    const int32_t gameId_;
    Trace* trace_;
    bool watching_ = false;
    bool discarded_ = false;
    bool resultSeen_ = false;
    bool roundOver_ = false;
    int32_t resultType_ = -1;
    int resultsChecked_ = 0, resultsAgreed_ = 0;
    std::vector<uint8_t> result_;
    std::string wrong_;
    int messages_ = 0;
    std::vector<int32_t> requests_;
    // What the session's wrapped handlers reach; null once this road is gone.
    std::shared_ptr<QeltTable*> self_;
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {20, "qelt", [](const RoadContext& c) { return std::make_unique<QeltTable>(c); }, qeltStandIn});

}  // namespace

}  // namespace road
