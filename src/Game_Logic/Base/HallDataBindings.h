#pragma once
// Registers the hall's data and configuration classes for scripts (once per
// process): global data, game list, configuration holders and tables, file
// helper, mask-word filter and the small hall records.
void registerHallDataBindings();
