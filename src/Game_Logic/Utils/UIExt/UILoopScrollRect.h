#pragma once
// The loop scroll view of long data lists. So far it carries what the masks
// follow: the content it moves and its value-changed event, which reports the
// normalized scroll position.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/RectTransform.h"

namespace UIExt {

class UILoopScrollRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Content;
    engine::Event<engine::Vector2> m_OnValueChanged;

    engine::RectTransform* content() const { return m_Content.get(); }
    void setContent(engine::RectTransform* c) { m_Content = engine::Ref<engine::RectTransform>(c); }
};

}  // namespace UIExt
