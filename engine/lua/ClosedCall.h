#pragma once
// A late call into a closed Lua state is a logged no-op; the line names the
// caller that made it when one named itself for the time of the call (a
// component's script callback, for one), so that the log tells which
// callback outlived its script.
#include <string_view>

namespace engine::lua {

// Names the calls made on this thread while it lives; nested scopes restore
// the outer name. Main thread use, like the states it names calls into.
class ClosedCallName {
public:
    explicit ClosedCallName(std::string_view where) noexcept;
    ~ClosedCallName();
    ClosedCallName(const ClosedCallName&) = delete;
    ClosedCallName& operator=(const ClosedCallName&) = delete;

    // The innermost name now (empty when none).
    static std::string_view current() noexcept;

private:
    std::string_view outer_;
};

}  // namespace engine::lua
