#pragma once
// The video poker's script surface: the hand judge and the pay-table panel.
void registerPk5Bindings();
