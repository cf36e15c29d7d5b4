#pragma once
// The app-update dialog the version check opens: a message, an update button
// that calls back and keeps the dialog open, an optional "later" button that
// closes it and calls back, and a reward badge for the coins promised for
// updating. One per process, on the UI asset "lobby/ui/ut_ui".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

class Lb_UtUi : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline const std::string kAssetPath = "lobby/ui/ut_ui";

    // Made on first use; null (logged) when the UI asset is missing.
    static Lb_UtUi* Instance();
    // The dialog when it has been made, without making it (for a host that watches).
    static Lb_UtUi* existing() { return _self.get(); }

    void show(const std::string& message, Callback ok, Callback cancel, int64_t awards);
    // show on the instance, made on first use (nothing when the UI asset is missing).
    static void showDialog(const std::string& message, Callback ok, Callback cancel, int64_t awards);
    void close();
    static std::string changeKmy(int64_t awards);

    void onCreate() override;

    bool visible() const;
    bool laterShown() const;
    bool awardShown() const;
    std::string message() const;
    std::string awardText() const;

    engine::Ref<engine::SceneObject> tsBackground, tsLogo, tsBtnExit, tsBtnUt, tsBtnLater;
    engine::Ref<engine::Label> txtContent;
    engine::Ref<engine::Button> btnExit, btnUt, btnLater;
    Callback callbackUt;
    Callback callbackLater;
    engine::Ref<engine::SceneObject> objFreeCoin;
    engine::Ref<engine::Label> txtFreeCoin;

private:
    static engine::Ref<Lb_UtUi> _self;
};
