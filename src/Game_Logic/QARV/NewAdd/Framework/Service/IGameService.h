#pragma once
// A game service of the largest fishing game. A service interface extends this
// one (virtually, so that a class may implement several) and names itself with
// SimpleName, its key in the locator:
//
//   class IStoryBoard : public virtual Framework::Service::IGameService {
//   public:
//       static constexpr std::string_view SimpleName = "IStoryBoard";
//   };
#include <string_view>

namespace Framework::Service {

class IGameService {
public:
    static constexpr std::string_view SimpleName = "IGameService";

    virtual ~IGameService() = default;
    // Right after the locator made and stored the service.
    virtual void OnRegister() = 0;
    // Right before the locator drops it.
    virtual void OnUnregister() = 0;
};

}  // namespace Framework::Service
