#pragma once
// The script surface of the rolling number counter ZRoller.
void registerZRollerBindings();
