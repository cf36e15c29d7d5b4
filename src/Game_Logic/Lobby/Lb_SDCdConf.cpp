/*
 * Backs a settings object with a ConfFileReader that the constructor fills once from the file's
 * bytes. The getters and setters hand their arguments straight to that reader, so an edit outlives
 * the object only if FlushConf is called after it. File errors go to the log instead of being
 * thrown, so construction continues with an unfilled reader.
 */
#include "Game_Logic/Lobby/Lb_SDCdConf.h"

#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"

Lb_SDCdConf::Lb_SDCdConf(std::string strFileName)
    : m_strFileName(std::move(strFileName)), m_pFileConfReader(std::make_unique<ConfFileReader>()) {
    const engine::Files& files = engine::Platform::current().files();
    if (files.exists(m_strFileName)) {
        auto bytes = files.readAll(m_strFileName);
        // A failed read is logged and leaves the reader as constructed. An existing but empty file
        // skips Load without a log line.
        if (!bytes)
            LogManager::getInst()->LogError("Lb_SDCdConf: " + bytes.error());
        else if (!bytes->empty())
            m_pFileConfReader->Load(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    } else if (auto made = files.writeAll(m_strFileName, ""); !made) {
        LogManager::getInst()->LogError("Lb_SDCdConf: " + made.error());
    }
}

std::string Lb_SDCdConf::GetString(const std::string& section, const std::string& key,
                                   const std::string& dfValue) const {
    return m_pFileConfReader->GetString(section, key, dfValue);
}

int32_t Lb_SDCdConf::GetInt(const std::string& section, const std::string& key, int32_t dfValue) const {
    return m_pFileConfReader->GetInt(section, key, dfValue);
}

float Lb_SDCdConf::GetFloat(const std::string& section, const std::string& key, float dfValue) const {
    return m_pFileConfReader->GetFloat(section, key, dfValue);
}

void Lb_SDCdConf::SetString(const std::string& section, const std::string& key, const std::string& strValue) {
    m_pFileConfReader->SetString(section, key, strValue);
}

void Lb_SDCdConf::SetInt(const std::string& section, const std::string& key, int32_t iValue) {
    m_pFileConfReader->SetInt(section, key, iValue);
}

void Lb_SDCdConf::FlushConf() {
    LogManager::getInst()->Log("---FlushConf---- " + m_strFileName);
    // Written beside the file and renamed over it, so a crash keeps the old one.
    auto path = engine::Platform::current().files().resolve(m_strFileName);
    // The path is tested first because path->string() needs a value. Either failure shows up in
    // the log alone, as the caller gets no result back.
    if (!path || !m_pFileConfReader->WriteToFile(path->string(), false)) {
        LogManager::getInst()->Log("---FlushConf no file----");
        return;
    }
    LogManager::getInst()->Log("---FlushConf write----");
}
