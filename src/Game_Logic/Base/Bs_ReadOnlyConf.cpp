#include "Game_Logic/Base/Bs_ReadOnlyConf.h"

#include <filesystem>

#include "PexaBase5/LogManager.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"

Bs_ReadOnlyConf::Bs_ReadOnlyConf(std::string strFileName)
    : m_strFileName(std::move(strFileName)), m_pFileConfReader(std::make_shared<ConfFileReader>()) {}

std::string Bs_ReadOnlyConf::filePath() const {
    return engine::Platform::current().app.streamingFolder().string() + "/" + m_strFileName;
}

engine::Task Bs_ReadOnlyConf::asyncLoad() {
    std::string path = filePath();
    std::string uri = "file://" + std::filesystem::absolute(path).lexically_normal().string();
    auto request = engine::net::WebRequest::get(uri);
    request->send();
    engine::net::WebRequest* req = request.get();
    // Named: temporaries inside a co_await expression are not safe with every compiler.
    auto done = engine::until([req] { return req->isDone(); });
    co_await done;
    if (request->errorKind() == engine::net::ErrorKind::Connection) {
        LogManager::getInst()->LogError("open " + path + " error!");
        co_return;
    }
    loadFromText(request->text());
}

void Bs_ReadOnlyConf::loadFromText(const std::string& text) {
    try {
        m_pFileConfReader->Load(std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("open " + filePath() + " error! " + e.what());
        return;
    }
    readVariable();
    m_bLaodBytesOK = true;
}

std::string Bs_ReadOnlyConf::GetString(const std::string& section, const std::string& key,
                                       const std::string& dfValue) const {
    return m_pFileConfReader->GetString(section, key, dfValue);
}

void Bs_ReadOnlyConf::SetString(const std::string& section, const std::string& key, const std::string& strValue) {
    m_pFileConfReader->SetString(section, key, strValue);
}

int32_t Bs_ReadOnlyConf::GetInt(const std::string& section, const std::string& key, int32_t dfValue) const {
    return m_pFileConfReader->GetInt(section, key, dfValue);
}

void Bs_ReadOnlyConf::SetInt(const std::string& section, const std::string& key, int32_t iValue) {
    m_pFileConfReader->SetInt(section, key, iValue);
}

float Bs_ReadOnlyConf::GetFloat(const std::string& section, const std::string& key, float dfValue) const {
    return m_pFileConfReader->GetFloat(section, key, dfValue);
}

// Read-only: the serialised form is made and dropped; nothing is written.
void Bs_ReadOnlyConf::FlushConf() { (void)m_pFileConfReader->GetSerialBytes(); }
