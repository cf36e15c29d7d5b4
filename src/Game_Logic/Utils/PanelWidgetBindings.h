#pragma once
// Registers the card views, the running lamps, the VIP bar, the panel fade, the clip tool and the sorting-order helper with
// the scripts and templates (once per process).
void registerPanelWidgetBindings();
