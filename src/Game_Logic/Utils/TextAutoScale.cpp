#include "Game_Logic/Utils/TextAutoScale.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Utf.h"

void TextAutoScale::onStart() {
    if (!pText) {
        pText = engine::Ref<engine::Label>(sceneObject()->get<engine::Label>());
        m_pRectTrans = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
        fBaseTextScale = transform()->localScale().x;
        fBaseWidth = iBasePreferredWidth = m_pRectTrans ? m_pRectTrans->rect().width : 0;
        if (pText) {
            pText->onLayoutDirtied.remove(m_onLayout);
            engine::Ref<TextAutoScale> self(this);
            m_onLayout = engine::lua::Callback<void()>([self] {
                if (TextAutoScale* s = self.get()) s->fit();
            });
            pText->onLayoutDirtied.add(m_onLayout);
        }
    }
    fit();
}

void TextAutoScale::fit() {
    if (!pText || m_bFitting) return;  // the rect change below marks the layout again
    const auto length = static_cast<int32_t>(engine::utf16Length(pText->text()));
    if (!bAlwaysRefresh && length == m_iTextLength) return;
    m_iTextLength = length;
    float scale = fBaseTextScale, width = fBaseWidth;
    const float p = pText->preferredWidth();
    if (p > iBasePreferredWidth) {
        scale = p > 0 ? fBaseTextScale * iBasePreferredWidth / p : fBaseTextScale;
        if (scale > 0) width = fBaseTextScale * fBaseWidth / scale;
    }
    m_bFitting = true;
    transform()->setLocalScale({scale, scale, scale});
    if (m_pRectTrans) m_pRectTrans->setSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
    m_bFitting = false;
}

void TextAutoScale::setBaseWidth(float baseWidth) {
    if (baseWidth == fBaseWidth) return;
    fBaseWidth = baseWidth;
    m_iTextLength = 0;
    fit();
}
