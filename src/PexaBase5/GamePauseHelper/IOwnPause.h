#pragma once
// Something with its own pause switch that the game-wide pause sets.
namespace Utilities {

class IOwnPause {
public:
    virtual ~IOwnPause() = default;
    virtual bool pause() const = 0;
    virtual void setPause(bool value) = 0;
};

}  // namespace Utilities
