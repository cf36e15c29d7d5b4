/*
 * Loads the built-in address text on first use, parses it and copies the section for the running
 * build into the members the getters return. getInst runs the steps in order: read, parse,
 * readVariable, then publish the shared object.
 */
#include "Game_Logic/Base/Bs_MainConf.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"

Bs_MainConf* Bs_MainConf::getInst() {
    if (g_pAgentConf) return g_pAgentConf.get();
    auto conf = std::make_shared<Bs_MainConf>();
    conf->m_pReader = std::make_shared<ConfFileReader>();
    std::optional<std::string> text =
        HallServices::loadTextAsset ? HallServices::loadTextAsset(kResourcePath) : std::nullopt;
    if (!text) {
        LogManager::getInst()->LogError("Bs_MainConf: resource not found: " + kResourcePath);
    } else {
        try {
            conf->m_pReader->Load(std::vector<uint8_t>(text->begin(), text->end()));
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError("Bs_MainConf: " + kResourcePath + ": " + e.what());
        }
    }
    conf->readVariable();
    // Published even when the resource was missing or did not parse, so later calls return this
    // same object and do not try again until reset.
    g_pAgentConf = conf;
    return conf.get();
}

void Bs_MainConf::readVariable() {
    m_strServerConfSec = "server_conf_test";
    // The editor test comes first: an editor run with isRelease() true still reads
    // server_conf_develop. A build that is neither keeps server_conf_test.
    if (Bs_Tools::isEditor || engine::Platform::current().app.isEditor)
        m_strServerConfSec = "server_conf_develop";
    else if (Bs_AgentConf::isRelease())
        m_strServerConfSec = "server_conf_release";
    const ConfFileReader& r = *m_pReader;
    m_strHttpUrl = r.GetString(m_strServerConfSec, "http_url", "");
    m_strHttpUrl2 = r.GetString(m_strServerConfSec, "http_url2", "");
    m_strBullUrl = r.GetString(m_strServerConfSec, "bull_url", "");
    m_strRankUrl = r.GetString(m_strServerConfSec, "rank_url", "");
    MaskWordUrl = r.GetString(m_strServerConfSec, "maskword_url", "");
    MainUrl = r.GetString(m_strServerConfSec, "main_url", "");
}
