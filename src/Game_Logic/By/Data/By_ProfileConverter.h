#pragma once
// The tool side: the profile data built from a folder of text profiles with
// the profile builders, and its data-asset fixture text.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "engine/text/Result.h"

namespace by_profile_converter {

// The text profiles every build reads.
inline constexpr const char* kProfiles[] = {"bet.conf", "fish.conf", "level.conf", "shop.conf", "prop.conf"};

// Starts from `base` (profile data JSON for the lists no text profile holds:
// skills, lottery, relief times ...) when given, then runs the builders over
// the folder's text profiles. The builders' static lists are left as built.
engine::Result<std::shared_ptr<By_PersistData>> Build(const std::filesystem::path& folder,
                                                         const std::optional<std::string>& base);

// {"type": "By_PersistData", "json": {...}}: a ".data.json" fixture.
std::string FixtureText(const By_PersistData& data);

}  // namespace by_profile_converter
