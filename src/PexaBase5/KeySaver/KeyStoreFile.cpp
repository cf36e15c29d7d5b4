#include "PexaBase5/KeySaver/KeyStoreFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/PathTool.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PrivateFiles.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"

namespace fs = std::filesystem;

void KeyStoreFile::ensureLoaded() {
    if (m_bLoaded) return;
    m_bLoaded = true;
    g_pReader = ConfFileReader(true);
    g_strPath.clear();
    std::string reached;
    try {
        std::string root = m_config.folder ? m_config.folder() : std::string();
        if (root.empty()) throw std::runtime_error("no storage root");
        reached = PathTool::ConcatDir(root, "/syscon");
        const bool secret = engine::ownerOnly(m_config.fileMode);
        if (!secret)
            fs::create_directories(reached);
        else if (auto made = engine::createPrivateFolders(reached); !made)
            throw std::runtime_error(made.error());
        reached = PathTool::ConcatDir(reached, m_config.fileName);
        g_strPath = reached;
        engine::AtomicWriteOptions options;
        options.mode = m_config.fileMode;
        if (!fs::exists(g_strPath)) {
            // Made with its mode from the start: no moment in which others may open it.
            if (auto made = engine::writeFileAtomic(g_strPath, {}, options); !made)
                throw std::runtime_error(made.error());
        } else if (secret) {
            if (auto tightened = engine::tightenFileMode(g_strPath, m_config.fileMode); !tightened)
                LogManager::getInst()->LogError("KeySaver: " + tightened.error());
        }
        std::ifstream in(g_strPath, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + g_strPath);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        std::vector<uint8_t> bytes(content.begin(), content.end());
        g_pReader.Load(bytes);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("KeySaver create dir failed: " + reached);
        LogManager::getInst()->LogError(std::string("KeySaver create dir failed: ") + e.what());
    }
}

const std::string& KeyStoreFile::path() {
    ensureLoaded();
    return g_strPath;
}

ConfFileReader& KeyStoreFile::reader() {
    ensureLoaded();
    return g_pReader;
}

void KeyStoreFile::unload() { m_bLoaded = false; }

std::optional<std::string> KeyStoreFile::get(const std::string& key) {
    ensureLoaded();
    if (settings().hasKey(key)) return settings().getString(key);
    const auto* section = g_pReader.Sections().find(SEC);
    const std::string* value = section ? section->find(key) : nullptr;
    if (!value) return std::nullopt;
    return *value;
}

int32_t KeyStoreFile::getI(const std::string& key) {
    ensureLoaded();
    if (settings().hasKey(key)) return settings().getInt(key, 0);
    return g_pReader.GetInt(SEC, key, 0);
}

float KeyStoreFile::getF(const std::string& key) {
    ensureLoaded();
    if (settings().hasKey(key)) return settings().getFloat(key, 0.0f);
    return g_pReader.GetFloat(SEC, key, 0.0f);
}

void KeyStoreFile::set(const std::string& key, const std::string& value) {
    ensureLoaded();
    settings().setString(key, value);
    g_pReader.SetString(SEC, key, value);
}

void KeyStoreFile::setI(const std::string& key, int32_t value) {
    ensureLoaded();
    settings().setInt(key, value);
    g_pReader.SetString(SEC, key, std::to_string(value));
}

void KeyStoreFile::setF(const std::string& key, float value) {
    ensureLoaded();
    settings().setFloat(key, value);
    // At most five decimals and no leading zero: 0.5 is ".5", 0 the empty text.
    g_pReader.SetString(SEC, key, engine::formatNumber(value, "#.#####"));
}

void KeyStoreFile::remove(const std::string& key) {
    ensureLoaded();
    settings().deleteKey(key);
    g_pReader.Delete(SEC, key);
}

void KeyStoreFile::deleteAll() {
    ensureLoaded();
    if (const auto* section = g_pReader.Sections().find(SEC)) {
        for (const auto& [key, value] : section->items()) settings().deleteKey(key);
    }
    g_pReader.DeleteAll();
}

bool KeyStoreFile::holdsI(const std::string& key, int32_t value) {
    ensureLoaded();
    if (!settings().hasKey(key) || settings().getInt(key, value == 0 ? 1 : 0) != value) return false;
    const auto* section = g_pReader.Sections().find(SEC);
    const std::string* text = section ? section->find(key) : nullptr;
    return text && *text == std::to_string(value);
}

void KeyStoreFile::flush() { flushTo(true); }

void KeyStoreFile::flushCached() { flushTo(false); }

void KeyStoreFile::flushTo(bool toDisk) {
    ensureLoaded();
    if (toDisk)
        settings().save();
    else
        settings().saveCached();
    try {
        if (g_strPath.empty()) throw std::runtime_error("no key file");
        engine::AtomicWriteOptions options;
        options.mode = m_config.fileMode;
        options.toDisk = toDisk;
        options.beforeRename = beforeRename;
        std::vector<uint8_t> bytes = g_pReader.GetSerialBytes();
        auto written = engine::writeFileAtomic(
            g_strPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
        if (!written) throw std::runtime_error(written.error());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("KeySaver save failed: " + g_strPath);
        LogManager::getInst()->LogError(std::string("KeySaver save failed: ") + e.what());
    }
}
