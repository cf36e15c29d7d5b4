// The largest fishing game (57, content/bundles/torvekby1): the hall's loader
// enters its room lobby "torvekby1_lobby", whose script lists the game's
// rooms; the player touches the first, and the game's loader enters the table
// scene "torvekby1_game", whose runner starts the game's own Lua state and
// sends the player into the room touched (the centre checks it): the centre
// server, the play server's login, its table ports (33) and the user's extra
// info (79, child 15) that asks for the sit-down; then the table socket on
// the port rule and the table login, which starts the toll gate where the
// table stands. The table's stand-in serves the fish of the kept spawning
// trace; every fish the client's toll gate makes is compared with the trace
// from the frame the table login gave, and the special fish the table
// announced. The table's tour brings a fish of each kind of the game's kind
// table its profiles configure: the player goes for them first, and each
// must come and die as the table decided.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/BY_LinLongBaoTaFish.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RemoteAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Mine.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Nuclear.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplitChild.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_FishMetaInfo.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/Lobby/QARV_RoomLogic.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Game_Logic/QARV/Game/UI/QARV_UIMediator.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClipControllers.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandlerCombo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Status/FishStatus.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFishNew.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/UIPanel/QARV_ZhuanpanPanel.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/Effects/QARV_PropDrop.h"
#include "Game_Logic/QARV/Shared/QARV_Loader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityListener.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityTool/CameraRenderScaleController.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeTrack.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_GoldDragonPlus.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "FishTableDrive.h"
#include "FishArtKitWatch.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "FishTourAim.h"
#include "FishViewWatch.h"
#include "GameRoads.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CTcpClient.h"
#include "Road.h"
#include "Trace.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/assets/Asset.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Platform.h"
#include "operator/FishTableStandIn.h"

namespace road {

namespace {

constexpr int32_t kGameId = 57;
constexpr const char* kFolder = "torvekby1";

QARV_GameLogicRunner* runner() {
    auto all = engine::findAll<QARV_GameLogicRunner>();
    return all.empty() ? nullptr : all.front();
}
QARV_FishMainLogic* mainLogic() { return QARV_FishMainLogic::existingInst(); }
QARV_GameContain* contain() { return QARV_GameContain::Instance(); }
engine::lua::LuaHost* lobbyState() {
    auto* room = engine::findFirst<QARV_RoomLogic>();
    return room ? room->lobbySvr : nullptr;
}
QARV_FishTollGate* tollGate() {
    QARV_GameContain* c = contain();
    return c ? dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get()) : nullptr;
}

class FishTable : public GameRoad {
public:
    explicit FishTable(const RoadContext& c)
        : payout_(kGameId, []() -> std::optional<int64_t> {
              QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
              // Coins still flying to his seat would make a kill paid twice
              // look like one paid once: his gold counts once they landed.
              return self && self->flyMy == 0 ? std::optional<int64_t>(self->iMy) : std::nullopt;
          }),
          messages_(c.trace),
          self_(std::make_shared<FishTable*>(this)) {
        // The game names the file of its content it could not read or use; the first one fails the step.
        contentSink_ = engine::log::addSink([seen = contentError_](const engine::log::Line& l) {
            // Its generated config tables go by their file names alone.
            const bool names = l.text.find(std::string(kFolder) + "/") != std::string::npos ||
                               l.text.find("config table ") != std::string::npos;
            if (l.level < engine::log::Level::Error || !names) return;
            std::lock_guard lock(seen->mutex);
            if (seen->line.empty()) seen->line = l.text;
        });
    }
    // A table a failed step left behind is torn down with its road, while
    // the engine and its sockets' service still live.
    ~FishTable() override {
        engine::log::removeSink(contentSink_);
        *self_ = nullptr;
        if (QARV_GameLogicRunner* r = runner()) r->Disconnect();
        else if (mainLogic()) QARV_FishMainLogic::Close();
    }

    std::string kind() const override { return "fishing table"; }

    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = fishLobbySteps(
            {std::string(kFolder) + "_lobby", std::string(kFolder) + "_game", QARV_RoomLogic::kLobbyTable,
             QARV_RoomLogic::kLobbyScript, [] { return lobbyState(); }},
            [] { return runner() != nullptr; }, [] { return QARV_GlobalData::selectedRoomType; });
        steps.push_back(
            {"table runner", [] { return runner() && runner()->m_sGameLogic; },
             [] {
                 const auto& fish = QARV_ConfigManager::m_fishConfig;
                 return fmt::format("room type {}, {} fish kinds configured", QARV_GlobalData::selectedRoomType,
                                    fish ? fish->fishConfigDic.size() : 0);
             },
             "the runner did not start the game", [this] { return contentFailure(); }});
        for (auto& step : sessionSteps([]() -> GameLogicBase* { return mainLogic(); },
                                       [] { return mainLogic() && mainLogic()->GetGameStatus() >= 1; }))
            steps.push_back(std::move(step));
        steps.push_back({"table socket",
                         [this] {
                             QARV_FishMainLogic* m = mainLogic();
                             QARV_FishUdpLogic* udp = m ? m->getUdpLogic() : nullptr;
                             if (!udp || !udp->getUdpSocket() || !contain()) return false;
                             watch(*udp);
                             return true;
                         },
                         [] {
                             QARV_FishMainLogic* m = mainLogic();
                             return fmt::format("port {} for table {}",
                                                QARV_FishMainLogic::TablePort(m->iUdpMainPort, AppInfo::iSitTableNum,
                                                                              m->iStartTableId,
                                                                              m->iMaxTableForOnePort),
                                                AppInfo::iSitTableNum);
                         },
                         "no table socket", {}});
        steps.push_back({"table login",
                         [this] {
                             if (!(contain() && contain()->m_bStart) && loginResult_ != 0) return false;
                             pointAtTable();
                             return true;
                         },
                         [this] {
                             QARV_TableItem* t = mainLogic() ? mainLogic()->getTableItem() : nullptr;
                             return fmt::format("toll gate {}, frame {}, {} fish living",
                                                t ? t->m_iTollGateId : 0, t ? t->m_iServerFrameIndex : 0,
                                                living_.size());
                         },
                         "the table login was not answered",
                         [this]() -> std::optional<std::string> {
                             if (loginResult_ == 0) return "the table refused the login (result 0)";
                             return contentFailure();
                         }});
        return steps;
    }
    GameLogicBase* session() const override { return mainLogic(); }
    std::string milestone() const override { return "at fish table"; }
    // On the stepped clock the table stand-in keeps the client's time: between
    // two frames it serves what is due and everything it wrote reaches the
    // table socket, so each frame meets the same messages.
    void betweenFrames(double boundSeconds) override {
        QARV_FishMainLogic* m = mainLogic();
        QARV_FishUdpLogic* udp = m ? m->getUdpLogic() : nullptr;
        CTcpClient* socket = udp ? udp->getUdpSocket() : nullptr;
        // Through the hall's proxy the table socket opens once the tunnel's
        // answer is read: the next frame meets it read, in every run.
        waitWall([socket] { return !socket || !socket->TunnelPending(); }, boundSeconds);
        localop::fishTableBetweenFrames(
            int64_t(engine::Time::timeAsDouble() * 1000.0 + 0.5),
            [socket] { return socket ? socket->PendingPkgCount() : size_t(0); },
            std::chrono::milliseconds(int64_t(boundSeconds * 1000.0)), [socket] {
                return localop::FishTableStandIn::ClientWrites{socket, socket ? socket->SentBytes() : 0};
            });
    }
    bool playFollowsClock() const override { return true; }

    std::string playStep() const override { return "fishing table"; }
    // The table's tour brings its last fish 28 s after the login, and 10 s
    // later for the player's freeze; he then needs a few seconds to catch
    // it, and the game plays the perform fish's deaths one at a time: the
    // gold dragon's alone takes 17 s, a hero's its video and a settlement.
    double tourSeconds() const override { return 75; }
    // However short the play, the tour's first fish come within 2 s and he
    // plays on until they died and his coins met the ledger: on the real
    // clock, with fish missed and swimming back, that took 18 s in a full run.
    double playSecondsNeeded() const override { return 20; }
    // The tour's perform fish play their deaths one after another, each
    // paying at its end: on the real clock the last of them (the gold
    // dragon's 17 s) ended up to 15 s after the tour's time, and the two
    // hero bosses' combo shows queue some 10 s each besides.
    double tourSettleSeconds() const override { return 45; }
    bool playDone(bool timeUp) override {
        watchPerformances();
        watchClipControls();
        watchFreeze();
        watchAttacks();
        watchSlowed();
        watchTollGateChange();
        watchArrivals();
        watchSmallNotices();
        watchBombShares();
        watchArrivalClocks();
        watchOlderShows();
        watchGroups();
        watchSmallScores();
        watchSeatLeaves();
        watchScreenShake();
        views_.frame();
        watchScreenMasks();
        watchShakeTracks();
        watchScreenBombs();
        watchLamps();
        watchPagodas();
        watchOwnWheel();
        if (!watchSpectatorShow()) {
            aimAtAFish();
            liftPausedFire();
        }
        if (QARV_GunBase* gun = ownGun()) ownGunSeat_ = gun->m_iServerPos;
        watchSpecialGuns();
        watchOtherLaser();
        watchPropDrops();
        watchOtherCg();
        watchAutoFireLimits();
        watchBetUnlock();
        watchOffBoardKill();
        watchQuality();
        watchRelativeShakes();
        watchShakeTriggers();
        watchSpeech();
        watchStandbys();
        artKit_.frame(ownSeatMarker(), engine::Time::timeAsDouble());
        watchBlasts();
        watchPanelFaces();
        watchAutoSkip(timeUp);
        // However short the play asked for, he plays on until his shots
        // killed a fish; then he turns his auto-fire off, as its button
        // does (every way it fires on its own: a count, the win limits), and
        // waits for his coins to meet the table's ledger. A seat that fired
        // on would keep a kill's coins in flight and never meet it.
        // A play long enough for the table's whole tour is held to every
        // kind; a shorter one to the kinds the table brought in its time.
        if (timeUp && !tourCut_) {
            const auto told = localop::fishTourAnnounced();
            tourCut_ = told.size();
            wholeTour_ = told.size() >= localop::fishTourPlanned();
            skip_.due = !localop::fishTableCounts().spectatorPaid.empty();
        }
        // He plays on, too, until every kind of the tour died and its performance ended.
        const bool played = splitGunPlayed(!made_.empty() && nets_ > 0 && kills_ > 0 && tourPending().empty() && performing() == 0 &&
                            performancesPending().empty() && !attackFailure() && olderShowsPlaying() == 0 &&
                            !deathShowPlaying() && groupsDying() == 0 && screenBombsPlaying() == 0 && !screenMaskDark() &&
                            !shakeTrack_.serviceShaking &&
                            lampsPending() == 0 && spectatorShowOver() && panelsUp().empty() && timelineSkipOver() && autoSkipOver()) &&
                            specialGunsSettled() && !otherCgPaying();
        // He stops firing once nothing is left that needs his shots, while
        // the shows play out: shots fired on through them bring nets and
        // coins after the last show and push his settlement past the play's
        // time. Should a kind need his shots again (an attacker that ended
        // its attack alive), he fires on. His guns' turn after a whole tour
        // needs his shots too.
        const bool gunsPlayed = split_.stage == SplitGun::Stage::Done || playCutShort() || !split_.failure.empty();
        const bool caught = !made_.empty() && nets_ > 0 && kills_ > 0 && tourPending().empty() && lampsPending() == 0 &&
                            gunsPlayed && specialGunsSettled();
        if (QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode; self && timeUp) {
            if (caught && self->m_bAutoFire()) {
                if (turnedOff_) ++firedOn_;
                turnedOff_ = true;
                self->set_m_bAutoFire(false);
                self->OnAutoFireEnd();
            } else if (!caught && turnedOff_) {
                turnedOff_ = false;
                self->SetAutoFireTimes(-1);
            }
        }
        // His gold is read on every frame, and the play ends on a frame it
        // meets the ledger's at rest, all his shows and their settlement
        // panels put away: a pay still to come then (a second one for a
        // kill) shows, whatever order his kills and their shows came in, and
        // so does a kill after the seat first agreed with the table (a
        // perform fish's late bursts, a shot still on its way).
        payout_.reopen();
        payout_.frame(shots_, nets_, kills_);
        return (timeUp && played && payout_.settled() && tollGateChanged()) || freezeBroken() || traceFailure() ||
               contentFailure();
    }
    std::optional<std::string> playFailure() override {
        payout_.frame(shots_, nets_, kills_);
        if (auto why = contentFailure()) return *why;
        // A table that moved on under his freeze parts from the trace too: the freeze is named first.
        if (auto why = freezeFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = traceFailure(true)) return *why;
        if (made_.empty()) return fmt::format("no fish made ({})", detail());
        for (int32_t mainId : killed_)
            if (!typeOf(mainId))
                return fmt::format("the table killed fish {}, which the client never made ({})", mainId, detail());
        if (firedOn_ > 0)
            return fmt::format("his auto-fire was on again {} times after he turned it off ({})", firedOn_, detail());
        if (auto why = autoFireLimitsFailure()) return fmt::format("{} ({})", *why, detail());
        // A fire that stood paused kept him from every kind still to die: named first.
        if (pausedFire_.touches > 0 && pausedFire_.lifted == 0)
            return fmt::format("his fire stood paused, and none of his {} touches of a fish lifted the pause ({})",
                               pausedFire_.touches, detail());
        // A tour kind that never died, or a perform fish whose death never
        // played, kept the player firing to the end: coins still in flight
        // then, where the seat agreed with the table before, are no fault of
        // the table's pay.
        // So did an attack the table ordered that the game never carried
        // out; the table spares the fish meanwhile, so its kind may never
        // die either: the attack is named first.
        const std::optional<std::string> attack = attackFailure();
        if (attack && payout_.agreedOnce()) return fmt::format("{} ({})", *attack, detail());
        const std::optional<std::string> tour = tourFailure();
        if (tour && payout_.agreedOnce()) return fmt::format("{} ({})", *tour, detail());
        const std::optional<std::string> unplayed = performanceFailure();
        if (unplayed && payout_.agreedOnce()) return fmt::format("{} ({})", *unplayed, detail());
        if (auto why = arrivalFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = smallNoticeFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = olderShowFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = groupFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = smallScoreFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = seatLeaveFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = screenShakeFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = screenMaskFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = shakeTrackFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = deathShowFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = screenBombFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = lampFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = pagodaFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = ownWheelFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = spectatorShowFailure()) return fmt::format("{} ({})", *why, detail());
        // A seat that never met the table's ledger kept playing to the play's
        // bound, and a settlement panel may still have been up then: the pay is named first.
        if (!payout_.agreedOnce())
            if (auto why = payout_.failure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = panelFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = playableFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = clipControlFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = weaponsFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = specialGunFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = otherLaserFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = propDropFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = fillFishFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = otherCgFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = betUnlockFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = offBoardKillFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = qualityFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = relativeShakeFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = goldTextFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = shakeTriggerFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = speechFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = standbyFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = artKit_.failure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = blastFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = panelFaceFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = servicesFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = timelineSkipFailure()) return fmt::format("{} ({})", *why, detail());
        // A bomb whose show went wrong never split its step: the show is named first.
        if (auto why = bombShareFailure()) return fmt::format("{} ({})", *why, detail());
        if (auto why = payout_.failure()) return fmt::format("{} ({})", *why, detail());
        // A gold dragon's kill paid twice may show on the other seat's wheel too: the pay is named first.
        if (auto why = autoSkipFailure()) return fmt::format("{} ({})", *why, detail());
        // A table that paid a kill twice shows a dying look on a fish's next life: its pay is named first.
        if (auto why = views_.failure()) return fmt::format("{} ({})", *why, detail());
        if (attack) return fmt::format("{} ({})", *attack, detail());
        if (auto why = tollGateFailure()) return fmt::format("{} ({})", *why, detail());
        if (tour) return fmt::format("{} ({})", *tour, detail());
        if (unplayed) return fmt::format("{} ({})", *unplayed, detail());
        return std::nullopt;
    }
    std::string playDetail() override { return detail(); }

    bool leave(std::string* why) override {
        QARV_GameLogicRunner* r = runner();
        if (!r) {
            *why = "no table runner";
            return false;
        }
        summary_ = detail();
        if (QARV_FishTollGate* gate = tollGate()) gate->onFishRequested = {};
        if (!leaveByBackButton(why)) return false;
        summary_ += ", " + leftText();
        return true;
    }
    // He leaves by the screen's back button, as a player does: the screen
    // drops the table's connections, closes its effect layer and goes back
    // to the hall. Nothing of the effect layer may outlive the table.
    bool leaveByBackButton(std::string* why) {
        QARV_LuaCall* bridge = QARV_LuaCall::_self.get();
        engine::lua::LuaHost* screen = bridge ? bridge->m_pLuaSvr : nullptr;
        bool left = false;
        try {
            const auto answer = screen ? screen->tryCall("torvekby1_gameui.LeaveTable") : std::nullopt;
            left = answer && !answer->empty() && answer->front().isBool() && answer->front().asBool();
            const engine::Value times = screen ? screen->global("torvekby1_gameui.tablesLeft") : engine::Value();
            tablesLeft_ = times.isNumber() ? times.asInt() : 0;
        } catch (const std::exception& e) {
            *why = fmt::format("the screen's back button failed: {}", e.what());
            return false;
        }
        if (!left) {
            *why = "the screen's back button did not leave the table";
            return false;
        }
        std::vector<std::string> stayed;
        if (QARV_EffectManager::HasInstance()) stayed.push_back("its effect manager");
        if (const size_t heard = QARV_EffectManager::OnFishScoreShown.count())
            stayed.push_back(fmt::format("{} listeners of its score shown", heard));
        if (QARV_UIMediator::Instance()) stayed.push_back("its UI mediator");
        if (!QARV_FishAccountPanelManager::m_pDictPanels.empty()) stayed.push_back("its settlement panels");
        if (!stayed.empty()) {
            *why = fmt::format("he left the table by the screen's back button and its effect layer stayed: {}",
                               fmt::join(stayed, ", "));
            return false;
        }
        effectsClosed_ = true;
        return true;
    }
    std::string leftText() const {
        return fmt::format("left by the screen's back button {} times, effect layer {}", tablesLeft_,
                           effectsClosed_ ? "closed" : "open");
    }
    bool effectsClosed_ = false;
    int64_t tablesLeft_ = 0;
    bool gone() const override { return !runner(); }
    std::string summary() const override { return summary_; }

private:
    std::optional<std::string> contentFailure() const {
        std::lock_guard lock(contentError_->mutex);
        if (contentError_->line.empty()) return std::nullopt;
        return "the game's content is missing or broken: " + contentError_->line;
    }

    // The player's pointer rests over the middle of the table, where his
    // guns aim while they fire on their own.
    static void pointAtTable() {
        const auto& screen = engine::Platform::current().screen;
        engine::Platform::current().input.moveMouse(float(screen.width()) / 2, float(screen.height()) / 2);
    }

    // While his guns fire on their own the player keeps his pointer on a
    // fish in sight, the one he aimed at while it stays there.
    void aimAtAFish() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        const auto& screen = engine::Platform::current().screen;
        const auto inSight = [&](QARV_FishBase* f, int32_t* x, int32_t* y) {
            if (!f || !f->IsNormalStatus()) return false;
            const QARV_CollisionBox b = f->GetCollisionBox();
            if (b.minX > b.maxX) return false;
            // A fish out of sight leaves the point he aims at as it was.
            const int32_t cx = b.minX / 2 + b.maxX / 2, cy = b.minY / 2 + b.maxY / 2;
            if (cx <= 0 || cx >= screen.width() || cy <= 0 || cy >= screen.height()) return false;
            *x = cx, *y = cy;
            return true;
        };
        watchAttackSpares();
        int32_t x = 0, y = 0;
        QARV_FishBase* pick = nullptr;
        for (const auto& f : fish->m_lisFishs)
            if (f.get() != nullptr && f->m_iMainID == aimed_ && inSight(f.get(), &x, &y)) pick = f.get();
        // A fish of the tour he has not caught yet goes first, the one to
        // leave soonest before the others: a tour fish that swims off alive
        // keeps the table waiting. Only the table's own fish are the tour's
        // (a plain fish may share a kind's type), and one attacking his gun
        // takes no shot until its attack is over.
        const std::set<int32_t> pending = tourPending();
        const auto tourFish = [&](QARV_FishBase* f) {
            return f != nullptr && f->m_iMainID >= kFirstServerMain && pending.count(f->m_iFishType) > 0;
        };
        const auto framesLeft = [](QARV_FishBase* f) { return f->m_iExistFrames - f->GetCurrentFrame(); };
        // One the table spares for now goes after the others in sight.
        const double now = engine::Time::timeAsDouble();
        for (const auto& f : fish->m_lisFishs)
            if (tourFish(f.get()))
                spared_.look(f->m_iMainID, f->m_fishStatus == FishStatus::HIT_FISH_STATUS, f->m_iMainID == aimed_, now);
        // A frame's time, but for a long gap (a show that held his pointer).
        const double frame = std::clamp(now - lastAimAt_, 0.0, 0.25);
        lastAimAt_ = now;
        const auto aim = [&](QARV_FishBase* g) {
            return TourAim{framesLeft(g), spared_.passedOver(g->m_iMainID, now), attackSpare_.spared(g->m_iMainID)};
        };
        QARV_FishBase* urgent = nullptr;
        int32_t ux = 0, uy = 0;
        for (const auto& f : fish->m_lisFishs) {
            int32_t fx = 0, fy = 0;
            if (!tourFish(f.get()) || f->m_fishStatus == FishStatus::ATTACK_FISH_STATUS || !inSight(f.get(), &fx, &fy))
                continue;
            if (!urgent || aimsBefore(aim(f.get()), aim(urgent), kOutOfReachFrames)) urgent = f.get(), ux = fx, uy = fy;
        }
        if (urgent) pick = urgent, x = ux, y = uy;
        else if (pick && pending.count(pick->m_iFishType) && !tourFish(pick)) pick = nullptr;
        // The fish his god lamp summoned goes before all.
        for (const auto& f : fish->m_lisFishs) {
            int32_t lx = 0, ly = 0;
            if (f.get() != nullptr && lampPending(f->m_iMainID) && inSight(f.get(), &lx, &ly)) {
                pick = f.get(), x = lx, y = ly;
                break;
            }
        }
        for (size_t i = 0; !pick && i < fish->m_lisFishs.size(); ++i)
            if (inSight(fish->m_lisFishs[i].get(), &x, &y)) pick = fish->m_lisFishs[i].get();
        if (!pick) return;
        aimed_ = pick->m_iMainID;
        engine::Platform::current().input.moveMouse(float(x), float(y));
        if (tourFish(pick)) lockWhenBlocked(*pick, frame);
    }

    // A lock granted after the last fish of its kind died or left finds
    // nothing to lock, and the game pauses his fire until he picks a fish:
    // on the real clock the grant may come that late. He sees his gun stand
    // still and touches the fish he aims at, one frame down and the next up.
    static constexpr int32_t kOutOfReachFrames = 20;  // the game locks no fish this close to leaving
    static constexpr int kPausePatience = 15;  // drawn frames
    struct PausedFire {
        int frames = 0;          // drawn frames it stood paused
        int touches = 0, lifted = 0;
        bool down = false;
    };
    void liftPausedFire() {
        engine::Input& input = engine::Platform::current().input;
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        if (pausedFire_.down) {
            input.releaseMouse(0);
            pausedFire_.down = false;
            if (self && !self->m_bIsPauseFire) ++pausedFire_.lifted;
            return;
        }
        if (!self || !self->m_bIsPauseFire || !self->m_bAutoFire()) {
            pausedFire_.frames = 0;
            return;
        }
        if (++pausedFire_.frames < kPausePatience) return;
        pausedFire_.frames = 0;
        input.pressMouse(0);
        pausedFire_.down = true;
        ++pausedFire_.touches;
    }
    std::string pausedFireText() const {
        if (pausedFire_.touches == 0) return "";
        return fmt::format(", his paused fire touched {} times, {} lifted", pausedFire_.touches, pausedFire_.lifted);
    }

    // Fish swimming between his gun and the tour fish he aims at take his
    // plain shots. Once he aimed at it this long in all and it still lives, he picks
    // its kind on the lock panel and asks for the lock skill, as a player
    // does: his locked shots then pass the others. He asks again only after
    // as long, and not while his gun is locked on a fish of that kind.
    // His patience goes by the game's time: on a busy machine the real
    // clock draws fewer frames in it.
    // A lock holding his gun on a fish he left for its shrugged-off hits
    // takes every shot of his: he moves it to the one he aims at at once.
    // So he locks an attacker whose attack just hit his gun: its spare may
    // have taken most of its time on the board.
    static constexpr double kLockPatience = 3.0;  // seconds
    void lockWhenBlocked(QARV_FishBase& fish, double frame) {
        const double now = engine::Time::timeAsDouble();
        QARV_GunBase* gun = ownGun();
        auto* locked = gun ? dynamic_cast<QARV_FishBase*>(gun->lockedFish()) : nullptr;
        const bool heldOnSpared =
            movedFor_ != fish.m_iMainID && locked && locked != &fish && locked->m_iFishType != fish.m_iFishType &&
            (spared_.passedOver(locked->m_iMainID, now) || attackSpare_.spared(locked->m_iMainID));
        const bool patienceOut = patience_.aimed(fish.m_iMainID, frame, kLockPatience);
        const bool freed = attackSpare_.takeFreed(fish.m_iMainID);
        if (!heldOnSpared && !patienceOut && !freed) return;
        if (heldOnSpared) {
            movedFor_ = fish.m_iMainID;
            ++locksMoved_;
        } else if (locked && locked->m_iFishType == fish.m_iFishType && locked->IsNormalStatus()) {
            return;
        }
        QARV_LuaCall* bridge = QARV_LuaCall::_self.get();
        engine::lua::LuaHost* screen = bridge ? bridge->m_pLuaSvr : nullptr;
        if (!screen) return;
        try {
            const auto asked = screen->tryCall("torvekby1_gameui.LockOnKind", fish.m_iFishType);
            if (asked && !asked->empty() && asked->front().isBool() && asked->front().asBool()) ++kindLocks_;
        } catch (const std::exception& e) {
            engine::log::write(engine::log::Level::Error, fmt::format("the game's screen did not take the lock on kind {}: {}",
                                                                      fish.m_iFishType, e.what()));
        }
    }

    struct Made {
        int32_t frame, kind, type, mainId, subId, track, start;
        std::string text() const {
            return fmt::format("{} {} {} {} {} {} {}", frame, kind, type, mainId, subId, track, start);
        }
    };
    static constexpr int32_t kSpecialKind = 2;
    static constexpr int32_t kFirstServerMain = 200000;  // the main ids the table gives its own fish
    static constexpr int32_t kCatchUpLag = 20;            // frames behind the table that make the client catch up
    static constexpr int32_t kArrivalFrames = 50;         // an arriving boss's notice shows this long before it swims in
    static constexpr double kArrivalSeconds = 2.5;        // those frames in the game's time
    static constexpr double kTableFrameSeconds = 0.05;

    // The fish the toll gate made after the login, but for those alive at
    // it and the server's special fish, are the trace's fish of those
    // frames, in order; the first that differs ends the play.
    // At the end (`whole`) also every trace fish of a frame the toll gate passed was made.
    std::optional<std::string> traceFailure(bool whole = false) {
        if (!trace_) {
            std::string error;
            trace_ = localop::FishSpawnTrace::read(
                localop::FishSpawnTrace::demoPath(localop::fishContentRoot()), &error);
            if (!trace_) {
                traceError_ = "no spawning trace: " + error;
                trace_ = localop::FishSpawnTrace{};
            }
        }
        if (!traceError_.empty()) return traceError_;
        if (loginResult_ < 0) return std::nullopt;
        const auto fresh = [this](int32_t frame, int32_t kind, int32_t mainId) {
            return frame > loginFrame_ && kind != kSpecialKind && !living_.count(mainId);
        };
        std::vector<const localop::SpawnRecord*> want;
        for (const auto& r : trace_->records)
            if (fresh(r.frame, r.kind, r.mainId)) want.push_back(&r);
        matched_ = 0;
        QARV_FishTollGate* gate = tollGate();
        compared_ = 0;
        for (const auto* r : want)
            if (gate && r->frame < passedFrame()) ++compared_;
        // The toll gate's new start makes the trace's fish over again: its first pass is compared.
        const size_t firstPass = std::min(made_.size(), gateChange_.madeBefore.value_or(made_.size()));
        for (size_t i = 0; i < firstPass; ++i) {
            const Made& m = made_[i];
            if (m.kind == kSpecialKind) continue;
            if (!fresh(m.frame, m.kind, m.mainId) || m.frame > trace_->lastFrame()) continue;
            if (matched_ >= want.size())
                return fmt::format("fish {} is not in the spawning trace", m.text());
            const auto& r = *want[matched_];
            const Made expected{r.frame, r.kind, r.type, r.mainId, r.subId, r.track, r.start};
            if (expected.text() != m.text())
                return fmt::format("fish {} differs from the spawning trace's {}", m.text(), expected.text());
            ++matched_;
        }
        if (whole)
            if (auto why = specialsFailure()) return why;
        if (whole && gate && matched_ < want.size() && want[matched_]->frame < passedFrame()) {
            const auto& r = *want[matched_];
            return fmt::format("the spawning trace's fish {} was not made (toll gate at frame {})",
                               Made{r.frame, r.kind, r.type, r.mainId, r.subId, r.track, r.start}.text(),
                               gate->GetNowTollGateFrameIndex());
        }
        return std::nullopt;
    }

    static bool waitsToBeMade(int32_t mainId) {
        const QARV_FishTollGate* gate = tollGate();
        return gate && std::any_of(gate->m_vcSpeCreateInfo.begin(), gate->m_vcSpeCreateInfo.end(),
                                   [mainId](const QARV_SpeCreateInfo& s) { return s.iMainID == mainId; });
    }
    // The special fish the table announced and those the toll gate made,
    // record by record, in order.
    std::optional<std::string> specialsFailure() const {
        // The fish alive at the login come back as special fish too, under their own ids.
        std::vector<Made> got;
        for (const Made& m : made_)
            if (m.kind == kSpecialKind && m.mainId >= kFirstServerMain) got.push_back(m);
        std::vector<localop::SpawnRecord> told = localop::fishSpecialsAnnounced();
        const auto arrivals = localop::fishTableCounts().arrivalsAnnounced;
        // An arriving boss swims in after its notice, behind fish the table
        // told later: it is held to its own record, the rest to their order.
        if (auto why = arrivedSpecialFailure(got, told, arrivals)) return why;
        std::erase_if(got, [&](const Made& m) { return arrivals.count(uint32_t(m.mainId)) > 0; });
        std::erase_if(told, [&](const localop::SpawnRecord& r) { return arrivals.count(uint32_t(r.mainId)) > 0; });
        for (size_t i = 0; i < told.size() || i < got.size(); ++i) {
            // One told in the play's last frames may still wait in the toll
            // gate's list for its frame: it was taken, not lost.
            if (i >= got.size() && waitsToBeMade(told[i].mainId)) continue;
            if (i >= got.size())
                return fmt::format("the table's special fish {} was not made",
                                   Made{told[i].frame, told[i].kind, told[i].type, told[i].mainId, told[i].subId,
                                        told[i].track, told[i].start}
                                       .text());
            if (i >= told.size()) return fmt::format("special fish {} was not announced by the table", got[i].text());
            const auto& r = told[i];
            const Made expected{r.frame, r.kind, r.type, r.mainId, r.subId, r.track, r.start};
            // The toll gate makes it at its own frame, which lies less than a
            // catch-up from the table's; one that trails starts the fish at its
            // track's beginning, one ahead of the table as far along its track.
            // A boss announced as arriving swims in after its notice, at
            // most a frame into its track.
            Made same = got[i];
            const int32_t late = arrivals.count(uint32_t(r.mainId)) ? arrivalFrames(r.mainId) : 0;
            const bool sameEntry = same.start == r.start || same.frame - same.start == r.frame - r.start ||
                                   (late > 0 && same.start - r.start == 1);
            if (same.frame - r.frame > -kCatchUpLag && same.frame - r.frame < late + kCatchUpLag && sameEntry) {
                same.frame = r.frame;
                same.start = r.start;
            }
            if (expected.text() != same.text())
                return fmt::format("special fish {} differs from the table's {}", got[i].text(), expected.text());
        }
        return std::nullopt;
    }

    // Each special fish the table announced as arriving is made under its
    // own main id, at most its notice's frames (and a catch-up) after the
    // table's frame, entering its track where the table's record has it or
    // a frame into it.
    std::optional<std::string> arrivedSpecialFailure(const std::vector<Made>& got,
                                                     const std::vector<localop::SpawnRecord>& told,
                                                     const std::map<uint32_t, uint16_t>& arrivals) const {
        for (const localop::SpawnRecord& r : told) {
            if (!arrivals.count(uint32_t(r.mainId))) continue;
            const Made expected{r.frame, r.kind, r.type, r.mainId, r.subId, r.track, r.start};
            const auto it = std::find_if(got.begin(), got.end(), [&](const Made& m) { return m.mainId == r.mainId; });
            if (it == got.end()) {
                // Its notice still shows, or it waits in the toll gate's list for its frame.
                const auto clock = arrivalClocks_.find(r.mainId);
                if (waitsToBeMade(r.mainId) || (clock != arrivalClocks_.end() && !clock->second.frames)) continue;
                return fmt::format("the table's arriving special fish {} was not made", expected.text());
            }
            Made same = *it;
            const int32_t late = arrivalFrames(r.mainId);
            const bool sameEntry = same.start == r.start || same.frame - same.start == r.frame - r.start ||
                                   same.start - r.start == 1;
            if (same.frame - r.frame > -kCatchUpLag && same.frame - r.frame < late + kCatchUpLag && sameEntry) {
                same.frame = r.frame;
                same.start = r.start;
            }
            if (expected.text() != same.text())
                return fmt::format("arriving special fish {} differs from the table's {}", it->text(), expected.text());
        }
        return std::nullopt;
    }

    // An arriving boss swims in after its notice's seconds of the game's
    // time. The table counts its frames by its own clock, the wall's (on the
    // stepped clock the game's time, which it is given): while a robot's
    // death slows the game's time, those seconds cover more of its frames.
    struct ArrivalClock {
        double noticeGame = 0, noticeTable = 0;  // when its notice was read
        std::optional<int32_t> frames;           // the table's frames until the game's seconds passed
    };
    static double tableClock() {
        return steppedClock() ? engine::Time::timeAsDouble() : engine::Time::realtimeSinceStartupAsDouble();
    }
    void seenArrival(const engine::Bytes& b) {
        if ((le(b, 20, 4) & localop::FishTableStandIn::kBossArrival) != localop::FishTableStandIn::kBossArrival) return;
        arrivalClocks_[int32_t(le(b, 12, 4))] = {engine::Time::timeAsDouble(), tableClock(), std::nullopt};
    }
    void watchArrivalClocks() {
        for (auto& [mainId, clock] : arrivalClocks_)
            if (!clock.frames && engine::Time::timeAsDouble() - clock.noticeGame >= kArrivalSeconds)
                clock.frames = int32_t(std::ceil((tableClock() - clock.noticeTable) / kTableFrameSeconds));
    }
    int32_t arrivalFrames(int32_t mainId) const {
        const auto it = arrivalClocks_.find(mainId);
        return it != arrivalClocks_.end() && it->second.frames ? std::max(kArrivalFrames, *it->second.frames)
                                                               : kArrivalFrames;
    }

    // The client's toll gate tells each fish it asks for; the table's
    // messages are seen before their handlers take them.
    void watch(QARV_FishUdpLogic& udp) {
        QARV_FishTollGate* gate = tollGate();
        if (!gate || watched_ == gate) return;
        watched_ = gate;
        // The table may outlive this road when the run ends early: the hooks then see nothing.
        auto self = self_;
        gate->onFishRequested = [self, gate](const QARV_FishGeneralInfo& r, QARV_FishGeneralType k) {
            if (FishTable* road = *self) {
                road->made_.push_back({gate->GetNowTollGateFrameIndex(), static_cast<int32_t>(k), r.iFishType,
                                       r.iMainID, r.iSubID, r.iTrackID, r.iNowFrameIndex});
                if (road->freeze_.holding()) ++road->freeze_.madeWhileHeld;
            }
        };
        for (int32_t id : {2, 3, 5, 6, 8, 9, 10, 12, 21, 67}) {
            auto it = udp.m_dicFunc.find(id);
            if (it == udp.m_dicFunc.end()) continue;
            it->second = [self, id, inner = it->second](const engine::Bytes& b, int32_t n) {
                if (FishTable* road = *self) {
                    road->seen(id, b);
                    if (road->messages_) road->messages_->record(kGameId, "in", id, b.vec());
                }
                inner(b, n);
            };
        }
        watchBlastSettlements(udp);
    }

    static uint64_t le(const engine::Bytes& b, size_t at, int width) {
        uint64_t v = 0;
        for (int i = 0; i < width && at + size_t(i) < b.size(); ++i) v |= uint64_t(b[at + size_t(i)]) << (8 * i);
        return v;
    }

    // What a table message says, read from its layout before the game's handler runs.
    void seen(int32_t id, const engine::Bytes& b) {
        const int32_t seat = QARV_TableItem::g_iServerPos;
        switch (id) {
        case 2: {
            loginResult_ = int32_t(le(b, 1, 1) & 3);
            loginFrame_ = int32_t(le(b, 4, 2));
            const size_t count = size_t(le(b, 164, 4) & 0xFF);
            for (size_t i = 0; i < count && 240 + 12 * (i + 1) <= b.size(); ++i)
                living_.insert(int32_t(le(b, 240 + 12 * i, 4)));
            break;
        }
        case 3: {
            // A client 20 frames or more behind the table catches up at once.
            QARV_FishTollGate* gate = tollGate();
            if (gate && int32_t(le(b, 2, 2)) - gate->GetNowTollGateFrameIndex() >= kCatchUpLag) ++catchUps_;
            if (freeze_.holding()) {
                const int32_t told = int32_t(le(b, 2, 2));
                if (freeze_.tableFrames.empty()) freeze_.tableFrames.push_back(told);
                else if (told != freeze_.tableFrames.front()) freeze_.tableFrames.push_back(told);
                ++freeze_.heartbeats;
            }
            break;
        }
        case 10:
            seatLeaves_.push_back({int32_t(le(b, 4, 4))});
            break;
        case 5:
            if (int32_t(le(b, 19, 1)) == seat) {
                seenSplitShot(b);
                ++shots_;
                if (le(b, 4, 4) != 0) ++lockedShots_;
            } else {
                ++otherShots_;
                seenOtherCgShot(b);
            }
            break;
        case 6: {
            if (int32_t(le(b, 2, 2) & 3) == int32_t(localop::FishTableStandIn::kOtherSeat) &&
                le(b, 1, 1) == localop::FishTableStandIn::kLaserShot)
                seenOtherLaserNet();
            seenOtherCgNet(b);
            seenOffBoardNet(b);
            if (int32_t(le(b, 2, 2) & 3) != seat) break;
            seenSplitChildNet(b);
            ++nets_;
            const size_t count = size_t(le(b, 2, 2) >> 4);
            const int64_t bet = int64_t(le(b, 16, 8)) * int64_t(std::max<uint64_t>(le(b, 29, 1), 1));
            size_t at = 32;
            for (size_t i = 0; i < count && at + 16 <= b.size(); ++i) {
                // A small score pays the seat and the fish lives on.
                if (const auto small = int64_t(le(b, at + 8, 4)); small > 0) {
                    smallScores_.push_back({int32_t(le(b, at, 8) >> 46), int32_t(le(b, at, 8) >> 36 & 0x3FF), bet * small});
                } else {
                    ++kills_;
                    netDead_.push_back(int32_t(le(b, at, 8) >> 46));
                }
                at += (le(b, at, 8) >> 16 & 1) ? 24 : 16;
            }
            break;
        }
        case 8:
            ++tollGates_;
            seenTollGateNotice(uint32_t(le(b, 1, 1) & 3));
            break;
        case 9:
            // The seat in the top two bits, the bet index below.
            if (int32_t(le(b, 1, 1) >> 6) == seat) ++betChanges_;
            break;
        case 12:
            // His own skill granted (result 0 below the seat's two bits), the freeze at 2.
            if (int32_t(le(b, 1, 1) >> 6) == seat && (le(b, 1, 1) & 0x3F) == 0 &&
                le(b, 2, 1) == localop::FishTableStandIn::kFreezeSkill)
                ++freeze_.granted;
            break;
        case 21:
            ++specials_;
            seenArrival(b);
            break;
        case 67:
            if (int32_t(le(b, 2, 1)) == seat) {
                ++killDetails_;
                killed_.push_back(int32_t(le(b, 8, 4)));
                seenPerformDetail(b);
            }
            break;
        default:
            break;
        }
    }

    // The type of the fish the client made under that main id, the last one made.
    std::optional<int32_t> typeOf(int32_t mainId) const {
        for (auto m = made_.rbegin(); m != made_.rend(); ++m)
            if (m->mainId == mainId) return m->type;
        // A god lamp's fish is made off the toll gate.
        if (const auto lamp = lamps_.find(mainId); lamp != lamps_.end() && lamp->second.made) return lamp->second.type;
        return std::nullopt;
    }
    // "kinds seen 2 3 5, deaths by kind 3x1 5x2": the fish types made, and the table's kills by type.
    std::string kindsText() const {
        std::set<int32_t> seen;
        for (const Made& m : made_) seen.insert(m.type);
        std::map<int32_t, int> deaths;
        for (int32_t mainId : killed_)
            if (auto type = typeOf(mainId)) ++deaths[*type];
        std::string text = "kinds seen";
        for (int32_t t : seen) text += fmt::format(" {}", t);
        text += ", deaths by kind";
        for (const auto& [t, n] : deaths) text += fmt::format(" {}x{}", t, n);
        return deaths.empty() ? text + " none" : text;
    }

    // Each kind of the game's kind table with a fish type its profiles
    // configure, by name, with those types.
    static std::map<std::string, std::set<int32_t>> configuredKinds() {
        std::map<std::string, std::set<int32_t>> kinds;
        const auto& profiles = QARV_ConfigManager::m_fishConfig;
        if (!profiles) return kinds;
        for (const QARV_FishKindClass& kind : QARV_FishKindTable())
            for (const QARV_FishMetaInfo& meta : kind.MetaInfos)
                for (int32_t type : meta.FishType)
                    if (profiles->fishConfigDic.count(type)) kinds[kind.Name].insert(type);
        // Whatever its type, a fish whose profile is a group is one group fish.
        for (const auto& [type, config] : profiles->fishConfigDic)
            if (config.isGroup) kinds["QARV_GroupFish"].insert(type);
        return kinds;
    }
    // The tour's kinds: every configured kind after the table's whole tour,
    // else those the table brought up to the end of the play.
    std::map<std::string, std::set<int32_t>> tourKinds() const {
        std::map<std::string, std::set<int32_t>> kinds = configuredKinds();
        if (wholeTour_) return kinds;
        const auto told = localop::fishTourAnnounced();
        std::set<int32_t> brought;
        for (size_t i = 0; i < told.size() && (!tourCut_ || i < *tourCut_); ++i) brought.insert(told[i].type);
        std::erase_if(kinds, [&](const auto& kind) {
            return std::none_of(kind.second.begin(), kind.second.end(), [&](int32_t t) { return brought.count(t) > 0; });
        });
        return kinds;
    }
    // The client's deaths (the nets it took) and the table's tour kills of a kind's types.
    // Only the table's own fish count: a kind of the tour may share its type
    // with the trace's plain fish (the octopus, 17), and one of those dying
    // leaves the tour's own swimming, which the table waits for.
    std::pair<int64_t, int64_t> tourDeaths(const std::set<int32_t>& types) const {
        int64_t dead = 0, told = 0;
        for (int32_t mainId : netDead_)
            if (auto type = typeOf(mainId); type && mainId >= kFirstServerMain && types.count(*type)) ++dead;
        const auto table = localop::fishTableCounts().tourKills;
        for (int32_t t : types)
            if (auto it = table.find(uint32_t(t)); it != table.end()) told += int64_t(it->second);
        return {dead, told};
    }
    bool tourSeen(const std::set<int32_t>& types) const {
        return std::any_of(made_.begin(), made_.end(), [&](const Made& m) { return types.count(m.type) > 0; });
    }
    // The types of the tour's kinds that did not die yet.
    std::set<int32_t> tourPending() const {
        std::set<int32_t> pending;
        for (const auto& [kind, types] : tourKinds())
            if (tourDeaths(types).first == 0 && !stillAttacking(types)) pending.insert(types.begin(), types.end());
        return pending;
    }
    // A play cut short of the whole tour ends while an attacker the table
    // ordered still carries out its order (the table spares it until then):
    // its kind is not held to die.
    bool stillAttacking(const std::set<int32_t>& types) const {
        if (wholeTour_) return false;
        return std::any_of(attackingNow_.begin(), attackingNow_.end(),
                           [&](const auto& fish) { return types.count(fish.second) > 0; }) &&
               tourDeaths(types).second == 0;
    }
    // A kind that never came, one that never died, or one whose deaths
    // the client saw fewer of than the table decided.
    std::optional<std::string> tourFailure() const {
        for (const auto& [kind, types] : tourKinds())
            if (!tourSeen(types)) return fmt::format("the tour's kind {} did not appear", kind);
        for (const auto& [kind, types] : tourKinds()) {
            if (stillAttacking(types)) continue;
            const auto [dead, told] = tourDeaths(types);
            if (dead == 0 || dead < told)
                return fmt::format("the tour's kind {} did not die as the table decided: the client saw {} of {} deaths",
                                   kind, dead, told);
        }
        return std::nullopt;
    }
    // A tour's perform fish that died without its performance, or a
    // performance that never ended.
    std::optional<std::string> performanceFailure() const {
        if (const auto pending = performancesPending(); !pending.empty())
            return fmt::format("the tour's perform fish {} (type {}) died without its performance",
                               pending.begin()->first, pending.begin()->second);
        if (performing() > 0) return fmt::format("{} performances started and never finished", performing());
        return showFailure();
    }
    std::string tourText() const {
        const auto kinds = tourKinds();
        size_t seen = 0, died = 0, attacking = 0;
        for (const auto& [kind, types] : kinds) {
            seen += tourSeen(types) ? 1 : 0;
            died += tourDeaths(types).first > 0 ? 1 : 0;
            attacking += stillAttacking(types) ? 1 : 0;
        }
        const auto [performers, performed] = performedDeaths();
        const std::string stillThere = attacking > 0 ? fmt::format(" ({} still attacking his gun)", attacking) : "";
        return fmt::format("tour kinds {} of {} seen, {} of {} died{}, {} performances started, {} finished, "
                           "{} of {} perform deaths performed, {}",
                           seen, kinds.size(), died, kinds.size() - attacking, stillThere,
                           performances_.size() - skippedShows(), performances_.size() - performing() - skippedShows(),
                           performed, performers, showText());
    }

    // Each death performance the game starts is followed until it ends; an
    // instance counts from the frame it plays, one at rest in its pool does not.
    void watchPerformances() {
        for (PlayableInstance* p : engine::findAll<PlayableInstance>()) {
            if (p->IsPlayFinish()) continue;
            const bool known = std::any_of(performances_.begin(), performances_.end(), [p](const Performance& q) {
                return !q.finished && q.instance.get() == p;
            });
            if (!known) {
                Performance seen;
                seen.instance = p;
                seen.finished = false;
                seen.mainId = p->MainID();
                // Its perform fish puts the show away as soon as it is released:
                // how it ended is read on the way.
                seen.settledOnRelease = std::make_shared<bool>(false);
                seen.releasedAtAll = std::make_shared<bool>(false);
                p->onReleaseCallback = [show = engine::Ref<PlayableInstance>(p), told = seen.settledOnRelease,
                                        gone = seen.releasedAtAll, inner = std::move(p->onReleaseCallback)] {
                    if (show) *told = show->SettledOnRelease();
                    *gone = true;
                    if (inner) inner();
                };
                performances_.push_back(std::move(seen));
            }
        }
        // One back at rest in its pool ended too: a show the fish plays on its
        // own director (the bomb crab's) never plays its instance through.
        // A show its perform fish put away unfinished is settled by its release later.
        for (Performance& p : performances_) {
            if (p.instance) watchSettlement(p);
            // Its release comes after its settlement, and may take its object at once.
            if (p.releasedAtAll && *p.releasedAtAll) p.settled = true;
            if (p.instance) p.released = p.released || p.instance->SettledOnRelease();
            if (p.settledOnRelease) p.released = p.released || *p.settledOnRelease;
            if (p.finished) continue;
            if (p.instance) lookAt(p);
            if (!p.instance || p.instance->IsPlayFinish() || !p.instance->sceneObject()->activeInHierarchy())
                p.finished = true;
        }
        // The tour's fish whose death the game plays as a performance.
        if (QARV_FishContain* fish = QARV_FishContain::m_instance) {
            const std::set<int32_t> tour = tourTypes();
            for (const auto& f : fish->m_lisFishs)
                if (f && tour.count(f->m_iFishType) && dynamic_cast<QARV_TimeLinePerformFishNew*>(f.get()))
                    performers_.emplace(f->m_iMainID, f->m_iFishType);
        }
    }
    // A perform kill's detail (kind 5 at 12): the total multiple at 4, the bursts at 16, the multiplier at 92,
    // the bet at 120.
    void seenPerformDetail(const engine::Bytes& b) {
        if (le(b, 12, 4) != 5 || b.size() < 128) return;
        performDetails_[int32_t(le(b, 8, 4))] = {int64_t(le(b, 4, 4)), int64_t(le(b, 92, 4)), int64_t(le(b, 120, 8)),
                                                 int32_t(le(b, 16, 4))};
    }
    // The show as it stands: whether its release had to settle it, where
    // its multiplier wheel rests and what its score board shows.
    static void lookAt(auto& p) {
        PlayableInstance* show = p.instance.get();
        // The stretches of its jump order it came to, in turn.
        if (auto* jumps = show->sceneObject()->getInChildren<Common::Util::Timeline::TimeLineJumpHandler>(true);
            jumps && jumps->GetJumpDataNum() > 0) {
            p.planned.clear();
            for (int32_t i = 0; i < jumps->GetJumpDataNum(); ++i) p.planned.push_back(jumps->GetJumpDataAtIndex(i)->JumpName);
            const int32_t at = jumps->CurrentIndex;
            if (at < jumps->GetJumpDataNum() && at != p.jumpAt) {
                p.jumpAt = at;
                p.visited.push_back(p.planned[size_t(at)]);
            }
        }
        if (auto* combo = show->sceneObject()->getInChildren<TimelineHandlerCombo>(true)) {
            p.combo = true;
            if (engine::Label* board = combo->scoreText.get()) p.board = board->text();
        }
        auto* handler = show->sceneObject()->getInChildren<TimelineHandler_4038>(true);
        SimpleNumberScroll* wheel = handler ? handler->numberScroll.get() : nullptr;
        if (!wheel) return;
        p.wheel = true;
        if (engine::Label* board = handler->txtScore.get()) p.board = board->text();
        // A special stop rests a slot past the multiplier, and the show turns back to it.
        const int32_t at = handler->hasSpecialMultyPerform ? handler->chooseScrollIndex : wheel->finalChooseIndex;
        p.rested = !wheel->isPlaying && at >= 0 && at < wheel->GetNumbersLength() && handler->endMultyScrollPerform;
        if (!p.rested) return;
        const auto sprite = wheel->GetImageSprite(at);
        p.restedOn = sprite ? std::string(sprite->name()) : std::string();
    }
    // A show that needed its release to end, a wheel that did not come to
    // rest on the table's multiplier, a score board that shows another
    // figure than the table paid.
    std::optional<std::string> showFailure() const {
        const auto spectators = localop::fishTableCounts().spectatorPaid;
        for (const Performance& p : performances_) {
            const auto type = typeOf(p.mainId).value_or(0);
            if (p.released)
                return fmt::format("the performance of fish {} (type {}) was released without its finish", p.mainId,
                                   type);
            // A skipped show is cut short on purpose, and the details below are his own kills':
            // the shows of the seat beside him are checked on their own.
            if (p.skipped || spectators.count(uint32_t(p.mainId))) continue;
            if (!p.planned.empty() && p.visited != p.planned)
                return fmt::format("the performance of fish {} (type {}) played the stretches {} of its jump order {}",
                                   p.mainId, type, fmt::join(p.visited, " "), fmt::join(p.planned, " "));
            if (!p.wheel && !p.combo) continue;
            const auto told = performDetails_.find(p.mainId);
            if (told == performDetails_.end())
                return fmt::format("fish {} (type {}) played a {} the table never told", p.mainId, type,
                                   p.wheel ? "multiplier wheel" : "combo show");
            const int64_t paid = told->second.total * told->second.bet;
            // A combo's board has rolled up to the last burst when its show ends.
            if (!p.wheel) {
                if (p.finished && !boardAsPaid(p.mainId, p.board))
                    return fmt::format("the score board of fish {} (type {}) shows \"{}\", the table paid {}",
                                       p.mainId, type, p.board, paid);
                continue;
            }
            if (!p.rested)
                return fmt::format("the multiplier wheel of fish {} (type {}) never came to rest", p.mainId, type);
            const std::string want = fmt::format("mgy_multy_{}", told->second.multiplier);
            if (p.restedOn != want)
                return fmt::format("the multiplier wheel of fish {} (type {}) rests on \"{}\", the table's multiplier is {}",
                                   p.mainId, type, p.restedOn, told->second.multiplier);
            if (!boardAsPaid(p.mainId, p.board))
                return fmt::format("the score board of fish {} (type {}) shows \"{}\", the table paid {}", p.mainId,
                                   type, p.board, paid);
        }
        return std::nullopt;
    }
    // A performance's score board shows, in its digits, what the table paid for the fish.
    bool boardAsPaid(int32_t mainId, const std::string& board) const {
        const auto told = performDetails_.find(mainId);
        if (told == performDetails_.end()) return false;
        std::string digits;
        std::copy_if(board.begin(), board.end(), std::back_inserter(digits),
                     [](char c) { return c >= '0' && c <= '9'; });
        return digits == std::to_string(told->second.total * told->second.bet);
    }
    std::string showText() const {
        size_t released = 0, wheels = 0, rested = 0, orders = 0, ordersPlayed = 0, combos = 0, boards = 0;
        std::string jumps;
        for (const Performance& p : performances_) {
            if (p.skipped) continue;
            orders += p.planned.empty() ? 0 : 1;
            ordersPlayed += !p.planned.empty() && p.visited == p.planned ? 1 : 0;
            if (!p.visited.empty()) jumps += fmt::format(" ({}: {})", p.mainId, fmt::join(p.visited, " "));
            released += p.released ? 1 : 0;
            wheels += p.wheel ? 1 : 0;
            rested += p.wheel && p.rested ? 1 : 0;
            combos += p.combo ? 1 : 0;
            boards += p.combo && boardAsPaid(p.mainId, p.board) ? 1 : 0;
        }
        return fmt::format("{} released unfinished, multiplier wheels {} of {} at rest, combo boards {} of {} as paid, "
                           "jump orders {} of {} played{}",
                           released, rested, wheels, boards, combos, ordersPlayed, orders, jumps);
    }
    // A show's settlement flies its own score board to the killer's seat and
    // puts it away; each gold burst group it opened makes its explosion.
    static void watchSettlement(auto& p) {
        engine::SceneObject* show = p.instance->sceneObject();
        p.settled = p.settled || p.instance->playState() == PlayableInstance::EPlayState::EndFinish;
        p.played = p.played || p.instance->HasPlayed();
        p.skipped = p.skipped || p.instance->isSkipped;
        int32_t groups = 0, bursts = 0, explosions = 0;
        for (auto* group : show->getAllInChildren<PlayableEventGroupBombGold>(true)) {
            groups += group->showGoldScreenEffect ? 1 : 0;
            bursts += group->showGoldScreenEffect ? group->haveTriggeredCount() : 0;
        }
        p.goldGroups = std::max(p.goldGroups, groups);
        for (auto* explosion : show->getAllInChildren<PlayableEventExplosion>(true))
            explosions += explosion->haveTriggeredCount() > 0 ? 1 : 0;
        p.bursts = std::max(p.bursts, bursts);
        p.explosions = std::max(p.explosions, explosions);
        auto* board = show->getInChildren<PlayablePanelScoreBoard>(true);
        if (!board) return;
        p.scoreBoard = true;
        const engine::Vector3 at = board->transform()->localPosition();
        if (!p.boardFrom) p.boardFrom = at;
        // Its flight ends where the seat is; a board only shrunk away never left its place.
        for (auto* move : show->getAllInChildren<PlayableEventScoreBoardMoveToPlayer>(true))
            if (move->panel.get() == board && move->haveTriggeredCount() > 0 && (at - *p.boardFrom).magnitude() > 1)
                p.boardFlown = true;
        // A skipped show puts its boards away without the flight.
        if ((p.boardFlown || p.skipped) && !board->sceneObject()->activeSelf()) p.boardHidden = true;
    }
    std::optional<std::string> playableFailure() const {
        for (const Performance& p : performances_) {
            if (!p.settled) continue;
            const auto type = typeOf(p.mainId).value_or(0);
            if (p.goldGroups > 0 && p.bursts == 0 && !p.skipped)
                return fmt::format("the performance of fish {} (type {}) opened none of its gold bursts", p.mainId, type);
            if (p.explosions < p.bursts)
                return fmt::format("the performance of fish {} (type {}) opened {} gold bursts and exploded {}", p.mainId,
                                   type, p.bursts, p.explosions);
            if (p.scoreBoard && !p.boardFlown && !p.skipped)
                return fmt::format("the score board of fish {} (type {}) never flew to its killer's seat", p.mainId, type);
            // A skipped show hides its boards and may be given back the next frame, boards and all.
            if (p.scoreBoard && !p.boardHidden && !(p.skipped && p.releasedAtAll && *p.releasedAtAll))
                return fmt::format("the score board of fish {} (type {}) {} and was never put away", p.mainId, type,
                                   p.skipped ? "was skipped" : "flew to its killer's seat");
        }
        return std::nullopt;
    }
    std::string playableText() const {
        size_t played = 0, settled = 0, boards = 0, flown = 0, hidden = 0;
        int32_t bursts = 0, explosions = 0;
        for (const Performance& p : performances_) {
            if (p.skipped) continue;
            played += p.played ? 1 : 0;
            settled += p.played && p.settled ? 1 : 0;
            boards += p.scoreBoard ? 1 : 0;
            flown += p.boardFlown ? 1 : 0;
            hidden += p.boardHidden ? 1 : 0;
            bursts += p.bursts;
            explosions += p.explosions;
        }
        return fmt::format(", performances settled {} of {} played, score boards {} of {} flown to the killer's seat and {} put away, "
                           "gold bursts {} of {} exploded",
                           settled, played, flown, boards, hidden, explosions, bursts);
    }
    std::set<int32_t> tourTypes() const {
        std::set<int32_t> types;
        for (const auto& [kind, kindTypes] : tourKinds()) types.insert(kindTypes.begin(), kindTypes.end());
        return types;
    }
    // The tour's perform fish that died and whose performance has not
    // started yet, by main id with their type.
    std::map<int32_t, int32_t> performancesPending() const {
        std::map<int32_t, int32_t> pending;
        for (const auto& [mainId, type] : performers_) {
            const bool died = std::find(netDead_.begin(), netDead_.end(), mainId) != netDead_.end();
            const bool played = std::any_of(performances_.begin(), performances_.end(),
                                            [id = mainId](const Performance& p) { return p.mainId == id; });
            if (died && !played) pending.emplace(mainId, type);
        }
        return pending;
    }
    // The deaths the table paid as a performance, and how many of them the game played.
    std::pair<size_t, size_t> performedDeaths() const {
        size_t died = 0, played = 0;
        for (const auto& [mainId, type] : performers_) {
            if (std::find(netDead_.begin(), netDead_.end(), mainId) == netDead_.end()) continue;
            ++died;
            played += std::any_of(performances_.begin(), performances_.end(),
                                  [id = mainId](const Performance& p) { return p.mainId == id; });
        }
        return {died, played};
    }
    size_t performing() const {
        return size_t(std::count_if(performances_.begin(), performances_.end(),
                                    [](const Performance& p) { return !p.finished; }));
    }

    // The table's attack orders (31) go to the game's message script, which
    // sends the fish named at his gun: each ordered fish must attack, and
    // the remote attackers' shots must come back to the table as hits on it.
    void watchAttacks() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        attackingNow_.clear();
        const auto ordered = localop::fishTableCounts().attackersOrdered;
        for (const auto& f : fish->m_lisFishs) {
            if (!f || f->m_fishStatus != FishStatus::ATTACK_FISH_STATUS) continue;
            if (ordered.count(uint32_t(f->m_iMainID))) attackingNow_.emplace(f->m_iMainID, f->m_iFishType);
            const bool giant = dynamic_cast<QARV_GaintAttackFish*>(f.get()) != nullptr;
            if (giant) giants_[f->m_iMainID].type = f->m_iFishType;
            if (attacked_.emplace(f->m_iMainID, f->m_iFishType).second &&
                (giant || dynamic_cast<QARV_RemoteAttackFish*>(f.get())))
                ++remoteAttacks_;
            if (auto* melee = dynamic_cast<QARV_MeleeAttackFish*>(f.get())) watchMelee(*melee);
        }
        watchGiantShots();
    }
    // A giant attacker (the octopus) aims at a point of the gun row by his
    // seat and fires one fish shot there: the game's fish-shot container
    // must fly it and burst it, and the table must hear it hit his gun.
    struct GiantAttack {
        int32_t type = 0;
        bool fired = false, burst = false;
    };
    void watchGiantShots() {
        QARV_GameContain* game = contain();
        if (giants_.empty() || !game || !game->m_fishShotContain) return;
        for (const QARV_FishShotBase* shot : game->m_fishShotContain->FishShots()) {
            auto it = shot ? giants_.find(shot->m_iMainID) : giants_.end();
            if (it == giants_.end()) continue;
            it->second.fired = true;
            if (shot->m_status == QARV_FishShotStatus::EXPLOSION) it->second.burst = true;
        }
    }
    std::optional<std::string> giantFailure() const {
        const auto hits = localop::fishTableCounts().attackerHits;
        for (const auto& [mainId, g] : giants_) {
            const auto hit = hits.find(uint32_t(mainId));
            if (!g.fired) return fmt::format("the giant attacker {} (type {}) attacked his gun and fired no shot", mainId, g.type);
            if (!g.burst) return fmt::format("the shot of the giant attacker {} (type {}) never burst", mainId, g.type);
            if (hit == hits.end() || hit->second == 0)
                return fmt::format("the shot of the giant attacker {} (type {}) burst and never hit his gun", mainId, g.type);
        }
        return std::nullopt;
    }
    // The table slows a fish of the tour (55, the ice status with its slow
    // steps) and frees it again (54): while slowed the fish swims at
    // 1 / (steps + 1) of its speed, and at its own speed once freed.
    struct Slowed {
        int32_t type = 0;
        float lowest = 1;
        size_t slowFrames = 0;   // logic frames it swam slowed
        bool freed = false;      // at its own speed again after the table freed it
        int32_t gateFrame = -1;
    };
    void watchSlowed() {
        const auto table = localop::fishTableCounts();
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        QARV_FishTollGate* gate = tollGate();
        if (table.slowedFish.empty() || !fish || !gate) return;
        const int32_t frame = gate->GetNowTollGateFrameIndex();
        for (const auto& f : fish->m_lisFishs) {
            if (!f || !table.slowedFish.count(uint32_t(f->m_iMainID)) || f->IsDyingOrGone()) continue;
            Slowed& w = slowed_[f->m_iMainID];
            w.type = f->m_iFishType;
            const float speed = f->GetSpeed();
            w.lowest = std::min(w.lowest, speed);
            if (speed < 1 && frame != w.gateFrame) ++w.slowFrames;
            w.gateFrame = frame;
            if (table.slowEnded.count(uint32_t(f->m_iMainID)) && w.slowFrames > 0 && speed == 1) w.freed = true;
        }
    }
    std::optional<std::string> slowedFailure() const {
        const auto table = localop::fishTableCounts();
        for (const auto& [mainId, steps] : table.slowedFish) {
            const auto it = slowed_.find(int32_t(mainId));
            const float want = 1.0f / float(steps + 1);
            if (it == slowed_.end() || it->second.slowFrames == 0)
                return fmt::format("the table slowed fish {} by {} steps, and it never swam slower", mainId, steps);
            if (std::fabs(it->second.lowest - want) > 1e-4f)
                return fmt::format("the table slowed fish {} (type {}) by {} steps to {:.2f} of its speed, and it swam at "
                                   "{:.2f}", mainId, it->second.type, steps, want, it->second.lowest);
            if (table.slowEnded.count(mainId) && !it->second.freed)
                return fmt::format("the table freed fish {} (type {}) of its slowness, and it swam on slowed", mainId,
                                   it->second.type);
        }
        return std::nullopt;
    }
    std::string slowedText() const {
        const auto table = localop::fishTableCounts();
        std::string text = fmt::format("{} fish slowed, {} freed", table.slowedFish.size(), table.slowEnded.size());
        for (const auto& [mainId, w] : slowed_)
            text += fmt::format(" ({}: {:.2f} of its speed for {} logic frames, {})", mainId, w.lowest, w.slowFrames,
                                w.freed ? "then its own" : "never its own again");
        return text;
    }
    std::string giantText() const {
        const auto hits = localop::fishTableCounts().attackerHits;
        size_t fired = 0, burst = 0, hit = 0;
        for (const auto& [mainId, g] : giants_) {
            fired += g.fired ? 1 : 0;
            burst += g.burst ? 1 : 0;
            const auto h = hits.find(uint32_t(mainId));
            hit += h != hits.end() && h->second > 0 ? 1 : 0;
        }
        return fmt::format("{} giant attackers, {} fired, {} shots burst, {} hit his gun", giants_.size(), fired, burst, hit);
    }
    // A melee attacker swims to his gun: each logic frame of its move that it
    // was not frozen brings it closer to its aim.
    struct MeleeMove {
        int32_t gateFrame = -1;
        float left = 0;                 // its distance to the aim when last seen
        size_t steps = 0, stood = 0;    // logic frames it came closer on, and those it did not
        bool arrived = false;
        float from = 0;                 // its distance to the aim at the order
        float fromGun = -1;             // where it stopped: its distance to the attacked seat's gun
        bool reported = false;          // it told his seat it struck
    };
    static constexpr float kMeleeReach = 2.0f;
    void watchMelee(QARV_MeleeAttackFish& f) {
        QARV_FishTollGate* gate = tollGate();
        engine::Transform* body = f.GetRootNode();
        if (!gate || !body) return;
        MeleeMove& m = melee_[f.m_iMainID];
        using Step = QARV_MeleeAttackFish::MeleeAttackStatus;
        if (f.m_meleeStatus != Step::ATTACK_MOVE) {
            if (!m.arrived && (f.m_meleeStatus == Step::WAIT || f.m_meleeStatus == Step::ATTACK)) {
                m.arrived = true;
                // The gun where his table placed it in its scene.
                if (QARV_GunContain* guns = QARV_GunContain::Current())
                    m.fromGun = (body->position() - guns->GetGunPosition(f.m_iAttackPos)).magnitude();
                m.reported = f.m_iAttackPos == ownGunSeat_ && f.m_lastAttackReport.sMainID == uint32_t(f.m_iMainID);
            }
            m.gateFrame = -1;
            return;
        }
        const float left = (f.m_vecMoveAim - body->position()).magnitude();
        const int32_t frame = gate->GetNowTollGateFrameIndex();
        if (m.gateFrame >= 0 && frame != m.gateFrame && f.frozenRemainFrames == 0) ++(left < m.left ? m.steps : m.stood);
        m.from = f.m_fDistance;
        m.gateFrame = frame;
        m.left = left;
    }
    std::optional<std::string> meleeFailure() const {
        for (const auto& [mainId, m] : melee_)
            if (m.stood > m.steps)
                return fmt::format("the melee attacker {} stood still on {} logic frames of its move to his gun and came "
                                   "closer on {}", mainId, m.stood, m.steps);
        // Its approach offsets keep it within a step and a half of the gun.
        for (const auto& [mainId, m] : melee_)
            if (!m.arrived)
                return fmt::format("the melee attacker {} moved {} logic frames toward his gun and never arrived "
                                   "({:.1f} of {:.1f} units left)", mainId, m.steps, m.left, m.from);
            else if (m.fromGun < 0 || m.fromGun > kMeleeReach)
                return fmt::format("the melee attacker {} stopped {:.1f} units from his gun", mainId, m.fromGun);
            else if (!m.reported)
                return fmt::format("the melee attacker {} reached his gun and never told his seat it struck", mainId);
        return std::nullopt;
    }
    // A play long enough for the whole tour is held to every order.
    std::optional<std::string> attackFailure() const {
        if (!wholeTour_) return std::nullopt;
        const auto table = localop::fishTableCounts();
        for (const auto& [mainId, type] : table.attackersOrdered)
            if (!attacked_.count(int32_t(mainId)))
                return fmt::format("the table ordered fish {} (type {}) to attack his gun, and it never attacked", mainId,
                                   type);
        if (auto melee = meleeFailure()) return melee;
        if (auto giant = giantFailure()) return giant;
        if (auto slow = slowedFailure()) return slow;
        if (table.gunHits < remoteAttacks_)
            return fmt::format("{} fish attacked his gun from afar, and {} of their shots hit it", remoteAttacks_,
                               table.gunHits);
        return std::nullopt;
    }
    // Once the whole tour is over the table ends its toll gate (8, effect 0)
    // and begins it again (effect 1): the old gate's fish swim off the board,
    // those still there when it begins are cleared, and the client's toll
    // gate starts over from its first frame.
    struct GateChange {
        int ends = 0, begins = 0;     // the notices seen
        bool leaving = false;         // his table turned to all fish leaving after the end
        int32_t reached = -1;         // the client's toll gate frame at the end
        std::vector<std::weak_ptr<QARV_FishBase>> onBoard;  // the fish on the board at the new start
        bool checked = false, restarted = false;
        std::optional<size_t> madeBefore;  // the fish made before the new start
        size_t stayed = 0;            // those still swimming after it
    };
    void seenTollGateNotice(uint32_t effect) {
        QARV_FishTollGate* gate = tollGate();
        if (effect == 0) {
            ++gateChange_.ends;
            if (gate && gateChange_.reached < 0) gateChange_.reached = gate->GetNowTollGateFrameIndex();
        } else if (effect == 1) {
            ++gateChange_.begins;
            gateChange_.checked = false;
            if (!gateChange_.madeBefore) gateChange_.madeBefore = made_.size();
            gateChange_.onBoard.clear();
            if (QARV_FishContain* fish = QARV_FishContain::m_instance)
                for (const auto& f : fish->m_lisFishs) gateChange_.onBoard.push_back(f);
        }
    }
    void watchTollGateChange() {
        QARV_GameContain* game = contain();
        QARV_TableItem* table = game && game->fishMainLogic ? game->fishMainLogic->getTableItem() : nullptr;
        if (gateChange_.ends > gateChange_.begins && table && table->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE)
            gateChange_.leaving = true;
        if (gateChange_.begins == 0 || gateChange_.checked) return;
        // The notice has been handled by now: the frame after it.
        gateChange_.checked = true;
        QARV_FishTollGate* gate = tollGate();
        gateChange_.restarted = gate && gate->GetNowTollGateFrameIndex() < gateChange_.reached;
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        gateChange_.stayed = 0;
        for (const auto& old : gateChange_.onBoard)
            if (auto f = old.lock(); f && fish && f->IsNormalStatus() &&
                std::find(fish->m_lisFishs.begin(), fish->m_lisFishs.end(), f) != fish->m_lisFishs.end())
                ++gateChange_.stayed;
        gateChange_.onBoard.clear();
    }
    // The frames of the trace the client's toll gate passed: once its toll
    // gate ended it makes none of them, whatever its frame.
    int32_t passedFrame() const {
        if (gateChange_.reached >= 0) return gateChange_.reached;
        QARV_FishTollGate* gate = tollGate();
        return gate ? gate->GetNowTollGateFrameIndex() : 0;
    }
    // A play of the whole tour waits, his fire held, for the table's new toll gate.
    bool tollGateChanged() const {
        return !wholeTour_ || !localop::fishTollGateChangesAfterTour() || gateChange_.checked;
    }
    std::optional<std::string> tollGateFailure() const {
        if (!wholeTour_ || !localop::fishTollGateChangesAfterTour()) return std::nullopt;
        if (gateChange_.ends == 0 || gateChange_.begins == 0)
            return fmt::format("after the tour the table's toll gate was to end and begin again, and {} of its 2 notices came",
                               gateChange_.ends + gateChange_.begins);
        if (!gateChange_.leaving) return std::string("the toll gate ended and his table's fish never turned to leave");
        if (!gateChange_.restarted)
            return fmt::format("the table's toll gate began again and the client's went on from frame {}",
                               gateChange_.reached);
        if (gateChange_.stayed > 0)
            return fmt::format("the toll gate began again and {} fish of the old one still swam", gateChange_.stayed);
        return std::nullopt;
    }
    std::string tollGateText() const {
        if (gateChange_.ends == 0) return "";
        return fmt::format(", the toll gate ended at frame {}{}", gateChange_.reached,
                           gateChange_.checked ? fmt::format(" and began again, {} old fish stayed", gateChange_.stayed) : "");
    }

    // A boss the table announced as arriving (21 with the arrival bits) is
    // shown first: its notice panel comes up with the worth it is played
    // for, and the fish swims in a little later.
    void watchArrivals() {
        for (const auto& [mainId, type] : localop::fishTableCounts().arrivalsAnnounced) {
            if (arrivalsShown_.count(type) || QARV_EffectManager::IsSmallBossFishType(type)) continue;
            engine::SceneObject* notice = engine::SceneObject::find(fmt::format("fishgame_coming{}", type));
            engine::Transform* bet = notice ? notice->transform()->find("root/info/right/bet_num") : nullptr;
            engine::Label* label = bet ? bet->sceneObject()->get<engine::Label>() : nullptr;
            if (label) arrivalsShown_[type] = std::string(label->text());
        }
    }
    // A play long enough for the whole tour is held to every arrival: its
    // notice showed, telling a worth ("z<worth>b").
    std::optional<std::string> arrivalFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, type] : localop::fishTableCounts().arrivalsAnnounced) {
            if (QARV_EffectManager::IsSmallBossFishType(type)) continue;
            const auto shown = arrivalsShown_.find(type);
            if (shown == arrivalsShown_.end())
                return fmt::format("the table announced the arrival of fish {} (type {}), and no notice showed it",
                                   mainId, type);
            const std::string& t = shown->second;
            const bool worth = t.size() > 2 && t.front() == 'z' && t.back() == 'b' &&
                               std::all_of(t.begin() + 1, t.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
            if (!worth)
                return fmt::format("the arrival notice of fish type {} tells \"{}\", not the worth it is played for",
                                   type, t);
        }
        return std::nullopt;
    }
    // A small boss the table announced as arriving gets the smaller notice:
    // the fish's icon and name, and a second in, the notice's clip.
    struct SmallNotice {
        bool name = false, clip = false;
    };
    std::map<int32_t, SmallNotice> smallNotices_;  // by the type its icon showed
    static constexpr const char* kSmallNoticeClip = "eff_ani_fishgame_noticecome_xs";
    void watchSmallNotices() {
        engine::SceneObject* notice = engine::SceneObject::find("fishgame_noticecome");
        if (!notice || !notice->activeInHierarchy()) return;
        const auto spriteAt = [notice](const char* path) -> std::string {
            engine::Transform* t = notice->transform()->find(path);
            engine::Image* img = t ? t->sceneObject()->get<engine::Image>() : nullptr;
            return img && img->sprite() ? img->sprite()->name() : std::string();
        };
        const std::string icon = spriteAt("root/fish_icon");
        for (const auto& [mainId, type] : localop::fishTableCounts().arrivalsAnnounced) {
            if (!QARV_EffectManager::IsSmallBossFishType(type) || icon != fmt::format("fish_{}", type)) continue;
            SmallNotice& seen = smallNotices_[type];
            seen.name = seen.name || spriteAt("root/fish_name") == fmt::format("noticename_{}", type);
            engine::Transform* root = notice->transform()->find("root");
            engine::ClipPlayer* clip = root ? root->sceneObject()->get<engine::ClipPlayer>() : nullptr;
            seen.clip = seen.clip || (clip && clip->isPlaying(kSmallNoticeClip));
        }
    }
    std::optional<std::string> smallNoticeFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, type] : localop::fishTableCounts().arrivalsAnnounced) {
            if (!QARV_EffectManager::IsSmallBossFishType(type)) continue;
            const auto seen = smallNotices_.find(type);
            if (seen == smallNotices_.end())
                return fmt::format("the table announced the arrival of small boss {} (type {}), and no notice showed "
                                   "its icon",
                                   mainId, type);
            if (!seen->second.name)
                return fmt::format("the small-boss notice of fish {} (type {}) showed no name", mainId, type);
            if (!seen->second.clip)
                return fmt::format("the small-boss notice of fish {} (type {}) never played its clip {}", mainId, type,
                                   kSmallNoticeClip);
        }
        return std::nullopt;
    }
    std::string smallNoticeText() const {
        size_t told = 0, whole = 0;
        for (const auto& [mainId, type] : localop::fishTableCounts().arrivalsAnnounced) {
            if (!QARV_EffectManager::IsSmallBossFishType(type)) continue;
            ++told;
            const auto seen = smallNotices_.find(type);
            whole += seen != smallNotices_.end() && seen->second.name && seen->second.clip ? 1 : 0;
        }
        return fmt::format("small-boss notices {} of {} shown with icon, name and clip", whole, told);
    }
    // A bomb step worth 15 or more is split into shares of the valid
    // multiples (the last takes what is left), which his settlement panel
    // shows one by one: the table pays one such bomb in the tour.
    static constexpr int32_t kSplitFrom = 15;    // the fewest shares a step is split into
    static constexpr size_t kMostShares = 19;    // and the most
    std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> bombShares_;  // main id to step to shares
    void watchBombShares() {
        const auto told = localop::fishTableCounts().burstMultipleKills;
        if (told.empty()) return;
        for (const auto& [type, byMain] : QARV_FishAccountPanelManager::m_pDictPanels)
            for (const auto& [mainId, ref] : byMain)
                // Steps count from 1; a blast's settlement shows its fish's wins as step 0.
                if (auto* panel = dynamic_cast<QARV_BombFishAccountPanel*>(ref.get());
                    panel && panel->iPerformIndex >= 1 && !panel->lWinNumList.empty() && told.count(uint32_t(mainId)))
                    bombShares_[mainId][panel->iPerformIndex] = panel->lWinNumList;
    }
    std::optional<std::string> bombShareFailure() const {
        if (!wholeTour_) return std::nullopt;
        const auto told = localop::fishTableCounts().burstMultipleKills;
        if (told.empty())
            return fmt::format("no bomb of the whole tour was paid a step of {} or more, so none was split into shares",
                               kSplitFrom);
        const auto& valid = QARV_FishAccountPanelManager::VALID_NUMBERS;
        for (const auto& [mainId, total] : told) {
            const auto seen = bombShares_.find(int32_t(mainId));
            if (seen == bombShares_.end())
                return fmt::format("the bomb {} paid a multiple of {} and its panel showed no shares", mainId, total);
            int64_t sum = 0;
            for (const auto& [step, shares] : seen->second) {
                const int64_t worth = std::accumulate(shares.begin(), shares.end(), int64_t(0));
                sum += worth;
                if (worth < kSplitFrom) continue;
                const bool validShares = std::all_of(shares.begin(), shares.end() - 1, [&](int32_t v) {
                    return std::find(std::begin(valid), std::end(valid), v) != std::end(valid);
                });
                if (shares.size() > kMostShares || !validShares)
                    return fmt::format("step {} of the bomb {} (worth {}) showed {} shares ({}), not split into shares of "
                                       "{}",
                                       step, mainId, worth, shares.size(), fmt::join(shares, " "),
                                       fmt::join(std::begin(valid), std::end(valid), " "));
            }
            if (sum != total)
                return fmt::format("the shares the bomb {}'s panel showed came to {}, the table paid it a multiple of {}",
                                   mainId, sum, total);
        }
        return std::nullopt;
    }
    std::string bombShareText() const {
        std::string each;
        for (const auto& [mainId, steps] : bombShares_)
            for (const auto& [step, shares] : steps)
                each += fmt::format(" ({} step {}: {} shares {})", mainId, step, shares.size(), fmt::join(shares, " "));
        return fmt::format("bomb shares of {} of {} big bombs shown{}", bombShares_.size(),
                           localop::fishTableCounts().burstMultipleKills.size(), each);
    }
    // The older perform fish (the spear hero's kind) play their death on
    // their own timeline director, without a performance instance: each
    // that died must show it, explode the gold bursts the table told, and
    // put it away.
    void watchOlderShows() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        std::set<int32_t> performing;
        if (fish)
            for (const auto& f : fish->m_lisFishs) {
                if (auto* effect = dynamic_cast<QARV_DeathEffectFish*>(f.get())) {
                    int32_t& most = deathEffectBursts_[f->m_iMainID];
                    most = std::max(most, effect->mCurExplosionTimes);
                }
                auto* older = dynamic_cast<QARV_TimeLinePerformFish*>(f.get());
                if (!older) continue;
                OlderShow& show = olderShows_[f->m_iMainID];
                show.type = f->m_iFishType;
                if (!older->IsPerforming()) continue;
                performing.insert(f->m_iMainID);
                show.started = true;
                show.bursts = std::max(show.bursts, older->mCurExplosionTimes);
            }
        for (auto& [mainId, show] : olderShows_)
            if (show.started && !performing.count(mainId)) show.ended = true;
    }
    // A kill's settlement panel counts its pay up and pays the seat just
    // before it is put away itself, after the fish left the board: the
    // panels of his kills still up, by main id and type.
    std::vector<std::pair<int32_t, int32_t>> panelsUp() const {
        std::vector<std::pair<int32_t, int32_t>> up;
        for (const auto& [type, byMain] : QARV_FishAccountPanelManager::m_pDictPanels)
            for (const auto& [mainId, panel] : byMain)
                if (panel && std::find(netDead_.begin(), netDead_.end(), mainId) != netDead_.end())
                    up.emplace_back(mainId, type);
        return up;
    }
    // A play that ran out of time with one of them up may have a pay still to come.
    std::optional<std::string> panelFailure() const {
        const auto up = panelsUp();
        if (up.empty()) return std::nullopt;
        return fmt::format("the settlement panel of fish {} (type {}) was still up when the play's time was over",
                           up.front().first, up.front().second);
    }
    // A death-effect fish he killed plays its show on the board (the gold
    // dragon's bursts), once those before it in the game's queue are over,
    // until it is put away, and its panel after it. He plays on till both
    // are, so their pay meets the ledger, or fails it. The first such show
    // of his still on, by main id and type.
    std::optional<std::pair<int32_t, int32_t>> deathShowPlaying() const {
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs)
                if (dynamic_cast<QARV_DeathEffectFish*>(f.get()) && f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS &&
                    std::find(netDead_.begin(), netDead_.end(), f->m_iMainID) != netDead_.end())
                    return std::make_pair(f->m_iMainID, f->m_iFishType);
        for (const auto& up : panelsUp())
            if (deathEffectBursts_.count(up.first)) return up;
        return std::nullopt;
    }
    // A play of the whole tour ends with none of his death shows still on;
    // one cut short may, unless its pay still to come is what keeps the
    // seat's gold off the ledger's.
    std::optional<std::string> deathShowFailure() const {
        const auto show = deathShowPlaying();
        if (!show) return std::nullopt;
        if (wholeTour_) return fmt::format("the death show of fish {} (type {}) never ended", show->first, show->second);
        if (payout_.settled()) return std::nullopt;
        return fmt::format("the death show of fish {} (type {}) had not ended when the play's time was over, and "
                           "its pay to the seat was still to come", show->first, show->second);
    }
    // Playing, or died and still queued behind another show: he waits for
    // it to start as for it to end.
    size_t olderShowsPlaying() const {
        return size_t(std::count_if(olderShows_.begin(), olderShows_.end(), [this](const auto& s) {
            if (s.second.started) return !s.second.ended;
            return std::find(netDead_.begin(), netDead_.end(), s.first) != netDead_.end();
        }));
    }
    std::optional<std::string> olderShowFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, show] : olderShows_) {
            const bool died = std::find(netDead_.begin(), netDead_.end(), mainId) != netDead_.end();
            if (!died) continue;
            if (!show.started)
                return fmt::format("the perform fish {} (type {}) died without its timeline show", mainId, show.type);
            if (!show.ended) return fmt::format("the timeline show of fish {} (type {}) never ended", mainId, show.type);
            const auto told = performDetails_.find(mainId);
            if (told != performDetails_.end() && show.bursts != told->second.bursts)
                return fmt::format("the timeline show of fish {} (type {}) exploded {} gold bursts, the table told {}",
                                   mainId, show.type, show.bursts, told->second.bursts);
        }
        return std::nullopt;
    }
    std::string olderShowText() const {
        size_t started = 0, ended = 0;
        for (const auto& [mainId, show] : olderShows_) {
            started += show.started ? 1 : 0;
            ended += show.ended ? 1 : 0;
        }
        std::string bursts;
        for (const auto& [mainId, show] : olderShows_)
            if (show.started) bursts += fmt::format(" ({}: {} bursts)", mainId, show.bursts);
        std::string effects;
        for (const auto& [mainId, n] : deathEffectBursts_) effects += fmt::format(" ({}: {} bursts)", mainId, n);
        return fmt::format("{} timeline shows of older perform fish started, {} ended{}, death effects{}", started, ended,
                           bursts, effects);
    }
    // A group fish carries its member fish on one body: when it dies each
    // member falls off that body where it swam to play its own death, and
    // the group leaves the board once all of them are over.
    struct GroupShow {
        int32_t type = 0;
        bool died = false, gone = false;
        std::vector<int32_t> memberTypes;
        std::vector<bool> memberDied;  // each member's body left the group's at its death
    };
    void watchGroups() {
        std::set<int32_t> living;
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs) {
                auto* group = dynamic_cast<QARV_GroupFish*>(f.get());
                if (!group) continue;
                living.insert(f->m_iMainID);
                GroupShow& show = groups_[f->m_iMainID];
                show.type = f->m_iFishType;
                if (show.memberTypes.empty())
                    for (const auto& m : group->m_lisFish) show.memberTypes.push_back(m->m_iFishType);
                show.memberDied.resize(show.memberTypes.size());
                if (f->m_fishStatus == FishStatus::DEAD_FISH_STATUS) show.died = true;
                if (!show.died) continue;
                engine::SceneObject* body = group->FishBodyInfo();
                engine::Transform* board = body ? body->transform()->parent() : nullptr;
                for (size_t i = 0; i < group->m_lisFish.size() && i < show.memberDied.size(); ++i) {
                    engine::Transform* root = group->m_lisFish[i]->GetRootNode();
                    if (root && board && root->parent() == board) show.memberDied[i] = true;
                }
            }
        for (auto& [mainId, show] : groups_)
            if (show.died && !living.count(mainId)) show.gone = true;
    }
    size_t groupsDying() const {
        return size_t(std::count_if(groups_.begin(), groups_.end(),
                                    [](const auto& g) { return g.second.died && !g.second.gone; }));
    }
    // A group the nets killed that carried fewer than two members, never
    // died on the board, left a member's death unplayed or never left.
    std::optional<std::string> groupFailure() const {
        for (int32_t mainId : netDead_) {
            const auto it = groups_.find(mainId);
            if (it == groups_.end()) continue;
            const GroupShow& show = it->second;
            if (show.memberTypes.size() < 2)
                return fmt::format("the group fish {} (type {}) carried {} member fish", mainId, show.type,
                                   show.memberTypes.size());
            if (!show.died) return fmt::format("the group fish {} (type {}) was killed and never died", mainId, show.type);
            for (size_t i = 0; i < show.memberTypes.size(); ++i)
                if (!show.memberDied[i])
                    return fmt::format("the group fish {} (type {}) died without its member {} (type {})", mainId,
                                       show.type, i, show.memberTypes[i]);
            if (!show.gone) return fmt::format("the group fish {} (type {}) died and never left the board", mainId, show.type);
        }
        return std::nullopt;
    }
    std::string groupText() const {
        std::string text = fmt::format("{} group fish", groups_.size());
        for (const auto& [mainId, show] : groups_)
            text += fmt::format(" ({}: members {}, {})", mainId, fmt::join(show.memberTypes, " "),
                                show.gone ? "died together" : show.died ? "dying" : "swimming");
        return text;
    }
    // A small score the table paid him leaves its fish swimming: on the
    // frame after its settlement the fish is still on the board, not dying.
    struct SmallScore {
        int32_t mainId = 0, subId = 0;
        int64_t coins = 0;
        enum class After { Unread, Swimming, Died, Left } after = After::Unread;
    };
    void watchSmallScores() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        for (SmallScore& small : smallScores_) {
            if (small.after != SmallScore::After::Unread) continue;
            small.after = SmallScore::After::Left;
            if (!fish) continue;
            for (const auto& f : fish->m_lisFishs)
                if (f && f->m_iMainID == small.mainId && f->m_iSubID == small.subId)
                    small.after = f->m_fishStatus == FishStatus::DEAD_FISH_STATUS ||
                                          f->m_fishStatus == FishStatus::FISH_DESTROY_STATUS
                                      ? SmallScore::After::Died
                                      : SmallScore::After::Swimming;
        }
    }
    // The table's small scores his nets did not carry, a fish that died of
    // one, or a play of a whole tour in which a table whose rules name a
    // small-score type paid none.
    std::optional<std::string> smallScoreFailure() const {
        const auto table = localop::fishTableCounts();
        if (table.smallScores > smallScores_.size())
            return fmt::format("the table paid {} small scores, the nets the client took carried {}", table.smallScores,
                               smallScores_.size());
        for (const SmallScore& small : smallScores_)
            if (small.after == SmallScore::After::Died)
                return fmt::format("fish {} died on a small score of {} coins, which leaves it swimming", small.mainId,
                                   small.coins);
        if (wholeTour_ && localop::fishTourPlanned() > 0 && localop::fishTablePaysSmallScores() && smallScores_.empty())
            return std::string("the table paid no small score in the whole tour");
        return std::nullopt;
    }
    std::string smallScoreText() const {
        int64_t coins = 0;
        size_t swimming = 0;
        for (const SmallScore& small : smallScores_) {
            coins += small.coins;
            if (small.after == SmallScore::After::Swimming) ++swimming;
        }
        return fmt::format("small scores {} of {} paid ({} coins), {} fish swam on", smallScores_.size(),
                           localop::fishTableCounts().smallScores, coins, swimming);
    }
    // The player beside him left (10): on the frame after, his seat holds
    // no player and no gun, his shots and effects gone with them.
    struct SeatLeave {
        int32_t userId = 0;
        enum class After { Unread, Cleared, Stayed } after = After::Unread;
    };
    void watchSeatLeaves() {
        constexpr int32_t seat = localop::FishTableStandIn::kOtherSeat;
        for (SeatLeave& leave : seatLeaves_) {
            if (leave.after != SeatLeave::After::Unread) continue;
            QARV_FishMainLogic* m = mainLogic();
            const QARV_PlayerNode* node = m ? m->getPlayerNodeByServerIndex(seat) : nullptr;
            QARV_GunContain* guns = QARV_GunContain::Current();
            const bool gun = guns && guns->Gun(seat) != nullptr;
            leave.after = node || gun ? SeatLeave::After::Stayed : SeatLeave::After::Cleared;
        }
    }
    std::optional<std::string> seatLeaveFailure() const {
        for (const SeatLeave& leave : seatLeaves_)
            if (leave.after == SeatLeave::After::Stayed)
                return fmt::format("the table told user {} left the seat beside him, and that seat still held its "
                                   "player or gun",
                                   leave.userId);
        return std::nullopt;
    }
    std::string seatLeaveText() const {
        const auto cleared = std::count_if(seatLeaves_.begin(), seatLeaves_.end(),
                                           [](const SeatLeave& l) { return l.after == SeatLeave::After::Cleared; });
        return fmt::format("seats left {} of {} cleared of player and gun", cleared, localop::fishTableCounts().seatsLeft.size());
    }
    // A coin burst that shakes the screen (a perform fish's gold burst: its
    // effect asks the game's camera shake system) moves the fish cameras off
    // their rest while it shows, and they come back to rest once it is over.
    struct ScreenShake {
        std::optional<engine::Vector3> rest;  // the middle fish camera's, at the table's start
        // The shaking bursts shown: the dying fish's main id and the burst's
        // object (the game's pool hands one object to the fish after).
        std::set<std::pair<int32_t, int64_t>> bursts;
        size_t shaken = 0;                    // drawn frames the camera stood off its rest
        bool atRest = true;
    };
    static engine::Transform* middleFishCamera() {
        engine::SceneObject* three = engine::SceneObject::find("FishThreeCamera");
        return three ? three->transform()->find("Middle") : nullptr;
    }
    void watchScreenShake() {
        engine::Transform* eye = middleFishCamera();
        if (!eye) return;
        if (!shake_.rest) shake_.rest = eye->localPosition();
        // The bursts a dying perform fish shows; those that ask for a shake count, each fish's apart.
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs)
                if (auto* perform = dynamic_cast<QARV_PerformFishBase*>(f.get()))
                    for (const auto& ref : perform->m_lisEffGoldBurst) {
                        engine::SceneObject* burst = ref.get();
                        auto* shakes = burst && burst->activeInHierarchy() ? burst->get<Y8_ArtToolKit::Y8_CameraShakeUIX>() : nullptr;
                        if (shakes && shakes->isNeedSystemCamraShake) shake_.bursts.emplace(f->m_iMainID, burst->instanceId());
                    }
        shake_.atRest = eye->localPosition() == *shake_.rest;
        if (!shake_.atRest) ++shake_.shaken;
    }
    // A shaking burst that showed without a shake, or cameras left off their rest.
    std::optional<std::string> screenShakeFailure() const {
        if (!shake_.bursts.empty() && shake_.shaken == 0)
            return fmt::format("{} coin bursts that shake the screen showed, and the fish cameras never moved",
                               shake_.bursts.size());
        if (!shake_.atRest) return std::string("the screen's shake is over and the fish cameras are not back at rest");
        return std::nullopt;
    }
    std::string screenShakeText() const {
        return fmt::format("the screen shook {} frames at {} coin bursts, {}", shake_.shaken, shake_.bursts.size(),
                           shake_.atRest ? "back at rest" : "off its rest");
    }
    // The death shows darken the screen behind them: the gold dragon's the
    // background (the main camera's mask), a timeline show with its own
    // special screen the fish layer (the top fish camera's, the table's
    // additive mask); each lifts once its show is over.
    struct ScreenMask {
        size_t darkFrames = 0;
        bool dark = false;
    };
    struct MaskedShow {
        int32_t type = 0;
        std::string wants;              // the camera its show darkens
        std::set<std::string> darkened;  // the cameras dark while it was dying
    };
    static constexpr const char* kBackgroundMask = "MainCamera";
    static constexpr const char* kFishLayerMask = "FishThreeCamera/Top";
    static Common::Util::AddScreenMask* screenMask(const std::string& camera) {
        const size_t slash = camera.find('/');
        engine::SceneObject* root = engine::SceneObject::find(camera.substr(0, slash));
        engine::Transform* at = root && slash != std::string::npos ? root->transform()->find(camera.substr(slash + 1))
                                : root                             ? root->transform()
                                                                   : nullptr;
        return at ? at->sceneObject()->get<Common::Util::AddScreenMask>() : nullptr;
    }
    // A mask darkens its camera's picture while it draws with some alpha.
    static bool darkens(const Common::Util::AddScreenMask& m) {
        return m.subscribed() && m.m_maskMat &&
               m.m_maskMat->getColor(Common::Util::AddScreenMask::MatPropertyID()).a > 0;
    }
    void watchScreenMasks() {
        for (const char* camera : {kBackgroundMask, kFishLayerMask}) {
            ScreenMask& seen = masks_[camera];
            const Common::Util::AddScreenMask* m = screenMask(camera);
            seen.dark = m && darkens(*m);
            if (seen.dark) ++seen.darkFrames;
        }
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        for (const auto& f : fish->m_lisFishs) {
            if (!f || f->m_fishStatus != FishStatus::DEAD_FISH_STATUS) continue;
            std::string wants;
            if (dynamic_cast<Vellu_Qorb::Game::QARV_GoldDragonPlus*>(f.get())) wants = kBackgroundMask;
            else if (auto* show = dynamic_cast<QARV_TimeLinePerformFishNew*>(f.get()); show && show->ShowSpecialUI())
                wants = kFishLayerMask;
            else if (auto* older = dynamic_cast<QARV_TimeLinePerformFish*>(f.get()); older && older->ShowSpecialUI())
                wants = kFishLayerMask;
            if (wants.empty()) continue;
            MaskedShow& show = maskedShows_[f->m_iMainID];
            show.type = f->m_iFishType;
            show.wants = wants;
            for (const auto& [camera, mask] : masks_)
                if (mask.dark) show.darkened.insert(camera);
        }
    }
    bool screenMaskDark() const {
        return std::any_of(masks_.begin(), masks_.end(), [](const auto& m) { return m.second.dark; });
    }
    // A show the nets killed whose screen never darkened, or a mask still dark at the end.
    std::optional<std::string> screenMaskFailure() const {
        for (const auto& [mainId, show] : maskedShows_)
            if (!show.darkened.count(show.wants))
                return fmt::format("the death show of fish {} (type {}) never darkened the screen behind it ({})", mainId,
                                   show.type, show.wants);
        for (const auto& [camera, mask] : masks_)
            if (mask.dark) return fmt::format("the screen mask of {} is still dark after the shows", camera);
        return std::nullopt;
    }
    std::string screenMaskText() const {
        std::string text = fmt::format("{} shows darkened the screen", maskedShows_.size());
        for (const auto& [mainId, show] : maskedShows_)
            text += fmt::format(" ({}: {})", mainId, show.darkened.count(show.wants) ? show.wants : "not darkened");
        for (const auto& [camera, mask] : masks_)
            text += fmt::format(", {} dark {} frames", camera, mask.darkFrames);
        return text;
    }
    // A show whose sequence carries a camera-shake track shakes the
    // background camera through the scene's shake service while a clip of
    // the track is on, and puts it back to rest once the clips are over.
    struct ShakeTrack {
        std::set<std::string> shows;    // the sequences with such a track that played
        size_t trackOn = 0;              // drawn frames some track kept its shake running
        size_t shaken = 0;               // drawn frames the service's camera stood off its rest
        std::optional<engine::Vector3> rest;
        bool serviceShaking = false;
        bool atRest = true;
    };
    static constexpr const char* kShakenCamera = "MainCamera";
    void watchShakeTracks() {
        for (engine::TimelinePlayer* p : engine::findAll<engine::TimelinePlayer>()) {
            if (p->state() != engine::PlayState::Playing || !p->timeline()) continue;
            for (int track : p->outputTracks()) {
                auto* mixer = track >= 0 ? dynamic_cast<Common::Util::Timeline::CameraShakeMixerBehaviour*>(p->mixer(track))
                                         : nullptr;
                if (!mixer) continue;
                shakeTrack_.shows.insert(p->sceneObject()->name());
                if (mixer->_isShaking) ++shakeTrack_.trackOn;
            }
        }
        engine::SceneObject* eye = engine::SceneObject::find(kShakenCamera);
        if (!eye) return;
        if (!shakeTrack_.rest) shakeTrack_.rest = eye->transform()->localPosition();
        auto* service = engine::findFirst<Games_Logic::Service::Impl::CameraShakeService>();
        shakeTrack_.serviceShaking = service && service->m_Shaking;
        shakeTrack_.atRest = eye->transform()->localPosition() == *shakeTrack_.rest;
        if (!shakeTrack_.atRest) ++shakeTrack_.shaken;
    }
    // A track that never switched its shake on, a shake that never moved the
    // camera, or a camera left off its rest.
    std::optional<std::string> shakeTrackFailure() const {
        if (!shakeTrack_.shows.empty() && shakeTrack_.trackOn == 0)
            return fmt::format("the camera-shake track of {} played and never started a shake",
                               fmt::join(shakeTrack_.shows, ", "));
        if (shakeTrack_.trackOn > 0 && shakeTrack_.shaken == 0)
            return fmt::format("a camera-shake track shook {} frames and the {} never moved", shakeTrack_.trackOn,
                               kShakenCamera);
        if (!shakeTrack_.atRest)
            return fmt::format("the shows' camera shake is over and the {} is not back at rest", kShakenCamera);
        return std::nullopt;
    }
    std::string shakeTrackText() const {
        return fmt::format("camera-shake tracks of {} shows on {} frames, the {} shaken {} frames, {}",
                           shakeTrack_.shows.size(), shakeTrack_.trackOn, kShakenCamera, shakeTrack_.shaken,
                           shakeTrack_.atRest ? "back at rest" : "off its rest");
    }
    // An all-screen bomb that died blasts where it died, and its bomb panel
    // counts up what the table paid for it (the bet times the kill's
    // multiple), one step a burst; then the bomb is put away.
    void watchScreenBombs() {
        std::set<int32_t> onBoard;
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs) {
                auto* bomb = dynamic_cast<QARV_AllScreenBomb*>(f.get());
                if (!bomb) continue;
                onBoard.insert(f->m_iMainID);
                ScreenBomb& seen = screenBombs_[f->m_iMainID];
                seen.type = f->m_iFishType;
                if (engine::SceneObject* blast = bomb->m_explsionObj.get(); blast && blast->activeInHierarchy())
                    seen.blasted = true;
            }
        for (auto& [mainId, seen] : screenBombs_) {
            seen.gone = !onBoard.count(mainId);
            const auto byType = QARV_FishAccountPanelManager::m_pDictPanels.find(seen.type);
            if (byType == QARV_FishAccountPanelManager::m_pDictPanels.end()) continue;
            const auto panel = byType->second.find(mainId);
            if (panel != byType->second.end() && panel->second)
                seen.shown = std::max(seen.shown, panel->second->iCurrPrize);
        }
    }
    size_t screenBombsPlaying() const {
        return size_t(std::count_if(screenBombs_.begin(), screenBombs_.end(), [this](const auto& b) {
            return !b.second.gone && std::find(netDead_.begin(), netDead_.end(), b.first) != netDead_.end();
        }));
    }
    std::optional<std::string> screenBombFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, seen] : screenBombs_) {
            if (std::find(netDead_.begin(), netDead_.end(), mainId) == netDead_.end()) continue;
            if (!seen.blasted)
                return fmt::format("the all-screen bomb {} (type {}) died without its blast", mainId, seen.type);
            if (!seen.gone) return fmt::format("the all-screen bomb {} (type {}) was never put away", mainId, seen.type);
            const auto told = performDetails_.find(mainId);
            if (told == performDetails_.end())
                return fmt::format("the all-screen bomb {} (type {}) died without the table's kill detail", mainId,
                                   seen.type);
            if (seen.shown != told->second.bet * told->second.total + blastPaid(mainId))
                return fmt::format("the bomb panel of fish {} (type {}) counted up to {}, the table paid {}", mainId,
                                   seen.type, seen.shown, told->second.bet * told->second.total + blastPaid(mainId));
        }
        return std::nullopt;
    }
    std::string screenBombText() const {
        std::string text = fmt::format("{} all-screen bombs", screenBombs_.size());
        for (const auto& [mainId, seen] : screenBombs_)
            text += fmt::format(" ({}: {}, panel {})", mainId, seen.blasted ? "blasted" : "no blast", seen.shown);
        return text;
    }
    // His god lamp (skill 108): the table grants it and summons a fish for
    // his seat (21 with the lamp bit, his seat its source). The game tells
    // its screen the summon, naming his seat, where it shows and his name;
    // a moment later it makes the fish off the toll gate, marked as a lamp
    // fish and counted among the board's lamp fish; he catches it as the
    // table decided.
    void watchLamps() {
        for (const auto& [mainId, type] : localop::fishTableCounts().lampsSummoned) lamps_[int32_t(mainId)].type = type;
        if (lamps_.empty()) return;
        if (QARV_FishContain* fish = QARV_FishContain::m_instance) {
            for (const auto& f : fish->m_lisFishs) {
                const auto it = f ? lamps_.find(f->m_iMainID) : lamps_.end();
                if (it == lamps_.end() || f->m_iFishType != it->second.type) continue;
                it->second.made = true;
                it->second.marked = it->second.marked || f->iGodLamp == 1;
            }
            lampCountMost_ = std::max(lampCountMost_, fish->GetGodLampCount());
        }
        if (engine::lua::LuaHost* game = QARV_LuaCall::getInst()->m_pLuaSvr) {
            if (const engine::Value n = game->global("torvekby1_gameui.summons"); n.isNumber()) summonsTold_ = n.asInt();
            if (const engine::Value t = game->global("torvekby1_gameui.lastSummon"); t.isString())
                summonTold_ = t.asString();
        }
    }
    bool lampPending(int32_t mainId) const {
        return lamps_.count(mainId) && std::find(netDead_.begin(), netDead_.end(), mainId) == netDead_.end();
    }
    size_t lampsPending() const {
        return size_t(std::count_if(lamps_.begin(), lamps_.end(), [this](const auto& l) { return lampPending(l.first); }));
    }
    std::optional<std::string> lampFailure() const {
        for (const auto& [mainId, lamp] : lamps_) {
            if (!lamp.made) return fmt::format("the fish {} (type {}) his god lamp summoned was never made", mainId, lamp.type);
            if (!lamp.marked)
                return fmt::format("the fish {} (type {}) his god lamp summoned was made without its lamp mark", mainId,
                                   lamp.type);
            if (lampPending(mainId))
                return fmt::format("the fish {} (type {}) his god lamp summoned never died", mainId, lamp.type);
        }
        if (lamps_.empty()) return std::nullopt;
        if (lampCountMost_ < 1) return std::string("the board never counted his god lamp's fish");
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        const std::string want = self ? fmt::format("{} {} {} {}", QARV_TableItem::g_iServerPos, self->displayPos,
                                                    self->szNickName, lamps_.rbegin()->second.type)
                                      : std::string("his seat");
        if (summonsTold_ != int64_t(lamps_.size()) || summonTold_ != want)
            return fmt::format("the game told its screen {} summons, the last \"{}\", of the {} his god lamps brought "
                               "(\"{}\")",
                               summonsTold_, summonTold_, lamps_.size(), want);
        return std::nullopt;
    }
    std::string lampText() const {
        size_t made = 0, died = 0;
        for (const auto& [mainId, lamp] : lamps_) {
            made += lamp.made && lamp.marked ? 1 : 0;
            died += lampPending(mainId) ? 0 : 1;
        }
        return fmt::format("{} god-lamp fish summoned, {} made as lamp fish, {} died, summon told \"{}\"", lamps_.size(),
                           made, died, summonTold_);
    }
    // His kill of a pagoda takes a level of it (the table tells the
    // occupation on the play server): the pagoda's board of that level must
    // show him as its occupant, and the game must have its screen play his
    // occupation show.
    void watchPagodas() {
        const auto taken = localop::fishTableCounts().occupations;
        if (taken.empty()) return;
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs) {
                auto* pagoda = dynamic_cast<BY_LinLongBaoTaFish*>(f.get());
                if (!pagoda || !taken.count(uint32_t(f->m_iMainID))) continue;
                Pagoda& seen = pagodas_[f->m_iMainID];
                // As shown: a board put away with its dying pagoda is not read.
                const size_t at = size_t(std::clamp(pagoda->m_iNowLevel, 0, BY_LinLongBaoTaFish::LEVEL_COUNT - 1));
                engine::Label* name = pagoda->m_pLzName[at].get();
                if (!name || !name->sceneObject()->activeInHierarchy()) continue;
                seen.level = pagoda->m_iNowLevel + 1;
                seen.name = name->text();
            }
        if (engine::lua::LuaHost* game = QARV_LuaCall::getInst()->m_pLuaSvr)
            if (const engine::Value n = game->global("torvekby1_gameui.zlShows"); n.isNumber()) occupyShows_ = n.asInt();
    }
    std::optional<std::string> pagodaFailure() const {
        const auto taken = localop::fishTableCounts().occupations;
        for (const auto& [mainId, occupation] : taken) {
            const auto seen = pagodas_.find(int32_t(mainId));
            const Pagoda board = seen == pagodas_.end() ? Pagoda{} : seen->second;
            if (board.level != occupation.level || board.name != occupation.nick)
                return fmt::format("he took level {} of the pagoda {} (type {}), and its board showed \"{}\" at level {}",
                                   occupation.level, mainId, occupation.type, board.name, board.level);
        }
        if (occupyShows_ < int64_t(taken.size()))
            return fmt::format("he took {} pagodas, and the game played {} occupation shows", taken.size(), occupyShows_);
        return std::nullopt;
    }
    std::string pagodaText() const {
        std::string text = fmt::format("{} pagodas taken, {} occupation shows", pagodas_.size(), occupyShows_);
        for (const auto& [mainId, seen] : pagodas_) text += fmt::format(" ({}: \"{}\" at level {})", mainId, seen.name, seen.level);
        return text;
    }
    // A fish worth a wheel that his shot killed (the table pays it its
    // listed multiple): his seat's wheel rolls up to what it paid and rests
    // there (a win that comes while it rolls is not shown; the play may end
    // during the last roll).
    void watchOwnWheel() {
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        QARV_ZhuanpanPanel* wheels = QARV_EffectManager::HasInstance() && QARV_EffectManager::Instance()->coinDrop
                                         ? QARV_EffectManager::Instance()->coinDrop->ZhuanpanPanel()
                                         : nullptr;
        QARV_ZhuanpanPanel::ZhuanPanItem* wheel = self && wheels ? wheels->Item(self->displayPos) : nullptr;
        const int32_t was = wheelStatus_;
        wheelStatus_ = wheel && wheel->Shown() && wheel->txtNum ? wheel->m_numAni.GetCurStatus() : 3;
        // Rolling (0) or pausing at a gear (1); a win shown at once never rolls.
        const auto rolling = [](int32_t status) { return status == 0 || status == 1; };
        wheelRolled_ = wheelRolled_ || rolling(wheelStatus_);
        if (!rolling(was) || rolling(wheelStatus_) || !(wheel && wheel->Shown())) return;
        std::string digits;
        const std::string text = wheel->txtNum->text();
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits.empty() && digits.size() < 19) wheelRests_.insert(std::stoll(digits));
    }
    std::optional<std::string> ownWheelFailure() const {
        // The pay rules list a multiple only for fish worth a wheel.
        std::set<int64_t> paid;
        for (const auto& [type, pays] : localop::fishTableCounts().listedPays) paid.insert(pays.begin(), pays.end());
        if (paid.empty()) return std::nullopt;
        if (!wheelRolled_) return fmt::format("his kills paid {} and his wheel never rolled", fmt::join(paid, " "));
        for (int64_t rest : wheelRests_)
            if (!paid.count(rest))
                return fmt::format("his wheel came to rest on {}, and his kills paid {}", rest, fmt::join(paid, " "));
        return std::nullopt;
    }
    std::string ownWheelText() const {
        return fmt::format("his wheel {}, rested on {}", wheelRolled_ ? "rolled" : "never rolled", fmt::join(wheelRests_, " "));
    }
    std::string attackText() const {
        const auto table = localop::fishTableCounts();
        size_t steps = 0, arrived = 0;
        for (const auto& [mainId, m] : melee_) {
            steps += m.steps;
            arrived += m.arrived ? 1 : 0;
        }
        return fmt::format("{} melee steps to his gun, {} arrived, {} attack orders ({} sent again), {} fish attacked, "
                           "{} shots hit his gun, {} of {} boss arrivals noticed",
                           steps, arrived, table.attackOrders, table.attackOrdersRepeated, attacked_.size(), table.gunHits,
                           arrivalsShown_.size(),
                           std::count_if(table.arrivalsAnnounced.begin(), table.arrivalsAnnounced.end(), [](const auto& a) {
                               return !QARV_EffectManager::IsSmallBossFishType(a.second);
                           }));
    }

    // His freeze (skill 101): once the table granted it, the client's toll
    // gate holds its frame for the skill's frames and the fish it froze stay
    // where they stood, while the table tells one frame and brings no fish.
    struct Freeze {
        int granted = 0;             // grants of his freeze the client took
        bool taken = false;          // the client's toll gate held for it
        bool looked = false;         // the fish it froze were taken in
        bool over = false;           // and went on again
        int32_t gateFrame = 0;       // the toll gate's frame it held
        int32_t gateFrames = 0;      // the logic frames it was to hold
        int32_t gateMoved = 0;       // frames it moved on while it held
        int32_t madeWhileHeld = 0;   // fish the toll gate made meanwhile
        int32_t checks = 0;          // drawn frames the frozen fish were compared
        std::map<int32_t, std::pair<int32_t, int32_t>> still;  // the fish it froze: main id to box centre
        std::string moved;           // the first of them that moved while frozen
        std::vector<int32_t> tableFrames;  // the first frame the table's heartbeats told meanwhile, then those apart from it
        int32_t heartbeats = 0;            // and how many told one
        bool holding() const { return taken && !over; }
    };
    static std::optional<std::pair<int32_t, int32_t>> boxCentre(QARV_FishBase& f) {
        const QARV_CollisionBox b = f.GetCollisionBox();
        if (b.minX > b.maxX) return std::nullopt;
        return std::pair{b.minX / 2 + b.maxX / 2, b.minY / 2 + b.maxY / 2};
    }
    void watchFreeze() {
        QARV_FishTollGate* gate = tollGate();
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!gate || !fish || !freeze_.granted || freeze_.over) return;
        if (!freeze_.taken) {
            if (gate->frozenRemainFrames <= 0) return;
            freeze_.taken = true;
            freeze_.gateFrame = gate->GetNowTollGateFrameIndex();
            freeze_.gateFrames = gate->frozenRemainFrames;
            return;
        }
        // The drawn fish meet their last logic frame's place a frame or two
        // into the freeze: those in sight then must stay there.
        if (freeze_.still.empty() && gate->frozenRemainFrames > 0 &&
            gate->frozenRemainFrames + 2 >= freeze_.gateFrames)
            return;
        const auto& screen = engine::Platform::current().screen;
        const auto inSight = [&](const std::pair<int32_t, int32_t>& at) {
            return at.first > 0 && at.first < screen.width() && at.second > 0 && at.second < screen.height();
        };
        if (freeze_.still.empty() && !freeze_.looked) {
            freeze_.looked = true;
            for (const auto& f : fish->m_lisFishs)
                if (f && f->IsNormalStatus() && f->frozenRemainFrames > 0)
                    if (auto at = boxCentre(*f); at && inSight(*at)) freeze_.still.emplace(f->m_iMainID, *at);
            return;
        }
        if (gate->frozenRemainFrames <= 0) {
            freeze_.over = true;
            return;
        }
        if (gate->GetNowTollGateFrameIndex() != freeze_.gateFrame) ++freeze_.gateMoved;
        ++freeze_.checks;
        for (const auto& f : fish->m_lisFishs) {
            if (!f || !f->IsNormalStatus() || f->frozenRemainFrames <= 0 || !freeze_.moved.empty()) continue;
            auto it = freeze_.still.find(f->m_iMainID);
            if (it == freeze_.still.end()) continue;
            if (auto at = boxCentre(*f); at && *at != it->second)
                freeze_.moved = fmt::format("fish {} (type {}) moved from {},{} to {},{}", f->m_iMainID,
                                            f->m_iFishType, it->second.first, it->second.second, at->first,
                                            at->second);
        }
    }
    // What went wrong while his freeze held, as soon as it shows.
    std::optional<std::string> freezeBroken() const {
        if (!freeze_.moved.empty()) return "while frozen " + freeze_.moved;
        if (freeze_.gateMoved > 0 || freeze_.madeWhileHeld > 0)
            return fmt::format("while frozen the client's toll gate moved on {} frames and made {} fish",
                               freeze_.gateMoved, freeze_.madeWhileHeld);
        // The last heartbeat of the client's hold may come as the table's own hold ended.
        if (freeze_.tableFrames.size() > 2)
            return fmt::format("while frozen the table's frame moved on from {} to {}", freeze_.tableFrames[0],
                               freeze_.tableFrames[2]);
        return std::nullopt;
    }
    // A play long enough for the whole tour holds his freeze to all of it.
    std::optional<std::string> freezeFailure() const {
        if (auto why = freezeBroken()) return why;
        if (!wholeTour_) return std::nullopt;
        const auto table = localop::fishTableCounts();
        if (freeze_.granted == 0) return "his freeze (skill 101) was never granted";
        if (!freeze_.taken) return "the client's toll gate did not hold for his freeze";
        if (freeze_.still.empty()) return "no fish stopped for his freeze";
        if (int64_t(table.frozenFrames) != int64_t(freeze_.granted) * freeze_.gateFrames)
            return fmt::format("the table held {} frames for {} freezes, the client's toll gate {} for each",
                               table.frozenFrames, freeze_.granted, freeze_.gateFrames);
        return std::nullopt;
    }
    std::string freezeText() const {
        const auto table = localop::fishTableCounts();
        if (!freeze_.taken) return fmt::format("{} freezes granted, none held", freeze_.granted);
        return fmt::format("{} freezes granted, the table held {} frames, the client's toll gate {} at frame {}, "
                           "{} fish stopped, {} heartbeats told the frame",
                           freeze_.granted, table.frozenFrames, freeze_.gateFrames, freeze_.gateFrame,
                           freeze_.still.size(), freeze_.heartbeats);
    }

    // Once the tour's kinds died he touches each special gun's button in turn
    // and fires a few shots with it (the table grants each change), then
    // takes his plain gun back. A change turns his auto-fire off: he turns
    // it on again. A split shot costs its bet once more for every child it
    // may spawn; one that hits a fish sends child shots at the fish nearest
    // it, each with its own net. A special gun locks on a fish of itself.
    struct WeaponTurn {
        int32_t weapon;  // also the skill type its shots carry
        const char* name;
        int shots;
    };
    static constexpr WeaponTurn kWeaponTour[] = {{4, "split", 4}, {1, "laser", 1}, {2, "CG", 1}, {3, "multi", 1}};
    static constexpr int32_t kPlainWeapon = 0;
    static constexpr int kMostSplitShots = 24;
    static constexpr int kWeaponPatience = 200;  // drawn frames a change may take
    struct SplitGun {
        enum class Stage { Waiting, Asked, Armed, Returning, Done } stage = Stage::Waiting;
        int frames = 0;  // drawn frames in the stage
        size_t turn = 0;  // of kWeaponTour
        std::map<int32_t, int> shotsBySkill;  // his shots the table echoed, by skill type
        int shots = 0;   // split shots of his the table echoed
        std::set<const void*> live;          // his child shots in flight last frame
        std::map<int32_t, int> childIds;     // child shot ids flown and not yet netted
        int children = 0, childNets = 0, childKills = 0;
        std::string failure;
    };
    void changeWeapon(QARV_PlayerNode& self, int32_t weapon, SplitGun::Stage next) {
        self.ChangeGunReq(weapon);
        split_.stage = next;
        split_.frames = 0;
    }
    // The play's time ran out before the table had brought its whole tour.
    bool playCutShort() const { return tourCut_ && !wholeTour_; }
    // Whether he played the tour (`toured`) and, when it was whole, his guns' turn after it.
    bool splitGunPlayed(bool toured) {
        takeSplitGun(toured);
        return toured && (split_.stage == SplitGun::Stage::Done || (playCutShort() && split_.stage == SplitGun::Stage::Waiting));
    }
    bool weaponsDue(bool toured) const {
        if (playCutShort()) return false;
        const bool whole = localop::fishTourAnnounced().size() >= localop::fishTourPlanned();
        return toured || (whole && kills_ > 0 && !made_.empty() && tourPending().empty());
    }
    void takeSplitGun(bool due) {
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        if (!self || !split_.failure.empty()) return;
        watchChildShots();
        using S = SplitGun::Stage;
        ++split_.frames;
        switch (split_.stage) {
        case S::Waiting:
            // Once the whole tour's kinds died he plays his guns while their
            // shows end; a play cut short of the tour leaves them alone.
            if (weaponsDue(due) && !self->m_bAlreadyChangeBetReq) changeWeapon(*self, kWeaponTour[0].weapon, S::Asked);
            return;
        case S::Asked:
        case S::Returning: {
            const bool back = split_.stage == S::Returning;
            const WeaponTurn& turn = kWeaponTour[split_.turn];
            if (self->curWeaponId == (back ? kPlainWeapon : turn.weapon)) {
                self->SetAutoFireTimes(-1);
                split_.stage = back ? S::Done : S::Armed;
                split_.frames = 0;
            } else if (split_.frames > kWeaponPatience) {
                split_.failure = fmt::format("he asked for the {} gun and it never came in {} frames",
                                             back ? "plain" : turn.name, kWeaponPatience);
            }
            return;
        }
        case S::Armed: {
            const WeaponTurn& turn = kWeaponTour[split_.turn];
            const int fired = split_.shotsBySkill[turn.weapon];
            // A split shot spawns children only where it hits a fish: he fires on until a child's net came.
            const bool split = turn.weapon == int32_t(QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT);
            if (fired < turn.shots || (split && split_.childNets == 0 && fired < kMostSplitShots) ||
                self->m_bAlreadyChangeBetReq)
                return;
            if (split_.turn + 1 < std::size(kWeaponTour)) {
                ++split_.turn;
                changeWeapon(*self, kWeaponTour[split_.turn].weapon, S::Asked);
            } else {
                changeWeapon(*self, kPlainWeapon, S::Returning);
            }
            return;
        }
        case S::Done: return;
        }
    }
    // His child shots the client flies: each new one in the shot list counts once.
    void watchChildShots() {
        QARV_ShotContain* shots = QARV_ShotContain::m_instance;
        if (!shots) return;
        std::set<const void*> live;
        for (QARV_ShotBase* shot : shots->Shots()) {
            auto* child = dynamic_cast<QARV_ShotSplitChild*>(shot);
            if (!child || child->m_iPos != QARV_TableItem::g_iServerPos ||
                child->m_iShotStatus == QARV_ShotStatus::DESTROY)
                continue;
            live.insert(child);
            if (split_.live.count(child)) continue;
            ++split_.children;
            ++split_.childIds[child->m_iShotID];
        }
        split_.live = std::move(live);
    }
    void seenSplitShot(const engine::Bytes& b) {
        const auto skill = int32_t(le(b, 21, 1));
        ++split_.shotsBySkill[skill];
        if (skill == int32_t(QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT)) ++split_.shots;
    }
    void seenSplitChildNet(const engine::Bytes& b) {
        const auto it = split_.childIds.find(int32_t(le(b, 1, 1)));
        if (it == split_.childIds.end()) return;
        if (--it->second == 0) split_.childIds.erase(it);
        ++split_.childNets;
        // A fish the net names with a small score swims on: only its kills count.
        const size_t named = size_t(le(b, 2, 2) >> 4);
        // A record with a drop (bit 16) is 8 bytes longer.
        for (size_t i = 0, at = 32; i < named && b.size() >= at + 16; ++i, at += (le(b, at, 8) >> 16 & 1) ? 24 : 16)
            if (le(b, at + 8, 4) == 0) ++split_.childKills;
    }
    std::optional<std::string> weaponsFailure() const {
        if (!split_.failure.empty()) return split_.failure;
        if (split_.stage == SplitGun::Stage::Waiting) return std::nullopt;
        const auto table = localop::fishTableCounts();
        for (size_t i = 0; i <= split_.turn; ++i) {
            const WeaponTurn& turn = kWeaponTour[i];
            const auto fired = split_.shotsBySkill.find(turn.weapon);
            const int shots = fired == split_.shotsBySkill.end() ? 0 : fired->second;
            if (shots < turn.shots) return fmt::format("his {} gun fired {} of {} shots", turn.name, shots, turn.shots);
        }
        if (split_.children == 0) return fmt::format("his {} split shots sent no child shot", split_.shots);
        if (size_t(split_.childNets) != table.splitChildNets || size_t(split_.shots) != table.splitShots ||
            size_t(split_.childKills) != table.splitChildKills)
            return fmt::format("his split shots, child nets and child kills ({}, {}, {}) are not the table's ({}, {}, {})",
                               split_.shots, split_.childNets, split_.childKills, table.splitShots,
                               table.splitChildNets, table.splitChildKills);
        if (split_.childNets == 0) return fmt::format("none of his {} child shots reached the table", split_.children);
        return std::nullopt;
    }
    // "split gun: 4 of 4 split shots, 9 child shots, 9 of 9 child nets, 3 of 3 child kills, gun changes 4x1 0x1,
    // shots by skill 0x200 1x2".
    std::string weaponsText() const {
        const auto table = localop::fishTableCounts();
        std::string changes, bySkill;
        for (const auto& [weapon, n] : table.weaponChanges) changes += fmt::format(" {}x{}", weapon, n);
        for (const auto& [skill, n] : split_.shotsBySkill) bySkill += fmt::format(" {}x{}", skill, n);
        return fmt::format(", split gun: {} of {} split shots, {} child shots, {} of {} child nets, {} of {} child kills, "
                           "gun changes{}, shots by skill{}",
                           split_.shots, table.splitShots, split_.children, split_.childNets, table.splitChildNets,
                           split_.childKills, table.splitChildKills, changes.empty() ? " none" : changes,
                           bySkill.empty() ? " none" : bySkill);
    }
    SplitGun split_;

    // His screen asks for the sea mine and the nuclear bomb on game time; the
    // table grants each, and it stands in for his gun (its model and the
    // base on his seat, his gun hidden) until he throws it at a fish he
    // picks; the table settles the blast, and 1.5 s after the throw his
    // plain gun is back.
    struct SpecialGun {
        bool made = false, model = false, gunHidden = false, thrown = false, ended = false, gunBack = false;
        int32_t target = 0;  // the main id he threw it at
        int frames = 0;      // drawn frames since it was made
        int backFrames = 0;  // drawn frames since it went, his plain gun not back
    };
    static constexpr int32_t kMineProp = localop::FishTableStandIn::kMineProp;
    static constexpr int32_t kNuclearProp = localop::FishTableStandIn::kNuclearProp;
    static constexpr int kThrowPatience = 300;  // drawn frames a special gun may wait for a fish to throw at
    std::map<int32_t, SpecialGun> specialGuns_;  // by prop
    int32_t standing_ = 0;                       // the prop of the special gun on his seat; 0: none
    int unmadeFrames_ = 0;  // drawn frames a granted prop has waited for its special gun
    int64_t screenInt(const char* name) const {
        engine::lua::LuaHost* game = QARV_LuaCall::getInst()->m_pLuaSvr;
        const engine::Value n = game ? game->global(name) : engine::Value();
        return n.isNumber() ? n.asInt() : 0;
    }
    void watchSpecialGuns() {
        QARV_GunContain* guns = QARV_GunContain::Current();
        const int32_t seat = QARV_TableItem::g_iServerPos;
        if (!guns || seat < 0 || seat > 3) return;
        size_t granted = 0, made = 0;
        for (const auto& [prop, n] : localop::fishTableCounts().propsGranted) granted += n;
        for (const auto& [prop, g] : specialGuns_) made += g.made ? 1 : 0;
        unmadeFrames_ = granted > made ? unmadeFrames_ + 1 : 0;
        QARV_GunBase* spe = guns->m_arrSpeGun[size_t(seat)].get();
        auto* normal = dynamic_cast<QARV_GunBase*>(guns->Gun(seat));
        // On the real clock his plain gun may show a frame after the special one went.
        for (auto& [p, done] : specialGuns_)
            if (done.ended && !done.gunBack) {
                done.gunBack = normal && gunShown(*normal);
                ++done.backFrames;
            }
        if (!spe) {
            if (standing_ == 0) return;
            SpecialGun& done = specialGuns_[standing_];
            done.ended = true;
            done.gunBack = normal && gunShown(*normal);
            standing_ = 0;
            return;
        }
        const int32_t prop = dynamic_cast<QARV_Mine*>(spe) ? kMineProp : dynamic_cast<QARV_Nuclear*>(spe) ? kNuclearProp : 0;
        if (prop == 0) return;
        SpecialGun& g = specialGuns_[prop];
        if (standing_ != prop) {
            standing_ = prop;
            g.made = true;
            g.model = spe->gunBody && spe->gunBaseBody;
            g.gunHidden = normal && normal->CurGunStatus() == QARV_GunBase::kStatusHidden;
        }
        ++g.frames;
        if (g.thrown) return;
        // He throws it at a fish of the board's own schools, not one the tour
        // or another seat waits on, nor the one his gun aims at.
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        std::vector<QARV_FishBase*> targets;
        for (const auto& f : fish->m_lisFishs)
            if (f && f->m_iMainID < int32_t(localop::FishTableStandIn::kSpecialMain) && f->IsNormalStatus())
                targets.push_back(f.get());
        std::stable_partition(targets.begin(), targets.end(), [this](QARV_FishBase* f) { return f->m_iMainID != aimed_; });
        for (QARV_FishBase* f : targets) {
            QARV_LuaCall* bridge = QARV_LuaCall::_self.get();
            engine::lua::LuaHost* screen = bridge ? bridge->m_pLuaSvr : nullptr;
            if (!screen) return;
            try {
                const auto thrown = screen->tryCall("torvekby1_gameui.ThrowProp", f->m_iMainID, f->m_iSubID, f->m_iFishType);
                if (thrown && !thrown->empty() && thrown->front().isBool() && thrown->front().asBool()) {
                    g.thrown = true;
                    g.target = f->m_iMainID;
                }
            } catch (const std::exception& e) {
                engine::log::write(engine::log::Level::Error,
                                   fmt::format("the game's screen did not throw prop {}: {}", prop, e.what()));
            }
            return;
        }
    }
    // A gun back in sight is shown, or fired since (on the real clock it may fire before the road looks).
    static bool gunShown(QARV_GunBase& gun) {
        return gun.CurGunStatus() == QARV_GunBase::kStatusShown || gun.CurGunStatus() == QARV_GunBase::kStatusFired;
    }
    // Every prop the table granted made its special gun, was thrown and ended, its blast settled.
    bool specialGunsSettled() const {
        const auto table = localop::fishTableCounts();
        size_t granted = 0;
        for (const auto& [prop, n] : table.propsGranted) granted += n;
        if (unmadeFrames_ > kThrowPatience) return true;  // it failed: nothing more to wait for
        size_t ended = 0;
        for (const auto& [prop, g] : specialGuns_) {
            if (!g.ended && g.frames > kThrowPatience) return true;  // it failed: nothing more to wait for
            if (g.ended && !g.gunBack && g.backFrames <= kThrowPatience) return false;
            ended += g.ended ? 1 : 0;
        }
        return standing_ == 0 && ended >= granted && table.blasts >= granted;
    }
    std::optional<std::string> specialGunFailure() const {
        const auto table = localop::fishTableCounts();
        const int64_t asked = screenInt("torvekby1_gameui.propsAsked");
        if (asked == 0) return std::nullopt;
        for (const int32_t prop : {kMineProp, kNuclearProp}) {
            const auto granted = table.propsGranted.find(uint16_t(prop));
            if (granted == table.propsGranted.end()) continue;
            const auto it = specialGuns_.find(prop);
            const char* name = prop == kMineProp ? "sea mine" : "nuclear bomb";
            if (it == specialGuns_.end() || !it->second.made)
                return fmt::format("the table granted his {} (prop {}) and no special gun stood on his seat", name, prop);
            const SpecialGun& g = it->second;
            if (!g.model) return fmt::format("his {} stood on his seat without its model and base", name);
            if (!g.gunHidden) return fmt::format("his plain gun stayed in sight beside his {}", name);
            if (!g.thrown) return fmt::format("his {} found no fish to throw at in {} frames", name, kThrowPatience);
            if (!g.ended) return fmt::format("his {} never slid away after its throw", name);
            if (!g.gunBack) return fmt::format("his plain gun did not come back after his {}", name);
        }
        size_t granted = 0, thrown = 0;
        for (const auto& [prop, n] : table.propsGranted) granted += n;
        for (const auto& [prop, g] : specialGuns_) thrown += g.thrown ? 1 : 0;
        if (granted == 0) return fmt::format("the table granted none of the {} props he asked for", asked);
        if (table.blasts != thrown)
            return fmt::format("the table settled {} blasts of his {} special guns thrown", table.blasts, thrown);
        size_t died = 0;
        for (const auto& [prop, g] : specialGuns_)
            died += std::count(netDead_.begin(), netDead_.end(), g.target) > 0 ? 1 : 0;
        if (died < table.blastKills)
            return fmt::format("{} of the {} fish his blasts killed died on his board", died, table.blastKills);
        return std::nullopt;
    }
    // The seat beside him takes the laser, locks a fish of its own and fires:
    // its beam must be drawn from its gun, the fish must die, and what the
    // table paid must reach that seat's gold; then the beam goes out and its
    // plain gun is back.
    struct OtherLaser {
        bool armed = false, beamDrawn = false, netSeen = false, died = false, beamOut = false, gunBack = false;
        int64_t before = 0;   // that seat's gold as the kill's settlement came
        int64_t gained = -1;  // what its gold gained by it, once its coins landed
    };
    OtherLaser otherLaser_;
    QARV_PlayerNode* otherSeat() const {
        QARV_FishMainLogic* m = mainLogic();
        return m ? m->getPlayerNodeByServerIndex(localop::FishTableStandIn::kOtherSeat) : nullptr;
    }
    void seenOtherLaserNet() {
        if (QARV_PlayerNode* node = otherSeat()) {
            otherLaser_.netSeen = true;
            otherLaser_.before = node->iMy + node->flyMy;
        }
    }
    void watchOtherLaser() {
        QARV_PlayerNode* node = otherSeat();
        QARV_GameContain* c = contain();
        if (!node || !c || node->displayPos < 0 || node->displayPos > 3) return;
        OtherLaser& l = otherLaser_;
        auto* beam = dynamic_cast<QARV_LaserBeamEffect*>(c->m_laserBeamEffects[size_t(node->displayPos)]);
        if (node->curWeaponId == int32_t(localop::FishTableStandIn::kLaserWeapon)) l.armed = true;
        if (l.armed && beam && beam->IsActive()) l.beamDrawn = true;
        if (l.beamDrawn && l.netSeen && beam && !beam->IsActive()) l.beamOut = true;
        if (l.netSeen && l.armed && node->curWeaponId == 0) l.gunBack = true;
        if (l.netSeen && !l.died) {
            bool living = false;
            if (QARV_FishContain* fish = QARV_FishContain::m_instance)
                for (const auto& f : fish->m_lisFishs)
                    if (f && f->m_iMainID == int32_t(localop::FishTableStandIn::kLaserMain) &&
                        f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS && f->IsNormalStatus())
                        living = true;
            l.died = !living;
        }
        if (l.netSeen && l.gained < 0 && node->flyMy == 0 && node->iMy != l.before) l.gained = node->iMy - l.before;
    }
    std::optional<std::string> otherLaserFailure() const {
        const auto table = localop::fishTableCounts();
        if (table.laserSteps < 3) return std::nullopt;  // its laser's kill did not come in the play's time
        const OtherLaser& l = otherLaser_;
        if (!l.armed) return std::string("the seat beside him never took the laser the table gave it");
        if (!l.beamDrawn) return std::string("the laser of the seat beside him locked a fish and drew no beam");
        if (!l.netSeen) return std::string("the kill of the laser of the seat beside him never reached the client");
        if (!l.died) return fmt::format("fish {} the laser of the seat beside him killed lived on",
                                        localop::FishTableStandIn::kLaserMain);
        if (l.gained != table.laserPaid)
            return fmt::format("the seat beside him gained {} by its laser's kill, the table paid it {}", l.gained,
                               table.laserPaid);
        if (table.laserSteps >= 4 && (!l.beamOut || !l.gunBack))
            return fmt::format("the laser of the seat beside him {} after its lock went",
                               !l.beamOut ? "stayed drawn" : "did not give way to its plain gun");
        return std::nullopt;
    }
    // ", the seat beside him: laser taken, beam drawn, fish died, paid 200 of 200, beam out, plain gun back".
    std::string otherLaserText() const {
        const OtherLaser& l = otherLaser_;
        return fmt::format(", the seat beside him: laser {}, beam {}, fish {}, paid {} of {}{}{}",
                           l.armed ? "taken" : "not taken", l.beamDrawn ? "drawn" : "not drawn",
                           l.died ? "died" : "not dead", l.gained < 0 ? 0 : l.gained,
                           localop::fishTableCounts().laserPaid, l.beamOut ? ", beam out" : "",
                           l.gunBack ? ", plain gun back" : "");
    }
    // The seat beside him kills a fish that already left his board: no fish
    // of his dies of it, and the pay reaches that seat's gold at once, with
    // no coins flying.
    struct OffBoardKill {
        bool seen = false;
        int64_t before = 0, flyingBefore = 0;  // that seat's gold and coins in flight as the settlement came
        int64_t gained = -1, flyingAfter = 0;  // the frame after
    };
    OffBoardKill offBoard_;
    void seenOffBoardNet(const engine::Bytes& b) {
        if (int32_t(le(b, 2, 2) & 3) != int32_t(localop::FishTableStandIn::kOtherSeat) ||
            le(b, 1, 1) != localop::FishTableStandIn::kOffBoardShot || offBoard_.seen)
            return;
        if (QARV_PlayerNode* node = otherSeat()) {
            offBoard_.seen = true;
            offBoard_.before = node->iMy;
            offBoard_.flyingBefore = node->flyMy;
        }
    }
    void watchOffBoardKill() {
        QARV_PlayerNode* node = otherSeat();
        if (!node || !offBoard_.seen || offBoard_.gained >= 0) return;
        offBoard_.gained = node->iMy - offBoard_.before;
        offBoard_.flyingAfter = node->flyMy;
    }
    std::optional<std::string> offBoardKillFailure() const {
        const int64_t paid = localop::fishTableCounts().offBoardPaid;
        if (paid == 0) return std::nullopt;  // it did not come in the play's time
        if (!offBoard_.seen) return std::string("the kill of the seat beside him off his board never reached the client");
        if (offBoard_.gained != paid || offBoard_.flyingAfter != offBoard_.flyingBefore)
            return fmt::format("the seat beside him gained {} at once (and {} in flight) by its kill off his board, the "
                               "table paid it {}",
                               std::max<int64_t>(offBoard_.gained, 0), offBoard_.flyingAfter - offBoard_.flyingBefore,
                               paid);
        return std::nullopt;
    }
    // ", its kill off his board paid 200 of 200 at once".
    std::string offBoardKillText() const {
        return fmt::format(", its kill off his board paid {} of {} at once", std::max<int64_t>(offBoard_.gained, 0),
                           localop::fishTableCounts().offBoardPaid);
    }

    // His screen offers the next bet level at the table login and he takes
    // it: once the table grants it, his seat's top level is that one and his
    // bet is raised to its bet.
    struct BetUnlock {
        int32_t topLevel = 0;    // the highest top bet level his seat held
        int64_t raisedTo = 0;    // his bet once it stood at the level granted; 0: not yet
    };
    BetUnlock unlock_;
    void watchBetUnlock() {
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        if (!self) return;
        const int32_t granted = localop::fishTableCounts().unlockedLevel;
        unlock_.topLevel = std::max(unlock_.topLevel, self->maxBetIndex);
        if (granted > 0 && unlock_.raisedTo == 0 && self->maxBetIndex >= granted && self->curBetIndex == granted)
            unlock_.raisedTo = self->curBetValue();
    }
    std::optional<std::string> betUnlockFailure() const {
        const auto table = localop::fishTableCounts();
        if (table.unlocks == 0) return std::nullopt;
        if (unlock_.topLevel < table.unlockedLevel)
            return fmt::format("the table granted his bet level {} and his seat's top bet level stayed {}",
                               table.unlockedLevel, unlock_.topLevel);
        if (unlock_.raisedTo == 0)
            return fmt::format("the table granted his bet level {} and his bet was never raised to it", table.unlockedLevel);
        return std::nullopt;
    }
    // ", bet unlock: 1 asked, level 1 granted, his top level 1, his bet raised to 200".
    std::string betUnlockText() const {
        const auto table = localop::fishTableCounts();
        return fmt::format(", bet unlock: {} asked, level {} granted, his top level {}, {}",
                           screenInt("torvekby1_gameui.unlocksAsked"), table.unlockedLevel, unlock_.topLevel,
                           unlock_.raisedTo > 0 ? fmt::format("his bet raised to {}", unlock_.raisedTo)
                                                : std::string("his bet not raised"));
    }

    // His screen's auto-fire panel sets a count of shots and three win
    // limits: the count runs down shot by shot, and once it is out the
    // limits, none of them reached, keep him firing; the screen holds his
    // coins to the two coin limits whenever they change.
    struct AutoFireLimits {
        int shotsAtCountEnd = -1;  // the shots he asked for when the count ran out; -1: not yet
        bool firedOn = false;      // a shot of his came after that
        bool stopped = false;      // auto-fire went off after that, before any shot, with nothing else turning it off
        bool settled = false;      // he or his guns' turn turned it off: nothing more to watch
    };
    AutoFireLimits autoLimits_;
    static constexpr int kAutoFireCount = 5;  // the count the screen sets
    engine::Value screenValue(const char* name) const {
        engine::lua::LuaHost* game = QARV_LuaCall::getInst()->m_pLuaSvr;
        return game ? game->global(name) : engine::Value();
    }
    bool autoFireLimitsSet() const {
        const engine::Value v = screenValue("torvekby1_gameui.autoFire.limits");
        return v.isBool() && v.asBool();
    }
    void watchAutoFireLimits() {
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        AutoFireLimits& a = autoLimits_;
        if (!self || a.settled || !autoFireLimitsSet()) return;
        if (turnedOff_ || split_.stage != SplitGun::Stage::Waiting || self->m_iAutoFireTimes < 0) {
            a.settled = true;
            return;
        }
        // His gun's own requests: the table's echoes of them come later.
        const int asked = self->m_iRequestShotNum;
        if (a.shotsAtCountEnd < 0 && self->m_iAutoFireTimes == 0 && !self->m_bAutoFireTimesEnable) a.shotsAtCountEnd = asked;
        if (a.shotsAtCountEnd < 0 || a.firedOn) return;
        if (asked > a.shotsAtCountEnd) a.firedOn = true;
        else if (!self->m_bAutoFire()) a.stopped = a.settled = true;
    }
    // The first `kAutoFireCount` counts the screen was told, as told.
    std::string autoFireCounted() const {
        const engine::Value v = screenValue("torvekby1_gameui.autoFire.counted");
        std::istringstream told(v.isString() ? v.asString() : std::string());
        std::string out, count;
        for (int i = 0; i < kAutoFireCount && told >> count; ++i) out += (out.empty() ? "" : " ") + count;
        return out;
    }
    std::optional<std::string> autoFireLimitsFailure() const {
        const AutoFireLimits& a = autoLimits_;
        if (!autoFireLimitsSet() || a.shotsAtCountEnd < 0) return std::nullopt;  // his count did not run out in the play
        if (autoFireCounted() != "4 3 2 1 0")
            return fmt::format("his auto-fire count of {} ran down as \"{}\", not 4 3 2 1 0", kAutoFireCount,
                               autoFireCounted());
        if (const int64_t overs = screenInt("torvekby1_gameui.autoFire.overs"); overs > 0)
            return fmt::format("his auto-fire coin limits answered {} times that his coins crossed them", overs);
        if (a.stopped)
            return fmt::format("his auto-fire stopped when its count of {} ran out, though none of his win limits was reached",
                               kAutoFireCount);
        if (a.firedOn && (screenInt("torvekby1_gameui.autoFire.maxChecks") == 0 ||
                          screenInt("torvekby1_gameui.autoFire.minChecks") == 0))
            return std::string("his coins were never held to his auto-fire coin limits");
        return std::nullopt;
    }
    // ", auto-fire: count 5 ran down 4 3 2 1 0, fired on by its win limits, 120 and 120 coin checks, 0 crossed".
    std::string autoFireLimitsText() const {
        if (!autoFireLimitsSet()) return ", auto-fire: no win limits set";
        const AutoFireLimits& a = autoLimits_;
        return fmt::format(", auto-fire: count {} ran down {}, {}, {} and {} coin checks, {} crossed", kAutoFireCount,
                           autoFireCounted().empty() ? "none" : autoFireCounted(),
                           a.firedOn ? "fired on by its win limits" : a.stopped ? "stopped with it" : "not fired on yet",
                           screenInt("torvekby1_gameui.autoFire.maxChecks"),
                           screenInt("torvekby1_gameui.autoFire.minChecks"), screenInt("torvekby1_gameui.autoFire.overs"));
    }

    // The seat beside him takes the charge gun and locks a fish of its own:
    // its shot's message comes at once, its bullet a charge later, going
    // for the fish it locked; the table kills the fish and pays that seat;
    // then the lock goes and its plain gun is back.
    struct OtherCg {
        bool armed = false, locked = false, netSeen = false, died = false, gunBack = false;
        double toldAt = -1, flewAt = -1;  // game seconds: its shot's message, its bullet's first flight
        bool atFish = false;              // that bullet went for the fish it locked
        int64_t before = 0, gained = -1;  // that seat's gold as the kill came, and what it gained by it
    };
    OtherCg otherCg_;
    // The charge the hall's switches give the charge gun, less two logic frames' slack.
    static double cgChargeSeconds() { return std::max(0.0, double(QARV_FishParam::m_fCgInterval2) - 0.1); }
    void seenOtherCgShot(const engine::Bytes& b) {
        if (le(b, 19, 1) == localop::FishTableStandIn::kOtherSeat && le(b, 1, 1) == localop::FishTableStandIn::kCgShot &&
            otherCg_.toldAt < 0)
            otherCg_.toldAt = engine::Time::timeAsDouble();
    }
    void seenOtherCgNet(const engine::Bytes& b) {
        if (int32_t(le(b, 2, 2) & 3) != int32_t(localop::FishTableStandIn::kOtherSeat) ||
            le(b, 1, 1) != localop::FishTableStandIn::kCgShot)
            return;
        if (QARV_PlayerNode* node = otherSeat()) {
            otherCg_.netSeen = true;
            otherCg_.before = node->iMy + node->flyMy;
        }
    }
    void watchOtherCg() {
        using T = localop::FishTableStandIn;
        QARV_PlayerNode* node = otherSeat();
        OtherCg& g = otherCg_;
        if (!node) return;
        if (node->curWeaponId == int32_t(T::kCgWeapon)) g.armed = true;
        QARV_GunContain* guns = QARV_GunContain::Current();
        auto* gun = guns ? dynamic_cast<QARV_GunBase*>(guns->Gun(T::kOtherSeat)) : nullptr;
        if (g.armed && gun && gun->lockedFish() && gun->lockedFish()->GetFishMainID() == int32_t(T::kCgMain))
            g.locked = true;
        if (QARV_ShotContain* shots = QARV_ShotContain::m_instance; shots && g.flewAt < 0)
            for (QARV_ShotBase* shot : shots->Shots())
                if (shot->m_iPos == T::kOtherSeat && shot->m_iShotID == T::kCgShot &&
                    shot->m_iShotStatus != QARV_ShotStatus::DESTROY) {
                    g.flewAt = engine::Time::timeAsDouble();
                    g.atFish = shot->m_iLockFishMainID == int32_t(T::kCgMain);
                }
        if (g.netSeen && !g.died) {
            bool living = false;
            if (QARV_FishContain* fish = QARV_FishContain::m_instance)
                for (const auto& f : fish->m_lisFishs)
                    if (f && f->m_iMainID == int32_t(T::kCgMain) && f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS &&
                        f->IsNormalStatus())
                        living = true;
            g.died = !living;
        }
        if (g.netSeen && g.gained < 0 && node->flyMy == 0 && node->iMy != g.before) g.gained = node->iMy - g.before;
        if (g.netSeen && g.armed && node->curWeaponId == 0) g.gunBack = true;
    }
    // The kill of the seat beside him came and its coins still fly to its seat.
    bool otherCgPaying() const { return otherCg_.netSeen && otherCg_.gained < 0; }
    bool otherCgCharged() const {
        const OtherCg& g = otherCg_;
        return g.flewAt >= 0 && g.toldAt >= 0 && g.flewAt - g.toldAt >= cgChargeSeconds();
    }
    std::optional<std::string> otherCgFailure() const {
        const auto table = localop::fishTableCounts();
        if (table.cgSteps < 4) return std::nullopt;  // its kill did not come in the play's time
        const OtherCg& g = otherCg_;
        if (!g.armed) return std::string("the seat beside him never took the charge gun the table gave it");
        if (!g.locked) return std::string("the charge gun of the seat beside him locked no fish");
        if (g.flewAt < 0 || !g.atFish)
            return fmt::format("the charge gun of the seat beside him fired {} of 1 shots at the fish it locked",
                               g.flewAt < 0 ? 0 : 1);
        if (!otherCgCharged())
            return fmt::format("the charge gun of the seat beside him fired {:.2f} s after its shot came, before its "
                               "charge of {:.2f} s", g.flewAt - g.toldAt, QARV_FishParam::m_fCgInterval2);
        if (!g.netSeen) return std::string("the kill of the charge gun of the seat beside him never reached the client");
        if (!g.died) return fmt::format("fish {} the charge gun of the seat beside him killed lived on",
                                        localop::FishTableStandIn::kCgMain);
        if (g.gained != table.cgPaid)
            return fmt::format("the seat beside him gained {} by its charge gun's kill, the table paid it {}", g.gained,
                               table.cgPaid);
        if (table.cgSteps >= 5 && !g.gunBack)
            return std::string("the charge gun of the seat beside him did not give way to its plain gun");
        return std::nullopt;
    }
    // ", its charge gun: taken, fish locked, 1 of 1 shots charged at its fish, fish died, paid 200 of 200, plain gun back".
    std::string otherCgText() const {
        const OtherCg& g = otherCg_;
        return fmt::format(", its charge gun: {}, fish {}, {} of 1 shots {}at its fish, fish {}, paid {} of {}{}",
                           g.armed ? "taken" : "not taken", g.locked ? "locked" : "not locked",
                           g.flewAt >= 0 && g.atFish ? 1 : 0, otherCgCharged() ? "charged " : "",
                           g.died ? "died" : "not dead", g.gained < 0 ? 0 : g.gained,
                           localop::fishTableCounts().cgPaid, g.gunBack ? ", plain gun back" : "");
    }

    // ", special guns: sea mine made, thrown, ended; nuclear bomb made, thrown, ended; 2 of 2 blasts, 2 kills paid 400".
    std::string specialGunText() const {
        const auto table = localop::fishTableCounts();
        std::string guns;
        for (const auto& [prop, g] : specialGuns_)
            guns += fmt::format("; {} {}{}{}", prop == kMineProp ? "sea mine" : "nuclear bomb", g.made ? "made" : "not made",
                                g.thrown ? ", thrown" : "", g.ended && g.gunBack ? ", ended" : "");
        size_t thrown = 0;
        for (const auto& [prop, g] : specialGuns_) thrown += g.thrown ? 1 : 0;
        return fmt::format(", special guns: {} asked{}; {} of {} blasts, {} kills paid {}",
                           screenInt("torvekby1_gameui.propsAsked"), guns, table.blasts, thrown, table.blastKills,
                           table.blastCoins);
    }

    std::string detail() const {
        return fmt::format("fish {} of {} matched, {}, {} fish made, {} special, {} kill details, login result {}, {} logic frames, "
                           "{} locked shots, {} lock notices, {} locks on a kind asked, {} bet changes, {} shots of another seat, "
                           "{} catch-ups, {} toll gates, user {} at seat {}, his own gun at seat {}, the gun camera {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}{}{}, {}, {}{}{}{}{}, {}, {}, {}, {}{}{}{}{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}",
                           matched_, std::max(compared_, matched_), payout_.text(), made_.size(),
                           specials_, killDetails_, loginResult_, logicFrames(), lockedShots_, localop::fishTableCounts().locks,
                           kindLocks_, betChanges_, otherShots_, catchUps_, tollGates_, AppInfo::iUserId,
                           QARV_TableItem::g_iServerPos, ownGunSeat_, gunCameraTurned() ? "turned" : "as built",
                           kindsText(), screenMaskText(), shakeTrackText(), attackText(), tourText(), olderShowText(), groupText(), screenShakeText(),
                           screenBombText(), lampText(), freezeText(), pagodaText(), ownWheelText(), views_.text(), spectatorShowText(),
                           tollGateText(), pausedFireText(), smallScoreText(), seatLeaveText(), playableText(), weaponsText(), specialGunText(), otherLaserText(), giantText(), slowedText(), propDropText(), fillFishText(), otherCgText(), autoFireLimitsText(), betUnlockText(), offBoardKillText(), qualityText(), relativeShakeText(), goldTextText(), shakeTriggerText(), speechText(), standbyText(), clipControlText(), blastText(), panelFaceText(), artKit_.text(), timelineSkipText(), smallNoticeText(), bombShareText(), sparedAimText(), autoSkipText());
    }
    // The seat beside him killed a perform fish (the table tells what it
    // paid that seat): when its show offers the skip, he touches the
    // button, one frame down and the next up, as a finger does. The show
    // must end at once, and that seat's wheel then shows the table's pay.
    // True while the touch holds his pointer.
    bool watchSpectatorShow() {
        if (watchTimelineSkip()) return true;
        engine::Input& input = engine::Platform::current().input;
        if (skip_.phase == SpectatorSkip::Phase::Down) {
            input.releaseMouse(0);
            skip_.phase = SpectatorSkip::Phase::Touched;
            return true;
        }
        if (skip_.mainId == 0) {
            const auto paid = localop::fishTableCounts().spectatorPaid;
            if (paid.empty()) return false;
            skip_.mainId = int32_t(paid.begin()->first);
            skip_.paid = paid.begin()->second;
        }
        engine::SceneObject* root = engine::SceneObject::find("fishgame_btnskip");
        auto* button = root && root->activeInHierarchy() ? root->getInChildren<engine::Button>() : nullptr;
        if (skip_.phase == SpectatorSkip::Phase::Looking) {
            if (!button) return false;
            skip_.offered = true;
            const engine::Vector2 at =
                engine::RectUtil::worldToScreenPoint(QARV_GlobalData::values.uiCamera.get(), button->transform()->position());
            input.moveMouse(at.x, at.y);
            input.pressMouse(0);
            skip_.phase = SpectatorSkip::Phase::Down;
            return true;
        }
        // The show is over once the fish is gone from the board or destroyed.
        if (!skip_.ended && ++skip_.framesSinceTouch <= kSkipPatience) {
            bool showing = button != nullptr;
            if (QARV_FishContain* fish = QARV_FishContain::m_instance)
                for (const auto& f : fish->m_lisFishs)
                    if (f && f->m_iMainID == skip_.mainId && f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS)
                        showing = true;
            skip_.ended = !showing;
        }
        // The wheel of the seat that killed it.
        QARV_FishMainLogic* m = mainLogic();
        QARV_PlayerNode* seat = m ? m->getPlayerNodeByServerIndex(localop::FishTableStandIn::kOtherSeat) : nullptr;
        QARV_ZhuanpanPanel* wheels =
            QARV_EffectManager::HasInstance() && QARV_EffectManager::Instance()->coinDrop
                ? QARV_EffectManager::Instance()->coinDrop->ZhuanpanPanel()
                : nullptr;
        QARV_ZhuanpanPanel::ZhuanPanItem* wheel = seat && wheels ? wheels->Item(seat->displayPos) : nullptr;
        if (wheel && wheel->Shown() && wheel->txtNum) {
            std::string digits;
            const std::string text = wheel->txtNum->text();
            std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
            // Held once it showed the pay: later dials of the seat are other shows'.
            if (!digits.empty() && skip_.shown != std::to_string(skip_.paid)) skip_.shown = digits;
        }
        return false;
    }
    // No such kill in the play's time, or its show skipped and the seat's wheel showed its pay.
    bool spectatorShowOver() const {
        if (!skip_.due) return true;
        return skip_.phase == SpectatorSkip::Phase::Touched && (skip_.ended || skip_.framesSinceTouch > kSkipPatience) &&
               !skip_.shown.empty();
    }
    std::optional<std::string> spectatorShowFailure() const {
        if (!skip_.due) return std::nullopt;
        const int32_t type = typeOf(skip_.mainId).value_or(0);
        if (!skip_.offered)
            return fmt::format("the show of fish {} (type {}) another seat killed offered no skip", skip_.mainId, type);
        if (!skip_.ended)
            return fmt::format("the show of fish {} (type {}) went on after he touched its skip", skip_.mainId, type);
        if (skip_.shown != std::to_string(skip_.paid))
            return fmt::format("the wheel of the seat that killed fish {} (type {}) shows \"{}\", the table paid {}",
                               skip_.mainId, type, skip_.shown, skip_.paid);
        return std::nullopt;
    }
    std::string spectatorShowText() const {
        if (skip_.mainId == 0) return "no show of another seat";
        return fmt::format("another seat's show of fish {}: {}, {}, its wheel showing {} of {}", skip_.mainId,
                           skip_.offered ? "skip offered" : "no skip offered",
                           skip_.ended ? "ended at his touch" : "not ended at his touch",
                           skip_.shown.empty() ? std::string("nothing") : skip_.shown, skip_.paid);
    }

    // The far side of the table sees its guns through a camera turned half round.
    static bool gunCameraTurned() {
        engine::SceneObject* eye = engine::SceneObject::find("FishGunCamera");
        return eye && eye->transform()->right().x < 0;
    }
    int32_t logicFrames() const {
        QARV_FishTollGate* gate = tollGate();
        if (!gate) return 0;
        // After the toll gate began again its frames count on from where the old one ended.
        if (gateChange_.begins > 0 && gateChange_.reached >= 0)
            return gateChange_.reached - loginFrame_ + gate->GetNowTollGateFrameIndex();
        return gate->GetNowTollGateFrameIndex() - loginFrame_;
    }

    int32_t loginResult_ = -1;
    std::set<int32_t> living_;  // main ids alive at the login
    std::optional<localop::FishSpawnTrace> trace_;
    std::string traceError_;
    size_t matched_ = 0, compared_ = 0;
    int shots_ = 0, otherShots_ = 0, nets_ = 0, kills_ = 0, catchUps_ = 0, tollGates_ = 0, specials_ = 0;
    int lockedShots_ = 0, betChanges_ = 0, killDetails_ = 0;
    int32_t ownGunSeat_ = -1;  // the server seat of the gun that is the user's own
    Freeze freeze_;
    bool turnedOff_ = false;   // he turned his auto-fire off
    int firedOn_ = 0;          // frames it was on again after that
    FishPayout payout_;
    struct SpectatorSkip {
        enum class Phase { Looking, Down, Touched } phase = Phase::Looking;
        int32_t mainId = 0;  // the fish the other seat killed; 0: none yet
        int64_t paid = 0;    // what the table paid that seat for it
        bool due = false;  // the kill came in the play's time: the play waits for its show
        bool offered = false, ended = false;
        int framesSinceTouch = 0;
        std::string shown;  // the digits that seat's wheel showed last
    };
    // Drawn frames the show has, after his touch, to be over.
    static constexpr int kSkipPatience = 90;
    SpectatorSkip skip_;

    QARV_FishTollGate* watched_ = nullptr;
    int32_t aimed_ = -1;  // the main id of the fish the pointer follows
    AimPatience patience_;  // how long he aimed at each tour fish
    double lastAimAt_ = 0;  // the game's time he last looked for a fish
    int32_t movedFor_ = 0;  // the fish he last moved his lock to, off a spared one
    SparedTourFish spared_;  // the tour fish he saw shrug off his hits
    AttackSpare attackSpare_;  // the fish he saw the table order at his gun, till their attack hit it
    int locksMoved_ = 0;     // locks he moved off a spared fish
    int kindLocks_ = 0;   // locks on a kind he asked the screen for
    int32_t loginFrame_ = 0;
    std::vector<Made> made_;
    std::vector<int32_t> killed_;  // the main ids of his kills, as the table's kill details named them
    std::vector<int32_t> netDead_;  // the main ids of his kills, as the nets the client took named them
    std::map<int32_t, GroupShow> groups_;  // the group fish made, by main id
    std::vector<SmallScore> smallScores_;  // as the nets the client took carried them
    std::vector<SeatLeave> seatLeaves_;    // as the leaves the client took named them
    ScreenShake shake_;
    FishViewWatch views_;
    FishArtKitWatch artKit_;
    // The table's scene registers its game services while it loads: the
    // story board is the one the game declares.
    static std::optional<std::string> servicesFailure() {
        const auto& locator = Framework::Service::ServiceLocator::Current;
        if (!locator) return std::string("the table's scene made no service locator");
        if (!locator->ContainsService("IStoryBoard")) return std::string("the table's scene registered no story board service");
        return std::nullopt;
    }
    // His own gun, once he sits.
    static QARV_GunBase* ownGun() {
        if (QARV_GunContain* guns = QARV_GunContain::Current())
            for (int32_t seat = 0; seat < 4; ++seat)
                if (auto* gun = dynamic_cast<QARV_GunBase*>(guns->Gun(seat)); gun && gun->m_bSelf) return gun;
        return nullptr;
    }
    // His gun's seat marker, which carries the art kit.
    static engine::SceneObject* ownSeatMarker() {
        QARV_GunBase* gun = ownGun();
        return gun ? gun->m_weizhiEff.get() : nullptr;
    }
    std::map<std::string, ScreenMask> masks_;
    std::map<int32_t, MaskedShow> maskedShows_;
    ShakeTrack shakeTrack_;
    struct Performance {
        engine::Ref<PlayableInstance> instance;
        bool finished = false;
        int32_t mainId = 0;  // the fish it shows the death of
        bool released = false;  // nothing finished it: its release settled it
        std::shared_ptr<bool> settledOnRelease;  // so its release told
        // Its multiplier wheel, when it has one: the image it came to rest on, and its score board.
        // A combo show rolls its board burst by burst, without a wheel.
        bool wheel = false, rested = false, combo = false;
        std::string restedOn, board;
        // Its jump order, when its timeline has one, and the stretches it came to.
        std::vector<std::string> planned, visited;
        int32_t jumpAt = -1;
        // Its own score board panel and its gold bursts, as its settlement left them.
        bool scoreBoard = false, boardFlown = false, boardHidden = false, settled = false, skipped = false, played = false;
        std::shared_ptr<bool> releasedAtAll;  // its release came
        std::optional<engine::Vector3> boardFrom;  // where its board stood when first seen
        int32_t goldGroups = 0, bursts = 0, explosions = 0;
    };
    // What the table's perform kill detail told of a fish's death.
    struct PerformDetail {
        int64_t total = 0, multiplier = 1, bet = 0;
        int32_t bursts = 0;
    };
    struct OlderShow {
        int32_t type = 0;
        bool started = false, ended = false;
        int32_t bursts = 0;  // the most gold bursts it had exploded
    };
    std::map<int32_t, OlderShow> olderShows_;  // the older perform fish seen, by main id
    struct ScreenBomb {
        int32_t type = 0;
        bool blasted = false, gone = false;
        int64_t shown = 0;  // the most its bomb panel counted up to
    };
    std::map<int32_t, ScreenBomb> screenBombs_;  // the all-screen bombs seen, by main id
    struct Lamp {
        int32_t type = 0;
        bool made = false, marked = false;
    };
    std::map<int32_t, Lamp> lamps_;  // the fish his god lamps summoned, by main id
    struct Pagoda {
        int32_t level = 0;
        std::string name;  // the occupant its board of that level names
    };
    std::map<int32_t, Pagoda> pagodas_;  // the pagodas he took, as last seen on the board, by main id
    int64_t occupyShows_ = 0;            // the occupation shows the game had its screen play
    bool wheelRolled_ = false;           // his seat's wheel rolled a win up
    int32_t wheelStatus_ = 3;            // its number's status last frame (3: idle or hidden)
    std::set<int64_t> wheelRests_;       // the wins it came to rest on
    int32_t lampCountMost_ = 0;      // the most lamp fish the board counted
    int64_t summonsTold_ = 0;        // the summons the game told its screen
    std::string summonTold_;         // the last of them
    std::map<int32_t, int32_t> deathEffectBursts_;  // the death-effect fish seen: main id to the bursts exploded
    std::map<int32_t, PerformDetail> performDetails_;  // by main id
    std::vector<Performance> performances_;
    std::map<int32_t, int32_t> performers_;  // the tour's perform fish seen: main id to type
    std::map<int32_t, int32_t> attacked_;    // the fish seen attacking: main id to type
    std::map<int32_t, int32_t> attackingNow_;  // those the table ordered that attack on this frame
    size_t remoteAttacks_ = 0;               // those that attack from afar
    std::map<int32_t, GiantAttack> giants_;  // the giant attackers that attacked, by main id
    std::map<int32_t, Slowed> slowed_;       // the fish the table slowed, by main id
    std::map<int32_t, MeleeMove> melee_;     // the melee attackers' moves, by main id
    GateChange gateChange_;
    std::map<int32_t, std::string> arrivalsShown_;  // the boss arrivals noticed: type to the worth told
    std::map<int32_t, ArrivalClock> arrivalClocks_;  // by main id
    std::optional<size_t> tourCut_;  // the tour's fish the table had brought when the play's time was up
    PausedFire pausedFire_;
    bool wholeTour_ = false;         // that was the whole tour
    std::string summary_;
    Trace* messages_;  // the table's messages the road reads go here too; null: nowhere
    std::shared_ptr<FishTable*> self_;
    // The first error line naming a file of the game's content; the log's sink may write it from any thread.
    struct FirstLine {
        std::mutex mutex;
        std::string line;
    };
    std::shared_ptr<FirstLine> contentError_ = std::make_shared<FirstLine>();
    int contentSink_ = -1;

    // The props his kills dropped: each drop's icon flies from the fish to
    // his gun, and once there his screen holds one more of that prop.
    struct PropFlights {
        // Each flight by its tween, held so that no later flight takes its place.
        std::set<std::weak_ptr<engine::Sequence>, std::owner_less<std::weak_ptr<engine::Sequence>>> seen;
        size_t inFlight = 0;
    };
    PropFlights propFlights_;
    static QARV_PropDrop* propDrop() {
        return QARV_EffectManager::HasInstance() ? dynamic_cast<QARV_PropDrop*>(QARV_EffectManager::Instance()->propDrop.get())
                                                 : nullptr;
    }
    void watchPropDrops() {
        const QARV_PropDrop* drops = propDrop();
        if (!drops) return;
        for (const QARV_PropDrop::DropPtr& d : drops->InFlight())
            if (d && d->tween && d->pos == QARV_TableItem::g_iServerPos) propFlights_.seen.insert(d->tween);
        propFlights_.inFlight = drops->InFlightCount();
    }
    static std::string propsTold(const std::map<uint16_t, size_t>& byProp) {
        std::string out;
        for (const auto& [prop, n] : byProp) out += fmt::format("{}{} x{}", out.empty() ? "" : ", ", prop, n);
        return out.empty() ? "none" : out;
    }
    static size_t total(const std::map<uint16_t, size_t>& byProp) {
        size_t n = 0;
        for (const auto& [prop, count] : byProp) n += count;
        return n;
    }
    // A drop the table told that never flew to his gun, or that flew and never reached his screen.
    std::optional<std::string> propDropFailure() const {
        const auto table = localop::fishTableCounts();
        const size_t told = total(table.propDrops);
        const auto landed = size_t(std::max<int64_t>(screenInt("torvekby1_gameui.propsLanded"), 0));
        if (propFlights_.seen.size() < told)
            return fmt::format("the table dropped {} props at his kills ({}), and {} flew to his gun", told,
                               propsTold(table.propDrops), propFlights_.seen.size());
        if (landed + propFlights_.inFlight < told)
            return fmt::format("the table dropped {} props at his kills ({}), {} flew to his gun and {} reached his screen",
                               told, propsTold(table.propDrops), propFlights_.seen.size(), landed);
        return std::nullopt;
    }
    // The fish the table filled in (23), each made as a special fish.
    size_t fillFishMade() const {
        size_t n = 0;
        for (const auto& [mainId, type] : localop::fishTableCounts().fishFilled)
            n += std::any_of(made_.begin(), made_.end(), [mainId = int32_t(mainId)](const Made& m) {
                return m.kind == kSpecialKind && m.mainId == mainId;
            });
        return n;
    }
    std::optional<std::string> fillFishFailure() const {
        for (const auto& [mainId, type] : localop::fishTableCounts().fishFilled) {
            const bool made = std::any_of(made_.begin(), made_.end(), [mainId = int32_t(mainId)](const Made& m) {
                return m.kind == kSpecialKind && m.mainId == mainId;
            });
            if (!made && !waitsToBeMade(int32_t(mainId)))
                return fmt::format("the table filled in fish {} (type {}), and the client never made it", mainId, type);
        }
        return std::nullopt;
    }
    std::string fillFishText() const {
        return fmt::format("fill fish {} of {} made", fillFishMade(), localop::fishTableCounts().fishFilled.size());
    }
    std::string propDropText() const {
        const auto table = localop::fishTableCounts();
        return fmt::format("props dropped {} ({}; {} props), {} flew, {} reached his screen, {} in flight",
                           total(table.propDrops), propsTold(table.propDrops), total(table.propsDropped),
                           propFlights_.seen.size(), screenInt("torvekby1_gameui.propsLanded"), propFlights_.inFlight);
    }
    // Once seated he opens the settings and picks the quality Medium when the
    // first fish swims in, High after his first kill: each pick must bring
    // the game to that level, the base camera to its anti-aliasing, and the
    // scene's decorations of a level on or off as the level asks.
    struct QualityPicks {
        std::vector<QualityLevel> asked;  // the levels he picked, in order
        std::vector<std::string> checked;  // one line a pick, what the frame after it showed
        std::string failure;
        std::map<std::string, bool> before;  // each decoration shown or not, before the pick
    };
    QualityPicks quality_;
    static constexpr const char* kQualityCamera = "MainCamera";
    static constexpr const char* kQualityDecor = "bg_decor";  // the scene's decorations of one level
    static const char* qualityName(QualityLevel l) {
        return l == QualityLevel::Low ? "Low" : l == QualityLevel::Medium ? "Medium" : "High";
    }
    static std::vector<QualityListener*> qualityDecorations() {
        engine::SceneObject* decor = engine::SceneObject::find(kQualityDecor);
        return decor ? decor->getAllInChildren<QualityListener>(true) : std::vector<QualityListener*>{};
    }
    void pickQuality(QualityLevel level) {
        QARV_LuaCall* bridge = QARV_LuaCall::_self.get();
        engine::lua::LuaHost* screen = bridge ? bridge->m_pLuaSvr : nullptr;
        if (!screen) return;
        quality_.asked.push_back(level);
        quality_.before.clear();
        for (const QualityListener* d : qualityDecorations())
            quality_.before[d->sceneObject()->name()] = d->sceneObject()->activeSelf();
        try {
            screen->tryCall("torvekby1_gameui.PickQuality", int32_t(level));
        } catch (const std::exception& e) {
            quality_.failure = fmt::format("the settings did not take his quality {}: {}", qualityName(level), e.what());
        }
        checkQuality();
    }
    // Right after a pick: the level, the camera's anti-aliasing and each decoration.
    void checkQuality() {
        using Vellu_Qorb::Common::Util::Quality::QualityTool::CameraRenderScaleController;
        const QualityLevel want = quality_.asked.back();
        std::vector<std::string> wrong;
        if (QualityManager::GetCurrentQuality() != want)
            wrong.push_back(fmt::format("the game stayed at {}", qualityName(QualityManager::GetCurrentQuality())));
        engine::SceneObject* eye = engine::SceneObject::find(kQualityCamera);
        const engine::Camera* camera = eye ? eye->get<engine::Camera>() : nullptr;
        if (!camera || !eye->get<CameraRenderScaleController>())
            wrong.push_back(fmt::format("the {} follows no quality", kQualityCamera));
        else if (camera->antialiasing != int(want) || camera->antialiasingQuality != int(want))
            wrong.push_back(fmt::format("the {} draws with anti-aliasing {} at quality {}", kQualityCamera,
                                        camera->antialiasing, camera->antialiasingQuality));
        size_t followed = 0;
        const std::vector<QualityListener*> decorations = qualityDecorations();
        for (const QualityListener* d : decorations) {
            // Medium leaves each as it was.
            const bool on = want == QualityLevel::High  ? d->supportHighQuality
                            : want == QualityLevel::Low ? d->supportLowQuality
                                                        : quality_.before[d->sceneObject()->name()];
            if (d->sceneObject()->activeSelf() == on)
                ++followed;
            else
                wrong.push_back(fmt::format("the decoration {} is {}", d->sceneObject()->name(), on ? "hidden" : "shown"));
        }
        if (decorations.empty()) wrong.push_back(fmt::format("no decoration under {} follows the level", kQualityDecor));
        quality_.checked.push_back(fmt::format("{}: {} of {} decorations", qualityName(want), followed, decorations.size()));
        if (!wrong.empty() && quality_.failure.empty())
            quality_.failure = fmt::format("he picked the quality {} and {}", qualityName(want), fmt::join(wrong, ", "));
    }
    void watchQuality() {
        if (loginResult_ <= 0) return;
        if (quality_.asked.empty() && !made_.empty()) pickQuality(QualityLevel::Medium);
        else if (quality_.asked.size() == 1 && kills_ > 0) pickQuality(QualityLevel::High);
    }
    std::optional<std::string> qualityFailure() const {
        if (!quality_.failure.empty()) return quality_.failure;
        return std::nullopt;
    }
    // A show's camera-relative shake (the art kit's, started on the group of
    // the show's own camera in the shake system) moves its target while it
    // runs and, when it runs out, puts it back where it stood.
    struct RelativeShake {
        std::string show, target;
        engine::Vector3 rest;
        bool moved = false, atRest = true;
    };
    std::map<int64_t, RelativeShake> relativeShakes_;  // by the shaken transform
    void watchRelativeShakes() {
        for (Y8_ArtToolKit::Y8_CameraShakeUIX* shake : engine::findAll<Y8_ArtToolKit::Y8_CameraShakeUIX>()) {
            if (shake->y8_ShakeMode != Y8_ShakeMode::Camera_3D || !shake->isActiveAndEnabled()) continue;
            for (const auto& ref : shake->targetObjList) {
                engine::Transform* t = ref.get();
                // Its rest, as the shake recorded it when it woke.
                const auto rest = t ? shake->targetObjInfo.find(t->instanceId()) : shake->targetObjInfo.end();
                if (rest == shake->targetObjInfo.end()) continue;
                auto [it, fresh] = relativeShakes_.try_emplace(t->instanceId());
                RelativeShake& seen = it->second;
                if (fresh) seen = {shake->transform()->root()->sceneObject()->name(), t->sceneObject()->name(), rest->second.pos};
                seen.atRest = t->localPosition() == seen.rest;
                seen.moved = seen.moved || !seen.atRest;
            }
        }
    }
    std::optional<std::string> relativeShakeFailure() const {
        for (const auto& [id, s] : relativeShakes_) {
            if (!s.moved) return fmt::format("the camera-relative shake of {} never moved its {}", s.show, s.target);
            if (!s.atRest) return fmt::format("the camera-relative shake of {} left its {} off its rest", s.show, s.target);
        }
        return std::nullopt;
    }
    std::string relativeShakeText() const {
        const auto done = std::count_if(relativeShakes_.begin(), relativeShakes_.end(),
                                        [](const auto& e) { return e.second.moved && e.second.atRest; });
        return fmt::format("camera-relative shakes {} of {} moved their targets and put them back", done,
                           relativeShakes_.size());
    }
    // The screen shows what each kill won as a short number and his own
    // kills' running total grouped by threes: each must read back the coins.
    static std::string screenText(const char* name) {
        engine::lua::LuaHost* game = QARV_LuaCall::getInst()->m_pLuaSvr;
        const engine::Value v = game ? game->global(name) : engine::Value();
        return v.isString() ? v.asString() : std::string();
    }
    // The coins a short number stands for: [low, high], or none when it reads as none.
    static std::optional<std::pair<int64_t, int64_t>> shortNumber(const std::string& text) {
        static const std::regex form(R"(^([0-9]+)(?:\.([0-9]{1,8}))?(亿|万)?$)");
        std::smatch m;
        if (!std::regex_match(text, m, form) || m[1].length() > 10) return std::nullopt;
        const int64_t whole = std::stoll(m[1]);
        if (m[3] == "亿") {
            std::string tail = m[2].str();
            tail.append(8 - tail.size(), '0');
            const int64_t v = whole * 100000000 + std::stoll(tail);
            return std::pair{v, v};
        }
        if (m[2].matched) return std::nullopt;
        if (m[3] == "万") return std::pair{whole * 10000, whole * 10000 + 9999};
        return std::pair{whole, whole};
    }
    static bool groupedByThrees(const std::string& text, int64_t value) {
        std::string digits;
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t fromEnd = text.size() - i;
            if (fromEnd % 4 == 0) {
                if (text[i] != ',' || i == 0) return false;
            } else if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                return false;
            } else {
                digits += text[i];
            }
        }
        return digits == std::to_string(value);
    }
    std::optional<std::string> goldTextFailure() const {
        if (kills_ > 0 && screenInt("torvekby1_gameui.goldShown") == 0)
            return std::string("his kills paid and the screen never showed what one won");
        const int64_t last = screenInt("torvekby1_gameui.lastGold");
        const std::string shown = screenText("torvekby1_gameui.lastGoldText");
        const auto range = shortNumber(shown);
        if (screenInt("torvekby1_gameui.goldShown") > 0 && (!range || last < range->first || last > range->second))
            return fmt::format("the screen showed \"{}\" for a kill that won {}", shown, last);
        const int64_t own = screenInt("torvekby1_gameui.ownWon");
        const std::string total = screenText("torvekby1_gameui.ownWonText");
        if (!groupedByThrees(total, own))
            return fmt::format("the screen showed \"{}\" for his kills' {} coins", total, own);
        return std::nullopt;
    }
    std::string goldTextText() const {
        return fmt::format("the screen showed {} kills' coins, the last \"{}\", his own \"{}\"",
                           screenInt("torvekby1_gameui.goldShown"), screenText("torvekby1_gameui.lastGoldText"),
                           screenText("torvekby1_gameui.ownWonText"));
    }
    // An effect that shakes the screen while it shows (the all-screen
    // bomb's blast): each one that comes on starts the table's camera shake
    // and the screen's background shake in that frame.
    struct ShakeTrigger {
        std::string effect;
        bool table = false, background = false;
    };
    std::vector<ShakeTrigger> shakeTriggers_;
    std::set<int64_t> triggersOn_;  // the triggers on in the frame before
    int32_t tableShakes_ = 0;
    int64_t bgShakes_ = 0;
    void watchShakeTriggers() {
        QARV_TableCameraShake* table =
            QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance()->cameraShake.get() : nullptr;
        const int32_t tableNow = table ? table->shakeCount : 0;
        const int64_t bgNow = screenInt("torvekby1_gameui.bgShakes");
        std::set<int64_t> on;
        for (auto* t : engine::findAll<Games_Logic::Common::Util::CameraShakeTrigger>()) {
            if (!t->isActiveAndEnabled()) continue;
            on.insert(t->instanceId());
            if (triggersOn_.count(t->instanceId())) continue;
            shakeTriggers_.push_back({t->transform()->root()->sceneObject()->name(), tableNow > tableShakes_, bgNow > bgShakes_});
        }
        triggersOn_ = std::move(on);
        tableShakes_ = tableNow;
        bgShakes_ = bgNow;
    }
    std::optional<std::string> shakeTriggerFailure() const {
        // Its blast shakes the screen.
        for (const auto& [mainId, bomb] : screenBombs_)
            if (bomb.blasted && shakeTriggers_.empty())
                return fmt::format("the blast of the all-screen bomb {} (type {}) shook nothing", mainId, bomb.type);
        for (const ShakeTrigger& t : shakeTriggers_) {
            if (!t.table) return fmt::format("the {} came on and the table's camera shake never started", t.effect);
            if (!t.background) return fmt::format("the {} came on and the screen's background never shook", t.effect);
        }
        return std::nullopt;
    }
    std::string shakeTriggerText() const {
        const auto shook = std::count_if(shakeTriggers_.begin(), shakeTriggers_.end(),
                                         [](const ShakeTrigger& t) { return t.table && t.background; });
        return fmt::format("screen-shaking effects {} of {} shook the table and its background", shook,
                           shakeTriggers_.size());
    }
    std::string qualityText() const {
        return fmt::format("quality picks {}", quality_.checked.empty() ? "none" : fmt::format("{}", fmt::join(quality_.checked, "; ")));
    }
    // The fish of a type with speech lines say a line as they come, when a
    // shot hits them and when they die: the road reads each one's current
    // line on every frame, as a speech bubble over it would.
    using Speak = QARV_FishBase::FishSpeakType;
    struct Speaker {
        int32_t type = 0;
        bool swam = false, died = false;
        std::map<Speak, std::string> said;  // the first line seen of each kind
        Speak last = Speak::NONE;
        std::string wrong;  // a line its type's list of that kind does not hold
    };
    static const std::vector<QARV_FishSpeakInfo>* speechLines(const QARV_FishConfig& c, Speak kind) {
        switch (kind) {
            case Speak::HIT: return &c.hitSpeakInfo;
            case Speak::NORMAL: return &c.normalSpeakInfo;
            case Speak::DEAD: return &c.deadSpeakInfo;
            default: return nullptr;
        }
    }
    // The roll is a whole number from 1 to 99: weights above 99 in all always speak.
    static bool alwaysSpeaks(const std::vector<QARV_FishSpeakInfo>& lines) {
        int64_t sum = 0;
        for (const QARV_FishSpeakInfo& l : lines) sum += l.speakRate;
        return sum > 99;
    }
    static const char* speakName(Speak kind) {
        return kind == Speak::HIT ? "hit" : kind == Speak::NORMAL ? "swimming" : kind == Speak::DEAD ? "dead" : "other";
    }
    static const QARV_FishConfig* speechConfig(int32_t type) {
        const auto& profiles = QARV_ConfigManager::m_fishConfig;
        if (!profiles) return nullptr;
        const auto it = profiles->fishConfigDic.find(type);
        return it == profiles->fishConfigDic.end() ? nullptr : &it->second;
    }
    void watchSpeech() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        for (const auto& f : fish->m_lisFishs) {
            const QARV_FishConfig* config = f ? speechConfig(f->m_iFishType) : nullptr;
            if (!config || (config->normalSpeakInfo.empty() && config->hitSpeakInfo.empty() && config->deadSpeakInfo.empty()))
                continue;
            Speaker& s = speakers_[{f->m_iMainID, f->m_iSubID}];
            if (s.type != f->m_iFishType) {
                s = Speaker();
                s.type = f->m_iFishType;
            }
            const FishStatus status = f->m_fishStatus;
            if (status == FishStatus::NORMAL_FISH_STATUS || status == FishStatus::HIT_FISH_STATUS) s.swam = true;
            if (status == FishStatus::DEAD_FISH_STATUS) s.died = true;
            const Speak kind = f->m_curSpeakType;
            if (kind == Speak::NONE || !f->speakStrAndPos) {
                s.last = Speak::NONE;
                continue;
            }
            const std::string& line = f->speakStrAndPos->line.speakContent;
            if (kind != s.last) ++speechLines_[kind];
            s.last = kind;
            s.said.emplace(kind, line);
            const auto* list = speechLines(*config, kind);
            if (s.wrong.empty() && (!list || std::none_of(list->begin(), list->end(), [&](const QARV_FishSpeakInfo& l) {
                                        return l.speakContent == line;
                                    })))
                s.wrong = fmt::format("fish {} (type {}) said \"{}\", which is none of its type's {} lines", f->m_iMainID,
                                      s.type, line, speakName(kind));
        }
    }
    // A line not of its kind's list, or a fish that swam and never spoke or
    // died without its dead line though its lines always speak.
    std::optional<std::string> speechFailure() const {
        for (const auto& [ids, s] : speakers_) {
            if (!s.wrong.empty()) return s.wrong;
            const QARV_FishConfig* config = speechConfig(s.type);
            if (!config) continue;
            if (s.swam && s.said.empty() && alwaysSpeaks(config->normalSpeakInfo))
                return fmt::format("fish {} (type {}) swam and never spoke", ids.first, s.type);
            if (s.died && !s.said.count(Speak::DEAD) && alwaysSpeaks(config->deadSpeakInfo))
                return fmt::format("fish {} (type {}) died without its dead line", ids.first, s.type);
        }
        return std::nullopt;
    }
    // "speech: 5 talking fish, 3 died; lines 5 swimming, 2 hit, 3 dead".
    std::string speechText() const {
        const auto count = [this](Speak kind) {
            const auto it = speechLines_.find(kind);
            return it == speechLines_.end() ? 0 : it->second;
        };
        size_t died = 0;
        for (const auto& [ids, s] : speakers_) died += s.died ? 1 : 0;
        return fmt::format("speech: {} talking fish, {} died; lines {} swimming, {} hit, {} dead", speakers_.size(), died,
                           count(Speak::NORMAL), count(Speak::HIT), count(Speak::DEAD));
    }
    std::map<std::pair<int32_t, int32_t>, Speaker> speakers_;  // by main and sub id
    std::map<Speak, int> speechLines_;                         // the lines seen, by kind

    // A stand-by fish with stand-by clips breaks its swim now and then with
    // one, at even odds on each try (the robot's on every try). The road
    // reads its phase and the clip its body plays, on every frame.
    struct Standby {
        int32_t type = 0;
        bool swimming = true;
        int turns = 0;   // its turns from swimming to stand-by
        int played = 0;  // of those, the ones whose clip its body played
    };
    void watchStandbys() {
        QARV_FishContain* fish = QARV_FishContain::m_instance;
        if (!fish) return;
        for (const auto& f : fish->m_lisFishs) {
            auto* standby = dynamic_cast<QARV_StandbyFish*>(f.get());
            if (!standby || standby->m_lisStandByAniName.empty()) continue;
            Standby& s = standbys_[{f->m_iMainID, f->m_iSubID}];
            if (s.type != f->m_iFishType) {
                s = Standby();
                s.type = f->m_iFishType;
            }
            // Its death ends the swim phase too: a turn is one while it swims.
            const bool swims = f->m_fishStatus == FishStatus::NORMAL_FISH_STATUS || f->m_fishStatus == FishStatus::HIT_FISH_STATUS;
            // A robot with under 200 frames to live turns without a clip: it waits to leave.
            const auto* robot = dynamic_cast<const QARV_RobotFish*>(standby);
            if (s.swimming && !standby->m_bSwim && swims && !(robot && robot->m_bWaitForLeave)) {
                ++s.turns;
                const engine::ClipPlayer* clips = f->m_pAnimation.get();
                if (clips && std::any_of(standby->m_lisStandByAniName.begin(), standby->m_lisStandByAniName.end(),
                                         [&](const std::string& n) { return clips->isPlaying(n); }))
                    ++s.played;
            }
            s.swimming = standby->m_bSwim;
        }
    }
    // A turn to stand-by whose clip the body did not play, or a whole tour
    // of stand-by fish that never turned.
    std::optional<std::string> standbyFailure() const {
        int turns = 0;
        for (const auto& [ids, s] : standbys_) {
            turns += s.turns;
            if (s.played < s.turns)
                return fmt::format("the stand-by fish {} (type {}) turned to stand-by {} times, and its body played a "
                                   "stand-by clip {} times",
                                   ids.first, s.type, s.turns, s.played);
        }
        if (wholeTour_ && !standbys_.empty() && turns == 0)
            return fmt::format("none of the tour's {} stand-by fish with stand-by clips turned to stand-by", standbys_.size());
        return std::nullopt;
    }
    // "stand-by: 4 fish, 3 turns, 3 clips played (200113: 1 of 1, ...)".
    std::string standbyText() const {
        int turns = 0, played = 0;
        std::string each;
        for (const auto& [ids, s] : standbys_) {
            turns += s.turns;
            played += s.played;
            each += fmt::format("{}{}: {} of {}", each.empty() ? "" : ", ", ids.first, s.played, s.turns);
        }
        return fmt::format("stand-by: {} fish, {} turns, {} clips played ({})", standbys_.size(), turns, played, each);
    }
    std::map<std::pair<int32_t, int32_t>, Standby> standbys_;  // by main and sub id
    // A show's timeline drives its clip controls by its animation events: a
    // counter adds one step per gold burst the table told, a banner pops in
    // and fades out, a glow opens and closes with its embers looping the
    // while, and a result clip follows the table's multiplier.
    struct ClipControls {
        int32_t counted = 0;
        bool shown = false, hidden = false, opened = false, closed = false, looped = false, unlooped = false;
        std::string result;  // the result clip seen playing
        bool finished = false, skipped = false;
    };
    std::map<int32_t, ClipControls> clipControls_;  // the shows with clip controls, by main id
    void watchClipControls() {
        for (const Performance& p : performances_) {
            PlayableInstance* show = p.instance.get();
            auto* counter = show && !p.finished ? show->sceneObject()->get<PlayableCtrlTextInc>() : nullptr;
            if (!counter) {
                if (auto seen = clipControls_.find(p.mainId); seen != clipControls_.end() && p.finished) {
                    seen->second.finished = true;
                    seen->second.skipped = p.skipped;
                }
                continue;
            }
            engine::SceneObject* root = show->sceneObject();
            ClipControls& s = clipControls_[p.mainId];
            if (engine::Label* label = counter->text.get()) {
                const std::string text = label->text();
                if (!text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    s.counted = std::stoi(text);
            }
            if (auto* banner = root->get<PlayableCtrlShowHide>(); banner && banner->canvasGroup) {
                const float alpha = banner->canvasGroup->alpha;
                s.hidden = s.hidden || (s.shown && alpha < 0.01f);
                s.shown = s.shown || alpha > 0.99f;
            }
            if (auto* glow = root->get<PlayableCtrlLoopParticle>()) {
                for (const auto& o : glow->openList)
                    if (o) {
                        s.closed = s.closed || (s.opened && !o->activeSelf());
                        s.opened = s.opened || o->activeSelf();
                    }
                for (const auto& e : glow->particleList)
                    if (e) {
                        s.unlooped = s.unlooped || (s.looped && !e->loop);
                        s.looped = s.looped || e->loop;
                    }
            }
            for (auto* result : root->getAllInChildren<PlayableCtrlPlayAnimationByMulti>(true))
                if (result->anim)
                    for (const std::string& clip : {result->successClip, result->failedClip})
                        if (result->anim->isPlaying(clip)) s.result = clip;
        }
    }
    std::optional<std::string> clipControlFailure() const {
        for (const auto& [mainId, s] : clipControls_) {
            if (!s.finished || s.skipped) continue;
            const auto type = typeOf(mainId).value_or(0);
            const auto told = performDetails_.find(mainId);
            if (told == performDetails_.end())
                return fmt::format("the clip controls of fish {} (type {}) played a show the table never told", mainId, type);
            if (s.counted != told->second.bursts)
                return fmt::format("the burst counter of fish {} (type {}) counted {}, the table told {} gold bursts", mainId,
                                   type, s.counted, told->second.bursts);
            if (!s.shown || !s.hidden)
                return fmt::format("the banner of fish {} (type {}) {}", mainId, type,
                                   s.shown ? "popped in and never faded out" : "never popped in");
            if (!s.opened || !s.closed || !s.looped || !s.unlooped)
                return fmt::format("the glow of fish {} (type {}) was {} and {}, its embers {} and {}", mainId, type,
                                   s.opened ? "opened" : "never opened", s.closed ? "closed" : "never closed",
                                   s.looped ? "looped" : "never looped", s.unlooped ? "stopped looping" : "never stopped looping");
            const std::string want = told->second.multiplier > 1 ? "multi_success" : "multi_failed";
            if (s.result != want)
                return fmt::format("the result clip of fish {} (type {}) played \"{}\", the table's multiplier {} asks \"{}\"",
                                   mainId, type, s.result, told->second.multiplier, want);
        }
        return std::nullopt;
    }
    std::string clipControlText() const {
        size_t finished = 0, counted = 0, banners = 0, glows = 0, results = 0;
        std::string counts;
        for (const auto& [mainId, s] : clipControls_) {
            if (!s.finished || s.skipped) continue;
            ++finished;
            const auto told = performDetails_.find(mainId);
            const int32_t bursts = told == performDetails_.end() ? -1 : told->second.bursts;
            const int64_t multiplier = told == performDetails_.end() ? 0 : told->second.multiplier;
            counted += s.counted == bursts ? 1 : 0;
            banners += s.shown && s.hidden ? 1 : 0;
            glows += s.opened && s.closed && s.looped && s.unlooped ? 1 : 0;
            results += s.result == (multiplier > 1 ? "multi_success" : "multi_failed") ? 1 : 0;
            counts += fmt::format(" ({}: {} of {} bursts, {})", mainId, s.counted, bursts, s.result.empty() ? "no result clip" : s.result);
        }
        return fmt::format("clip controls of {} shows: burst counters {} as told, banners {} in and out, glows {} opened "
                           "and closed, result clips {} as the multiplier{}",
                           finished, counted, banners, glows, results, counts);
    }
    // His kill of an all-screen bomb blasts the board: the table settles the
    // blast (68) behind the kill, naming the bomb, the blast's total and the
    // fish it took. Each of those on his board dies, his award fish grow by
    // what it adds, and the bomb's panel counts the total up with its own.
    struct BlastSeen {
        int32_t type = 0, total = 0, award = 0;
        int64_t bet = 0;
        size_t named = 0, virtuals = 0;
        std::vector<std::array<int32_t, 3>> onBoard;  // type, main and sub id of the fish named that lived on his board
        int32_t awardBefore = 0, awardAfter = 0;
        size_t died = 0;
        bool checked = false;
    };
    std::map<int32_t, BlastSeen> blasts_;  // by the bomb's main id
    static IQARV_TableFish* livingFish(int32_t type, int32_t mainId, int32_t subId) {
        QARV_GameContain* game = QARV_GameContain::Instance();
        IQARV_TableFish* fish = game ? game->GetFishInfo(type, mainId, subId) : nullptr;
        const int32_t status = fish ? fish->GetFishStatus() : 0;
        return fish && (status < 2 || status > 4) ? fish : nullptr;
    }
    void watchBlastSettlements(QARV_FishUdpLogic& udp) {
        auto it = udp.m_dicFunc.find(68);
        if (it == udp.m_dicFunc.end()) return;
        auto self = self_;
        it->second = [self, inner = it->second](const engine::Bytes& b, int32_t n) {
            if (FishTable* road = *self) {
                road->seenBlast(b);
                if (road->messages_) road->messages_->record(kGameId, "in", 68, b.vec());
            }
            inner(b, n);
        };
    }
    void seenBlast(const engine::Bytes& b) {
        if (b.size() < 32 || int32_t(le(b, 2, 2) & 3) != QARV_TableItem::g_iServerPos) return;
        BlastSeen& blast = blasts_[int32_t(le(b, 8, 4))];
        blast.type = int32_t(le(b, 12, 2));
        blast.total = int32_t(le(b, 4, 4));
        blast.bet = int64_t(le(b, 16, 8));
        blast.award = int32_t(le(b, 28, 1));
        const QARV_PlayerNode* node = mainLogic() ? mainLogic()->GetSelfNode() : nullptr;
        blast.awardBefore = node ? node->m_iCurAwardFishNum : 0;
        const size_t count = size_t(le(b, 2, 2) >> 4);
        size_t at = 32;
        for (size_t i = 0; i < count && at + 16 <= b.size(); ++i) {
            const uint64_t fish = le(b, at, 8);
            const auto type = int32_t(fish >> 18 & 0x3FFFF), mainId = int32_t(fish >> 46), subId = int32_t(fish >> 36 & 0x3FF);
            if (type == localop::FishTableStandIn::kVirtualFish) {
                ++blast.virtuals;
            } else {
                ++blast.named;
                if (livingFish(type, mainId, subId)) blast.onBoard.push_back({type, mainId, subId});
            }
            at += (fish >> 16 & 1) ? 24 : 16;
        }
    }
    // The frame after the settlement: what its handler did.
    void watchBlasts() {
        const QARV_PlayerNode* node = mainLogic() ? mainLogic()->GetSelfNode() : nullptr;
        for (auto& [mainId, blast] : blasts_) {
            if (blast.checked) continue;
            blast.checked = true;
            blast.awardAfter = node ? node->m_iCurAwardFishNum : 0;
            for (const auto& [type, main, sub] : blast.onBoard) blast.died += livingFish(type, main, sub) ? 0 : 1;
        }
    }
    int64_t blastPaid(int32_t bombMain) const {
        const auto it = blasts_.find(bombMain);
        return it == blasts_.end() ? 0 : it->second.bet * it->second.total;
    }
    std::optional<std::string> blastFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, told] : localop::fishTableCounts().blastsSettled) {
            const auto seen = blasts_.find(int32_t(mainId));
            const std::string bomb = fmt::format("the all-screen bomb {} (type {})", mainId, typeOf(int32_t(mainId)).value_or(0));
            if (seen == blasts_.end())
                return fmt::format("the table settled the blast of {} ({} fish of the board, multiple {}) and the client "
                                   "never got it",
                                   bomb, told.fish, told.total);
            const BlastSeen& b = seen->second;
            if (b.named != told.fish || b.total != told.total || b.bet != told.bet)
                return fmt::format("the blast of {} came with {} fish, multiple {} at bet {}; the table settled {} fish, "
                                   "multiple {} at bet {}",
                                   bomb, b.named, b.total, b.bet, told.fish, told.total, told.bet);
            if (b.died < b.onBoard.size())
                return fmt::format("the blast of {} took {} fish of his board and {} of them lived on", bomb,
                                   b.onBoard.size(), b.onBoard.size() - b.died);
            if (b.awardAfter - b.awardBefore != b.award)
                return fmt::format("the blast of {} added {} award fish and his count went from {} to {}", bomb, b.award,
                                   b.awardBefore, b.awardAfter);
        }
        return std::nullopt;
    }
    std::string blastText() const {
        std::string each;
        for (const auto& [mainId, b] : blasts_)
            each += fmt::format(" ({}: {} fish named, {} on his board, {} died, {} virtual, multiple {}, award fish {} to {})",
                                mainId, b.named, b.onBoard.size(), b.died, b.virtuals, b.total, b.awardBefore, b.awardAfter);
        return fmt::format("bomb blasts settled {} of {}{}", blasts_.size(), localop::fishTableCounts().blastsSettled.size(),
                           each);
    }
    // The settlement panel of each of his kills' shows counts its total up
    // on its number, shows a special fish's title, and flies to his seat
    // before it is put away.
    struct PanelFace {
        int32_t type = 0;
        bool number = true, titled = false, flew = false;
        int64_t counted = 0, prize = 0;  // the most its number read and its prize came to
    };
    std::map<int32_t, PanelFace> panelFaces_;  // by the fish's main id
    void watchPanelFaces() {
        for (const auto& [type, byMain] : QARV_FishAccountPanelManager::m_pDictPanels)
            for (const auto& [mainId, ref] : byMain) {
                QARV_FishAccountBasePanel* panel = ref.get();
                if (!panel || panel->iState != 1 || dynamic_cast<QARV_BombCrabAccountPanel*>(panel) ||
                    !dynamic_cast<QARV_BombFishAccountPanel*>(panel) ||
                    std::find(netDead_.begin(), netDead_.end(), mainId) == netDead_.end())
                    continue;
                PanelFace& face = panelFaces_[mainId];
                face.type = type;
                face.prize = std::max(face.prize, panel->iCurrPrize);
                if (engine::Label* num = panel->pTxtTotalWin.get()) {
                    int64_t read = 0;
                    for (const char c : num->text())
                        if (c >= '0' && c <= '9') read = std::min<int64_t>(read * 10 + (c - '0'), int64_t(1) << 50);
                    face.counted = std::max(face.counted, read);
                } else {
                    face.number = false;
                }
                if (engine::Image* title = panel->m_pImgTitle.get();
                    title && title->sceneObject()->activeInHierarchy() && title->sprite())
                    face.titled = true;
                if (engine::SceneObject* root = panel->m_pGoRoot.get(); root && root->transform()->position().magnitude() > 1)
                    face.flew = true;
            }
    }
    std::optional<std::string> panelFaceFailure() const {
        if (!wholeTour_) return std::nullopt;
        for (const auto& [mainId, face] : panelFaces_) {
            const std::string panel = fmt::format("the settlement panel of fish {} (type {})", mainId, face.type);
            if (!face.number) return panel + " has no number to count its total up on";
            if (face.counted != face.prize)
                return fmt::format("{} counted its number up to {}, its prize came to {}", panel, face.counted, face.prize);
            if (QARV_GameGlobalParam::IsSpecialFish(face.type) && !face.titled) return panel + " showed no title";
            if (face.prize > 0 && !face.flew) return panel + " never flew to the killer's seat";
        }
        return std::nullopt;
    }
    std::string panelFaceText() const {
        size_t counted = 0, special = 0, titled = 0, paid = 0, flew = 0;
        for (const auto& [mainId, face] : panelFaces_) {
            counted += face.number && face.counted == face.prize ? 1 : 0;
            special += QARV_GameGlobalParam::IsSpecialFish(face.type) ? 1 : 0;
            titled += QARV_GameGlobalParam::IsSpecialFish(face.type) && face.titled ? 1 : 0;
            paid += face.prize > 0 ? 1 : 0;
            flew += face.prize > 0 && face.flew ? 1 : 0;
        }
        return fmt::format("settlement panels of {} shows: {} counted up on their number, titles {} of {}, {} of {} flew to "
                           "the seat",
                           panelFaces_.size(), counted, titled, special, flew, paid);
    }

    // The seat beside him kills a perform fish whose death is a timeline
    // show of its own instance: the show offers him its skip, and he
    // touches it, one frame down and the next up, as a finger does. The
    // show must end under its fade, and its coins wait for the seat's
    // delayed dial, which the seat's leave drops when it comes first.
    struct TimelineSkip {
        enum class Phase { Looking, Down, Touched } phase = Phase::Looking;
        int32_t mainId = 0, type = 0;  // the fish the other seat killed; 0: none yet
        engine::Ref<PlayableInstance> show;
        engine::Ref<engine::SceneObject> overlay;  // its fade, once seen
        bool showSeen = false, showOver = false, offered = false, skipped = false, ended = false;
        bool faded = false, cleared = false;  // the fade covered the screen; it was gone again
        int framesSinceTouch = 0;
        int32_t clientSeat = -1;
        std::set<int32_t> timersAtTouch;  // the seat's pending settlements before his touch
        int32_t timer = -1;               // the one his skip scheduled
        bool fired = false, dropped = false;
        // At its release: its score boards, and how many of them were put away.
        std::shared_ptr<std::pair<int, int>> boards = std::make_shared<std::pair<int, int>>(-1, 0);
    };
    static constexpr int kTimelineSkipPatience = 90;  // drawn frames
    TimelineSkip timelineSkip_;

    // The shows a skip cut short (and finished): the summaries count the shows played through.
    size_t skippedShows() const {
        return size_t(std::count_if(performances_.begin(), performances_.end(),
                                    [](const Performance& p) { return p.skipped && p.finished; }));
    }
    static std::set<int32_t> skipSettlementsOf(int32_t clientSeat) {
        const auto& all = QARV_PerformFishSkipHelper::s_skipSettlementDialTimerIdsByClientIndex;
        const auto it = all.find(clientSeat);
        return it == all.end() ? std::set<int32_t>{} : std::set<int32_t>(it->second.begin(), it->second.end());
    }
    // True while the touch holds his pointer, or the button he touches is up.
    bool watchTimelineSkip() {
        TimelineSkip& s = timelineSkip_;
        engine::Input& input = engine::Platform::current().input;
        if (s.phase == TimelineSkip::Phase::Down) {
            input.releaseMouse(0);
            s.phase = TimelineSkip::Phase::Touched;
            return true;
        }
        const auto paid = localop::fishTableCounts().spectatorPaid;
        if (s.mainId == 0) {
            if (QARV_FishContain* fish = QARV_FishContain::m_instance)
                for (const auto& f : fish->m_lisFishs)
                    if (f && paid.count(uint32_t(f->m_iMainID)) && dynamic_cast<QARV_TimeLinePerformFishNew*>(f.get())) {
                        s.mainId = f->m_iMainID;
                        s.type = f->m_iFishType;
                    }
            if (s.mainId == 0) return false;
        }
        if (!s.showSeen)
            for (const Performance& p : performances_)
                if (p.mainId == s.mainId && p.instance) {
                    s.show = p.instance;
                    s.showSeen = true;
                    // Its object may go back the frame after the skip: its boards are read as it is released.
                    PlayableInstance* show = p.instance.get();
                    show->onReleaseCallback = [show = p.instance, boards = s.boards,
                                               inner = std::move(show->onReleaseCallback)] {
                        if (show) {
                            *boards = {0, 0};
                            for (auto* b : show->sceneObject()->getAllInChildren<PlayablePanelScoreBoard>(true)) {
                                ++boards->first;
                                boards->second += b->sceneObject()->activeSelf() ? 0 : 1;
                            }
                        }
                        if (inner) inner();
                    };
                }
        if (!s.showSeen) return false;
        PlayableInstance* show = s.show.get();
        s.showOver = s.showOver || !show || show->IsPlayFinish();
        if (show) s.skipped = s.skipped || show->isSkipped;
        if (show && show->mSkipFadeOverlayRoot) s.overlay = show->mSkipFadeOverlayRoot;
        if (engine::SceneObject* overlay = s.overlay.get()) {
            if (auto* image = overlay->getInChildren<engine::Image>(true); image && image->color().a > 0.99f) s.faded = true;
        } else if (s.faded) {
            s.cleared = true;
        }
        engine::SceneObject* root = show ? show->m_RuntimeSkipButtonRoot.get() : nullptr;
        auto* button = root && root->activeInHierarchy() ? root->getInChildren<engine::Button>() : nullptr;
        if (s.phase == TimelineSkip::Phase::Looking) {
            if (!button) return false;
            s.offered = true;
            QARV_FishMainLogic* m = mainLogic();
            s.clientSeat = m ? m->GetClientPos(localop::FishTableStandIn::kOtherSeat) : -1;
            s.timersAtTouch = skipSettlementsOf(s.clientSeat);
            const engine::Vector2 at =
                engine::RectUtil::worldToScreenPoint(QARV_GlobalData::values.uiCamera.get(), button->transform()->position());
            input.moveMouse(at.x, at.y);
            input.pressMouse(0);
            s.phase = TimelineSkip::Phase::Down;
            return true;
        }
        if (s.framesSinceTouch <= kTimelineSkipPatience) {
            ++s.framesSinceTouch;
            s.ended = s.ended || (s.skipped && s.showOver);
        }
        const std::set<int32_t> pending = skipSettlementsOf(s.clientSeat);
        if (s.timer < 0) {
            for (const int32_t id : pending)
                if (!s.timersAtTouch.count(id)) s.timer = id;
        } else if (!s.fired && !s.dropped && !pending.count(s.timer)) {
            // Gone from the seat's list: its dial came, or the seat's leave dropped it.
            if (localop::fishTableCounts().seatsLeft.count(localop::FishTableStandIn::kOtherSeat))
                s.dropped = true;
            else
                s.fired = true;
        }
        // The button stays his to touch until the show takes it away.
        return button != nullptr && s.framesSinceTouch <= kTimelineSkipPatience;
    }
    // No such kill, a show that played through without offering its skip, or
    // a skip whose show ended and whose settlement came or was dropped.
    bool timelineSkipOver() const {
        const TimelineSkip& s = timelineSkip_;
        if (s.mainId == 0) return true;
        if (!s.offered) return s.showOver;
        if (s.phase != TimelineSkip::Phase::Touched) return false;
        const bool patienceOut = s.framesSinceTouch > kTimelineSkipPatience;
        if (!s.ended) return patienceOut;
        if (s.timer < 0) return patienceOut;
        return s.fired || s.dropped;
    }
    std::optional<std::string> timelineSkipFailure() const {
        const TimelineSkip& s = timelineSkip_;
        if (s.mainId == 0) return std::nullopt;
        if (!s.offered)
            return fmt::format("the timeline show of fish {} (type {}) another seat killed never offered its skip", s.mainId,
                               s.type);
        if (!s.ended)
            return fmt::format("the skip of the timeline show of fish {} (type {}) was offered but never ended it", s.mainId,
                               s.type);
        if (s.timer < 0)
            return fmt::format("the skip of the timeline show of fish {} (type {}) left its killer's seat no settlement",
                               s.mainId, s.type);
        if (s.boards->first > s.boards->second)
            return fmt::format("the skip of the timeline show of fish {} (type {}) left {} of its {} score boards up",
                               s.mainId, s.type, s.boards->first - s.boards->second, s.boards->first);
        if (!s.faded || !s.cleared)
            return fmt::format("the skip of the timeline show of fish {} (type {}) {}", s.mainId, s.type,
                               s.faded ? "left its fade over the screen" : "ended it without its fade");
        if (!s.fired && !s.dropped)
            return fmt::format("the settlement of the skipped timeline show of fish {} (type {}) neither came nor was "
                               "dropped",
                               s.mainId, s.type);
        return std::nullopt;
    }
    std::string timelineSkipText() const {
        const TimelineSkip& s = timelineSkip_;
        if (s.mainId == 0) return "no timeline show of another seat";
        return fmt::format("another seat's timeline show of fish {} (type {}): {}, {}, {} of {} score boards put away, {}, "
                           "its settlement {}",
                           s.mainId, s.type, s.offered ? "skip offered" : "no skip offered",
                           s.ended ? "ended at his touch" : "not ended at his touch", s.boards->second,
                           std::max(s.boards->first, 0),
                           s.faded ? (s.cleared ? "faded out and back" : "faded out, never back") : "no fade",
                           s.timer < 0 ? "never scheduled"
                           : s.fired   ? "dialled on its seat"
                           : s.dropped ? "dropped as its seat left"
                                       : "pending");
    }
    // "tour fish left for shrugged-off hits: 2 fish, 5 times; his lock moved off them 1 times; 3 attackers left
    // till their attack hit his gun, 2 hit"
    std::string sparedAimText() const {
        const auto [attackers, hit] = attackSpare_.counts();
        return fmt::format("tour fish left for shrugged-off hits: {} fish, {} times; his lock moved off them {} times; "
                           "{} attackers left till their attack hit his gun, {} hit",
                           spared_.fishPassed(), spared_.passes(), locksMoved_, attackers, hit);
    }
    // The table's order (31) sends a fish at his gun, and the fish turns
    // to attack it: from then on the table spares it until its shot burst
    // at his gun (his seat tells the table of that hit). A busy frame may
    // burst and clear a shot between two looks, so his seat's word counts too.
    void watchAttackSpares() {
        const auto table = localop::fishTableCounts();
        for (const auto& [mainId, type] : table.attackersOrdered) attackSpare_.attacked(int32_t(mainId));
        for (const auto& [mainId, hits] : table.attackerHits)
            if (hits > 0) attackSpare_.hitHisGun(int32_t(mainId));
        if (QARV_FishContain* fish = QARV_FishContain::m_instance)
            for (const auto& f : fish->m_lisFishs)
                if (f && f->m_fishStatus == FishStatus::ATTACK_FISH_STATUS) attackSpare_.attacked(f->m_iMainID);
        QARV_GameContain* game = contain();
        if (!game || !game->m_fishShotContain) return;
        for (const QARV_FishShotBase* shot : game->m_fishShotContain->FishShots())
            if (shot && shot->m_bSelf && shot->m_status == QARV_FishShotStatus::EXPLOSION)
                attackSpare_.hitHisGun(shot->m_iMainID);
    }

    // Once he skipped a show of another seat by hand, he turns on the
    // settings' toggle that skips such shows for him: the next one the seat
    // beside him brings (a death-effect show) must skip itself, with no
    // button and no touch, and its coins come with that seat's dial after
    // the skip's delay while the seat still sits. Once it did, he turns the
    // toggle off again, to skip the seat's hero show himself.
    struct AutoSkip {
        enum class Phase { Off, On, OffAgain } phase = Phase::Off;
        std::string failure;             // the settings did not take his pick
        int32_t mainId = 0, type = 0;    // the show it was on for; 0: none yet
        int64_t paid = 0;                // what the table paid that seat for it
        std::shared_ptr<QARV_FishBase> fish;  // held till its show ended: the skip ends it at once
        bool seen = false, buttoned = false, skipped = false, ended = false;
        int32_t clientSeat = -1;
        std::set<int32_t> timersBefore;  // the seat's pending settlements before the skip
        int32_t timer = -1;              // the one the skip scheduled
        bool fired = false, dropped = false;
        std::string shown;               // the digits the seat's wheel showed after the dial came
        int framesOn = 0;                // drawn frames since the kill was paid with the toggle on
        std::set<uint32_t> paidBefore;   // the seat's kills paid before the toggle was on
        bool due = false, dueSet = false;  // the kill came in the play's time: the play waits for its show
    };
    static constexpr int kAutoSkipPatience = 400;  // drawn frames from the kill to the skip's end
    AutoSkip autoSkip_;

    bool pickSkipOthersShows(bool on) {
        QARV_LuaCall* bridge = QARV_LuaCall::_self.get();
        engine::lua::LuaHost* screen = bridge ? bridge->m_pLuaSvr : nullptr;
        std::string why = "no game screen";
        if (screen) try {
                const auto took = screen->tryCall("torvekby1_gameui.PickSkipOthersShows", on);
                if (took && !took->empty() && took->front().isBool() && took->front().asBool()) return true;
                why = fmt::format("the setting stayed at {}", QARV_GlobalData::iSkipAni);
            } catch (const std::exception& e) {
                why = e.what();
            }
        if (autoSkip_.failure.empty())
            autoSkip_.failure =
                fmt::format("the settings did not take his {} of skipping other players' shows: {}", on ? "pick" : "unpick", why);
        return false;
    }
    // The digits the wheel of the seat beside him shows, empty when none shows.
    std::string otherSeatWheelDigits() const {
        QARV_FishMainLogic* m = mainLogic();
        QARV_PlayerNode* seat = m ? m->getPlayerNodeByServerIndex(localop::FishTableStandIn::kOtherSeat) : nullptr;
        QARV_ZhuanpanPanel* wheels = QARV_EffectManager::HasInstance() && QARV_EffectManager::Instance()->coinDrop
                                         ? QARV_EffectManager::Instance()->coinDrop->ZhuanpanPanel()
                                         : nullptr;
        QARV_ZhuanpanPanel::ZhuanPanItem* wheel = seat && wheels ? wheels->Item(seat->displayPos) : nullptr;
        std::string digits;
        if (!wheel || !wheel->Shown() || !wheel->txtNum) return digits;
        const std::string text = wheel->txtNum->text();
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        return digits;
    }
    void watchAutoSkip(bool timeUp) {
        AutoSkip& a = autoSkip_;
        if (timeUp && !a.dueSet) {
            a.dueSet = true;
            a.due = a.mainId != 0;
        }
        if (!a.failure.empty()) return;
        if (a.phase == AutoSkip::Phase::Off) {
            if (skip_.phase == SpectatorSkip::Phase::Touched && skip_.ended && pickSkipOthersShows(true))
                a.phase = AutoSkip::Phase::On;
            return;
        }
        const auto paid = localop::fishTableCounts().spectatorPaid;
        if (a.mainId == 0) {
            // A kill of that seat paid once the toggle was on, not the ones he skips himself.
            for (const auto& [mainId, coins] : paid)
                if (int32_t(mainId) != skip_.mainId && int32_t(mainId) != timelineSkip_.mainId && !a.paidBefore.count(mainId)) {
                    a.mainId = int32_t(mainId);
                    a.paid = coins;
                    break;
                }
            if (a.mainId == 0) {
                for (const auto& [mainId, coins] : paid) a.paidBefore.insert(mainId);
                return;
            }
            QARV_FishMainLogic* m = mainLogic();
            a.clientSeat = m ? m->GetClientPos(localop::FishTableStandIn::kOtherSeat) : -1;
        }
        if (a.type == 0) a.type = typeOf(a.mainId).value_or(0);
        if (!a.seen)
            if (QARV_FishContain* fc = QARV_FishContain::m_instance)
                for (const auto& f : fc->m_lisFishs)
                    if (f && f->m_iMainID == a.mainId && dynamic_cast<QARV_DeathEffectFish*>(f.get())) {
                        a.fish = f;
                        a.seen = true;
                    }
        // A pooled body may come back as another fish.
        auto* show = a.fish && a.fish->m_iMainID == a.mainId ? dynamic_cast<QARV_DeathEffectFish*>(a.fish.get()) : nullptr;
        if (show && show->m_RuntimeDeathEffectSkipRoot) a.buttoned = true;
        const std::set<int32_t> pending = skipSettlementsOf(a.clientSeat);
        if (!a.skipped) {
            if (show && show->m_deathEffectPerformSkipUsed) {
                a.skipped = true;
                for (const int32_t id : pending)
                    if (!a.timersBefore.count(id)) a.timer = id;
                // Cut short before its screen darkened: the mask's check is for shows that play.
                if (auto m = maskedShows_.find(a.mainId); m != maskedShows_.end() && !m->second.darkened.count(m->second.wants))
                    maskedShows_.erase(m);
            } else {
                a.timersBefore = pending;
            }
        }
        if (!a.ended && a.seen) {
            bool showing = show && show->m_fishStatus != FishStatus::FISH_DESTROY_STATUS;
            if (QARV_FishContain* fc = QARV_FishContain::m_instance)
                for (const auto& f : fc->m_lisFishs)
                    if (f && f->m_iMainID == a.mainId && f->m_fishStatus != FishStatus::FISH_DESTROY_STATUS) showing = true;
            a.ended = !showing;
            if (a.ended) a.fish = nullptr;
        }
        if (a.framesOn <= kAutoSkipPatience) ++a.framesOn;
        if (a.phase == AutoSkip::Phase::On && (a.ended || a.framesOn > kAutoSkipPatience) && pickSkipOthersShows(false))
            a.phase = AutoSkip::Phase::OffAgain;
        if (a.timer >= 0 && !a.fired && !a.dropped && !pending.count(a.timer)) {
            // Gone from the seat's list: its dial came, or the seat's leave dropped it.
            if (localop::fishTableCounts().seatsLeft.count(localop::FishTableStandIn::kOtherSeat))
                a.dropped = true;
            else
                a.fired = true;
        }
        if (a.fired && a.shown != std::to_string(a.paid))
            if (const std::string digits = otherSeatWheelDigits(); !digits.empty()) a.shown = digits;
    }
    // No such show, or it skipped itself and its settlement came (its wheel
    // showing the pay) or was dropped, and the toggle is off again.
    bool autoSkipOver() const {
        const AutoSkip& a = autoSkip_;
        if (!a.failure.empty() || !a.due) return true;
        if (a.framesOn > kAutoSkipPatience) return a.phase == AutoSkip::Phase::OffAgain;
        if (!a.skipped || !a.ended || a.phase != AutoSkip::Phase::OffAgain) return false;
        if (a.timer < 0) return true;
        return a.dropped || (a.fired && a.shown == std::to_string(a.paid));
    }
    std::optional<std::string> autoSkipFailure() const {
        const AutoSkip& a = autoSkip_;
        if (!a.failure.empty()) return a.failure;
        if (!a.due) return std::nullopt;
        const std::string show = fmt::format("the show of fish {} (type {}) another seat killed", a.mainId, a.type);
        if (!a.seen) return fmt::format("{} never came with his setting to skip such shows on", show);
        if (a.buttoned) return fmt::format("{} offered its skip button with his setting to skip such shows on", show);
        if (!a.skipped) return fmt::format("{} was not skipped with his setting to skip such shows on", show);
        if (!a.ended) return fmt::format("{} went on after his setting skipped it", show);
        if (a.timer < 0)
            return fmt::format("the automatic skip of the show of fish {} (type {}) left its killer's seat no settlement",
                               a.mainId, a.type);
        if (!a.fired && !a.dropped)
            return fmt::format("the settlement of the automatically skipped show of fish {} (type {}) neither came nor was "
                               "dropped",
                               a.mainId, a.type);
        if (a.fired && a.shown != std::to_string(a.paid))
            return fmt::format("the dial of the seat that killed fish {} (type {}) shows \"{}\", the table paid {}", a.mainId,
                               a.type, a.shown, a.paid);
        if (a.phase != AutoSkip::Phase::OffAgain) return "his setting to skip other players' shows was never off again";
        return std::nullopt;
    }
    std::string autoSkipText() const {
        const AutoSkip& a = autoSkip_;
        if (a.phase == AutoSkip::Phase::Off) return "his setting to skip other players' shows never on";
        if (a.mainId == 0) return "his setting to skip other players' shows on, no show of another seat under it";
        return fmt::format("his setting skipped another seat's show of fish {} (type {}): {}, {}, {}, its settlement {}, "
                           "the setting {}",
                           a.mainId, a.type, a.buttoned ? "skip offered" : "no skip offered",
                           a.skipped ? "skipped by itself" : "not skipped", a.ended ? "ended" : "not ended",
                           a.timer < 0 ? std::string("never scheduled")
                           : a.fired   ? fmt::format("dialled on its seat showing {} of {}",
                                                     a.shown.empty() ? std::string("nothing") : a.shown, a.paid)
                           : a.dropped ? std::string("dropped as its seat left")
                                       : std::string("pending"),
                           a.phase == AutoSkip::Phase::OffAgain ? "off again" : "left on");
    }
};

[[maybe_unused]] const bool registered = GameRoads::add(
    {kGameId, kFolder, [](const RoadContext& c) { return std::make_unique<FishTable>(c); },
     [](localop::LocalCentre& room) {
         room.checkRoomAsked();  // the player is seated only in the room type he chose
         localop::fishTableStandIn()(room);
     }});

}  // namespace

}  // namespace road
