/*
 * Builds the shared holder on first request; after destroy, the next request builds a new one.
 */
#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"

std::shared_ptr<DMOQ_ForestGameUI> DMOQ_ForestGameUI::instance() {
    if (!s_instance) s_instance = std::make_shared<DMOQ_ForestGameUI>();
    return s_instance;
}

void DMOQ_ForestGameUI::destroy() { s_instance.reset(); }
