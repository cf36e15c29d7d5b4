#pragma once
// Base of the read-only key=value files that ship in the app's streaming-assets
// folder and are loaded asynchronously; a derived configuration reads its
// values in readVariable. Changes stay in memory: nothing is written back.
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/ConfFileReader.h"
#include "engine/core/Task.h"

class Bs_ReadOnlyConf {
public:
    explicit Bs_ReadOnlyConf(std::string strFileName);
    virtual ~Bs_ReadOnlyConf() = default;

    std::string m_strFileName;
    std::shared_ptr<ConfFileReader> m_pFileConfReader;
    bool m_bLaodBytesOK = false;

    virtual void readVariable() {}

    // Fetches the file through the engine's web request (a file:// address)
    // and hands it to the reader; a connection failure logs
    // "open <path> error!" and leaves the configuration unloaded.
    engine::Task asyncLoad();
    // The same with an already read text (tests and the synchronous start-up).
    void loadFromText(const std::string& text);

    bool IfLoadBytesOK() const { return m_bLaodBytesOK; }
    std::string GetString(const std::string& section, const std::string& key, const std::string& dfValue) const;
    void SetString(const std::string& section, const std::string& key, const std::string& strValue);
    int32_t GetInt(const std::string& section, const std::string& key, int32_t dfValue) const;
    void SetInt(const std::string& section, const std::string& key, int32_t iValue);
    float GetFloat(const std::string& section, const std::string& key, float dfValue) const;
    void FlushConf();

    // The file's path: the streaming-assets folder + "/" + the name.
    std::string filePath() const;
};
