#pragma once
// A fish kind whose base bet rises while it lives: the server's rise notice
// reaches it while it is alive.
#include <cstdint>

class IQARV_RiseFish {
public:
    virtual ~IQARV_RiseFish() = default;
    virtual void SetRiseBaseBet(int32_t baseBet) = 0;
};
