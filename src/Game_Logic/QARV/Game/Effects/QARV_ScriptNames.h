#pragma once
// Names that become asset keys (script and asset names from scripts or
// bundles): only plain relative keys are let through to the asset index.
#include <string_view>

namespace QARV_ScriptNames {
// False for an empty name, "..", an absolute path (leading slash or backslash,
// a drive letter), a backslash, or a control character.
bool IsSafeAssetKey(std::string_view name);
}  // namespace QARV_ScriptNames
