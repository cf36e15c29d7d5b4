#include "Game_Logic/Base/Bs_NameConf.h"

#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"

Bs_NameConf* Bs_NameConf::getInst() {
    if (!s_pNameConf) {
        s_pNameConf = std::make_shared<Bs_NameConf>();
        s_pNameConf->readOpenNames();
    }
    return s_pNameConf.get();
}

void Bs_NameConf::readOpenNames() {
    auto text = HallServices::loadTextAsset ? HallServices::loadTextAsset(kResourcePath) : std::nullopt;
    if (!text) {
        LogManager::getInst()->LogError("Bs_NameConf: resource not found: " + kResourcePath);
        return;
    }
    readOpenNames(*text);
}

void Bs_NameConf::readOpenNames(const std::string& text) {
    for (const std::string& line : Bs_Tools::splitText(text, '\n')) {
        std::vector<std::string> fields = Bs_Tools::splitText(line, '\t');
        if (fields.size() != 2) continue;
        int32_t userId = 0;
        try {
            userId = Bs_Tools::parseInt(fields[0]);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("Bs_NameConf: user id: ") + e.what());
            return;
        }
        auto entry = std::make_shared<OpenName>();
        entry->userId = userId;
        entry->name = fields[1];  // a CR before the LF stays part of the name
        m_listOpenNames.push_back(std::move(entry));
    }
}

std::string Bs_NameConf::getRandName(int32_t checkUserId) const {
    if (m_listOpenNames.empty()) return {};
    const int n = static_cast<int>(m_listOpenNames.size());
    for (int draw = 0; draw < 2; ++draw) {
        const OpenName& e = *m_listOpenNames[static_cast<size_t>(engine::Random::range(0, n))];
        if (e.userId != checkUserId) return e.name;
    }
    return {};
}
