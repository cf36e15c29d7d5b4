#pragma once
// The first fishing game's free/busy pool list.
#include "PexaBase5/FreeBusyPool.h"

template <class T>
class By_PoolList : public FreeBusyPool<T> {};
