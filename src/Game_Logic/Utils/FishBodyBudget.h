#pragma once
// The fish a logic frame takes from its game container's queue, for the
// fishing games whose containers count the bodies they build and can hold a
// fish back. Building a body (and the fresh memory it takes) costs a good
// part of a millisecond: past `cap` new bodies a frame the fish wait for the
// next one, a frame further along their track so that they come in where they
// would have been. Fish held back come first the next frame, in their order.
#include <cstdint>
#include <utility>
#include <vector>

template <class Contain, class Create>
void CreateQueuedFish(Contain& contain, int64_t cap, Create&& create) {
    const int64_t builtBefore = contain.BodiesBuilt();
    std::vector<decltype(contain.GetFishGeneral())> later;
    while (auto info = contain.GetFishGeneral()) {
        if (contain.BodiesBuilt() - builtBefore >= cap) {
            ++info->iNowFrameIndex;
            later.push_back(std::move(info));
            continue;
        }
        create(std::move(info));
    }
    for (auto& info : later) contain.HoldFishGeneral(std::move(info));
}
