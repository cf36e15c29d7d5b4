#pragma once
// The second fishing game's free/busy pool list.
#include "PexaBase5/FreeBusyPool.h"

template <class T>
class RiZoda1_PoolList : public FreeBusyPool<T> {};
