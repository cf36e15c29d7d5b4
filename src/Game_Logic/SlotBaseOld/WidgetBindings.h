#pragma once
// The script surface of the older framework's widgets: the trigger sequencer, lamp ring and turntable.
void registerSlotBaseOldWidgetBindings();
