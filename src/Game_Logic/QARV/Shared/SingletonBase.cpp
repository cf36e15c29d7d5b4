/*
 * Forwards the component's destruction to the virtual Destroy hook of the singleton.
 */
#include "Game_Logic/QARV/Shared/SingletonBase.h"

void SingletonBase::onDestroy() { Destroy(); }
