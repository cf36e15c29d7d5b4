#pragma once
// Scenes by name. load() takes effect at the next frame start: every object not
// kept across scenes is destroyed at once (hooks run), then the scene is built
// by its registered builder or, failing that, by the template loader (the
// assets module installs one that instantiates "scenes/<name>").
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scenes {
public:
    using Builder = std::function<void()>;
    // Returns a builder for the scene, or an empty function when there is none.
    using TemplateLoader = std::function<Builder(const std::string& name)>;

    // Asks for a switch at the next frame start (the last request wins).
    static void load(std::string name);
    static const std::string& activeName();
    static bool switchPending();
    static void registerBuilder(std::string name, Builder builder);
    static void setTemplateLoader(TemplateLoader loader);
    // Called after each switch with the new scene's name. Returns an id for removeLoaded.
    static int onLoaded(std::function<void(const std::string&)> fn);
    static void removeLoaded(int id);
    // Bookkeeping only (assets are shared-owned): counts calls.
    static void unloadUnusedAssets();
    static int unloadUnusedAssetsCount();

    // Runs a pending switch now (the host calls this at frame start).
    static void applyPending();
    // Forgets the active scene and pending switch (new host). Builders stay.
    static void reset();
};

}  // namespace engine
