#pragma once
// What strikes fish: shots, nets and supports are offered the table's fish
// once per logic frame and say whether they acted on them.
#include <cstddef>
#include <vector>

#include "Game_Logic/By/Fish/By_IBumped.h"

class By_IBump {
public:
    virtual ~By_IBump() = default;
    virtual bool CollisionObject(const std::vector<By_IBumped*>& objects) = 0;
};

// A container whose objects take part in the collision pass, by index so an
// object may add to its own list while it is offered the fish.
class IBy_BumpList {
public:
    virtual ~IBy_BumpList() = default;
    virtual size_t BumpCount() const = 0;
    virtual By_IBump* BumpAt(size_t i) = 0;
};
