#pragma once
// A counter of digit sprites that rolls from a value up to a target in
// shrinking jumps and calls the script back when it gets there; it can hide
// its leading zeros with the separators beside them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/ZRollerBar.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"

class ZRoller : public engine::Component {
public:
    float gridInterval = 50;  // layout units of one digit step
    float rollSpeed = 1200;   // given to every place set up
    int32_t jumpStep = 378;   // the most units the units place adds in one step
    std::string jpNumName;    // prefix of the digit sprites' names
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    std::vector<engine::Ref<ZRollerBar>> m_lstRollers;            // units first
    std::vector<engine::Ref<engine::SceneObject>> m_lstCommas;   // lowest separator first
    engine::TweenPtr m_pTweener;
    float m_fScaleY = 0;
    double m_dResetValue = 0;
    int32_t m_iTotalNum = 0;
    bool m_bHideCommas = false;
    engine::lua::Callback<void()> OnRollCallback;

    void onCreate() override;

    void Init(double value) { Init(value, false); }
    void Init(double value, bool isHideCommas);
    void InitRoller(int32_t idx, int32_t value);
    void StartRoll(int32_t iPool);
    void OnRlloIntoA(int32_t digit, int32_t value);
    void OnStopRoll(int32_t digit);
    void setRollerSpeed(int32_t idx, float speed);
    void Reset(double value);
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num) const;
    engine::Vector2 getSpriteSize(int32_t num) const;
    static int32_t SortByNameDescending(const engine::SceneObject* A, const engine::SceneObject* B);
    static int32_t SortNum(const ZRollerBar* A, const ZRollerBar* B);

    void OpenCommas();
    void HideCommas();
    void SetCommas(int32_t idx);   // hides the separator left of place idx's group
    void SetCommas2(int32_t idx);  // shows the separator right of place idx's group
    int32_t GetCurNum() const;
    bool IsUtRolling() const;
    void TweenScaleY(float from, float to, float duration);

private:
    void setComma(int64_t index, bool on);
};
