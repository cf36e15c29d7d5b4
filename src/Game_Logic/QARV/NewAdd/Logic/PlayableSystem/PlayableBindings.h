#pragma once
// The death performance's components, addable by name so the performance
// templates can carry them, with the members the timelines' reactions reach.
void registerPlayableSystemBindings();
