#include "PexaBase5/KeySaver/KeySaver.h"

#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/prefs/Prefs.h"

namespace Utilities {

KeyStoreFile& KeySaver::store() {
    static KeyStoreFile file(KeyStoreFile::Config{
        [] { return PlatformAPI::GetSDCdRootPath(); }, "/info.ini", []() -> engine::Prefs& { return engine::appPrefs(); },
        0600});
    return file;
}

std::optional<std::string> KeySaver::get(const std::string& key) { return store().get(key); }
int32_t KeySaver::getI(const std::string& key) { return store().getI(key); }
float KeySaver::getF(const std::string& key) { return store().getF(key); }
void KeySaver::set(const std::string& key, const std::string& value) { store().set(key, value); }
void KeySaver::setI(const std::string& key, int32_t value) { store().setI(key, value); }
void KeySaver::setF(const std::string& key, float value) { store().setF(key, value); }
void KeySaver::delete_(const std::string& key) { store().remove(key); }
void KeySaver::deleteAll() { store().deleteAll(); }
void KeySaver::flush() { store().flush(); }

}  // namespace Utilities
