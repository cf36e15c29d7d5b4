#pragma once
// The first fishing game's seats, table, table root, fish container, stage
// scheduler, fish statuses and shell bridges for the scripts.
void registerByTableBindings();
