#pragma once
// Script surface of the common art and animation tools.
void registerQARVToolBindings();
