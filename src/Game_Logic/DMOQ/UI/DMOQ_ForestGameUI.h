#pragma once
// The holder of the animal party's result and top panels, through which the
// stage driver reaches them; the scripts set both.
#include <memory>

#include "Game_Logic/DMOQ/UI/DMOQ_ResultPanel.h"
#include "Game_Logic/DMOQ/UI/DMOQ_TopPanel.h"
#include "engine/core/Object.h"

class DMOQ_ForestGameUI {
public:
    static std::shared_ptr<DMOQ_ForestGameUI> instance();
    static void destroy();

    engine::Ref<DMOQ_ResultPanel> resultPanel;
    engine::Ref<DMOQ_TopPanel> topPanel;

private:
    static inline std::shared_ptr<DMOQ_ForestGameUI> s_instance;
};
