/*
 * Keeps a table's nets running and reuses them. A creation record taken from the game container
 * becomes a live net through AddNet, which takes one from the idle pool of its type or has make
 * build one from the maker map. Each logic frame Update steps the live nets, moves those with
 * status DESTROY to a pool, then adds the queued ones. m_owned holds each net for the container's
 * lifetime; the live list and the pools only carry raw pointers into it, so a net can change lists
 * without changing owner.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr const char* kPlainNet = "QARV_NetBase";
constexpr const char* kVirtualNet = "QARV_VirtualNet";
}  // namespace

std::map<std::string, QARV_NetContain::Factory>& QARV_NetContain::NetClasses() {
    static std::map<std::string, Factory> classes = [] {
        std::map<std::string, Factory> m;
        m[kPlainNet] = [](QARV_NetContain* c) { return std::make_unique<QARV_NetBase>(c); };
        return m;
    }();
    return classes;
}

// Drops the other registered makers too, so special net kinds have to be registered again
// afterwards.
void QARV_NetContain::ResetNetClasses() {
    auto& m = NetClasses();
    m.clear();
    m[kPlainNet] = [](QARV_NetContain* c) { return std::make_unique<QARV_NetBase>(c); };
}

const char* QARV_NetContain::ClassNameFor(QARV_NetClassType type) {
    switch (type) {
        case QARV_NetClassType::NET_NORMAL:
        case QARV_NetClassType::NET_SUPER: return kPlainNet;
        case QARV_NetClassType::NET_ICE:
        case QARV_NetClassType::NET_POISON:
        case QARV_NetClassType::NET_DIZZY: return "QARV_FishAttckNet";
        case QARV_NetClassType::NET_VIRTUAL: return kVirtualNet;
        default: return nullptr;
    }
}

QARV_NetContain::QARV_NetContain(IQARV_MainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                 QARV_GameContain* gameContain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(gameContain) {
    m_netContain = engine::SceneObject::create("netContain");
}

QARV_NetContain::~QARV_NetContain() {
    if (m_netContain) engine::destroy(m_netContain.get());
}

size_t QARV_NetContain::IdleCount(QARV_NetClassType type) const {
    auto it = m_dicIdles.find(type);
    return it == m_dicIdles.end() ? 0 : it->second.size();
}

QARV_NetBase* QARV_NetContain::make(const char* className) {
    // A null class name goes straight to end(), because building the std::string key from a null
    // pointer is undefined.
    auto maker = className ? NetClasses().find(className) : NetClasses().end();
    if (maker == NetClasses().end() || !maker->second) return nullptr;
    auto made = maker->second(this);
    if (!made) return nullptr;
    QARV_NetBase* net = made.get();
    m_owned.push_back(std::move(made));
    return net;
}

void QARV_NetContain::Init() {
    const struct {
        const char* name;
        QARV_NetClassType key;
        int32_t count;
    } fills[] = {{kPlainNet, QARV_NetClassType::NET_NORMAL, kPreNormalNets},
                 {kVirtualNet, QARV_NetClassType::NET_VIRTUAL, kPreVirtualNets}};
    for (const auto& f : fills) {
        for (int32_t i = 0; i < f.count; ++i) {
            QARV_NetBase* net = make(f.name);
            if (!net) {
                LogManager::getInst()->LogError(std::string("QARV_NetContain.Init: no net class ") + f.name);
                // One failed build ends this fill with a single log line, not one per missing net;
                // the next fill still runs.
                break;
            }
            m_dicIdles[f.key].push_back(net);
        }
    }
}

bool QARV_NetContain::AddNet(const QARV_NetGeneralInfo& info) {
    QARV_NetBase* net = nullptr;
    auto idle = m_dicIdles.find(info.netType);
    if (idle != m_dicIdles.end() && !idle->second.empty()) {
        net = idle->second.front();
        idle->second.pop_front();
    } else {
        net = make(ClassNameFor(info.netType));
        if (!net) {
            LogManager::getInst()->LogError("QARV_NetContain: no net class for type " +
                                            std::to_string(static_cast<int32_t>(info.netType)));
            return false;
        }
    }
    // Runs for pooled and new nets alike, so a reused net takes over the new record before it goes
    // live.
    net->SetNetInfo(info, m_netContain.get());
    m_lisNets.push_back(net);
    return true;
}

void QARV_NetContain::Update() {
    for (size_t i = 0; i < m_lisNets.size();) {
        QARV_NetBase* net = m_lisNets[i];
        net->UtNet();
        if (net->GetNetStatus() == QARV_NetStatus::DESTROY) {
            // The erase below shifts the next net into slot i, so the loop continues without
            // advancing; otherwise that net would miss this frame.
            m_dicIdles[net->GetNetClassType()].push_back(net);
            m_lisNets.erase(m_lisNets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    if (!gameContainer) return;
    while (auto record = gameContainer->GetNetGeneral()) {
        AddNet(*record);
        // The record goes back even when AddNet failed, and only after AddNet has finished reading
        // it.
        gameContainer->ReturnNetGeneral(std::move(record));
    }
}
