#pragma once
// The script surface of the older framework's widgets: the trigger sequencer, lamp ring, turntable and rules pages.
void registerSlotBaseOldWidgetBindings();
