#pragma once
// The script surface of the Olvo title: its jackpot manager, tier records and counters.
void registerOlvoBindings();
