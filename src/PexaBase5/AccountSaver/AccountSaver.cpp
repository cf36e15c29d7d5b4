/*
 * Passes every account call on to one KeyStoreFile, created on first use, so all callers in the
 * process work on the same store.
 */
#include "PexaBase5/AccountSaver/AccountSaver.h"

#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

KeyStoreFile& AccountSaver::store() {
    // The folder and the settings store are given as functions, so building the Config looks up
    // neither; 0600 is read and write for the owner alone.
    static KeyStoreFile file(KeyStoreFile::Config{
        [] { return engine::Platform::current().app.persistentFolder().string(); }, "/acct.ini",
        []() -> engine::Prefs& { return engine::appProtectedStore(); }, 0600});
    return file;
}

std::optional<std::string> AccountSaver::get(const std::string& key) { return store().get(key); }
int32_t AccountSaver::getI(const std::string& key) { return store().getI(key); }
void AccountSaver::set(const std::string& key, const std::string& value) { store().set(key, value); }
void AccountSaver::setI(const std::string& key, int32_t value) { store().setI(key, value); }
void AccountSaver::delete_(const std::string& key) { store().remove(key); }
void AccountSaver::deleteAll() { store().deleteAll(); }
void AccountSaver::flush() { store().flush(); }
