// The first fishing game (550, content/bundles/by): the hall's loader enters
// its room lobby "by_lobby", whose script lists the game's rooms; the player
// touches the first, and the game's loader enters the table scene "by_game",
// whose runner starts the game's own Lua state and sends the player into the
// room touched (the centre checks it): the centre server, the play server's
// login, its table ports (33) and the user's extra info (79, child 15) that
// asks for the sit-down; then the table socket on the port rule, the game
// container's loading and the table login, which starts the stage where the
// table stands. Every fish the client's stage makes from then on is held
// against the operator's kept trace of the demo stage; the play is touches
// on the board, one lock, and each skill of the seat's props in turn: the
// lock, the double and the triple shot (the split gun of two and of three
// barrels) and the rage, each asked beside the ones that run, but the
// triple shot only once the double shot's split gun is gone. The table's
// helmets close up under its defences and its giant attackers turn violent:
// the road watches each do so and come out of it. The table orders its first
// octopus and puffer king to attack the seat's gun, which the table script
// tells the fish: the road sees each attack, its bullets fly and end, and the
// octopus's frozen shot hits the gun; its later jellyfish fire at the gun,
// a plain bullet and a salvo, whose hits the gun reports. It gives the seat a sea mine, then a
// nuclear bomb: each stands in the gun's place, is thrown, and the seat has
// its gun back. After the tour the table
// ends its stage: all fish leave under the wave, the background changes, and
// the next stage opens and makes its fish. The player comes new: the guide
// tells him of his cannon and of firing (a touch of its mask closes each),
// of his first catch (its ok button), once a kill dropped him a summon
// prop, of the summon skill, and, holding a freeze prop, some shots after
// firing, of the lock skill (their buttons ask for the skill).
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FishTableDrive.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Fish/By_FishShots.h"
#include "Game_Logic/By/Fish/By_FixedSpotKinds.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_GameLogicRunner.h"
#include "Game_Logic/By/Game/Effects/By_CoinDrop.h"
#include "Game_Logic/By/Game/Effects/By_EffectManager.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Lobby/By_RoomLogic.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Weapons/By_GunBase.h"
#include "Game_Logic/By/Weapons/By_Mine.h"
#include "Game_Logic/By/Weapons/By_Nuclear.h"
#include "Game_Logic/By/Weapons/By_ShotBase.h"
#include "Game_Logic/By/Weapons/By_SplitControl.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "Road.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "operator/FishGameTable.h"
#include "operator/FishTableStandIn.h"

namespace road {

namespace {

constexpr int32_t kGameId = 550;
constexpr const char* kFolder = "by";
constexpr const char* kTrace = "/operator/fishtables/by_trace.txt";
constexpr const char* kPayRules = "/operator/fishtables/by_pay.txt";
constexpr const char* kTour = "/operator/fishtables/by_tour.txt";
// What the client logs when it drops a table message it cannot read.
constexpr const char* kDropped = "handleUdpShotNetReq: ";
// The banner the game shows as a wave ends the stage.
constexpr const char* kWaveBanner = "by_incoming_ui";
// The multiple from which a fish's coins come as a burst with a prize dial.
constexpr int32_t kBigDropMultiple = 61;
// The prop a summon skill costs, which the table's kills drop.
constexpr int32_t kSummonProp = 10300;
// The freeze prop, which a new player holds before the guide tells him of the lock skill.
constexpr int32_t kFreezeProp = 10301;
// The guide weighs the lock tip at each shot and tells it ten shots after
// the first it could; the shots beyond give the other tips time to close.
constexpr int32_t kLockTipShots = 20;

By_GameLogicRunner* runner() {
    auto all = engine::findAll<By_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
By_FishMainLogic* mainLogic() { return By_FishMainLogic::instanceIfAny(); }
By_FishUdpLogic* udpLogic() { return mainLogic() ? mainLogic()->getUdpLogic() : nullptr; }
By_GameContain* contain() { return By_GameContain::Instance(); }
engine::lua::LuaHost* lobbyState() {
    auto* room = engine::findFirst<By_RoomLogic>();
    return room ? room->lobbySvr : nullptr;
}
By_FishTollGate* tollGate() { return contain() ? contain()->m_fishTollGate.get() : nullptr; }

// The game's kinds of fish whose types the table's fish word cannot name (7
// bits in a net and its result): no tour brings them, and the line says so:
// "By_Bucket (1000, 1001) and By_Mejillon (1002) not toured: ...".
std::string untouredKinds() {
    std::map<std::string, std::vector<int32_t>> kinds;
    for (int32_t type = int32_t(By_UdpPacked::MAX_FISH_TYPE) + 1; type <= 0xFFFF; ++type)
        if (std::string kind = By_FishContain::GetFishKindName(type); kind != "By_FishBase")
            kinds[kind].push_back(type);
    if (kinds.empty()) return {};
    std::string each;
    size_t n = 0;
    for (const auto& [kind, types] : kinds)
        each += fmt::format("{}{} ({})", n++ == 0 ? "" : (n == kinds.size() ? " and " : ", "), kind,
                            fmt::join(types, ", "));
    return fmt::format(", {} not toured: their fish types do not fit the table's 7-bit fish type", each);
}

class ByTable : public FishTableRoad {
public:
    explicit ByTable(const RoadContext& c)
        : FishTableRoad(kGameId, c.trace, {kDropped}, [this] { return aim(); }), toldBefore_(guideTold()) {
        hookStage(By_GameContain::s_services);
    }
    ~ByTable() override {
        *self_ = nullptr;
        unhook();
        if (runner()) By_GameLogicRunner::Disconnect();
        else if (mainLogic()) By_FishMainLogic::Close();
    }

    std::string kind() const override { return "fishing table"; }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = fishTableEnterSteps(
            {By_Loader::kLobbyScene, By_Loader::kGameScene, By_RoomLogic::kLobbyTable, By_RoomLogic::kLobbyScript,
             [] { return lobbyState(); }},
            [] { return runner() != nullptr; },
            [] { return runner() && runner()->m_sGameLogic; },
            [] { return By_GlobalData::selectedRoomType; }, []() -> GameLogicBase* { return mainLogic(); });
        addTableSteps(steps, "no table socket");
        return steps;
    }
    GameLogicBase* session() const override { return mainLogic(); }
    std::string milestone() const override { return "at the first fishing table"; }
    std::string playStep() const override { return "fishing table"; }
    // The tour's last kinds die some 8 s in, its skills run 3 s each, two
    // pairs one after the other; a numb fish's death waits 3 s before its
    // coins fly, and they take 2 s more to reach the seat. The stage ends at
    // 12 s, the wave takes 8 s, the next stage's first fish come 1 s later.
    double playSecondsNeeded() const override { return 22.0; }

protected:
    bool hasRunner() const override { return runner() != nullptr; }
    bool tableSocketUp() override {
        By_FishUdpLogic* udp = udpLogic();
        if (!udp || !udp->getUdpSocket() || !udp->getUdpSocket()->IsConnect() || !contain()) return false;
        watchTable(*udp, kTrace, {2, 5, 6, 8, 12, 19, 77});
        return true;
    }
    CTcpBaseClient* tableClient() const override {
        By_FishUdpLogic* udp = udpLogic();
        return udp ? udp->getUdpSocket() : nullptr;
    }
    std::string socketText() const override { return fmt::format("port {}", mainLogic()->LastTablePort()); }
    bool tableStarted() const override { return contain() && contain()->m_bStart; }
    int32_t stageFrame() const override {
        By_FishTollGate* gate = tollGate();
        return gate ? gate->GetNowTollGateFrameIndex() : -1;
    }
    int64_t scriptNumber(const char* path) const override {
        engine::lua::LuaHost* state = By_GlobalData::gameSvr;
        if (!state) return -1;
        const engine::Value v = state->global(path);
        return v.isNumber() ? int64_t(v.asDouble()) : -1;
    }
    std::string scriptDetail() const override {
        static const std::string untoured = untouredKinds();
        const By_CoinDrop::Shown shown = coinsShown();
        return fmt::format("the script took {} table messages, {}, {} bomb blasts reported, coin drop: {} bursts, "
                           "{} fish dials, {} extra-win tips, {} bonus-fish dials, defence: {} told, {} ended, "
                           "{} helmets closed up, {} opened again, violence: {} told, {} giant attackers turned "
                           "violent, {} calmed again, freezes: {} told ({} fish seen still, frozen sea {}), "
                           "ice: {} told ({} fish seen at half speed), freeze shots: {}, attacks: {}, supports: {}, "
                           "through shot: {}, second seat: {}, stage: {}, prop drops: {}, guide: {}, lock marks: {}, "
                           "ranged attacks: {}{}",
                           scriptNumber("by_gamemsg.taken"), scriptReport(), tableBombReports(), shown.bursts,
                           shown.fishDials, shown.extraWinTips, shown.bonusDials,
                           scriptNumber("by_gamemsg.told.defence"), scriptNumber("by_gamemsg.ended.defence"),
                           closed_.size(), reopened_.size(), scriptNumber("by_gamemsg.told.violence"),
                           violent_.size(), calmed_.size(), toldHeld(), heldStill_.size(),
                           sea_.text(), toldSlow(),
                           slowed_.size(), freezeShotText(), attackText(), supportText(), throughText(), secondText(), stageText(), drops_.text(),
                           guideText(), lockMarkText(), rangedText(),
                           untoured);
    }
    // A whole-screen bomb the seat killed blasts what lies around it and
    // reports the catch: the table must have heard of it.
    // A big fish's death bursts its coins and plays its prize dial, a bonus
    // fish's its bonus dial: the coin drop must have shown them.
    // The stage the table ends: the player plays on until the next one made its fish.
    bool presentationPending() override {
        noteStage();
        watchBoard();
        const bool shown = stage_.ends > 0 && stage_.wave && stage_.banner && stage_.changed && stage_.opened &&
                           nextStageFish() > 0;
        // A guide's tip the player has still to close.
        if (const By_GuideUI* guide = By_GuideUI::Live(); guide && guide->isShowingGuide()) return true;
        // A prop still flying to the seat.
        if (drops_.inFlight()) return true;
        // A freeze shot the table fired from the seat, its blast still to come.
        if (freezeShotPending()) return true;
        // A fish's bullets the table ordered, still flying at the seat's gun.
        if (attackPending()) return true;
        // A support weapon standing in place of the seat's gun.
        if (supportPending()) return true;
        // A through shot due or granted and not yet over.
        if (throughDue() || throughPending()) return true;
        return stageEndPlanned() && !shown;
    }
    std::optional<std::string> presentationFailure(const std::map<int32_t, int64_t>& deaths) const override {
        // A tip left open holds the player's every touch: what he then missed follows from it.
        if (auto why = guideFailure()) return why;
        if (auto why = stageFailure()) return why;
        if (auto why = drops_.failure()) return why;
        if (auto why = statusFailure()) return why;
        if (auto why = freezeShotFailure()) return why;
        const auto bombs = deaths.find(29);
        if (bombs != deaths.end() && bombs->second > 0 && tableBombReports() == 0)
            return fmt::format("{} whole-screen bombs died, but the game never reported a blast's catch",
                               bombs->second);
        int64_t big = 0, bonus = 0;
        for (const auto& [type, n] : deaths) {
            if (By_FishProfiles::GetFishGoldNum(type) >= kBigDropMultiple) big += n;
            if (std::string_view(By_FishContain::GetFishKindName(type)) == "By_BonusFish") bonus += n;
        }
        // A defence the table told closes a helmet's shell.
        if (const int64_t told = scriptNumber("by_gamemsg.told.defence"); told > 0 && closed_.empty())
            return fmt::format("the table told {} defences, but no helmet closed up", told);
        // A giant attacker told violent rages a while, then swims on grown.
        if (const int64_t told = scriptNumber("by_gamemsg.told.violence"); told > 0 && violent_.empty())
            return fmt::format("the table told {} violences, but no giant attacker turned violent", told);
        if (!violent_.empty() && calmed_.empty())
            return fmt::format("{} giant attackers turned violent, but none calmed again", violent_.size());
        const By_CoinDrop::Shown shown = coinsShown();
        if (big > 0 && (shown.bursts == 0 || shown.fishDials == 0))
            return fmt::format("{} big fish died, but the coin drop showed {} bursts and {} prize dials", big,
                               shown.bursts, shown.fishDials);
        if (bonus > 0 && shown.bonusDials == 0)
            return fmt::format("{} bonus fish died, but the coin drop showed no bonus-fish dial", bonus);
        // Last: a fish status the table kept from its fish may keep them from attacking too.
        if (auto why = rangedFailure()) return why;
        if (auto why = attackFailure()) return why;
        if (auto why = supportFailure()) return why;
        if (auto why = throughFailure()) return why;
        if (auto why = secondFailure()) return why;
        if (auto why = lockMarkFailure()) return why;
        return std::nullopt;
    }
    bool lockFish() override { return lockNewFish<By_GunContain>(contain(), 1); }
    std::map<std::string, std::set<int32_t>> tourKinds() const override {
        std::map<std::string, std::set<int32_t>> kinds;
        // A type the table's fish word cannot name is not promised (the line names its kind).
        for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri())
            if (const std::string kind = By_FishContain::GetFishKindName(type);
                kind != "By_FishBase" && uint32_t(type) <= By_UdpPacked::MAX_FISH_TYPE)
                kinds[kind].insert(type);
        return kinds;
    }
    void holdFire() override { dropLock<By_GunContain>(contain()); }
    void lockOnto(const std::set<int32_t>& types) override { keepLockOn<By_GunContain>(contain(), 1, types); }
    // A grant's notice (19) sets the seat's gold to the table's: what the
    // client paid apart from the table before it is kept in the comparison.
    std::optional<int64_t> seatGold() const override {
        const auto self = By_TableItem::SelfNode();
        return self ? std::optional<int64_t>(self->iMy - goldSetBy_) : std::nullopt;
    }
    // Each skill of the tour in turn; the answer comes as 12, the seat's
    // notice of its end as 77 (echoed by the table).
    bool useSkill() override {
        // A seat holding or firing a through shot ends a skill at once: he asks after it.
        const auto self = By_TableItem::SelfNode();
        if (self && (self->iSpecialType > 0 || self->bThrough)) return false;
        return askTourSkills(self.get());
    }
    // The freeze is left out: the table's stage does not stand still with the client's.
    std::vector<int32_t> tourSkills() const override {
        using S = By_SkillProfiles::ActiveSkill;
        return {S::SKILL_LOCK, S::SKILL_DOUBLE_SHOT, S::SKILL_TRIBLE_SHOT, S::SKILL_RAGE};
    }
    // Only the two multi-shots take the same place: one's split gun must go before the other's comes.
    bool skillsOverlap(int32_t running, int32_t next) const override {
        using S = By_SkillProfiles::ActiveSkill;
        const auto multi = [](int32_t s) { return s == S::SKILL_DOUBLE_SHOT || s == S::SKILL_TRIBLE_SHOT; };
        return !(multi(running) && multi(next));
    }
    std::vector<std::string> tourGuns() const override { return {"normal", "split 2", "split 3"}; }
    std::string heldGun() const override {
        By_GameContain* c = contain();
        auto* guns = c ? dynamic_cast<By_GunContain*>(c->m_gunContain.get()) : nullptr;
        By_GunBase* gun = guns ? guns->OwnGun() : nullptr;
        if (!gun) return {};
        if (auto* split = dynamic_cast<By_SplitControl*>(gun)) return fmt::format("split {}", split->m_iShowGunNum);
        return "normal";
    }
    void close() override {
        unhook();
        By_GameLogicRunner::Disconnect();
        By_Loader::ReturnToLobby();
    }

    // [19][bet][..][seat, 16 bits] then the seat's extra info, its gold at 24.
    void before(int32_t id, const NetBytes& b) override {
        const auto self = By_TableItem::SelfNode();
        if (id == 19 && self && b.size() >= 32 && int32_t(messageLe(b, 4, 2)) == By_TableItem::g_iServerPos)
            goldSetBy_ += int64_t(messageLe(b, 24, 8)) - self->iMy;
    }
    void seen(int32_t id, const NetBytes& b, int32_t) override {
        const int32_t seat = By_TableItem::g_iServerPos;
        switch (id) {
        case 2: {
            std::set<int32_t> living;
            const size_t count = size_t(messageLe(b, 156, 4) & 0xFF);
            for (size_t i = 0; i < count && 232 + 12 * (i + 1) <= b.size(); ++i)
                living.insert(int32_t(messageLe(b, 232 + 12 * i, 4)));
            const int32_t frame = stageFrame();
            loggedIn(int32_t(messageLe(b, 1, 1) & 3), frame >= 0 ? frame : int32_t(messageLe(b, 4, 2)),
                     std::move(living));
            break;
        }
        case 5:
            if (b.size() > 5 && int32_t(b[5] & 3) == seat) ++tally_.shots;
            else if (b.size() > 5) ++second_.shots;
            break;

        case 6: {
            const auto head = uint32_t(messageLe(b, 2, 2));
            if (int32_t(head & 3) != seat) {
                ++second_.nets;
                // Its kills: the main id above bit 14 of each fish's first word.
                for (size_t i = 0, fish = 32; i < size_t(head >> 4) && fish + 4 <= b.size(); ++i) {
                    const uint64_t info = messageLe(b, fish, 4);
                    second_.named.insert(int32_t(info >> 14));
                    fish += (info & 1) ? 12 : 4;
                }
                break;
            }
            const size_t count = head >> 4;
            // A result whose fish run past its bytes was dropped by the client.
            size_t at = 32, whole = 0;
            for (; whole < count && at + 4 <= b.size(); ++whole) {
                at += (messageLe(b, at, 4) & 1) ? 12 : 4;
                if (at > b.size()) break;
            }
            if (whole < count) break;
            ++tally_.nets;
            tally_.kills += int64_t(count);
            for (size_t i = 0, fish = 32; i < count; ++i) {
                const uint64_t info = messageLe(b, fish, 4);
                died(int32_t((info >> 2) & 0x7F));
                // Drops: prop 1 and 2 (16 bits each), then their counts.
                if (info & 1)
                    for (size_t k = 0; k < 2; ++k)
                        if (const auto num = int32_t(messageLe(b, fish + 8 + k, 1)); num > 0)
                            dropped(int32_t(messageLe(b, fish + 4 + 2 * k, 2)), num);
                fish += (info & 1) ? 12 : 4;
            }
            break;
        }
        case 8:
            // [8][toll gate << 2 | effect]: 0 all fish leave, 1 the next stage opens.
            if (b.size() > 1) stageNotice(b[1] & 3);
            break;
        case 12:
            // The code byte: the seat in bits 6 and 7, the result below; then the skill.
            if (b.size() > 3 && int32_t(b[1] >> 6) == seat) {
                skillAnswered(b[2], b[1] & 0x3F);
                if ((b[1] & 0x3F) == 0) skillGranted(b[2], b[3]);
                if ((b[1] & 0x3F) == 0 && b[2] == By_SkillProfiles::ActiveSkill::SKILL_LOCK) ++locksGranted_;
            }
            break;
        case 77:
            // Seat, skill, flag (0: ended).
            // A multi-shot's end names no skill: the game's table of gun
            // statuses gives its status the skill id 0.
            if (b.size() > 3 && int32_t(b[1]) == seat && b[3] == 0) {
                using S = By_SkillProfiles::ActiveSkill;
                skillEnded(b[2] != 0 ? b[2] : multiShotRunning(S::SKILL_DOUBLE_SHOT, S::SKILL_TRIBLE_SHOT));
            }
            break;
        default:
            break;
        }
    }

private:
    // Where a player would touch: a tour fish still to die, else the fish the
    // own gun would lock next. Under the lock skill a touch only picks the
    // gun's target (the fish under the finger) and the gun fires at nothing
    // else, so a touch beside every fish holds its fire.
    std::optional<std::pair<float, float>> aim() const {
        if (auto button = guideButton()) return button;
        By_GameContain* c = contain();
        if (!c || !c->m_fishContain || !c->m_fishCamera) return std::nullopt;
        By_FishBase* fish = touchTarget(c->m_fishContain->m_lisFishs, c->m_fishContain->FindNewLockFish());
        if (!fish || !fish->m_pFishBodyInfo) return std::nullopt;
        const engine::Vector3 p = c->m_fishCamera->worldToScreenPoint(fish->m_pFishBodyInfo->transform()->position());
        return std::pair<float, float>{p.x, p.y};
    }

    // The board is watched every frame, touched or not: a tip on show or the
    // end of the touches hides no freeze, melt, shell or rage from the road.
    void watchBoard() const {
        noteSea();
        By_GameContain* c = contain();
        if (!c || !c->m_fishContain) return;
        noteShells(c->m_fishContain->m_lisFishs);
        noteStatuses(c->m_fishContain->m_lisFishs);
        noteAttacks(c->m_fishContain->m_lisFishs, dynamic_cast<By_FishShotContain*>(c->m_fishShotContain.get()));
        noteSupport(dynamic_cast<By_GunContain*>(c->m_gunContain.get()));
        noteThrough(dynamic_cast<By_ShotContain*>(c->m_shotContain.get()));
        noteSecond(dynamic_cast<By_ShotContain*>(c->m_shotContain.get()), c->m_fishContain->m_lisFishs);
        noteLockMarks();
    }

    // The marks the game's locker shows over the fish the seat's guns lock
    // while its lock runs (12 grants it, 77 tells its end); none stays after.
    void noteLockMarks() const {
        By_EffectManager* fx = By_EffectManager::InstanceIfAny();
        const auto self = By_TableItem::SelfNode();
        if (!fx || !fx->locker || !self) return;
        for (const auto& mark : fx->locker->m_listBusyLocks)
            if (mark && mark->player == self.get() && mark->fish && mark->objLock &&
                mark->objLock->activeInHierarchy())
                markedFish_.insert(mark->fish->m_iMainID);
    }
    // Marks of the seat still over a fish though no lock of its runs.
    size_t marksLeft() const {
        By_EffectManager* fx = By_EffectManager::InstanceIfAny();
        const auto self = By_TableItem::SelfNode();
        if (!fx || !fx->locker || !self || self->lockRemainFrame > 0) return 0;
        return size_t(std::count_if(fx->locker->m_listBusyLocks.begin(), fx->locker->m_listBusyLocks.end(),
                                    [&](const auto& m) { return m && m->player == self.get() && m->fish; }));
    }
    std::optional<std::string> lockMarkFailure() const {
        if (locksGranted_ > 0 && markedFish_.empty())
            return fmt::format("the table granted the seat {} locks, but no lock mark showed over a fish it locked",
                               locksGranted_);
        if (const size_t left = marksLeft(); left > 0)
            return fmt::format("{} lock marks stayed over fish after the seat's lock ended", left);
        return std::nullopt;
    }
    // "2 locks granted, 5 fish marked".
    std::string lockMarkText() const {
        return fmt::format("{} locks granted, {} fish marked", locksGranted_, markedFish_.size());
    }
    mutable std::set<int32_t> markedFish_;  // main ids
    size_t locksGranted_ = 0;

    // The seat beside him: the shots the table told of it, the bullets of
    // its that flew with their bodies, and its nets the table settled.
    template <class Fishes>
    void noteSecond(const By_ShotContain* shots, const Fishes& fishes) const {
        for (const int32_t id : second_.named) {
            if (second_.gone.count(id)) continue;
            bool swimming = false;
            for (const auto& f : fishes)
                if (f && f->m_iMainID == id && (f->m_fishStatus == By_FishBase::FishStatus::NORMAL_FISH_STATUS))
                    swimming = true;
            if (!swimming) second_.gone.insert(id);
        }
        if (!shots) return;
        for (const By_ShotBase* shot : shots->m_listShots)
            if (shot && shot->GetPlayPos() != By_TableItem::g_iServerPos && shot->m_shotObj.get())
                second_.flew.insert(shot->GetPlayPos() << 8 | shot->GetShotID());
    }
    // "6 shots told, 6 bullets flew, 6 nets, 3 fish killed (3 of 3 gone)".
    std::string secondText() const {
        return fmt::format("{} shots told, {} bullets flew, {} nets, {} fish killed ({} of {} gone)", second_.shots,
                           second_.flew.size(), second_.nets, second_.named.size(), second_.gone.size(),
                           second_.named.size());
    }
    std::optional<std::string> secondFailure() const {
        if ((second_.shots > 0 && second_.flew.size() < second_.shots) || second_.gone.size() < second_.named.size())
            return fmt::format("the second seat's shots: {}", secondText());
        return std::nullopt;
    }
    mutable struct {
        size_t shots = 0, nets = 0;
        std::set<int32_t> flew;  // seat << 8 | shot id
        // The fish its nets killed, and those of them no longer swimming on the board.
        std::set<int32_t> named, gone;
    } second_;

    // The helmets seen closed up under a defence, and those seen open again
    // after it; the giant attackers seen violent, and those seen swimming on
    // after it, grown by their rage.
    template <class List>
    void noteShells(const List& fish) const {
        using Status = By_FishBase::FishStatus;
        for (By_FishBase* f : fish) {
            if (dynamic_cast<By_Helmet*>(f)) {
                if (f->m_fishStatus == Status::PROTECTION_FISH_STATUS) closed_.insert(f->m_iMainID);
                else if (f->m_fishStatus == Status::NORMAL_FISH_STATUS && closed_.count(f->m_iMainID))
                    reopened_.insert(f->m_iMainID);
            } else if (dynamic_cast<By_GaintAttackFish*>(f)) {
                if (f->m_fishStatus == Status::VIOLENT_FISH_STATUS) violent_.insert(f->m_iMainID);
                else if (f->m_fishStatus == Status::NORMAL_FISH_STATUS && violent_.count(f->m_iMainID) &&
                         f->m_pFishBodyInfo && f->m_pFishBodyInfo->transform()->localScale().x > 1.1f)
                    calmed_.insert(f->m_iMainID);
            }
        }
    }

    // The fish the table slowed or held, as they swim: a held fish's track
    // cursor stands still, a fish slowed by one step moves it half a point a
    // logic frame. Each is watched from its first sight under the status
    // while it swims on under it.
    struct Sighting {
        int32_t frame = 0;
        float cursor = 0;
    };
    template <class List>
    void noteStatuses(const List& fish) const {
        const int32_t frame = stageFrame();
        if (frame < 0) return;
        for (By_FishBase* f : fish) {
            const By_TableItem* table = f->tableItem;
            if (!table || f->m_fishStatus != By_FishBase::FishStatus::NORMAL_FISH_STATUS) continue;
            const By_GameFishData& book = table->m_fishSpeStatusData;
            const int32_t id = f->m_iMainID;
            if (book.GetPause(id, f->m_iSubID)) {
                auto [it, first] = heldFrom_.try_emplace(id, Sighting{frame, f->m_fNormalUtCountNum});
                if (!first && frame > it->second.frame) {
                    if (f->m_fNormalUtCountNum == it->second.cursor) heldStill_.insert(id);
                    else heldMoved_.insert(id);
                }
            } else if (book.GetSpeed(id, f->m_iSubID) < 1.0f) {
                auto [it, first] = slowFrom_.try_emplace(id, Sighting{frame, f->m_fNormalUtCountNum});
                const int32_t frames = frame - it->second.frame;
                if (!first && frames >= kSlowWatchFrames) {
                    const float rate = (f->m_fNormalUtCountNum - it->second.cursor) / float(frames);
                    if (rate > 0.4f && rate < 0.6f) slowed_.insert(id);
                }
            }
        }
    }
    static constexpr int32_t kSlowWatchFrames = 10;
    void noteSea() const { sea_.note<By_GameFishData>(); }
    // The table's freezes hold their fish, its ice slows them one step (the script counts both).
    int64_t toldHeld() const { return std::max<int64_t>(scriptNumber("by_gamemsg.told.freeze"), 0); }
    int64_t toldSlow() const { return std::max<int64_t>(scriptNumber("by_gamemsg.told.ice"), 0); }
    std::optional<std::string> statusFailure() const {
        if (!heldMoved_.empty())
            return fmt::format("{} fish the table held swam on (main ids {})", heldMoved_.size(),
                               fmt::join(heldMoved_, ", "));
        if (toldHeld() > 0 && heldStill_.empty())
            return fmt::format("the table froze {} fish, but none was seen standing still", toldHeld());
        // The last freeze may have ended in this very frame.
        noteSea();
        if (auto failure = sea_.failure(toldHeld(), scriptNumber("by_gamemsg.ended.freeze"))) return failure;
        if (toldSlow() > 0 && slowed_.empty())
            return fmt::format("the table iced {} fish, but none was seen swimming at half speed", toldSlow());
        return std::nullopt;
    }
    mutable std::map<int32_t, Sighting> heldFrom_, slowFrom_;  // by main id
    mutable std::set<int32_t> heldStill_, heldMoved_, slowed_;
    mutable FrozenSea sea_;

    // The freeze shots the table fired from the seat (84): the table script
    // hands each to the game, whose gun fires it; its blast reports the fish
    // it covered (85).
    struct FreezeShots {
        size_t fired = 0, nets = 0;
    };
    static FreezeShots freezeShots() {
        const auto table = localop::openFishTable(kGameId);
        return table ? FreezeShots{table->counts().freezeShots, table->counts().freezeNets} : FreezeShots{};
    }
    bool freezeShotPending() const {
        const FreezeShots f = freezeShots();
        if (f.fired <= f.nets) {
            freezeFiredAt_ = -1;
            return false;
        }
        // A blast takes well under a second; the player waits no longer than its bound.
        if (freezeFiredAt_ < 0) freezeFiredAt_ = stageFrame();
        return stageFrame() - freezeFiredAt_ < kFreezeShotWaitFrames;
    }
    std::optional<std::string> freezeShotFailure() const {
        const FreezeShots f = freezeShots();
        const int64_t taken = std::max<int64_t>(scriptNumber("by_gamemsg.freezeShots"), 0);
        if (f.fired > 0 && taken == 0)
            return fmt::format("the table fired {} freeze shots from the seat, but the table script took none",
                               f.fired);
        if (f.nets < f.fired)
            return fmt::format("the table fired {} freeze shots from the seat, but its gun reported {} freeze nets",
                               f.fired, f.nets);
        return std::nullopt;
    }
    // "1 fired, 1 taken by the script, 1 freeze nets reported".
    std::string freezeShotText() const {
        const FreezeShots f = freezeShots();
        return fmt::format("{} fired, {} taken by the script, {} freeze nets reported", f.fired,
                           std::max<int64_t>(scriptNumber("by_gamemsg.freezeShots"), 0), f.nets);
    }
    static constexpr int32_t kFreezeShotWaitFrames = 60;

    // The table orders its giant attackers to attack the seat's gun (31):
    // the table script tells each fish, which turns and fires at its frame;
    // its bullets fly, and each that reaches the seat's gun tells the table
    // (32, naming the order's shot id). The puffer king's ring of darts flies
    // level with its body, 5 above the guns' attack points, farther than the
    // 4.65 at which a dart bursts: its darts cross the board and leave it.
    struct Attacks {
        size_t ordered = 0, mustHit = 0;
        std::set<int32_t> hit;  // the ordered shot ids that hit the gun
    };
    static Attacks tableAttacks() {
        const auto table = localop::openFishTable(kGameId);
        if (!table) return {};
        const auto counts = table->counts();
        const auto darts = counts.attackOrdersByType.find(kPufferKing);
        Attacks a{counts.attackOrders,
                  counts.attackOrders - (darts == counts.attackOrdersByType.end() ? 0 : darts->second), {}};
        for (const auto& [shot, parts] : counts.gunHitParts)
            if (shot >= 1 && size_t(shot) <= a.ordered) a.hit.insert(shot);
        return a;
    }
    template <class List>
    void noteAttacks(const List& fish, const By_FishShotContain* shots) const {
        for (By_FishBase* f : fish)
            if (f->m_fishStatus == By_FishBase::FishStatus::ATTACK_FISH_STATUS &&
                (dynamic_cast<By_GaintAttackFish*>(f) || dynamic_cast<By_RtAttackFish*>(f)))
                attacking_.insert(f->m_iMainID);
        noteRanged(fish, shots);
        if (!shots) return;
        std::set<int32_t> flying;
        for (const By_FishShotBase* b : shots->m_fishShots)
            if (b->GetStatus() != By_FishShotBase::FishShotStatus::DESTROY) flying.insert(b->m_iShotId);
        for (const int32_t shot : flying_)
            if (!flying.count(shot)) ended_.insert(shot);
        bullets_.insert(flying.begin(), flying.end());
        flying_ = std::move(flying);
    }
    bool attackPending() const {
        const Attacks a = tableAttacks();
        const int64_t started = std::max<int64_t>(scriptNumber("by_gamemsg.attacks.started"), 0);
        if (a.hit.size() >= a.mustHit && flying_.empty() && bullets_.size() >= size_t(started)) {
            attackOrderedAt_ = -1;
            return false;
        }
        // An attack lasts 30 frames, its bullets fly under 4 s: the player waits no longer than its bound.
        if (attackOrderedAt_ < 0 || a.ordered > attacksWaited_) {
            attackOrderedAt_ = stageFrame();
            attacksWaited_ = a.ordered;
        }
        return stageFrame() - attackOrderedAt_ < kAttackWaitFrames;
    }
    std::optional<std::string> attackFailure() const {
        const Attacks a = tableAttacks();
        if (a.ordered == 0) return std::nullopt;
        const int64_t told = std::max<int64_t>(scriptNumber("by_gamemsg.attacks.told"), 0);
        const int64_t started = std::max<int64_t>(scriptNumber("by_gamemsg.attacks.started"), 0);
        if (told < int64_t(a.ordered))
            return fmt::format("the table ordered {} attacks, but the table script took {}", a.ordered, told);
        if (started < told || attacking_.size() < size_t(started))
            return fmt::format("the table ordered {} attacks: {} fish started one, {} were seen attacking",
                               a.ordered, started, attacking_.size());
        if (bullets_.size() < size_t(started))
            return fmt::format("{} fish attacked the seat's gun, but {} of their bullets flew", started,
                               bullets_.size());
        if (ended_.size() < bullets_.size())
            return fmt::format("{} fish bullets flew, but {} of them ended", bullets_.size(), ended_.size());
        if (a.hit.size() < a.mustHit)
            return fmt::format("{} of {} attacks' bullets hit the seat's gun (shots {})", a.hit.size(), a.mustHit,
                               fmt::join(a.hit, ", "));
        return std::nullopt;
    }
    // "2 ordered, 2 taken by the script, 2 fish seen attacking, 2 bullets flew (2 ended), 1 of 1 hit the gun".
    std::string attackText() const {
        const Attacks a = tableAttacks();
        return fmt::format("{} ordered, {} taken by the script, {} fish seen attacking, {} bullets flew ({} ended), "
                           "{} of {} hit the gun",
                           a.ordered, std::max<int64_t>(scriptNumber("by_gamemsg.attacks.told"), 0),
                           attacking_.size(), bullets_.size(), ended_.size(), a.hit.size(), a.mustHit);
    }
    // The table orders its jellyfish, ranged attackers, to fire at the seat's
    // gun (31): each turns to the gun's aim point and fires what the order
    // names, a plain bullet or a salvo of nine in pairs. A bullet flies its
    // length and bursts at the gun, a salvo's bullets each burst near it; the
    // seat's gun tells the table of each hit (32: the order's shot id and
    // the part, every second bullet of a salvo: parts 0 2 4 6 8).
    struct RangedShots {
        size_t flew = 0, burst = 0;  // bullets (or salvo bullets) with a body, and those seen bursting
    };
    template <class List>
    void noteRanged(const List& fish, const By_FishShotContain* shots) const {
        for (By_FishBase* f : fish)
            if (f->m_fishStatus == By_FishBase::FishStatus::ATTACK_FISH_STATUS && dynamic_cast<By_RtAttackFish*>(f))
                rangedAttacking_.insert(f->m_iMainID);
        if (!shots) return;
        using Kind = By_FishShotKind;
        for (const By_FishShotBase* b : shots->m_fishShots) {
            if (b->m_iFishType != int32_t(kJellyfish) || b->GetStatus() == By_FishShotBase::FishShotStatus::DESTROY)
                continue;
            // A bullet without its body (its template missing) never flew.
            if (b->GetFishShotType() == Kind::FISH_SHOT_NORMAL && b->m_body.get()) {
                rangedFlew_[0].insert(b->m_iShotId);
                if (b->GetStatus() == By_FishShotBase::FishShotStatus::EXPLOSION) rangedBurst_[0].insert(b->m_iShotId);
            } else if (const auto* salvo = dynamic_cast<const By_SeahorseConShot*>(b)) {
                for (size_t i = 0; i < salvo->m_allShots.size(); ++i) {
                    const By_FishShotPart& part = salvo->m_allShots[i];
                    if (!part.body.get()) continue;
                    if (part.body->activeSelf()) rangedFlew_[kSalvo].insert(b->m_iShotId << 8 | int32_t(i));
                    // A bullet that left the field is finished at its last burst frame, never shown bursting.
                    if (part.frame >= 0 && part.frame < salvo->m_iExplosionFrame)
                        rangedBurst_[kSalvo].insert(b->m_iShotId << 8 | int32_t(i));
                }
            }
        }
    }
    // What the table ordered of each shot type, and the hit parts it heard for those orders.
    struct RangedOrders {
        size_t plain = 0, salvos = 0;
        std::set<int32_t> plainHits;   // shot ids
        std::set<int32_t> salvoParts;  // shot id << 8 | part
    };
    static RangedOrders tableRanged() {
        const auto table = localop::openFishTable(kGameId);
        if (!table) return {};
        RangedOrders r;
        const auto counts = table->counts();
        for (const auto& [id, order] : counts.attackShots) {
            const auto [fishType, type] = order;
            if (fishType != kJellyfish) continue;
            const auto parts = counts.gunHitParts.find(id);
            if (type == kSalvo) {
                ++r.salvos;
                if (parts != counts.gunHitParts.end())
                    for (const uint8_t part : parts->second) r.salvoParts.insert(id << 8 | part);
            } else {
                ++r.plain;
                if (parts != counts.gunHitParts.end()) r.plainHits.insert(id);
            }
        }
        return r;
    }
    std::optional<std::string> rangedFailure() const {
        const RangedOrders r = tableRanged();
        if (r.plain + r.salvos == 0) return std::nullopt;
        // Orders the table script never carried out are named with the others' (attackFailure).
        if (scriptNumber("by_gamemsg.attacks.started") < int64_t(tableAttacks().ordered)) return std::nullopt;
        const bool plainOk = rangedFlew_[0].size() >= r.plain && rangedBurst_[0].size() >= r.plain &&
                             r.plainHits.size() >= r.plain;
        const bool salvoOk = rangedFlew_[kSalvo].size() >= kSalvoBullets * r.salvos &&
                             rangedBurst_[kSalvo].size() >= kSalvoBullets * r.salvos &&
                             r.salvoParts.size() >= kSalvoHits * r.salvos;
        if (rangedAttacking_.size() < r.plain + r.salvos || !plainOk || !salvoOk)
            return fmt::format("the table ordered its jellyfish to fire at the seat's gun, but: {}", rangedText());
        return std::nullopt;
    }
    // "2 ordered, 2 jellyfish seen attacking; plain: 1 flew, 1 burst at the gun, 1 of 1 hits reported; salvo:
    // 9 bullets flew, 9 burst, 5 of 5 hits reported (parts 0 2 4 6 8)".
    std::string rangedText() const {
        const RangedOrders r = tableRanged();
        std::vector<int32_t> parts;
        for (const int32_t p : r.salvoParts) parts.push_back(p & 0xFF);
        return fmt::format("{} ordered, {} jellyfish seen attacking; plain: {} flew, {} burst at the gun, {} of {} "
                           "hits reported; salvo: {} bullets flew, {} burst, {} of {} hits reported (parts {})",
                           r.plain + r.salvos, rangedAttacking_.size(), rangedFlew_[0].size(), rangedBurst_[0].size(),
                           r.plainHits.size(), r.plain, rangedFlew_[kSalvo].size(), rangedBurst_[kSalvo].size(),
                           r.salvoParts.size(), kSalvoHits * r.salvos, fmt::join(parts, " "));
    }
    static constexpr uint32_t kJellyfish = 45;
    static constexpr uint8_t kSalvo = 9;  // the order's shot type of a salvo
    static constexpr size_t kSalvoBullets = 9, kSalvoHits = 5;
    mutable std::set<int32_t> rangedAttacking_;  // main ids
    // By shot type (0 plain, 9 salvo): shot ids, and shot id << 8 | bullet for a salvo's.
    mutable std::map<uint8_t, std::set<int32_t>> rangedFlew_, rangedBurst_;

    // The table gives the seat a sea mine, then a nuclear bomb (40): the table
    // script has the gun container take each up in place of the seat's gun,
    // then throw it (its body goes); 1.5 s later the seat has its gun back.
    struct Supports {
        size_t given = 0, thrown = 0;
    };
    static Supports tableSupports() {
        const auto table = localop::openFishTable(kGameId);
        return table ? Supports{table->counts().supportsTaken, table->counts().supportsThrown} : Supports{};
    }
    void noteSupport(const By_GunContain* guns) const {
        const int32_t seat = By_TableItem::g_iServerPos;
        if (!guns || seat < 0 || seat >= int32_t(guns->m_arrSpeGun.size())) return;
        By_GunBase* weapon = guns->m_arrSpeGun[size_t(seat)].get();
        if (weapon) {
            const char* kind = dynamic_cast<By_Mine*>(weapon) ? "sea mine" : (dynamic_cast<By_Nuclear*>(weapon) ? "nuclear bomb" : "");
            // In the gun's place: the weapon's body up (the seat's gun, put away, comes
            // out again at its next shot: the player fires on).
            if (weapon->gunBody) standing_.insert(kind);
            if (!weapon->gunBody && standing_.count(kind)) thrown_.insert(kind);
            if (supportSince_ < 0) supportSince_ = stageFrame();
            supportKind_ = kind;
        } else if (!supportKind_.empty()) {
            By_GunBase* gun = guns->GunAt(seat);
            if (thrown_.count(supportKind_) && gun && gun->CurGunStatus() != By_GunAnimStatus::DESTROY)
                gunBack_.insert(supportKind_);
            supportKind_.clear();
            supportSince_ = -1;
        }
    }
    bool supportPending() const {
        // A weapon stands no longer than its throw and 1.5 s: the player waits no longer than its bound.
        return supportSince_ >= 0 && stageFrame() - supportSince_ < kSupportWaitFrames;
    }
    std::optional<std::string> supportFailure() const {
        const Supports t = tableSupports();
        if (t.given == 0) return std::nullopt;
        const int64_t taken = std::max<int64_t>(scriptNumber("by_gamemsg.supports.taken"), 0);
        if (taken < int64_t(t.given))
            return fmt::format("the table gave the seat {} support weapons, but the table script took {}", t.given,
                               taken);
        if (standing_.size() < t.given || thrown_.size() < t.thrown || gunBack_.size() < t.thrown)
            return fmt::format("the table gave the seat {} support weapons and threw {}: {}", t.given, t.thrown,
                               supportText());
        return std::nullopt;
    }
    // "2 given, 2 taken by the script, 2 stood in place of the gun (nuclear bomb, sea mine), 2 thrown, 2 gave the gun back".
    std::string supportText() const {
        const Supports t = tableSupports();
        return fmt::format("{} given, {} taken by the script, {} stood in place of the gun ({}), {} of {} thrown, {} "
                           "gave the gun back",
                           t.given, std::max<int64_t>(scriptNumber("by_gamemsg.supports.taken"), 0), standing_.size(),
                           fmt::join(standing_, ", "), thrown_.size(), t.thrown, gunBack_.size());
    }
    static constexpr int32_t kSupportWaitFrames = 60;

    // The table grants the seat a through shot (19, special type 1): the
    // seat's next shot is marked as one, the table's echo makes its bullet,
    // which flies through the fish free of charge until the table ends it (117).
    struct Through {
        int32_t at = -1;
        size_t granted = 0, fired = 0, ended = 0;
    };
    static Through tableThrough() {
        const auto table = localop::openFishTable(kGameId);
        if (!table) return {};
        const auto& c = table->counts();
        return {table->plan().throughShot.at, c.throughGranted, c.throughFired, c.throughEnded};
    }
    void noteThrough(const By_ShotContain* shots) const {
        const auto self = By_TableItem::SelfNode();
        if (!self) return;
        if (self->iSpecialType == 1 && self->bRemindThroughShot) throughHeld_ = true;
        if (self->bThrough) throughFlying_ = true;
        if (throughFlying_ && !self->bThrough) throughOver_ = true;
        if (!shots) return;
        for (const By_ShotBase* shot : shots->m_listShots)
            // A bullet without its body flies unseen: the player saw no through shot.
            if (shot && shot->GetPlayPos() == By_TableItem::g_iServerPos &&
                shot->GetShotClassType() == By_ShotClassType::SHOT_THROUGH && shot->m_shotObj.get())
                throughBullet_ = true;
    }
    // He holds his fire a while before the grant, until it came: a shot or a
    // net in flight when the table sets the seat's gold would be counted twice.
    bool waitsUnarmed() const override {
        const Through t = tableThrough();
        const int32_t frame = stageFrame();
        if (t.at < 0 || frame < 0 || throughHeld_ || t.granted > 0) return false;
        return frame >= t.at - kThroughQuietFrames && frame < t.at + kThroughGrantFrames;
    }
    // The table's grant still to come: the player plays on until a while after its frame.
    bool throughDue() const {
        const Through t = tableThrough();
        const int32_t frame = stageFrame();
        return t.at >= 0 && t.granted == 0 && frame >= 0 && frame < t.at + kThroughGrantFrames;
    }
    bool throughPending() const {
        const Through t = tableThrough();
        if (t.granted == 0 || throughOver_) return false;
        if (throughGrantSeen_ < 0) throughGrantSeen_ = stageFrame();
        return stageFrame() - throughGrantSeen_ < kThroughWaitFrames;
    }
    std::optional<std::string> throughFailure() const {
        const Through t = tableThrough();
        if (t.at >= 0 && t.granted == 0)
            return fmt::format("the table was to grant the seat a through shot at frame {}, but never did", t.at);
        if (t.granted == 0) return std::nullopt;
        if (!throughHeld_ || t.fired == 0 || !throughBullet_ || !throughFlying_ || !throughOver_ || t.ended == 0)
            return fmt::format("the table granted the seat a through shot, but: {}", throughText());
        return std::nullopt;
    }
    // "1 granted (held), 1 fired free, its bullet flew through, 1 ended (the gun back)".
    std::string throughText() const {
        const Through t = tableThrough();
        if (t.granted == 0) return "none granted";
        return fmt::format("{} granted ({}), {} fired free, {}, {} ended ({})", t.granted,
                           throughHeld_ ? "held" : "never held", t.fired,
                           throughBullet_ ? "its bullet flew through" : "no through bullet flew", t.ended,
                           throughOver_ ? "the gun back" : "the seat still firing through");
    }
    static constexpr int32_t kThroughQuietFrames = 80, kThroughGrantFrames = 10, kThroughWaitFrames = 120;
    mutable bool throughHeld_ = false, throughFlying_ = false, throughOver_ = false, throughBullet_ = false;
    mutable int32_t throughGrantSeen_ = -1;
    int64_t goldSetBy_ = 0;  // what the table's notices of the seat moved its gold by
    mutable std::set<std::string> standing_, thrown_, gunBack_;  // by kind
    mutable std::string supportKind_;
    mutable int32_t supportSince_ = -1;

    static constexpr uint32_t kPufferKing = 5;
    static constexpr int32_t kAttackWaitFrames = 80;
    mutable int32_t attackOrderedAt_ = -1;
    mutable size_t attacksWaited_ = 0;
    mutable std::set<int32_t> attacking_;                   // main ids
    mutable std::set<int32_t> bullets_, flying_, ended_;  // shot ids
    mutable int32_t freezeFiredAt_ = -1;

    // What the game's coin drop showed so far (nothing before its effects are up).
    static By_CoinDrop::Shown coinsShown() {
        By_EffectManager* fx = By_EffectManager::InstanceIfAny();
        return fx && fx->coinDrop ? fx->coinDrop->shown : By_CoinDrop::Shown{};
    }

    mutable std::set<int32_t> closed_, reopened_;  // helmets' main ids
    mutable std::set<int32_t> violent_, calmed_;   // giant attackers' main ids

    // The props the seat's kills dropped, and those its granted skills cost (cost type 2).
    PropDrops drops_{[](int32_t prop) { return By_UserInfo::GetPropNum(prop); }};
    void dropped(int32_t prop, int32_t num) { drops_.dropped(prop, num); }
    void skillGranted(int32_t skill, int32_t costType) {
        if (costType != 2) return;
        if (const auto row = By_SkillProfiles::GetActiveSkillAttri(skill)) drops_.spent(row->m_iPropId);
        // The tour's lock comes before the guide's lock tip: one granted after the tip was told is the tip's.
        if (skill == By_SkillProfiles::ActiveSkill::SKILL_LOCK && !toldBefore_.count("lock") &&
            By_GuideUI::isShowedLock())
            ++guideLocks_;
    }
    int32_t guideLocks_ = 0;

    // A new player's guide. The tips whose button the player must touch to
    // close them, by the tip's status: the catch tip's ok, the unlock, the
    // lock and the summon buttons; the others close at a touch of the mask.
    static std::optional<std::pair<float, float>> guideButton() {
        By_GuideUI* guide = By_GuideUI::Live();
        if (!guide || guide->useLua || !guide->sceneObject()) return std::nullopt;
        const char* path = nullptr;
        switch (guide->guideStatus) {
        case 3: path = "root/center/attack/btn_ok/bg"; break;
        case 4: path = "root/left/unlock/btn_unlock"; break;
        case 5: path = "root/right/btn_lock"; break;
        case 6: path = "root/right/btn_call"; break;
        default: return std::nullopt;
        }
        return buttonTouchPoint(dynamic_cast<engine::RectTransform*>(guide->sceneObject()->transform()->find(path)),
                                guide->sceneObject()->get<engine::Canvas>());
    }
    // The tips the player was told, by the stored flags he holds (the
    // other fishing games' guides keep theirs under the same keys).
    static std::set<std::string> guideTold() {
        using G = By_GuideUI;
        std::set<std::string> told;
        for (const auto& [shown, what] : {std::pair{G::isShowedCannon(), "cannon"}, std::pair{G::isShowedFire(), "fire"},
                                          std::pair{G::isShowedCatchTip(), "catch"},
                                          std::pair{G::isShowedUnlock(), "unlock"},
                                          std::pair{G::isShowedSummon(), "summon"}, std::pair{G::isShowedLock(), "lock"}})
            if (shown) told.insert(what);
        return told;
    }
    // The bet levels the table unlocked for the seat (120), each paying its award.
    static size_t tableUnlocks() {
        const auto table = localop::openFishTable(kGameId);
        return table ? table->counts().unlocks : 0;
    }
    // The guide told the player what he was not told before he came: of
    // his cannon, of firing and of his first catch; after it, still at the
    // first bet level, of the bet unlock, whose button unlocked the next
    // level, which the seat then holds; once a kill dropped him
    // a summon prop, of the summon skill, whose button asked for it; holding
    // a freeze prop, some shots after the fire tip, of the lock skill, whose
    // button asked for a lock; and he closed every tip.
    std::optional<std::string> guideFailure() const {
        const By_GuideUI* guide = By_GuideUI::Live();
        if (!guide) return "the guide never showed at the table";
        const std::set<std::string> told = guideTold();
        const auto before = [this](const char* tip) { return toldBefore_.count(tip) > 0; };
        for (const auto& [tip, what] : {std::pair{"cannon", "the cannon"}, std::pair{"fire", "firing"},
                                        std::pair{"catch", "the first catch"}})
            if (!before(tip) && !told.count(tip)) return fmt::format("the guide never told the new player of {}", what);
        // A tip whose button asks for nothing stays open and keeps the
        // others from showing: it is named first.
        const auto self = By_TableItem::SelfNode();
        const size_t unlocks = tableUnlocks();
        if (!before("unlock") && told.count("unlock") && unlocks == 0)
            return "the guide told of the bet unlock, but its button unlocked no bet level";
        if (self && self->maxBetIndex < int32_t(unlocks))
            return fmt::format("the table unlocked {} bet levels, but the seat's highest is level {}", unlocks,
                               self->maxBetIndex);
        if (!before("unlock") && told.count("catch") && !told.count("unlock") && unlocks == 0 && self &&
            self->maxBetValue() == 1)
            return "the guide told of the first catch, but never of the bet unlock";
        const int32_t summons = drops_.told(kSummonProp);
        const bool summonDue = !before("summon") && summons > 0;
        const bool lockDue = !before("lock") && told.count("fire");
        if (summonDue && told.count("summon") && drops_.spentOf(kSummonProp) == 0)
            return "the guide told of the summon skill, but its button asked for none";
        if (lockDue && told.count("lock") && guideLocks_ == 0)
            return "the guide told of the lock skill, but its button asked for no lock";
        if (summonDue && !told.count("summon"))
            return fmt::format("{} summon props dropped to the seat, but the guide never told of the summon skill",
                               summons);
        if (lockDue && !told.count("lock") && self && By_UserInfo::GetPropNum(kFreezeProp) >= 1 &&
            self->iTotalShotNum - guide->shotLimit >= kLockTipShots)
            return fmt::format("the new player fired {} shots holding a freeze prop, but the guide never told of "
                               "the lock skill",
                               self->iTotalShotNum - guide->shotLimit);
        if (guide->isShowingGuide()) return fmt::format("the guide's tip {} was never closed", guide->guideStatus);
        return std::nullopt;
    }
    // "tips told: cannon fire catch unlock summon (cannon fire told before), bet level 1 unlocked".
    std::string guideText() const {
        const std::set<std::string> told = guideTold();
        std::string text = told.empty() ? "no tips told" : "tips told: ";
        for (const char* tip : {"cannon", "fire", "catch", "unlock", "summon", "lock"})
            if (told.count(tip)) text += fmt::format("{}{}", text.ends_with(": ") ? "" : " ", tip);
        if (!toldBefore_.empty()) text += fmt::format(" ({} told before)", fmt::join(toldBefore_, " "));
        if (const size_t unlocks = tableUnlocks(); unlocks > 0) text += fmt::format(", bet level {} unlocked", unlocks);
        return text;
    }
    const std::set<std::string> toldBefore_;

    // The stage change as the client showed it.
    struct StageChange {
        int ends = 0;           // stage notices of all fish leaving
        bool opened = false;    // the next stage's notice after one
        bool wave = false;      // the wave seen crossing the board
        bool banner = false;    // the wave's banner seen
        bool changed = false;   // the background replaced after it
        int32_t bgBefore = 0;   // the background's number as the stage ended
        const engine::SceneObject* bgObject = nullptr;
        size_t madeBefore = 0;  // fish made after the end when the next stage opened
    } stage_;

    static By_BackGroundContain* background() {
        By_GameContain* c = contain();
        return c ? dynamic_cast<By_BackGroundContain*>(c->m_bgContain.get()) : nullptr;
    }
    // Whether the table plans to end its stage in this play.
    static bool stageEndPlanned() {
        const auto table = localop::openFishTable(kGameId);
        if (!table) return false;
        for (const auto& change : table->plan().stageChanges)
            if (change.effect == 0) return true;
        return false;
    }
    void stageNotice(int effect) {
        By_BackGroundContain* bg = background();
        if (effect == 0) {
            ++stage_.ends;
            spawns_.stageEnded();
            stage_.bgBefore = bg ? bg->curBgNum : 0;
            stage_.bgObject = bg ? bg->m_curBg.get() : nullptr;
        } else if (effect == 1 && stage_.ends > 0 && !stage_.opened) {
            stage_.opened = true;
            stage_.madeBefore = spawns_.madeAfterEnd();
        }
    }
    void noteStage() {
        By_BackGroundContain* bg = background();
        if (!bg || stage_.ends == 0) return;
        if (bg->m_changeEffect) stage_.wave = true;
        if (engine::SceneObject::find(kWaveBanner)) stage_.banner = true;
        if (!bg->m_bStart && bg->m_curBg && bg->m_curBg.get() != stage_.bgObject && bg->curBgNum != stage_.bgBefore)
            stage_.changed = true;
    }
    size_t nextStageFish() const { return stage_.opened ? spawns_.madeAfterEnd() - stage_.madeBefore : 0; }
    // Why the stage change the table planned did not show.
    std::optional<std::string> stageFailure() const {
        if (!stageEndPlanned()) return std::nullopt;
        if (stage_.ends == 0) return "the table's stage never ended";
        if (!stage_.wave) return "the stage ended, but no wave crossed the board";
        if (!stage_.banner) return fmt::format("the stage ended, but the wave's banner {} never showed", kWaveBanner);
        if (!stage_.changed) return fmt::format("the stage ended, but the background stayed bg_{}", stage_.bgBefore);
        if (!stage_.opened) return "the stage ended, but the next stage never opened";
        if (nextStageFish() == 0) return "the next stage opened, but made no fish";
        return std::nullopt;
    }
    std::string stageText() const {
        if (stage_.ends == 0) return "not ended";
        return fmt::format("ended, {}{}, {}, {}", stage_.wave ? "wave shown" : "no wave",
                           stage_.banner ? " with its banner" : "",
                           stage_.changed ? "background changed" : "background kept",
                           stage_.opened ? fmt::format("next stage made {} fish", nextStageFish())
                                         : std::string("no next stage"));
    }

    static void unhook() {
        By_GameContain::s_services.onSpawn = {};
        By_GameContain::s_services.onLogicFrame = {};
    }

    // The table script's own account of its screens.
    static std::string scriptReport() {
        engine::lua::LuaHost* state = By_GlobalData::gameSvr;
        if (!state) return "no table script";
        try {
            auto r = state->tryCall("by_gamemsg.report");
            return r && !r->empty() ? r->front().toString() : "no table script report";
        } catch (const std::exception& e) {
            return std::string("the table script's report failed: ") + e.what();
        }
    }
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<ByTable>(c); },
     // The centre seats the player only in the room type he asked for.
     [table = localop::localFishGameTable(localop::byTableWire(), &localop::StageSources::byDemo, &localop::byDemoPlan, kPayRules,
                                          kTour)](localop::LocalCentre& room) {
         room.checkRoomAsked();
         table(room);
     }});

}  // namespace

}  // namespace road
