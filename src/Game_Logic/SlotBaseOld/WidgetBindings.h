#pragma once
// The script surface of the older framework's widgets: the trigger sequencer.
void registerSlotBaseOldWidgetBindings();
