#pragma once

// The way-point circuit, its route point and the follower base; safe to call
// from every game that uses them.
void registerWayPointBindings();
