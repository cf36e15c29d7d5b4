#pragma once
#include <cstdint>

// The interface of the special-fish panels.
class QARV_SpeFishPanel {
public:
    virtual ~QARV_SpeFishPanel() = default;
    virtual void CheckShowPanel() = 0;
};

// A special-fish panel with its seat; the game's own flow builds none.
struct QARV_SpeGeneral {
    QARV_SpeGeneral(int32_t pos, QARV_SpeFishPanel* spePanel) : panel(spePanel), iPos(pos) {}
    QARV_SpeFishPanel* panel = nullptr;
    int32_t iPos = 0;
};
