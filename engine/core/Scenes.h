#pragma once
// Scenes by name. load() takes effect at the next frame start: every object not
// kept across scenes is destroyed at once (hooks run), then the scene is built
// by its registered builder or, failing that, by the scene loader the product
// installs (it finds the scene's file and instantiates it).
//
// A scene that is not found leaves the old one in place; a builder that throws
// (a scene file that does not instantiate) leaves an empty scene: what it
// made is destroyed. Either is one
// error line naming the scene and why, and goes to the failure listeners.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scenes {
public:
    using Builder = std::function<void()>;
    // A builder for the scene, or an empty function with `why` filled (which
    // file was looked for) when there is none.
    using TemplateLoader = std::function<Builder(const std::string& name, std::string& why)>;

    // Asks for a switch at the next frame start (the last request wins).
    static void load(std::string name);
    static const std::string& activeName();
    static bool switchPending();
    static void registerBuilder(std::string name, Builder builder);
    static void setTemplateLoader(TemplateLoader loader);
    // Called after each switch with the new scene's name. Returns an id for removeLoaded.
    static int onLoaded(std::function<void(const std::string&)> fn);
    static void removeLoaded(int id);
    // Called when a scene asked for is not found or its builder fails, with
    // the scene's name and the text of the error line. Returns an id for removeFailed.
    static int onFailed(std::function<void(const std::string& name, const std::string& why)> fn);
    static void removeFailed(int id);
    // Bookkeeping only (assets are shared-owned): counts calls.
    static void unloadUnusedAssets();
    static int unloadUnusedAssetsCount();

    // Runs a pending switch now (the host calls this at frame start).
    static void applyPending();
    // Forgets the active scene and pending switch (new host). Builders stay.
    static void reset();
};

}  // namespace engine
