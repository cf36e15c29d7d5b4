/*
 * Opens the app's two stores on first use and opens them anew when the platform's generation or
 * data folder differs.
 */
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

struct Stores {
    uint64_t generation = 0;
    std::filesystem::path folder;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<ProtectedStore> secrets;
};

Stores& stores() {
    static Stores s;
    return s;
}

Stores& current() {
    Stores& s = stores();
    Platform& p = Platform::current();
    if (s.prefs && s.generation == p.generation() && s.folder == p.app.dataFolder()) return s;
    // Unsaved values go to the old stores before the assignments below destroy them; references
    // handed out earlier end there.
    if (s.prefs) s.prefs->save();
    if (s.secrets) s.secrets->save();
    s.generation = p.generation();
    s.folder = p.app.dataFolder();
    s.prefs = std::make_unique<Prefs>(std::make_shared<FilePrefsStorage>(s.folder / "prefs.dat"));
    s.secrets = std::make_unique<ProtectedStore>(s.folder / "protected.dat");
    // Looks the stores up when it runs, so it saves the pair open at quit.
    p.app.addQuitHook([] {
        Stores& open = stores();
        if (open.prefs) open.prefs->save();
        if (open.secrets) open.secrets->save();
    });
    return s;
}

}  // namespace

Prefs& appPrefs() { return *current().prefs; }
ProtectedStore& appProtectedStore() { return *current().secrets; }

}  // namespace engine
