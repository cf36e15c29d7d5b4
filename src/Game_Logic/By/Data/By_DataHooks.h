#pragma once
// Points the shell's hooks at the game's data: the configuration loader's
// profile parsers and the user info's level rules.
class By_DataHooks {
public:
    By_DataHooks() = delete;
    static void Install();
    // Every static table and flag of the game's data back to its start (tests, a later table).
    static void ResetAll();
};
