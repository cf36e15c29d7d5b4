#include "Game_Logic/Base/Bs_NameConf.h"

#include <charconv>

#include "Game_Logic/Base/Bs_HallServices.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/core/Random.h"

Bs_NameConf* Bs_NameConf::getInst() {
    if (!s_pNameConf) {
        s_pNameConf = std::make_shared<Bs_NameConf>();
        s_pNameConf->readOpenNames();
    }
    return s_pNameConf.get();
}

void Bs_NameConf::readOpenNames() {
    auto text = Bs_HallServices::loadTextAsset ? Bs_HallServices::loadTextAsset(kResourcePath) : std::nullopt;
    if (!text) {
        LogManager::getInst()->LogError("Bs_NameConf: resource not found: " + kResourcePath);
        return;
    }
    readOpenNames(*text);
}

void Bs_NameConf::readOpenNames(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        start = lf == std::string::npos ? text.size() + 1 : lf + 1;
        size_t tab = line.find('\t');
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) continue;
        int32_t userId = 0;
        try {
            userId = Bs_Tools::parseInt(std::string_view(line).substr(0, tab));
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("Bs_NameConf: user id: ") + e.what());
            return;
        }
        auto entry = std::make_shared<OpenName>();
        entry->userId = userId;
        entry->name = line.substr(tab + 1);  // a CR before the LF stays part of the name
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
