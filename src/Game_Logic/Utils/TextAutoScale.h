#pragma once
// Shrinks its text uniformly when the content is wider than the box it had at
// start, widening the rect by the same factor so the text keeps one line.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class TextAutoScale : public engine::Component {
public:
    engine::Ref<engine::Label> pText;
    float fBaseTextScale = 1;
    float fBaseWidth = 0;
    float iBasePreferredWidth = 0;  // the shrink threshold
    bool bAlwaysRefresh = true;
    engine::Ref<engine::RectTransform> m_pRectTrans;
    int32_t m_iTextLength = 0;  // UTF-16 length at the last fit

    void onStart() override;
    void fit();
    void setBaseWidth(float baseWidth);
    static void registerType();

private:
    engine::lua::Callback<void()> m_onLayout;
    bool m_bFitting = false;
};
