#pragma once
// Registers the hall's presentation with the scripts (once per process): the
// page open helper, the social login helper, the hall widgets and records.
void registerHallPresentationBindings();
