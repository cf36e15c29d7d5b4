#pragma once
// The script surface of the special board, its cells and icons, and its win presentation.
void registerSlotBaseOldSpBoardBindings();
