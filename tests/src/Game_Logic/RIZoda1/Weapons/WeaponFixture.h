/*
 * Wires one weapon table from real parts and faked edges. The constructor builds the session
 * first, then the gun, shot, net and fish-shot containers on it, and hands their ownership to
 * `contain` while gc, sc, nc and fc stay as plain pointers into it. Asset loads are answered by
 * key from small templates and interface calls land in the journal. Hooks, bets and identities are
 * process-wide statics, so the destructor has to undo them, and it drops the containers before the
 * session they point to. A test calls seatGuns() for guns, and connect() before received() when it
 * needs real frames.
 */
#pragma once
// A table for the weapons: the table-core harness with the real gun, shot,
// net and fish-shot containers, bodies built from small templates, the own
// player on seat 1 and another on seat 2, a journal of the interface's
// script calls, and a loopback table the game socket can be opened to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Game/FishLogic/ItemManager/TableCoreFakes.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_WeaponHooks.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/IMsgListener.h"
#include "engine/assets/Template.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"
#include "operator/PayloadCipher.h"
#include "operator/TableServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace rzweap {

using rzfakes::Journal;
using Bytes = std::vector<uint8_t>;

// Wraps a root node, itself given as JSON text, in the template envelope and parses it from
// memory. A parse failure is recorded with its error but does not stop the caller, which then gets
// a null template.
inline std::shared_ptr<engine::Template> tpl(const std::string& name, const std::string& root) {
    const std::string json = R"({"format":"template/1","root":)" + root + "}";
    std::string error;
    auto t = engine::Template::parse(name, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << error;
    return t;
}

// Little-endian bytes of a value, for golden layouts written by hand.
template <class T>
void put(Bytes& b, T v, size_t width = sizeof(T)) {
    // put(b, 0x1234, 2) appends 34 12. A width above the type's size extends the value, so
    // int32_t(-1) with width 8 gives eight FF bytes. Width must not pass 8, as the shift would
    // then leave the 64 bits.
    for (size_t i = 0; i < width; ++i) b.push_back(uint8_t((uint64_t(v) >> (8 * i)) & 0xFF));
}

class WeaponTable : public ::testing::Test, public rzfakes::TableHarness {
public:
    static constexpr int32_t kOwnSeat = 1;
    static constexpr int32_t kOtherSeat = 2;

    WeaponTable() {
        // The platform is reset before it is given the sandbox and the scripted class, so those
        // answers belong to the fresh instance that current() returns below.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        RiZoda1_GlobalData::GAME_ID = 550;
        RiZoda1_BetProfiles::Reset();
        // Bets go in ascending and are picked by index from 0: index 2 is 100 for the own player
        // and index 1 is 10 for the other.
        for (int64_t v : {1, 10, 100, 1000, 5000}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        // The child "fire" stands one unit along z from the root, so a position taken from it can
        // be told from the barrel's own origin.
        barrel = tpl("barrel", R"({"name":"barrel","children":[
            {"name":"gun_scale","children":[{"name":"gunInfo_plane","children":[
                {"name":"gunInfo_1"},{"name":"gunInfo_2"},{"name":"gunInfo_eff"}]}]},
            {"name":"fire","transform":{"pos":[0,0,1]}},
            {"name":"m_fireEff","children":[{"name":"gunfire"}]},
            {"name":"m_changeGunEff"},{"name":"m_ruzuoGunEff"},{"name":"eff_spare_2"},{"name":"eff_spare_3"}]})");
        base = tpl("base", R"({"name":"base","children":[{"name":"gunBase_1"},{"name":"gunBase_2"}]})");
        status = tpl("status", R"({"name":"status"})");
        marker = tpl("marker", R"({"name":"marker","children":[{"name":"weizhi_kb"},{"name":"weizhi_hy"}]})");
        // The four Collsion nodes are the corners of a 2 by 2 square in the x-z plane, centred on
        // the root and listed in order around it.
        shot = tpl("shot", R"({"name":"shot","children":[
            {"name":"Collsion0","transform":{"pos":[-1,0,-1]}},{"name":"Collsion1","transform":{"pos":[1,0,-1]}},
            {"name":"Collsion2","transform":{"pos":[1,0,1]}},{"name":"Collsion3","transform":{"pos":[-1,0,1]}},
            {"name":"shot_KB"}]})");
        plain = tpl("plain", R"({"name":"plain"})");
        // Matches on parts of the key, first match wins, and hands out the same template object
        // for each load of a kind. The loader captures this fixture, so it reads the fixture's
        // members at each call.
        RiZoda1_AssetLoader::loadSync = [this](const std::string& key) -> engine::AssetPtr {
            // Noted before the match, so a key that finds no template is still in the list.
            loaded.push_back(key);
            if (key.find("gun_barrel_") != std::string::npos || key.find("gun_crossgun") != std::string::npos)
                return barrel;
            if (key.find("gun_base/") != std::string::npos) return base;
            if (key.find("gun_status_") != std::string::npos) return status;
            if (key.find("eff_guninfo_weizhi") != std::string::npos) return marker;
            if (key.find("/shot/prefab/") != std::string::npos) return shot;
            if (key.find("/net/prefab/") != std::string::npos || key.find("fishShot") != std::string::npos) return plain;
            // An unknown key loads as null, as a missing asset would.
            return nullptr;
        };
        // The same id as self->iUserID below; the own player is known both by this id and by the
        // seat and node statics, so they have to agree.
        AppInfo::iUserId = 42;
        self->cTableNumExtra = kOwnSeat;
        self->iUserID = 42;
        self->curBetIndex = 2;  // 100
        self->iMy = 100000;
        other->cTableNumExtra = kOtherSeat;
        other->iUserID = 43;
        other->curBetIndex = 1;
        RiZoda1_TableItem::g_iServerPos = kOwnSeat;
        RiZoda1_TableItem::g_pSelfNode = self;
        table().SetPlayerNode(kOwnSeat, self);
        table().SetPlayerNode(kOtherSeat, other);
        // Entries 1 and 2 hold their own seat number; -1 fills the two places without a player.
        table().m_arrPlayerSIndex = {-1, kOwnSeat, kOtherSeat, -1};
        contain->tableItem = &table();
        RiZoda1_FishUdpLogic::s_services = {};
        udp = std::make_unique<RiZoda1_FishUdpLogic>(&main);
        // The session and the container point at each other by raw pointer, so both links are set
        // before the weapon containers are built on the pair.
        udp->gameContainer = contain;
        contain->fishUdpLogic = udp.get();
        auto g = std::make_unique<RiZoda1_GunContain>(&main, udp.get(), contain);
        // The plain pointer is taken before the move, which leaves `g` null. It stays good until
        // the destructor resets m_gunContain; the other three follow the same pattern.
        gc = g.get();
        contain->m_gunContain = std::move(g);
        auto s = std::make_unique<RiZoda1_ShotContain>(&main, udp.get(), contain);
        sc = s.get();
        contain->m_shotContain = std::move(s);
        // Runs once `contain` owns the shot container. It is the one container of the four that
        // the fixture initialises by hand.
        sc->Init();
        auto n = std::make_unique<RiZoda1_NetContain>(&main, udp.get(), contain);
        nc = n.get();
        contain->m_netContain = std::move(n);
        auto f = std::make_unique<RiZoda1_FishShotContain>(&main, udp.get(), contain);
        fc = f.get();
        contain->m_fishShotContain = std::move(f);
        // Writes "ui." and the name, then each argument's text after a space, as one journal
        // entry. The caller gets an empty value back, so a script result is never simulated here.
        RiZoda1_HandlerHooks::callGameUI = [this](const std::string& name, const std::vector<engine::Value>& a) {
            std::string s = "ui." + name;
            for (const auto& v : a) s += " " + v.toString();
            journal.push_back(s);
            return engine::Value();
        };
        // Entries made while building the table are dropped, so a test sees just its own.
        journal.clear();
    }

    ~WeaponTable() {
        // The send hook set by connect() uses `udp`, so it goes before the session does.
        RiZoda1_TableCoreLink::Reset();
        if (contain) {
            // These hold a raw pointer to the session, so they are destroyed while it still
            // exists.
            contain->m_gunContain.reset();
            contain->m_shotContain.reset();
            contain->m_netContain.reset();
            contain->m_fishShotContain.reset();
            contain->fishUdpLogic = nullptr;
        }
        // Done in the destructor's body, while the loopback server and the quiet listener, both
        // members, are still alive.
        udp.reset();
        RiZoda1_HandlerHooks::Reset();
        RiZoda1_WeaponHooks::Reset();
        RiZoda1_FishUdpLogic::s_services = {};
        RiZoda1_BetProfiles::Reset();
        RiZoda1_FishParam::Reset();
        AppInfo::iUserId = 0;
        engine::Platform::reset();
    }

    // Opens the game socket to the loopback table and routes the session's
    // sends through it.
    void connect() {
        CNetSocket::s_iConnectSettleMs = 5;
        // The table takes the key and pad byte from the game's own class, so both ends read each
        // other's frames.
        server.useCipher(std::make_shared<localop::PayloadCipher>(AESCrypt::KEY(), AESCrypt::KeyPadByte()));
        RiZoda1_TableCoreLink::sendGameMsg = [this](int32_t type, XRecordRef r) { return udp->SendMsg(type, r); };
        // The logic itself would open a table of its own on the connect notice.
        udp->m_pSocket->SetListener(&quiet);
        // Must follow SetListener, or the connect notice would reach the session's own listener.
        udp->m_pSocket->Connect("127.0.0.1", server.port(), false);
        // A fatal failure leaves just this method; the test that called connect() runs on unless
        // it checks for it.
        ASSERT_TRUE(localop::waitFor([&] { return udp->m_pSocket->IsConnect(); }, localop::Ms(5000)));
    }
    // The payloads of that type the table received, waiting for `count`.
    std::vector<Bytes> received(uint8_t type, size_t count) {
        // The wait's result is not looked at. After three seconds the method returns what has
        // come, and it may also return more than `count`, so the caller checks the size.
        localop::waitFor([&] { return server.framesOfType(type).size() >= count; }, localop::Ms(3000));
        std::vector<Bytes> out;
        for (const auto& f : server.framesOfType(type)) out.push_back(f.payload);
        return out;
    }

    RiZoda1_GunBase* ownGun() { return gc->GunAt(kOwnSeat); }
    // Uses the bets current at the call, 100 and 10 by default, so a test that wants others
    // changes curBetIndex first. The journal is cleared afterwards, but the keys the guns loaded
    // stay in `loaded`.
    void seatGuns() {
        gc->AddGun(self->curBetValue(), kOwnSeat, kOwnSeat);
        gc->AddGun(other->curBetValue(), kOtherSeat, kOtherSeat);
        journal.clear();
    }
    // Keeps the entries that start with the prefix, in journal order; "ui." picks the interface
    // calls and an empty prefix gives the whole journal.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : journal)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Makes a new scene object at each call, so a test that needs the same camera twice keeps the
    // pointer.
    engine::Camera* camera() { return engine::SceneObject::create("cam")->add<engine::Camera>(); }

    // Reports each message as handled and does nothing with it. Declared before `udp`, so it also
    // outlives the socket in member order.
    struct Quiet : IMsgListener {
        bool HandleMsg(int32_t, int32_t, const MsgContent&, int32_t) override { return true; }
    } quiet;
    testsupport::TempDir sandbox;
    localop::TableServer server;
    std::shared_ptr<RiZoda1_PlayerNode> self = std::make_shared<RiZoda1_PlayerNode>();
    std::shared_ptr<RiZoda1_PlayerNode> other = std::make_shared<RiZoda1_PlayerNode>();
    std::unique_ptr<RiZoda1_FishUdpLogic> udp;
    RiZoda1_GunContain* gc = nullptr;
    RiZoda1_ShotContain* sc = nullptr;
    RiZoda1_NetContain* nc = nullptr;
    RiZoda1_FishShotContain* fc = nullptr;
    std::shared_ptr<engine::Template> barrel, base, status, marker, shot, plain;
    // Keys in the order they were asked for, repeats included; the fixture never clears it.
    std::vector<std::string> loaded;
    testsupport::LogCapture log;
};

}  // namespace rzweap
