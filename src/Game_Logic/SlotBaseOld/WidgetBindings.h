#pragma once
// The script surface of the older framework's widgets: the trigger sequencer, lamp ring, turntable, rules pages and box flight.
void registerSlotBaseOldWidgetBindings();
