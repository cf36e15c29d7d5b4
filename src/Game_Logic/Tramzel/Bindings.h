#pragma once
// The script surface of the Tramzel title: the bingo wheel, ball shooter and holes.
void registerTramzelBindings();
