#pragma once
// The script surface of the Quolvanth title: jackpot counters and the action queue.
void registerQuolvanthBindings();
