#pragma once
// The fish types a fish kind serves, and the ordered table of kinds: the
// classes in the order the game declares them, each with the meta infos it
// declares itself (not its bases') and a parameterless factory.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QARV_FishBase;

struct QARV_FishMetaInfo {
    std::vector<int32_t> FishType;

    QARV_FishMetaInfo() = default;
    QARV_FishMetaInfo(std::initializer_list<int32_t> types) : FishType(types) {}
};

struct QARV_FishKindClass {
    std::string Name;      // the class name
    std::string FullName;  // with its namespace, for log lines
    std::vector<QARV_FishMetaInfo> MetaInfos;
    // A new fish of the kind; null counts as "not a fish".
    std::function<std::shared_ptr<QARV_FishBase>()> Create;
};

// The game's kinds in declaration order; the fish kinds fill it once, before
// the fish profiles are made.
std::vector<QARV_FishKindClass>& QARV_FishKindTable();
