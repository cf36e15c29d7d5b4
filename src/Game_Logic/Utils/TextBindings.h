#pragma once
// Script surface and scene registration of the rich, localized and fitted texts.
void registerTextBindings();
