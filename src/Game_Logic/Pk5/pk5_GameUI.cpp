/*
 * Drives the pay-table panel: it finds the row labels once, then writes names and amounts into
 * them, moves an effect object onto a row and fills the progress bar. The row setters check the
 * row number first and keep the value in a field even if its label is missing.
 */
#include "Game_Logic/Pk5/pk5_GameUI.h"

#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void pk5_GameUI::onCreate() {
    for (int32_t i = 0; i < ROW_NUM; ++i) {
        // Rows count from zero, so row 3 uses "name3" and "my3".
        m_texName[i] = Utilities::TransformUtils::getComponent<engine::Label>(this, "root/rule/info/name" + std::to_string(i));
        m_texMy[i] = Utilities::TransformUtils::getComponent<engine::Label>(this, "root/rule/info/my" + std::to_string(i));
    }
}

bool pk5_GameUI::checkRow(int32_t iRow, const char* what) const {
    // Valid rows are 0 to ROW_NUM - 1; others are logged and skipped, as they would index past the
    // row arrays.
    if (iRow >= 0 && iRow < ROW_NUM) return true;
    LogManager::getInst()->LogError(std::string("pk5_GameUI.") + what + ": no row " + std::to_string(iRow));
    return false;
}

void pk5_GameUI::SetRewardName(int32_t iRow, const std::string& name) {
    if (!checkRow(iRow, "SetRewardName")) return;
    m_sName[iRow] = name;
    if (auto* label = m_texName[iRow].get()) label->setText(name);
}

void pk5_GameUI::SetRewardMy(int32_t iRow, int32_t iMy) {
    if (!checkRow(iRow, "SetRewardMy")) return;
    m_iMy[iRow] = iMy;
    if (auto* label = m_texMy[iRow].get()) label->setText(StringUtils::formatI(iMy, "#,#"));
}

void pk5_GameUI::EffectCdItem(engine::SceneObject* effect, int32_t iRow) {
    if (!effect || !checkRow(iRow, "EffectCdItem")) return;
    engine::Transform* row = Utilities::TransformUtils::getChildTrans(this, "root/rule/scrollrect/bg_layout/bg_item" + std::to_string(iRow));
    // Switched off for the move and on again after it, so an effect that was already showing is
    // activated anew. If the row is missing, it keeps its old parent.
    effect->setActive(false);
    if (row) effect->transform()->setParent(row, false);
    effect->setActive(true);
}

void pk5_GameUI::SetMark(engine::SceneObject* effect, int32_t iRow, bool bMark) {
    // A false bMark does nothing; an effect placed earlier stays where it is.
    if (bMark) EffectCdItem(effect, iRow);
}

void pk5_GameUI::SetMarkByType(engine::SceneObject* effect, int32_t iType) {
    // There is one effect object, so if rows 2 and 5 share the type it ends up on row 5.
    for (int32_t i = 0; i < ROW_NUM; ++i)
        if (m_iType[i] == iType) EffectCdItem(effect, i);
}

void pk5_GameUI::SetProgress(float fNow, float fMax) {
    m_iProgressN = fNow;
    m_iProgressM = fMax;
    // A maximum of zero or less empties the bar instead of dividing by it; 3 of 4 gives 0.75.
    if (auto* bar = m_imgJindu.get()) bar->setFillAmount(fMax > 0 ? fNow / fMax : 0.0f);
}
