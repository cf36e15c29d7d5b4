#pragma once
// A sectioned key=value settings file on the device, held in memory from
// construction; nothing reaches the file before FlushConf.
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/ConfFileReader.h"

class Lb_SDCdConf {
public:
    // Loads the file when it exists and is not empty; creates an empty one otherwise.
    explicit Lb_SDCdConf(std::string strFileName);

    std::string GetString(const std::string& section, const std::string& key, const std::string& dfValue) const;
    int32_t GetInt(const std::string& section, const std::string& key, int32_t dfValue) const;
    float GetFloat(const std::string& section, const std::string& key, float dfValue) const;
    void SetString(const std::string& section, const std::string& key, const std::string& strValue);
    void SetInt(const std::string& section, const std::string& key, int32_t iValue);
    void FlushConf();

    std::string m_strFileName;
    std::unique_ptr<ConfFileReader> m_pFileConfReader;
};
