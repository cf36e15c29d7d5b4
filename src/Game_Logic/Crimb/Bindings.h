#pragma once
// The script surface of the Crimb title.
void registerCrimbBindings();
