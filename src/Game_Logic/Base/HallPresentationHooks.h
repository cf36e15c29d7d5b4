#pragma once
// Hooks the hall's presentation into the hall services: the loading screen
// the scene loader shows and hides, the message box's clearing steps, and the
// social login's logout and callback drop before a scene switch. Call once
// when the hall starts; again is harmless.
void installHallPresentationHooks();
