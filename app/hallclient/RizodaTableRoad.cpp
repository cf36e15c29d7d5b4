// The second fishing game (56, content/bundles/rizoda1): the hall's loader
// enters its room lobby "rizoda1_lobby", whose script loads the game's
// profiles and lists its rooms; the player touches the first, and the game's
// loader enters the play scene "rizoda1_game", whose runner opens the game's
// own Lua state (interface, guide, effect and message scripts) and logs the
// player into that room type through the operator's proxy: the centre server,
// the play server's login, the table ports (33), the room's extra info (34)
// and the user's (79, child 15) that ask for one sit-down; then the game
// socket on the port rule, the table's loading and the table login, from
// which the stage runs where the table stands. Every fish the client's stage
// makes is held against the operator's trace of the same stage.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FishTableDrive.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Locker.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Speaker.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameFishData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Lobby/RiZoda1_RoomLogic.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GuideUI.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitControl.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/XConvert.h"
#include "Road.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operator/FishGameTable.h"
#include "operator/FishTableStandIn.h"
#include "operator/LocalCentre.h"
#include "operator/ProxyServers.h"
#include "operator/TableLayouts.h"

namespace road {

namespace {

constexpr int32_t kGameId = 56;
constexpr const char* kFolder = "rizoda1";
constexpr int32_t kRoomType = 1;
constexpr int32_t kKickLimit = 30;
// A play-server message the game has no handler of its own for: its message script takes it.
constexpr uint8_t kScriptNews = 120;
constexpr const char* kBulletin = "The second fishing table is open.";
constexpr const char* kTrace = "/operator/fishtables/rizoda1_trace.txt";
constexpr const char* kPayRules = "/operator/fishtables/rizoda1_pay.txt";
constexpr const char* kTour = "/operator/fishtables/rizoda1_tour.txt";
// What the client logs when it drops a table message it cannot read.
constexpr const char* kDropped = "udp shot net dropped: ";
// The skills of the seat's props the player uses on the tour, in his order,
// each from its button on the game's skill bar ("skill_<id>" under it): the
// god lamp first, as the game holds it back in the boss stage; then the
// lock, the double and the triple shot, the rage. The freeze is left out:
// the table's stage does not stand still with the client's.
using Skill = RiZoda1_SkillProfiles::ActiveSkill;
constexpr int32_t kTourSkills[] = {Skill::SKILL_GODLAMP, Skill::SKILL_LOCK, Skill::SKILL_DOUBLE_SHOT,
                                   Skill::SKILL_TRIBLE_SHOT, Skill::SKILL_RAGE};
constexpr const char* kSkillBar = "root/right/skills";
constexpr const char* kUnlockButton = "unlock";
// The guide's catch tip (its status while shown) and its ok button.
constexpr int32_t kGuideCatchTip = 3;
constexpr const char* kGuideCatchOk = "root/center/attack/btn_ok/bg";
// The god lamp's portal as the game's bundle makes it.
constexpr const char* kPortal = "eff_chuansong_root";
// A special fish's arrival banner.
constexpr const char* kSpecialBanner = "by_specialfish_come";
// The code of a skill whose button the player cannot find.
constexpr int32_t kNoSkillButton = -1;
// The kept trace's fish of its first frames, all compared before a table leaves.
constexpr size_t kComparedAtLeast = 3;

// The proxy the room's sessions come through (the hall's).
std::mutex g_proxyMutex;
std::weak_ptr<localop::ConnectProxy> g_proxy;  // while the room lives

RiZoda1_GameLogicRunner* runner() {
    auto all = engine::findAll<RiZoda1_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
RiZoda1_FishMainLogic* mainLogic() { return RiZoda1_FishMainLogic::g_pInst.get(); }
RiZoda1_FishUdpLogic* udpLogic() {
    RiZoda1_FishMainLogic* m = mainLogic();
    return m ? m->getUdpLogic() : nullptr;
}
RiZoda1_GameContain* contain() { return RiZoda1_GameContain::Instance(); }
engine::lua::LuaHost* lobbyState() {
    auto* room = engine::findFirst<RiZoda1_RoomLogic>();
    return room ? room->lobbySvr : nullptr;
}
RiZoda1_FishTollGate* tollGate() {
    RiZoda1_GameContain* c = contain();
    return c ? dynamic_cast<RiZoda1_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}
engine::lua::LuaHost* gameState() { return RiZoda1_GlobalData::gameSvr; }
int64_t scriptCount(std::string_view path) {
    engine::lua::LuaHost* s = gameState();
    const engine::Value v = s ? s->global(path) : engine::Value();
    return v.isNumber() ? int64_t(v.asDouble()) : 0;
}

class RizodaTable : public FishTableRoad {
public:
    explicit RizodaTable(const RoadContext& c)
        : FishTableRoad(kGameId, c.trace, {kDropped}, [this] { return aim(); }) {
        hookStage(RiZoda1_GameContain::s_services);
    }
    ~RizodaTable() override {
        *self_ = nullptr;
        unwatch();
        if (RiZoda1_GameLogicRunner* r = runner()) r->Disconnect();
        else if (mainLogic()) RiZoda1_FishMainLogic::Close();
    }

    std::string kind() const override { return "second fishing table"; }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = fishTableEnterSteps(
            {RiZoda1_Loader::kLobbyScene, std::string(kFolder) + "_game", "by_lobby_logic",
             std::string(kFolder) + "/uiqv/lobby/uiqv@by_lobby_logic", [] { return lobbyState(); }},
            [] { return runner() != nullptr; },
            [] { return runner() && runner()->m_sGameLogic; }, [] { return RiZoda1_GlobalData::selectedRoomType; },
            []() -> GameLogicBase* { return mainLogic(); });
        addTableSteps(steps, "no game socket");
        return steps;
    }
    GameLogicBase* session() const override { return mainLogic(); }
    std::string milestone() const override { return "at the second fishing table"; }
    std::string playStep() const override { return "second fishing table"; }
    // The boss stage opens at 9 s, its stone boss comes 50 frames after its
    // telling and its stage pays when it dies, some 14 s in.
    double playSecondsNeeded() const override { return 18.0; }

protected:
    bool hasRunner() const override { return runner() != nullptr; }
    bool tableSocketUp() override {
        RiZoda1_FishUdpLogic* udp = udpLogic();
        if (!udp || !udp->getUdpSocket() || !udp->getUdpSocket()->IsConnect() || !contain()) return false;
        watchTable(*udp, kTrace, {2, 5, 6, 12, 77});
        return true;
    }
    // The game socket goes through the room's proxy.
    bool relayIdle() const override {
        std::shared_ptr<localop::ConnectProxy> proxy;
        {
            std::lock_guard lock(g_proxyMutex);
            proxy = g_proxy.lock();
        }
        return !proxy || proxy->idle();
    }
    CTcpBaseClient* tableClient() const override {
        RiZoda1_FishUdpLogic* udp = udpLogic();
        return udp ? udp->getUdpSocket() : nullptr;
    }
    std::string socketText() const override {
        RiZoda1_FishMainLogic* m = mainLogic();
        const auto port = RiZoda1_FishMainLogic::GameSocketPort(m->iUdpMainPort, m->iStartTableId,
                                                                m->iMaxTableForOnePort, AppInfo::iSitTableNum);
        return fmt::format("port {} for table {}", port.value_or(0), AppInfo::iSitTableNum);
    }
    bool tableStarted() const override { return contain() && contain()->m_bStart; }
    int32_t stageFrame() const override {
        RiZoda1_FishTollGate* gate = tollGate();
        return gate ? gate->GetNowTollGateFrameIndex() : -1;
    }
    int64_t scriptNumber(const char* path) const override { return scriptCount(path); }
    std::string scriptDetail() const override {
        return fmt::format("the script took {} of {} table messages and {} of the play server's, {} bulletin, "
                           "boss stage: {} arrivals shown, {} leave times, {} boss deaths paid {} coins, special "
                           "rounds: {} rolled {} coins on the digit wheels, boss bullets: {} fired, {} hit the gun "
                           "({}), coin drop: "
                           "{} bursts, {} fish dials, {} extra-win tips, {} bonus-fish dials, bet unlock: {} asked, "
                           "gun at level {} playing bet {}, guide: {} tips told, {}, prop drops: {}, speech: {}, "
                           "god lamp: {}, arrival banners: {} shown, {} gone, {}, lock marks: {}, {}",
                           scriptCount("by_gamemsg.claimed"), scriptCount("by_gamemsg.offered"),
                           scriptCount("by_gamemsg.main"), scriptCount("by_bullui.count"),
                           scriptCount("by_gameui.notices.ShowBossCome"),
                           scriptCount("by_gameui.notices.SetBossDisapTime"),
                           scriptCount("by_gameui.notices.OnBossFishDead"), scriptCount("by_gameui.bossPaid"),
                           scriptCount("by_gameui.roundsPlayed"), scriptCount("by_gameui.roundsPaid"),
                           scriptCount("by_gameui.bossShots"), tableGunHits(), volleyText(), coinsShown().bursts,
                           coinsShown().fishDials, coinsShown().extraWinTips,
                           coinsShown().bonusDials, scriptCount("by_gameui.unlockAsks"), selfBet().first,
                           selfBet().second, guideTold(), frozenText(), drops_.text(), speechText(), portalText(),
                           banners_.shown, banners_.gone, plainText(), lockMarkText(), bonusText());
    }
    // The board is watched every frame, touched or not; the player plays on
    // while his props fly to the seat.
    bool presentationPending() override {
        noteFrozen();
        noteSpeech();
        notePortal();
        noteBanners();
        noteLockMarks();
        noteBonusFish();
        // The player waits for a god lamp's fish to come out of its portal,
        // and for a plain fish of his to die and its coins to reach the seat.
        return drops_.inFlight() || lampInPortal() || plainCoinsPending();
    }
    // A big fish the seat killed burst its coins; a special fish played its
    // round; a stone boss was announced, told its leaving time, fired at the
    // gun and paid its boss stage through the game's interface.
    std::optional<std::string> presentationFailure(const std::map<int32_t, int64_t>& deaths) const override {
        if (const auto failure = unlockFailure()) return failure;
        if (const auto failure = guideFailure()) return failure;
        if (const auto failure = frozenFailure()) return failure;
        if (const auto failure = speechFailure(deaths)) return failure;
        if (const auto failure = portalFailure()) return failure;
        if (const auto failure = bannerFailure(deaths)) return failure;
        if (const auto failure = drops_.failure()) return failure;
        if (const auto failure = lockMarkFailure()) return failure;
        if (const auto failure = bonusFailure()) return failure;
        int64_t bosses = 0, big = 0;
        for (const auto& [type, n] : deaths) {
            bosses += RiZoda1_FishTollGate::IsBossFish2(type) ? n : 0;
            big += RiZoda1_CoinDrop::IsBigDrop(type, RiZoda1_FishProfiles::GetFishGoldNum(type)) ? n : 0;
        }
        // A big fish's coins come as one burst.
        if (big > 0 && coinsShown().bursts == 0)
            return fmt::format("{} big fish died, but the coin drop showed no burst of coins", big);
        if (const auto failure = roundFailure(deaths)) return failure;
        if (bosses == 0) return std::nullopt;
        const std::pair<const char*, const char*> shown[] = {{"by_gameui.notices.ShowBossCome", "its arrival"},
                                                             {"by_gameui.notices.SetBossDisapTime", "its leaving time"},
                                                             {"by_gameui.notices.OnBossFishDead", "its death"}};
        for (const auto& [path, what] : shown)
            if (scriptCount(path) == 0)
                return fmt::format("the stone boss died, but the game never showed {} ({} is 0)", what, path);
        if (scriptCount("by_gameui.bossPaid") <= 0) return "the stone boss died, but its boss stage paid nothing";
        // The stage's win sent to the boss's prize dial plays there.
        if (const int64_t dials = scriptCount("by_gameui.bossDials"); dials > 0 && coinsShown().fishDials == 0)
            return fmt::format("the boss stage's win went {} times to the prize dial, but the coin drop showed no "
                               "fish dial",
                               dials);
        // Its entrance over, the boss fires at the player's gun; each bullet tells the table of its hit.
        const int64_t fired = scriptCount("by_gameui.bossShots");
        if (fired == 0) return "the stone boss died, but it never fired at the gun (by_gameui.bossShots is 0)";
        if (const int64_t hits = int64_t(tableGunHits()); hits < fired)
            return fmt::format("the stone boss fired {} bullets at the gun, but the table heard of {} hits", fired, hits);
        if (const auto failure = volleyFailure()) return failure;
        return plainFailure(deaths);
    }
    size_t comparedAtLeast() const override { return kComparedAtLeast; }
    const char* loadingUnit() const override { return "%"; }
    bool lockFish() override { return lockNewFish<RiZoda1_GunContain>(contain(), 0); }
    std::map<std::string, std::set<int32_t>> tourKinds() const override {
        std::map<std::string, std::set<int32_t>> kinds;
        for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
            if (std::string kind = RiZoda1_FishContain::FishClassName(type); kind != "RiZoda1_FishBase")
                kinds[kind].insert(type);
        return kinds;
    }
    void holdFire() override { dropLock<RiZoda1_GunContain>(contain()); }
    void lockOnto(const std::set<int32_t>& types) override {
        if (lockOntoPlain() || lockOntoTour(types)) return;
        keepLockOn<RiZoda1_GunContain>(contain(), 0, types);
    }
    // The game's own lock picks the richest fish in sight, which a tour
    // fish of little gold (the bonus fish) never is: while his lock holds a
    // fish of no kind still to die, he moves it onto the tour fish he aims at.
    bool lockOntoTour(const std::set<int32_t>& types) {
        RiZoda1_GameContain* c = contain();
        RiZoda1_GunBase* gun = ownGun();
        RiZoda1_FishBase* locked = gun ? gun->lockedFish() : nullptr;
        if (!locked || types.count(locked->m_iFishType) || !c->m_fishContain) return false;
        RiZoda1_FishBase* target = touchTarget(c->m_fishContain->Fishs(), static_cast<RiZoda1_FishBase*>(nullptr));
        if (!target || !seenOnBoard(target)) return false;
        gun->SetLockedFish(0, target);
        return true;
    }
    std::optional<int64_t> seatGold() const override {
        RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
        return self ? std::optional<int64_t>(self->iMy) : std::nullopt;
    }
    // Each skill of the tour in turn, touched on the game's skill bar; the
    // table's answer comes as 12, the seat's notice of its end as 77 (echoed
    // by the table).
    // After them the player unlocks the room's next bet level with the
    // bar's unlock button (answered by the table as 120).
    bool useSkill() override {
        if (!RiZoda1_TableItem::g_pSelfNode || !askTourSkillsBy([this](int32_t skill) { return touchSkill(skill); }))
            return false;
        // The guide tells its first-catch tip only at the bet a new player
        // starts with: once it told him of firing he first meets that tip,
        // however late a slow machine brings his first catch.
        if (RiZoda1_GuideUI::isShowedFire() && !RiZoda1_GuideUI::isShowedCatchTip()) return false;
        return touchButton(kUnlockButton);
    }
    std::vector<int32_t> tourSkills() const override { return {std::begin(kTourSkills), std::end(kTourSkills)}; }
    // Only the two multi-shots take the same place: one's split gun must go before the other's comes.
    bool skillsOverlap(int32_t running, int32_t next) const override {
        const auto multi = [](int32_t s) { return s == Skill::SKILL_DOUBLE_SHOT || s == Skill::SKILL_TRIBLE_SHOT; };
        return !(multi(running) && multi(next));
    }
    // The god lamp's fish come at the table's word; the seat tells no end of it.
    bool skillLasts(int32_t skill) const override { return skill != Skill::SKILL_GODLAMP; }
    std::vector<std::string> tourGuns() const override { return {"normal", "split 2", "split 3"}; }
    // The seat's own gun, none before it sat down.
    static RiZoda1_GunBase* ownGun() {
        RiZoda1_GameContain* c = contain();
        auto* guns = c ? dynamic_cast<RiZoda1_GunContain*>(c->m_gunContain.get()) : nullptr;
        return guns ? guns->OwnGun() : nullptr;
    }
    std::string heldGun() const override {
        RiZoda1_GunBase* gun = ownGun();
        if (!gun) return {};
        if (auto* split = dynamic_cast<RiZoda1_SplitControl*>(gun)) return fmt::format("split {}", split->m_iShowGunNum);
        return "normal";
    }
    void close() override {
        unwatch();
        runner()->Disconnect();
        RiZoda1_Loader::ReturnToLobby();
    }

    // What a table message said, read with the game's own records.
    void seen(int32_t id, const NetBytes& b, int32_t n) override {
        const std::span<const uint8_t> bytes(b.data(), std::min(b.size(), size_t(std::max(n, 0))));
        const int32_t seat = RiZoda1_TableItem::g_iServerPos;
        switch (id) {
        case 2: {
            auto r = XConvert::ToObject<RiZoda1_UdpLoginResDef>(bytes);
            if (!r) break;
            std::set<int32_t> living;
            if (auto whole = RiZoda1_UdpMsgReader::ReadLoginRes(bytes))
                for (const auto& f : whole->fish) living.insert(f.iMainIDAndFishType);
            const int32_t frame = stageFrame();
            loggedIn(int32_t(r->cResutAndTGID & 3), frame >= 0 ? frame : r->iTGNowFrameIndex, std::move(living));
            break;
        }
        case 5:
            if (auto r = XConvert::ToObject<RiZoda1_UdpShotReqDef>(bytes); r && int32_t(r->cPos) == seat)
                ++tally_.shots;
            break;
        case 12:
            // The code byte: the seat in bits 6 and 7, the result below; then the skill.
            if (b.size() > 2 && int32_t(b[1] >> 6) == seat) {
                // The answer to a touch may come before the next touch frame
                // read the code the touch met: it is read now.
                if (touched_ != 0 && touched_ == b[2]) useSkill();
                skillAnswered(b[2], b[1] & 0x3F);
                if (b[2] == Skill::SKILL_LOCK && (b[1] & 0x3F) == 0) ++locksGranted_;
                if (b[2] == Skill::SKILL_GODLAMP && (b[1] & 0x3F) == 0) lampLitAt_ = std::max(stageFrame(), 0);
            }
            break;
        case 77:
            // Seat, skill, flag (0: ended). A multi-shot's end names no skill:
            // the game's table of gun statuses gives its status the skill id 0.
            if (b.size() > 3 && int32_t(b[1]) == seat && b[3] == 0)
                skillEnded(b[2] != 0 ? b[2] : multiShotRunning(Skill::SKILL_DOUBLE_SHOT, Skill::SKILL_TRIBLE_SHOT));
            break;
        case 6: {
            // A result whose fish run past its bytes was dropped by the client.
            auto r = RiZoda1_UdpMsgReader::ReadShotNet(bytes);
            if (!r || int32_t(RiZoda1_UdpPacked::PosOf(r->head.iPosAndFishNum)) != seat) break;
            ++tally_.nets;
            tally_.kills += int64_t(r->fish.size());
            RiZoda1_GameContain* c = contain();
            for (const auto& fish : r->fish) {
                died(fish.info.iFishType % 1000);
                // A fish no longer on the board when its net comes drops nothing the player sees.
                using P = RiZoda1_UdpPacked;
                const uint32_t at = uint32_t(fish.info.iFishInfo);
                const bool onBoard = c && c->GetFishInfo(fish.info.iFishType % 1000, int32_t(P::FishMainId(at)),
                                                         int32_t(P::FishSubId(at)));
                if (fish.extra && onBoard) {
                    drops_.dropped(fish.extra->sPropID1, fish.extra->cPropNum1);
                    drops_.dropped(fish.extra->sPropID2, fish.extra->cPropNum2);
                }
            }
            break;
        }
        default:
            break;
        }
    }

private:
    // The hippo, the mermaid and the turtles drop no coins: each death of the
    // seat's on screen plays its own round, whose digit wheels stop on the win
    // before the interface script pays it (the seat's balance, held to the
    // table's, shows it was paid; one that had left the screen is paid at once).
    static std::optional<std::string> roundFailure(const std::map<int32_t, int64_t>& deaths) {
        int64_t rounds = 0;
        for (const auto& [type, n] : deaths) rounds += RiZoda1_FishConfig::dictSpecialFishIds.count(type) ? n : 0;
        if (rounds > 0 && scriptCount("by_gameui.roundsPlayed") == 0)
            return fmt::format("{} special fish died, but none of their rounds rolled (by_gameui.roundsPlayed)", rounds);
        if (const int64_t pending = scriptCount("by_gameui.roundsPending"); pending > 0)
            return fmt::format("{} special rounds never stopped their digit wheels (by_gameui.roundsPending)", pending);
        if (scriptCount("by_gameui.roundsMisshown") > 0) {
            engine::lua::LuaHost* state = gameState();
            const engine::Value what = state ? state->global("by_gameui.roundMisshown") : engine::Value();
            return fmt::format("a special round's digit wheels did not stop on its win: {}",
                               what.isString() ? what.asString() : std::string("(not told)"));
        }
        return std::nullopt;
    }

    // The unlock the player touched: the table granted the next bet level,
    // the seat's gun holds it and plays its higher bet (the award's coins
    // flew to the seat's gold, which the table's ledger holds to).
    std::optional<std::string> unlockFailure() const {
        const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(kGameId);
        const size_t granted = table ? table->counts().unlocks : 0;
        const int64_t asked = scriptCount("by_gameui.unlockAsks");
        if (asked == 0) return "the player touched the unlock button, but the game asked no bet level (by_gameui.unlockAsks is 0)";
        if (granted == 0) return fmt::format("the game asked {} bet unlocks, but the table granted none", asked);
        RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
        if (!self || self->maxBetIndex != int32_t(granted))
            return fmt::format("the table granted bet level {}, but the seat's gun holds level {}", granted,
                               self ? self->maxBetIndex : -1);
        if (self->curBetValue() <= 1)
            return fmt::format("bet level {} was unlocked, but the seat still plays bet {}", granted, self->curBetValue());
        return std::nullopt;
    }

    // A fresh player's first visit: the guide told of the cannon, then of
    // firing, then of the first catch, and each tip was closed by his touch.
    static std::optional<std::string> guideFailure() {
        using G = RiZoda1_GuideUI;
        const std::pair<bool, const char*> tips[] = {
            {G::isShowedCannon(), "the cannon"}, {G::isShowedFire(), "firing"}, {G::isShowedCatchTip(), "the first catch"}};
        for (const auto& [shown, what] : tips)
            if (!shown) return fmt::format("the guide never told the new player of {}", what);
        if (const G* guide = G::Instance(); guide && guide->isShowingGuide())
            return fmt::format("the guide's tip {} was never closed", guide->guideStatus);
        return std::nullopt;
    }

    static int guideTold() {
        using G = RiZoda1_GuideUI;
        return int(G::isShowedCannon()) + int(G::isShowedFire()) + int(G::isShowedCatchTip());
    }

    // Each bullet of the boss's volley told the table of its hits of the
    // gun: the plain and the ice shot one, the poison ring one per dart that
    // reached it, the nine-bullet burst one per pair (parts 0, 2, 4, 6, 8).
    static std::optional<std::string> volleyFailure() {
        const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(kGameId);
        if (!table) return "the table was gone before the boss's volley was checked";
        const auto heard = table->counts().gunHitParts;
        const std::pair<const char*, std::set<uint8_t>> kinds[] = {
            {"plain", {0}}, {"ice", {0}}, {"ring", {0}}, {"burst", {0, 2, 4, 6, 8}}};
        for (const auto& [kind, parts] : kinds) {
            const int64_t id = scriptCount(fmt::format("by_gameui.volley.{}", kind));
            if (id <= 0) return fmt::format("the stone boss's volley held no {} bullet", kind);
            const auto it = heard.find(uint8_t(id));
            const std::set<uint8_t> got = it == heard.end() ? std::set<uint8_t>{} : it->second;
            if (got != parts)
                return fmt::format("the boss's {} bullet (shot {}) told the table of hits by parts {}, not {}", kind,
                                   id, fmt::join(got, " "), fmt::join(parts, " "));
        }
        return std::nullopt;
    }
    static std::string volleyText() {
        const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(kGameId);
        if (!table) return "no table";
        const auto heard = table->counts().gunHitParts;
        std::string each;
        for (const char* kind : {"plain", "ice", "ring", "burst"}) {
            const int64_t id = scriptCount(fmt::format("by_gameui.volley.{}", kind));
            const auto it = id > 0 ? heard.find(uint8_t(id)) : heard.end();
            each += fmt::format("{}{} {}", each.empty() ? "" : ", ", kind, it == heard.end() ? 0 : it->second.size());
        }
        return each;
    }

    // The table's freezes as a player sees them: the frozen sea over the
    // board, melting once no fish is frozen.
    void noteFrozen() const { sea_.note<RiZoda1_GameFishData>(); }
    std::optional<std::string> frozenFailure() const {
        // The last freeze may have ended in this very frame.
        noteFrozen();
        return sea_.failure(scriptCount("by_gamemsg.told.freeze"), scriptCount("by_gamemsg.ended.freeze"));
    }
    std::string frozenText() const {
        return fmt::format("freezes: {} told (frozen sea {}), ice: {} told", scriptCount("by_gamemsg.told.freeze"),
                           sea_.text(), scriptCount("by_gamemsg.told.ice"));
    }
    mutable FrozenSea sea_;

    // The fish whose profile gives them words when hit: each such fish the
    // seat's shots hit speaks in a bubble over it, which goes when its time
    // is up or the fish dies.
    static std::set<int32_t> speakingKinds() {
        std::set<int32_t> types;
        for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
            if (attri && !attri->m_rateHitSpeak.empty() && !attri->m_hitSpeakInfoStrNum.empty()) types.insert(type);
        return types;
    }
    void noteSpeech() {
        RiZoda1_EffectManager* fx = RiZoda1_EffectManager::InstanceIfAny();
        if (!fx || !fx->speaker) return;
        std::set<const RiZoda1_Speaker::SpeakInfo*> shown;
        for (const RiZoda1_Speaker::SpeakInfo* info : fx->speaker->m_listSpeakBusy) {
            const engine::SceneObject* bubble = info->objSpeak.get();
            const engine::Label* label = info->label.get();
            if (!bubble || !bubble->activeInHierarchy() || !label || label->text().empty()) continue;
            shown.insert(info);
            if (const RiZoda1_FishBase* fish = info->fish.get(); fish && !speaking_.count(info)) {
                spoke_.insert(fish->m_iMainID);
                speaking_.insert(info);
            }
        }
        // A bubble seen that is no longer on show was put away (its fish gone or not).
        for (auto it = speaking_.begin(); it != speaking_.end();) {
            if (shown.count(*it)) {
                ++it;
                continue;
            }
            ++hushed_;
            it = speaking_.erase(it);
        }
    }
    std::optional<std::string> speechFailure(const std::map<int32_t, int64_t>& deaths) const {
        const std::set<int32_t> kinds = speakingKinds();
        if (kinds.empty()) return std::nullopt;
        int64_t died = 0;
        for (const auto& [type, n] : deaths) died += kinds.count(type) ? n : 0;
        if (died > 0 && spoke_.empty())
            return fmt::format("{} fish that speak when hit died under the seat's shots, but no fish ever spoke "
                               "(types {})",
                               died, fmt::join(kinds, " "));
        if (!spoke_.empty() && hushed_ == 0)
            return fmt::format("{} fish spoke, but no speech bubble was ever put away", spoke_.size());
        return std::nullopt;
    }
    std::string speechText() const {
        return spoke_.empty() ? std::string("no fish spoke")
                              : fmt::format("{} fish spoke, {} bubbles put away", spoke_.size(), hushed_);
    }
    // A god lamp's fish the table tells comes through a portal: the fish
    // hides in it, the portal opens where the fish will swim, the fish comes
    // out and the portal closes and goes.
    static size_t portalsTold() {
        const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(kGameId);
        if (!table) return 0;
        const auto& tour = table->plan().tour;
        return size_t(std::count_if(tour.begin(), tour.end(), [](const auto& f) { return f.throughPortal; }));
    }
    // A god lamp's fish alive and still hidden in its portal.
    bool lampInPortal() const { return !lampHiding_.empty(); }
    // Once his god lamp was lit, the player holds his fire until its fish
    // has come out of its portal (or is gone), a while at most: a shot at
    // the fish hidden there would kill what he cannot see.
    bool waitsUnarmed() const override {
        if (lampLitAt_ < 0) return false;
        const bool done = std::any_of(lampFish_.begin(), lampFish_.end(),
                                      [this](int32_t id) { return lampOut_.count(id) || !lampHiding_.count(id); });
        return !done && stageFrame() - lampLitAt_ < kLampWaitFrames;
    }
    static constexpr int32_t kLampWaitFrames = 100;
    int32_t lampLitAt_ = -1;  // the stage frame the table granted the god lamp
    void notePortal() {
        std::set<int32_t> hiding;
        RiZoda1_GameContain* c = contain();
        if (c && c->m_fishContain)
            for (const RiZoda1_FishBase* f : c->m_fishContain->Fishs()) {
                // A boss stage's summoned spirit carries the lamp bit too, but comes through no portal.
                const bool lamp = f->IsGodLamp() && !RiZoda1_FishConfig::dictBossRelateIds.count(f->m_iFishType);
                const engine::SceneObject* body = lamp ? f->m_pFishBodyInfo.get() : nullptr;
                if (!body) continue;
                lampFish_.insert(f->m_iMainID);
                if (!body->activeSelf()) lampHidden_.insert(f->m_iMainID);
                else if (lampHidden_.count(f->m_iMainID)) lampOut_.insert(f->m_iMainID);
                if (!body->activeSelf() && f->IsNormalStatus()) hiding.insert(f->m_iMainID);
            }
        lampHiding_ = std::move(hiding);
        if (lampFish_.empty() || (portalSeen_ && portalGone_)) return;
        const bool open = engine::SceneObject::find(kPortal) != nullptr;
        if (open) portalSeen_ = true;
        else if (portalSeen_) portalGone_ = true;
    }
    std::optional<std::string> portalFailure() const {
        const size_t told = portalsTold();
        if (told == 0) return std::nullopt;
        if (lampFish_.empty()) return fmt::format("the table told {} god lamp's fish, but the game made none", told);
        if (!portalSeen_)
            return fmt::format("{} god lamp's fish came, but no portal ({}) opened", lampFish_.size(), kPortal);
        if (!portalGone_) return "the god lamp's portal opened, but never closed";
        if (lampOut_.size() < lampHidden_.size())
            return fmt::format("the god lamp's fish hid in its portal, but came out {} of {}", lampOut_.size(),
                               lampHidden_.size());
        return std::nullopt;
    }
    std::string portalText() const {
        if (lampHidden_.empty() && !portalSeen_) return "no portal opened";
        return fmt::format("{} fish hid in the portal, came out {} of {}, portal {}", lampHidden_.size(),
                           lampOut_.size(), lampHidden_.size(),
                           portalGone_ ? "opened and closed" : (portalSeen_ ? "opened" : "never opened"));
    }
    // A special fish's arrival (its kind 2 in the game's kind table) shows
    // its banner a while; the banner goes again.
    struct Banners {
        int shown = 0, gone = 0;
        bool up = false;
    };
    void noteBanners() {
        const bool up = engine::SceneObject::find(kSpecialBanner) != nullptr;
        if (up && !banners_.up) ++banners_.shown;
        if (!up && banners_.up) ++banners_.gone;
        banners_.up = up;
    }
    std::optional<std::string> bannerFailure(const std::map<int32_t, int64_t>& deaths) const {
        using Config = RiZoda1_FishConfig;
        int64_t special = 0;
        for (const auto& [type, n] : deaths) special += Config::Lookup(Config::dictNewBonusFish, type) == 2 ? n : 0;
        if (special > 0 && banners_.shown == 0)
            return fmt::format("{} special fish came and died, but no arrival banner ({}) showed", special,
                               kSpecialBanner);
        if (banners_.shown > 0 && banners_.gone == 0) return "the arrival banner showed, but never went";
        return std::nullopt;
    }
    Banners banners_;

    std::set<int32_t> lampFish_, lampHidden_, lampOut_, lampHiding_;  // main ids
    bool portalSeen_ = false, portalGone_ = false;

    std::set<int32_t> spoke_;                               // main ids of the fish seen speaking
    std::set<const RiZoda1_Speaker::SpeakInfo*> speaking_;  // the speaker's bubbles on show
    int64_t hushed_ = 0;

    // The props the seat's kills dropped.
    PropDrops drops_{[](int32_t prop) { return RiZoda1_UserInfo::GetPropNum(prop); }};

    // The fish bullets' hits of the player's gun the table was told of (32).
    static size_t tableGunHits() {
        const std::shared_ptr<localop::FishGameTable> table = localop::openFishTable(kGameId);
        return table ? table->counts().gunHits : 0;
    }

    // The seat's highest unlocked bet level and its bet (-1 without a seat).
    static std::pair<int32_t, int64_t> selfBet() {
        RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
        return self ? std::pair<int32_t, int64_t>{self->maxBetIndex, self->curBetValue()} : std::pair<int32_t, int64_t>{-1, -1};
    }

    // What the game's coin drop showed so far (nothing before its effects are up).
    static RiZoda1_CoinDrop::Shown coinsShown() {
        RiZoda1_EffectManager* fx = RiZoda1_EffectManager::InstanceIfAny();
        return fx && fx->coinDrop ? fx->coinDrop->shown : RiZoda1_CoinDrop::Shown{};
    }

    static void unwatch() {
        RiZoda1_GameContain::s_services.onSpawn = {};
        RiZoda1_GameContain::s_services.onLogicFrame = {};
    }

    // The player's touch of a skill's button: the code the bar's script kept
    // for it once the touch of the last touch frame was let go; none while
    // the touch is still to come (this frame's, at the button).
    std::optional<int32_t> touchSkill(int32_t skill) {
        engine::lua::LuaHost* state = gameState();
        const std::string code = fmt::format("by_gameui.skill{}", skill);
        if (touched_ == skill && state) {
            touched_ = 0;
            if (const engine::Value v = state->global(code); v.isNumber()) return int32_t(v.asDouble());
        }
        if (!state) return kNoSkillButton;
        state->setGlobal(code, engine::Value());
        if (!touchButton(fmt::format("skill_{}", skill))) return kNoSkillButton;
        touched_ = skill;
        return std::nullopt;
    }

    // The next touch goes to a button of the skill bar; false when it is not shown.
    bool touchButton(const std::string& name) {
        RiZoda1_GameUI* ui = RiZoda1_GameUI::Instance();
        engine::Transform* bar = ui && ui->sceneObject() ? ui->sceneObject()->transform()->find(kSkillBar) : nullptr;
        engine::Transform* button = bar ? bar->find(name) : nullptr;
        auto* canvas = bar ? bar->sceneObject()->get<engine::Canvas>() : nullptr;
        if (!button || !canvas || !button->sceneObject()->activeInHierarchy()) return false;
        const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(canvas->eventCamera(), button->position());
        buttonAt_ = std::pair<float, float>{at.x, at.y};
        return true;
    }

    // Where a player would touch: a skill's button he means to use, else a
    // tour fish still to die, else the fish the own gun would lock next.
    std::optional<std::pair<float, float>> aim() {
        if (auto button = std::exchange(buttonAt_, std::nullopt)) return button;
        if (auto ok = guideOk()) return ok;
        RiZoda1_GameContain* c = contain();
        RiZoda1_FishBase* fish =
            c && c->m_fishContain ? touchTarget(c->m_fishContain->Fishs(), huntsPlainFish()
                                                                              ? plainFishOrLocks(c)
                                                                              : c->m_fishContain->FindNewLockFish())
                                  : nullptr;
        if (!fish || !fish->m_pFishBodyInfo || !c->m_fishCamera) return std::nullopt;
        const engine::Vector3 p = c->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
        return std::pair<float, float>{p.x, p.y};
    }

    // A plain fish on the screen, none when none is.
    static RiZoda1_FishBase* plainFish(RiZoda1_GameContain* c) {
        const engine::Camera* camera = c->m_bgContain ? c->m_bgContain->threeCamera.get() : nullptr;
        for (RiZoda1_FishBase* f : c->m_fishContain->Fishs())
            if (f && f->IsNormalStatus() && f->m_pFishBodyInfo && RiZoda1_CoinDrop::FliesCoins(f->m_iFishType, f->m_iGold) &&
                RiZoda1_FishContain::IsFishVisible(camera, f->m_pFishBodyInfo.get()))
                return f;
        return nullptr;
    }
    // ... else the lock's choice.
    static RiZoda1_FishBase* plainFishOrLocks(RiZoda1_GameContain* c) {
        RiZoda1_FishBase* plain = plainFish(c);
        return plain ? plain : c->m_fishContain->FindNewLockFish();
    }
    // A gun that holds a lock fires at its fish, wherever he touches: while
    // he hunts a plain fish and no tour fish swims, he lets the lock go.
    bool lockOntoPlain() {
        RiZoda1_GameContain* c = contain();
        if (!c || !c->m_fishContain || !huntsPlainFish() ||
            touchTarget(c->m_fishContain->Fishs(), static_cast<RiZoda1_FishBase*>(nullptr)))
            return false;
        RiZoda1_GunBase* gun = ownGun();
        if (!gun || !plainFish(c)) return false;
        if (gun->HasLockedFish()) gun->ClearLockedFish(-1);
        return true;
    }
    // Once he raised his bet, the player shoots a plain fish between the
    // tour's fish, until one died.
    static bool huntsPlainFish() { return coinsShown().plainDrops == 0 && scriptCount("by_gameui.unlockAsks") > 0; }
    // He plays on until a plain fish died and its coins flew to the seat.
    static bool plainCoinsPending() {
        const RiZoda1_CoinDrop::Shown shown = coinsShown();
        return shown.plainDrops == 0 || shown.coinsLanded < shown.coinsFlown;
    }
    static std::optional<std::string> plainFailure(const std::map<int32_t, int64_t>& deaths) {
        int64_t plain = 0;
        for (const auto& [type, n] : deaths)
            plain += RiZoda1_CoinDrop::FliesCoins(type, RiZoda1_FishProfiles::GetFishGoldNum(type)) ? n : 0;
        const RiZoda1_CoinDrop::Shown shown = coinsShown();
        if (plain == 0) return "no plain fish of the seat died, so no coins flew";
        if (shown.plainDrops < plain)
            return fmt::format("{} plain fish of the seat died, but the coin drop flew coins for {}", plain, shown.plainDrops);
        if (shown.coinsFlown == 0) return fmt::format("{} plain fish died, but no coin showed flying to the seat", plain);
        if (shown.coinsLanded < shown.coinsFlown)
            return fmt::format("{} of {} coins flown never reached the seat", shown.coinsFlown - shown.coinsLanded,
                               shown.coinsFlown);
        return std::nullopt;
    }
    static std::string plainText() {
        const RiZoda1_CoinDrop::Shown shown = coinsShown();
        return fmt::format("plain coins: {} fish, {} of {} coins landed", shown.plainDrops, shown.coinsLanded,
                           shown.coinsFlown);
    }

    // A first visit's guide: its cannon and fire tips close at a touch of
    // their mask; the catch tip holds the mask until its ok button is touched.
    static std::optional<std::pair<float, float>> guideOk() {
        RiZoda1_GuideUI* guide = RiZoda1_GuideUI::Instance();
        if (!guide || guide->guideStatus != kGuideCatchTip || !guide->sceneObject()) return std::nullopt;
        return buttonTouchPoint(
            dynamic_cast<engine::RectTransform*>(guide->sceneObject()->transform()->find(kGuideCatchOk)),
            guide->sceneObject()->get<engine::Canvas>());
    }

    // The game's locker marks the fish each slot of the seat's gun locks
    // (while its lock runs or his aim holds one), turns the marks on the
    // effect tick and puts a mark away with its lock.
    void noteLockMarks() {
        RiZoda1_EffectManager* fx = RiZoda1_EffectManager::InstanceIfAny();
        RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
        if (!fx || !fx->locker || !self) return;
        for (const RiZoda1_Locker::LockInfo* mark : fx->locker->m_listBusyLocks) {
            const engine::SceneObject* shown = mark ? mark->objLock.get() : nullptr;
            const RiZoda1_FishBase* fish = mark ? mark->fish.get() : nullptr;
            if (!shown || !shown->activeInHierarchy() || !fish || mark->player != self) continue;
            const bool locked = mark->gunPos >= 0 && mark->gunPos <= 2 &&
                                self->lockedFish[size_t(mark->gunPos)].get() == static_cast<const engine::Component*>(fish);
            if (!locked) {
                ++strayMarks_;
                continue;
            }
            markedFish_.insert(fish->m_iMainID);
            const float turn = shown->transform()->localRotation().eulerAngles().z;
            if (const auto [at, fresh] = markTurns_.try_emplace(mark, turn); !fresh && at->second != turn)
                turned_.insert(fish->m_iMainID);
        }
    }
    std::optional<std::string> lockMarkFailure() const {
        if (locksGranted_ > 0 && markedFish_.empty())
            return fmt::format("the table granted the seat {} locks, but no lock mark showed over a fish it locked",
                               locksGranted_);
        if (!markedFish_.empty() && turned_.empty())
            return fmt::format("lock marks showed over {} fish, but none ever turned", markedFish_.size());
        if (strayMarks_ > 0)
            return fmt::format("a lock mark of the seat stayed {} frames over a fish its gun no longer locked",
                               strayMarks_);
        return std::nullopt;
    }
    // "2 locks granted, 5 fish marked, 5 turned".
    std::string lockMarkText() const {
        return fmt::format("{} locks granted, {} fish marked, {} turned", locksGranted_, markedFish_.size(),
                           turned_.size());
    }
    size_t locksGranted_ = 0;
    std::set<int32_t> markedFish_, turned_;  // main ids
    std::map<const RiZoda1_Locker::LockInfo*, float> markTurns_;  // a mark's turn when first seen
    size_t strayMarks_ = 0;

    // The stage's bonus fish (91): each one made hands its body to the
    // interface script, which the demo counts.
    static constexpr int32_t kBonusFish = 91;
    void noteBonusFish() {
        RiZoda1_GameContain* c = contain();
        if (!c || !c->m_fishContain) return;
        for (const RiZoda1_FishBase* fish : c->m_fishContain->Fishs())
            if (fish && fish->m_iFishType == kBonusFish && seenOnBoard(fish)) bonusSeen_.insert(fish->m_iMainID);
    }
    std::optional<std::string> bonusFailure() const {
        const int64_t told = scriptCount("by_gameui.bonusBodies");
        if (int64_t(bonusSeen_.size()) > told)
            return fmt::format("{} bonus fish (type {}) swam on the board, but the game handed the interface {} of "
                               "their bodies (by_gameui.bonusBodies)",
                               bonusSeen_.size(), kBonusFish, told);
        return std::nullopt;
    }
    // "bonus fish: 1 made, 1 body handed to the interface".
    std::string bonusText() const {
        return fmt::format("bonus fish: {} made, {} bodies handed to the interface", bonusSeen_.size(),
                           scriptCount("by_gameui.bonusBodies"));
    }
    std::set<int32_t> bonusSeen_;  // main ids

    int32_t touched_ = 0;  // the skill whose button was touched last, until its code was read
    std::optional<std::pair<float, float>> buttonAt_;  // where the next touch goes
};

// The room's servers: the proxy the game reaches them through, the table,
// the room's extra info beside the table ports and the user's, a play-server
// message for the game's script, and one bulletin on the group channel.
void rizodaStandIn(localop::LocalCentre& room) {
    room.checkRoomAsked();  // the player is seated only in the room type he chose
    {
        std::lock_guard lock(g_proxyMutex);
        g_proxy = room.proxy();
    }
    localop::localFishGameTable(localop::rizodaTableWire(), &localop::StageSources::rizodaDemo,
                                    &localop::rizodaDemoPlan, kPayRules, kTour)(room);
    room.afterLogin(34, localop::LeRecord(28).u32(4, kRoomType).u32(12, kKickLimit).b);
    room.afterSitDown(kScriptNews, localop::LeRecord(8).u32(0, 1).b);
    localop::LeRecord bulletin(204);
    for (size_t i = 0; kBulletin[i]; ++i) bulletin.u8(i, uint8_t(kBulletin[i]));
    room.groupAfterSitDown(238, bulletin.b);
}

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<RizodaTable>(c); }, rizodaStandIn});

}  // namespace

}  // namespace road
