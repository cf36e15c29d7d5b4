#pragma once
// What a fishing game's config keeps of its child (table) server and of its
// firing limits, alike in the barrel games. Each game's config derives from it
// and keeps its own fish types and room flags.
#include <cstdint>
#include <map>
#include <string>

struct FishChildServer {
    std::string m_strFishChildIp;
    uint32_t m_iFishChildPort = 0;
    std::string m_strFishChildKey;  // "ip:port", the table connection's key
    int32_t m_iMaxTableForOnePort = 0;
    int32_t m_iUdpMainPort = 0;
    bool m_bIsMatchRoom = false;
    bool m_bIsFastMatchRoom = false;
    std::string m_strFishChildIntranetIp;
    uint32_t m_iFishChildIntranetPort = 0;
    std::map<int32_t, bool> m_dicSmalllFish;
    std::map<int32_t, int32_t> m_dicSkillMapStatus;
    std::map<int32_t, int32_t> m_dicStatusMapSkill;
    std::map<int32_t, bool> m_dicMeleeAttackFishs;
    int32_t m_iShotMaxNum = 20;
    int32_t m_iFireSpeed = 330;      // ms between two shots of a seat
    int32_t m_iFireSpeedRage = 200;  // ms, while rage runs

    void SetFishChildInfo(const std::string& strIp, uint32_t iPort, const std::string& strIntranetIp,
                          uint32_t iIntranetPort) {
        m_strFishChildIp = strIp;
        m_iFishChildPort = iPort;
        m_strFishChildIntranetIp = strIntranetIp;
        m_iFishChildIntranetPort = iIntranetPort;
        m_strFishChildKey = strIp + ":" + std::to_string(iPort);
    }
};
