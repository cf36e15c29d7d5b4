#pragma once
// Script surface of the date tools, the debug console, the push/analytics
// bridge, the attribution callbacks, the LINE helper, the gradient effect and
// the image caches (once per process).
void registerClientKitBindings();
