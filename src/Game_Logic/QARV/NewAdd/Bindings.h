#pragma once
// The fishing framework core at start-up: LuaBehaviour's script surface, and
// the event bus made before the first scene (its start-up hook). The app calls
// this once beside the hall's registrations; tests call it as they need it.
void registerFishCoreBindings();
