#pragma once
// The largest fishing game's free/busy pool list (unused by the game so far).
#include "PexaBase5/FreeBusyPool.h"

template <class T>
class QARV_PoolList : public FreeBusyPool<T> {};
