#include "Game_Logic/Utils/TextBindings.h"

#include "Game_Logic/Utils/LocalizationImage.h"
#include "Game_Logic/Utils/LocalizationText.h"
#include "Game_Logic/Utils/LocalizationTextHelper.h"
#include "Game_Logic/Utils/TextAutoScale.h"
#include "Game_Logic/Utils/UICenterText.h"
#include "Game_Logic/Utils/UILoginText.h"
#include "Game_Logic/Utils/UINonBreakingSpaceText.h"
#include "Game_Logic/Utils/UIRichText.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Bindings.h"

namespace reg = engine::reg;

void UIExt::UIRichText::registerType() {
    reg::runOnce("Game_Logic.Utils.UIRichText", [] {
        using R = UIExt::UIRichText;
        reg::Class<R>("UIRichText").base<engine::Label>().field("underlinecull", &R::underlinecull, reg::serialized);
        engine::registerComponentType<R>("UIRichText");
    });
}

void LocalizationText::registerType() {
    reg::runOnce("Game_Logic.Utils.LocalizationText", [] {
        using L = LocalizationText;
        reg::Class<LocalizationTextHelper>("LocalizationTextHelper")
            .staticMethod("GetText", [](const std::string& key) { return LocalizationTextHelper::GetText(key); })
            .staticMethod("getInstance", [] { return LocalizationTextHelper::getInstance(); })
            .method("_getValue", &LocalizationTextHelper::_getValue);
        reg::Class<L>("LocalizationText")
            .base<engine::Component>()
            .field("key", &L::key, reg::serialized)
            .field("text", &L::text);
        engine::registerComponentType<L>("LocalizationText");
    });
}

void LocalizationImage::registerType() {
    reg::runOnce("Game_Logic.Utils.LocalizationImage", [] {
        using I = LocalizationImage;
        using T = LocalizationImageType;
        reg::Enum<T>("LocalizationImageType")
            .value("None", T::None)
            .value("SingleAtlas", T::SingleAtlas)
            .value("MultipleAtlas", T::MultipleAtlas)
            .value("MultipleSprite", T::MultipleSprite);
        reg::Class<I>("LocalizationImage")
            .base<engine::Component>()
            .field("type", &I::type, reg::serialized)
            .field("sourcePath", &I::sourcePath, reg::serialized)
            .field("fileName", &I::fileName, reg::serialized)
            .field("image", &I::image);
        engine::registerComponentType<I>("LocalizationImage");
    });
}

void TextAutoScale::registerType() {
    reg::runOnce("Game_Logic.Utils.TextAutoScale", [] {
        using A = TextAutoScale;
        reg::Class<A>("TextAutoScale")
            .base<engine::Component>()
            .field("pText", &A::pText, reg::serialized)
            .field("fBaseTextScale", &A::fBaseTextScale, reg::serialized)
            .field("fBaseWidth", &A::fBaseWidth, reg::serialized)
            .field("iBasePreferredWidth", &A::iBasePreferredWidth, reg::serialized)
            .field("bAlwaysRefresh", &A::bAlwaysRefresh, reg::serialized)
            .method("setBaseWidth", &A::setBaseWidth);
        engine::registerComponentType<A>("TextAutoScale");
    });
}

void UICenterText::registerType() {
    reg::runOnce("Game_Logic.Utils.UICenterText", [] {
        using C = UICenterText;
        reg::Class<C>("UICenterText")
            .base<engine::Component>()
            .field("left", &C::left, reg::serialized)
            .field("right", &C::right, reg::serialized);
        engine::registerComponentType<C>("UICenterText");
    });
}

void UILoginText::registerType() {
    reg::runOnce("Game_Logic.Utils.UILoginText", [] {
        using L = UILoginText;
        reg::Class<L>("UILoginText")
            .base<engine::Component>()
            .field("background", &L::background, reg::serialized)
            .field("txt", &L::txt, reg::serialized)
            .field("edge_x", &L::edge_x, reg::serialized)
            .field("edge_y", &L::edge_y, reg::serialized);
        engine::registerComponentType<L>("UILoginText");
    });
}

void UINonBreakingSpaceText::registerType() {
    reg::runOnce("Game_Logic.Utils.UINonBreakingSpaceText", [] {
        using N = UINonBreakingSpaceText;
        reg::Class<N>("UINonBreakingSpaceText").base<engine::Component>().field("txtInfo", &N::txtInfo, reg::serialized);
        engine::registerComponentType<N>("UINonBreakingSpaceText");
    });
}

void registerTextBindings() {
    engine::registerUiBindings();
    UIExt::UIRichText::registerType();
    LocalizationText::registerType();
    LocalizationImage::registerType();
    TextAutoScale::registerType();
    UICenterText::registerType();
    UILoginText::registerType();
    UINonBreakingSpaceText::registerType();
}
