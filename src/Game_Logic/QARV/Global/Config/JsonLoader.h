#pragma once
// The scene component that runs one read of a JsonInfo entry.
#include "Game_Logic/QARV/Global/Config/JsonConfig.h"
#include "engine/core/Component.h"

namespace EasyCore {

class JsonLoader : public engine::Component {
public:
    // Runs the read at once; it finishes within its first step.
    void StartDownLoad(JsonInfo& info) { JsonConfig::ReadFileData(info); }
    void Destroy();
};

}  // namespace EasyCore
