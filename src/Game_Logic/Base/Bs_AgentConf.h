#pragma once
// Which agent (distribution channel) this build belongs to: "agent_id" of
// section "agent_info" in the read-only "agent.txt". Until the file is read
// every test sees agent 0.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/Bs_ReadOnlyConf.h"

class Bs_AgentConf : public Bs_ReadOnlyConf {
public:
    static constexpr int32_t kDogAgent = 10002;
    static constexpr int32_t kWinAgent = 10006;

    Bs_AgentConf();

    int32_t m_iAgentID = 0;
    int32_t m_iIlType = 0;
    static inline std::shared_ptr<Bs_AgentConf> g_pAgentConf;

    static Bs_AgentConf* getInst();
    void readVariable() override;
    int32_t getChannelId() const { return m_iAgentID; }
    int32_t getIlType() const { return m_iIlType; }
    // False in the editor; otherwise true when this is not a debug build.
    static bool isRelease();
    static bool isDogAgent();
    static bool isWinAgent();
    static bool isChannelBuild() { return false; }

    // A fresh, unloaded instance (tests and a new start).
    static void reset();
};
