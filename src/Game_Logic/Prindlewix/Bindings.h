#pragma once
// The script surface of the YORP title.
void registerPrindlewixBindings();
