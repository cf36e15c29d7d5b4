#pragma once
// The serial queue of death performances (90 s each at most); entries are
// tagged "PerformQueueEvent" followed by the fish type.
#include "Game_Logic/QARV/Global/Util/BaseQueueManager.h"

class PerformQueueManager : public BaseQueueManager {};
