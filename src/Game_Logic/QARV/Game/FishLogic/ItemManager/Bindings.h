#pragma once
// The game container's script surface, its creation records and their kinds
// (once per process).
void registerQARVGameContainBindings();
