#pragma once
// The address configuration built into the app ("lobby/internal/config/url"):
// one section per kind of build, each with the hall's two HTTP endpoints and
// four more service addresses. Built on first use, never rebuilt.
#include <memory>
#include <string>

#include "PexaBase5/ConfFileReader.h"

class Bs_MainConf {
public:
    static inline const std::string kResourcePath = "lobby/internal/config/url";

    Bs_MainConf() = default;

    std::string m_strHttpUrl;
    std::string m_strHttpUrl2;
    std::string m_strBullUrl;
    std::string m_strRankUrl;
    std::string m_strServerConfSec;
    static inline std::shared_ptr<Bs_MainConf> g_pAgentConf;
    std::string MaskWordUrl;
    std::string MainUrl;
    std::shared_ptr<ConfFileReader> m_pReader;

    static Bs_MainConf* getInst();
    const std::string& getHttpUrl() const { return m_strHttpUrl; }
    const std::string& getHttpUrl2() const { return m_strHttpUrl2; }
    const std::string& getBullUrl() const { return m_strBullUrl; }
    const std::string& getRankUrl() const { return m_strRankUrl; }
    const std::string& getSectionName() const { return m_strServerConfSec; }
    // Chooses the section of the running build and reads the six keys.
    void readVariable();

    static void reset() { g_pAgentConf.reset(); }
};
