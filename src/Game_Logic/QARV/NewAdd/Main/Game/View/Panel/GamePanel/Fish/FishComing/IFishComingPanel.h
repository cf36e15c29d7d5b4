#pragma once
// A panel that announces an arriving special fish with its highest bet.
#include <cstdint>

class IFishComingPanel {
public:
    virtual ~IFishComingPanel() = default;
    virtual void SetPanelInfo(int32_t fishID) = 0;
    virtual bool IsClosed() = 0;
    virtual void ShowPanel() = 0;
};
