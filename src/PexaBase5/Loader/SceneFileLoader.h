#pragma once
// How the client finds a scene by name when no code builds it: from a scene
// file. A bundle folder keeps its scenes as "scenes/<name>.scene.json" in its
// sources, packed into the bundle "<folder>/scenes" (asset "<name>"); the
// hall's own scenes are built-in resources, "scenes/<name>.scene.json".
//
// While a game is entered (the game loader has set AppInfo::iGameId) its
// folder, as the hall's game list names it, is looked in first, then the
// built-in resources. The bundle opens through the asset cache, so it is
// checked against its folder's version file like any other; the scene's
// {"asset": ...} values come through the cache too.
//
// A scene found nowhere, or a file that does not instantiate, is one error
// line naming the file (engine::Scenes logs it and tells its listeners).
#include <string>

#include "engine/core/Scenes.h"

class SceneFileLoader {
public:
    SceneFileLoader() = delete;

    // Makes this the engine's scene loader (the asset cache does so when it starts).
    static void install();

    // The builder of a scene, or none with why ("no scene file ...").
    static engine::Scenes::Builder find(const std::string& name, std::string& why);

    // "game_901/scenes@game_901": the asset path of a folder's scene.
    static std::string bundleAsset(const std::string& folder, const std::string& name);
    // "game_901/scenes/game_901.scene.json": the file as the folder's sources hold it.
    static std::string folderFile(const std::string& folder, const std::string& name);
    // "scenes/lobby.scene.json" among the built-in resources.
    static std::string builtinFile(const std::string& name);
};
