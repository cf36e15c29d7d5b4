/*
 * Makes, runs and recycles the shots that fish fire. Update steps the live shots, moves finished
 * ones to the idle pool of their type, then turns the creation records queued in the game
 * container into shots through AddShot. AddShot prefers an idle shot and otherwise builds one with
 * the factory registered under the class name for the type.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr const char* kPlainFishShot = "QARV_FishShotBase";
}

// The table is built on first use, so it is ready even for code that registers classes during
// static initialisation. Only the plain shot is entered here; the other names from ClassNameFor
// need a factory added before AddShot can make them.
std::map<std::string, QARV_FishShotContain::Factory>& QARV_FishShotContain::FishShotClasses() {
    static std::map<std::string, Factory> classes = [] {
        std::map<std::string, Factory> m;
        m[kPlainFishShot] = [](QARV_FishShotContain* c) { return std::make_unique<QARV_FishShotBase>(c); };
        return m;
    }();
    return classes;
}

void QARV_FishShotContain::ResetFishShotClasses() {
    auto& m = FishShotClasses();
    m.clear();
    m[kPlainFishShot] = [](QARV_FishShotContain* c) { return std::make_unique<QARV_FishShotBase>(c); };
}

const char* QARV_FishShotContain::ClassNameFor(QARV_FishShotClassType type) {
    switch (type) {
        case QARV_FishShotClassType::FISH_SHOT_NORMAL: return kPlainFishShot;
        case QARV_FishShotClassType::FISH_OCT_FROZE_SHOT: return "QARV_OctIceShot";
        case QARV_FishShotClassType::FISH_PUFF_GROUP_ATTACK: return "QARV_PufferPosionShot";
        case QARV_FishShotClassType::FISH_SEAHORSE_CON_ATTCK: return "QARV_SeahorseConShot";
        default: return nullptr;
    }
}

QARV_FishShotContain::QARV_FishShotContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                           QARV_GameContain* gameContain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(gameContain) {
    m_fishShotContain = engine::SceneObject::create("fishShotContain");
}

QARV_FishShotContain::~QARV_FishShotContain() {
    if (m_fishShotContain) engine::destroy(m_fishShotContain.get());
}

size_t QARV_FishShotContain::IdleCount(QARV_FishShotClassType type) const {
    auto it = m_dicIdleFishShots.find(type);
    return it == m_dicIdleFishShots.end() ? 0 : it->second.size();
}

bool QARV_FishShotContain::AddShot(const QARV_FishShotGeneralInfo& info) {
    QARV_FishShotBase* shot = nullptr;
    auto idle = m_dicIdleFishShots.find(info.iShotType);
    if (idle != m_dicIdleFishShots.end() && !idle->second.empty()) {
        shot = idle->second.front();
        idle->second.pop_front();
    } else {
        const char* name = ClassNameFor(info.iShotType);
        // A type without a class name yields null, which must not be turned into a std::string for
        // the lookup.
        auto maker = name ? FishShotClasses().find(name) : FishShotClasses().end();
        if (maker == FishShotClasses().end() || !maker->second) {
            LogManager::getInst()->LogError("QARV_FishShotContain: no fish-shot class for type " +
                                            std::to_string(static_cast<int32_t>(info.iShotType)));
            return false;
        }
        auto made = maker->second(this);
        if (!made) return false;
        shot = made.get();
        // m_owned keeps the shot alive for as long as the container exists; the live list and the
        // idle pools hold bare pointers to it.
        m_owned.push_back(std::move(made));
    }
    // Runs for new and reused shots alike, so it has to replace whatever an earlier use left
    // behind.
    shot->SetShotInfo(info, m_fishShotContain.get());
    m_fishShots.push_back(shot);
    return true;
}

void QARV_FishShotContain::Update() {
    for (size_t i = 0; i < m_fishShots.size();) {
        QARV_FishShotBase* shot = m_fishShots[i];
        shot->Update();
        if (shot->m_status == QARV_FishShotStatus::DESTROY) {
            m_dicIdleFishShots[shot->m_type].push_back(shot);
            // The next shot slides into slot i, so i stays put: with A, B, C and B finished at 1,
            // C is run next at 1.
            m_fishShots.erase(m_fishShots.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (!gameContainer) return;
    // Drained after the live shots have run, so a new shot gets its first Update in the next
    // frame. The record is handed back even when AddShot refuses it.
    while (auto record = gameContainer->GetFishShotGeneralInfo()) {
        AddShot(*record);
        gameContainer->ReturnFishShotGeneral(std::move(record));
    }
}
