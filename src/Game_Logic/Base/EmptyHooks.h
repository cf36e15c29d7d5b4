#pragma once
// The hooks the product leaves empty on purpose, each with its reason, and
// the check that a started table has no other empty hook.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct EmptyHookReason {
    std::string_view name;
    std::string_view reason;
};

// The one list of hooks left empty on purpose.
std::span<const EmptyHookReason> hooksEmptyOnPurpose();
// Why a hook is on that list; empty when it is not.
std::string_view whyEmpty(std::string_view hookName);

// The owners whose hooks must be filled once a game's table runs: the hall's,
// the game's own and, for the fishing games, the video clips' game hooks.
std::vector<std::string> hookOwnersOfGame(int32_t gameId);

struct EmptyHooks {
    std::vector<std::string> onPurpose;   // empty and on the list
    std::vector<std::string> unexpected;  // empty and not on it
};
// The empty product hooks of those owners, sorted by name.
EmptyHooks emptyHooksOf(const std::vector<std::string>& owners);
