/*
 * Gives the shared creation queue a name local to this game.
 */
#pragma once
#include "Game_Logic/Utils/CreationQueue.h"

template <class Record>
using RiZoda1_CreationQueue = CreationQueue<Record>;
