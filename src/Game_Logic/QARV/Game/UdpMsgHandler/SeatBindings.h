#pragma once
// Script bindings of the seats, guns, shooting and fish-flow handlers, the
// logic fish data, the background container and the win wheels.
void registerQARVSeatBindings();
