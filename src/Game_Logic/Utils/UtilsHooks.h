#pragma once
// Hooks the shared widgets into the hall services that the hall frame and the
// base library call: the desktop layout's camera viewports and canvas sizing
// (UIHelper), the page-close receiver, and the pause of legacy clip players
// (AnimationPlayer). Call once when the hall starts (after any reset of the
// hall services); again is harmless.
void installUtilsHooks();
