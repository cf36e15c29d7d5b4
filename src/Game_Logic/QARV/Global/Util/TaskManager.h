#pragma once
// A persistent component that only runs other code's tasks, so that they
// outlive the objects they move: TaskManager::GetInstance()->startTask(...).
#include "Game_Logic/QARV/Global/Util/QARV_MonoSingleton.h"

class TaskManager : public QARV_MonoSingleton<TaskManager> {};
