/*
 * Builds the dialog once and reuses it: Instance hands back the held component or loads the asset
 * under the login camera. onCreate finds the controls by path and wires the buttons, and show
 * fills in texts and callbacks before switching the object on. The click handlers read the
 * callbacks at click time, so a new show changes what the buttons do without wiring them again.
 * Closing only deactivates the object; the instance and its callbacks stay for the next show.
 */
#include "Game_Logic/Login/Lb_UtUi.h"

#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

engine::Ref<Lb_UtUi> Lb_UtUi::_self;

namespace {

// A null root gives null, so lookups can be chained: if "root" is missing, the lookups below it in
// onCreate end as null references instead of a crash.
engine::SceneObject* child(engine::SceneObject* root, std::string_view path) {
    if (!root) return nullptr;
    auto* t = root->transform()->find(path);
    return t ? t->sceneObject() : nullptr;
}

template <class T>
T* childComponent(engine::SceneObject* root, std::string_view path) {
    auto* obj = child(root, path);
    return obj ? obj->get<T>() : nullptr;
}

}  // namespace

Lb_UtUi* Lb_UtUi::Instance() {
    if (auto* self = _self.get()) return self;
    auto asset = AssetCache::Instance()->GetAssetSync(kAssetPath);
    engine::Camera* camera = nullptr;
    if (auto* cam = engine::SceneObject::find("uiroot/camera")) camera = cam->get<engine::Camera>();
    auto* obj = UIHelper::AddCanvasChild(camera, asset);
    if (!obj) {
        LogManager::getInst()->LogError("Lb_UtUi: cannot load " + kAssetPath);
        return nullptr;
    }
    _self = obj->add<Lb_UtUi>();
    return _self.get();
}

void Lb_UtUi::onCreate() {
    auto* root = child(sceneObject(), "root");
    tsBackground = child(root, "bg");
    tsLogo = child(root, "bg/logo");
    tsBtnExit = child(root, "bg/exit");
    tsBtnUt = child(root, "bg/ut");
    tsBtnLater = child(root, "bg/later");
    txtContent = childComponent<engine::Label>(root, "info1");
    btnExit = childComponent<engine::Button>(root, "bg/exit");
    btnUt = childComponent<engine::Button>(root, "bg/ut");
    btnLater = childComponent<engine::Button>(root, "bg/later");
    objFreeCoin = child(root, "bg/freecoin");
    txtFreeCoin = childComponent<engine::Label>(root, "bg/freecoin/num");

    // The handlers capture a Ref and test it on each click, so they never rely on a bare this that
    // may have gone by then.
    engine::Ref<Lb_UtUi> self(this);
    if (auto* b = btnExit.get()) b->onClick.add([self] {
        if (auto* ui = self.get()) ui->close();
    });
    if (auto* b = btnUt.get()) b->onClick.add([self] {
        if (auto* ui = self.get(); ui && ui->callbackUt) ui->callbackUt();
    });
    if (auto* b = btnLater.get()) b->onClick.add([self] {
        auto* ui = self.get();
        if (!ui) return;
        // Hiding comes first, so the callback already finds the dialog closed.
        ui->close();
        if (ui->callbackLater) ui->callbackLater();
    });
    if (auto* l = txtContent.get()) l->setText("");
    // The exit button starts hidden and show does not bring it back; the coin badge returns when a
    // show carries awards.
    if (auto* o = tsBtnExit.get()) o->setActive(false);
    if (auto* o = objFreeCoin.get()) o->setActive(false);
}

void Lb_UtUi::showDialog(const std::string& message, Callback ok, Callback cancel, int64_t awards) {
    if (auto* ui = Instance()) ui->show(message, std::move(ok), std::move(cancel), awards);
}

void Lb_UtUi::show(const std::string& message, Callback ok, Callback cancel, int64_t awards) {
    if (auto* l = txtContent.get()) l->setText(message);
    callbackUt = std::move(ok);
    callbackLater = std::move(cancel);
    // An empty cancel callback hides the later button, leaving the update as the choice offered.
    // The test reads callbackLater because cancel has already been moved from.
    if (auto* o = tsBtnLater.get()) o->setActive(static_cast<bool>(callbackLater));
    if (auto* o = objFreeCoin.get()) o->setActive(awards > 0);
    // With zero or negative awards the badge is hidden but keeps its old text, so awardText means
    // something only while awardShown is true.
    if (awards > 0)
        if (auto* l = txtFreeCoin.get()) l->setText("+" + changeKmy(awards));
    sceneObject()->setActive(true);
}

void Lb_UtUi::close() { sceneObject()->setActive(false); }

// Shortens by whole division, dropping the remainder: 1,000 stays "1000", 1,999 becomes "1k",
// exactly 1,000,000 becomes "1000k" and 1,999,999 becomes "1m".
std::string Lb_UtUi::changeKmy(int64_t awards) {
    if (awards > 1'000'000) return std::to_string(awards / 1'000'000) + "m";
    if (awards < 1'001) return std::to_string(awards);
    return std::to_string(awards / 1'000) + "k";
}

bool Lb_UtUi::visible() const { return sceneObject()->activeSelf(); }
// Reads the button's own flag, which close leaves alone, so the answer of the last show outlives
// the dialog's closing.
bool Lb_UtUi::laterShown() const { return tsBtnLater && tsBtnLater->activeSelf(); }
bool Lb_UtUi::awardShown() const { return objFreeCoin && objFreeCoin->activeSelf(); }
std::string Lb_UtUi::message() const { return txtContent ? txtContent->text() : std::string(); }
std::string Lb_UtUi::awardText() const { return txtFreeCoin ? txtFreeCoin->text() : std::string(); }
