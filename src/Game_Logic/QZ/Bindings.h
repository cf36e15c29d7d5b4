#pragma once
// The script surface of the QZ title: its character animation player.
void registerQZBindings();
