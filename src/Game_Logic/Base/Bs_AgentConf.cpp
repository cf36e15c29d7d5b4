/*
 * Creates the shared agent settings on first use and takes the agent id from the reader in the
 * base class, with 0 when the entry is missing.
 */
#include "Game_Logic/Base/Bs_AgentConf.h"

#include "Game_Logic/Base/Bs_Tools.h"
#include "engine/platform/Platform.h"

Bs_AgentConf::Bs_AgentConf() : Bs_ReadOnlyConf("agent.txt") {}

Bs_AgentConf* Bs_AgentConf::getInst() {
    if (!g_pAgentConf) g_pAgentConf = std::make_shared<Bs_AgentConf>();
    return g_pAgentConf.get();
}

void Bs_AgentConf::readVariable() { m_iAgentID = m_pFileConfReader->GetInt("agent_info", "agent_id", 0); }

bool Bs_AgentConf::isRelease() {
    if (Bs_Tools::isEditor || engine::Platform::current().app.isEditor) return false;
    return !Bs_Tools::isDebugBuild;
}

bool Bs_AgentConf::isDogAgent() { return getInst()->m_iAgentID == kDogAgent; }
bool Bs_AgentConf::isWinAgent() { return getInst()->m_iAgentID == kWinAgent; }

// A pointer obtained from getInst earlier must not be used after this.
void Bs_AgentConf::reset() { g_pAgentConf.reset(); }
