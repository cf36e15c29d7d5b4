#pragma once
// The local player's props for the whole run, class-wide, for the fishing
// games that keep them alike. Each game's user info derives from it with
// itself as the parameter, so each game holds its own props.
// The members are defined in FishUserPropsImpl.h, instantiated by each game.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/text/Result.h"

template <class Game>
class FishUserProps {
public:
    using PropInfoMDef = CTcpBaseMsg::PropInfoMDef;

    static inline std::map<int32_t, std::shared_ptr<PropInfoMDef>> s_mapProps;

    static std::shared_ptr<PropInfoMDef> GetPropInfo(int32_t iPropId);
    // Received minus used; 0 when not held.
    static int32_t GetPropNum(int32_t iPropId);
    // A signed change: negative amounts count as used.
    static void AddProp(int32_t iPropId, int32_t iPropNum);
    // A known prop takes the new counts and keeps its own time.
    static void AddProp(const PropInfoMDef& prop);
    // An object of objects with "id", "num", "time" and "used" (numbers or
    // numeric texts). A bad member ends the import with an error; the members
    // before it stay stored.
    static engine::Result<void> AddPropFromJson(std::string_view json);

protected:
    FishUserProps() = default;
};
