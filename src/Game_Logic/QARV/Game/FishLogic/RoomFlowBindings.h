#pragma once
// The script surface of the room flow, the table's start and its script
// bridges (once per process).
void registerQARVRoomFlowBindings();
