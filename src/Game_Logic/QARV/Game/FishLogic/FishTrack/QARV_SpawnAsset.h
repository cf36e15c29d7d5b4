#pragma once
// Loading of one spawning data asset through the asset cache: the completion
// decodes it when it is a binary data asset of the wanted kind; a missing,
// mistyped or undecodable asset is logged and leaves its table empty. Either
// way `done` runs, so table start goes on.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

namespace qarv_spawnasset {

using Decode = std::function<bool(std::span<const uint8_t>)>;

// Where the loads go; the asset cache when empty (tests serve files directly).
using Loader = std::function<void(const std::string& path, std::function<void(engine::AssetPtr)> done)>;
inline engine::Hook<void(const std::string& path, std::function<void(engine::AssetPtr)> done)> s_loader{
    "qarv_spawnasset::s_loader", "QARV", engine::HookUse::Watch};

void Load(const std::string& path, const std::string& kind, Decode decode, std::function<void()> done);
// The completion's work, for one loaded object (null when missing).
bool Handle(const engine::AssetPtr& asset, const std::string& path, const std::string& kind, const Decode& decode);

}  // namespace qarv_spawnasset
