#pragma once
// The script surface of the progress bar effect.
void registerAnProgressBindings();
