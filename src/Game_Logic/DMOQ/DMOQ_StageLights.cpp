// The stage driver's colours: atlas offsets, lamps, wall, middle light, small
// stages and the stage lights that blink over won plates.
#include <string>

#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

int32_t mainTex() { return engine::propertyId("_MainTex"); }

// Only 0 to 2 pass. Index 3, which the small stages use for their unlit look, is refused here
// because the indicator and light materials exist for three colours only.
bool isColor(int32_t c) { return c >= 0 && c < 3; }

// Looks up twice, plate to animal index and then index to name, without a range check, so k must
// already be a valid plate.
const std::string& animalOnPlate(int32_t k) {
    return DMOQ_GameInfo::m_strAnimal[size_t(DMOQ_GameInfo::g_iAnimalTable[size_t(k)])];
}

}  // namespace

// The atlas is a two by two grid, so each offset is a multiple of one half. An unknown index lands
// on the same cell as colour 2.
engine::Vector2 DMOQ_GameLogicRunner::GetColorOffsetInFour(int32_t c) {
    switch (c) {
        case 0: return {0, 0.5f};
        case 1: return {0.5f, 0.5f};
        case 2: return {0, 0};
        case 3: return {0.5f, 0};
        default: return {0, 0};
    }
}

// A three by three grid with seven cells used, and the order is not row by row: colour 3 sits at
// the origin while 4 to 6 fill the middle row. An unknown index shows colour 3's cell.
engine::Vector2 DMOQ_GameLogicRunner::GetColorOffsetInSeven(int32_t c) {
    switch (c) {
        case 0: return {0, 0.666666f};
        case 1: return {0.333333f, 0.666666f};
        case 2: return {0.666666f, 0.666666f};
        case 3: return {0, 0};
        case 4: return {0.666666f, 0.333333f};
        case 5: return {0, 0.333333f};
        case 6: return {0.333333f, 0.333333f};
        default: return {0, 0};
    }
}

void DMOQ_GameLogicRunner::SetWallColor(int32_t c) {
    if (m_matWall) m_matWall->setTextureOffset(mainTex(), GetColorOffsetInSeven(c));
}

void DMOQ_GameLogicRunner::SetMidLightColor(int32_t c) {
    if (m_mMidStageLight) m_mMidStageLight->setTextureOffset(mainTex(), GetColorOffsetInSeven(c));
}

// Uses the four-cell atlas, so c may also be 3, the look given in the dark phase of a blink and on
// clearing.
void DMOQ_GameLogicRunner::SetSamllStageColor(int32_t k, int32_t c) {
    if (k < 0 || k >= kSlots) return;
    if (engine::MeshRenderer* r = m_renderSmallStage[size_t(k)].get())
        if (auto m = r->material()) m->setTextureOffset(mainTex(), GetColorOffsetInFour(c));
}

// Swaps the whole material instead of moving a texture offset. If that colour's material was not
// set, the indicator keeps what it has.
void DMOQ_GameLogicRunner::SetIndicatorColor(int32_t i, int32_t c) {
    if (i < 0 || i >= kSlots || !isColor(c)) return;
    engine::MeshRenderer* r = m_renderIndictor[size_t(i)].get();
    if (r && m_matIndicator[size_t(c)]) r->setSharedMaterial(m_matIndicator[size_t(c)]);
}

void DMOQ_GameLogicRunner::setMatIndicator(int32_t index, std::shared_ptr<engine::Material> mat) {
    if (isColor(index))
        m_matIndicator[size_t(index)] = std::move(mat);
    else
        LogManager::getInst()->LogError("setMatIndicator: no colour " + std::to_string(index));
}

void DMOQ_GameLogicRunner::setMatDick(int32_t index, std::shared_ptr<engine::Material> mat) {
    if (isColor(index))
        m_matDick[size_t(index)] = std::move(mat);
    else
        LogManager::getInst()->LogError("setMatDick: no colour " + std::to_string(index));
}

// The bound is the table's own size, not kSlots. The fallback 0 is also a real colour, so only the
// log tells a failed lookup from a true one.
int32_t DMOQ_GameLogicRunner::GetPtColor(int32_t i) const {
    const auto& table = m_forestGameInfo->m_iColorTableIndex;
    if (i >= 0 && size_t(i) < table.size()) return table[size_t(i)];
    LogManager::getInst()->LogError("GetPtColor: no slot " + std::to_string(i));
    return 0;
}

// Acts only when the frame count is a multiple of 15; on other frames the wall and middle light
// keep their last colour.
void DMOQ_GameLogicRunner::UtWallColor() {
    if (stageFrames() % 15 != 0) return;
    DMOQ_GameInfo& info = *m_forestGameInfo;
    switch (info.m_iRtWallColor) {
        case RtShowWallColor::SHOW_WALL_RED:
        case RtShowWallColor::SHOW_WALL_GREEN:
        case RtShowWallColor::SHOW_WALL_YELLOW: {
            // Matches the 0, 1, 2 that ResetSence assigns only while the red, green and yellow
            // enumerators are 1, 2 and 3.
            const int32_t won = static_cast<int32_t>(info.m_iRtWallColor) - 1;
            // Alternates between the won colour and 6. Any other leftover value goes to 6 first,
            // then to the won colour.
            info.m_iNowWallColor = info.m_iNowWallColor == 6 ? won : 6;
            break;
        }
        // These shows step through all seven colours: 5 gives 13 % 7 = 6, then 6 gives 14 % 7 = 0.
        // A stray -3 gives 5 % 7 = 5, back in range.
        case RtShowWallColor::SHOW_WALL_FOR_MORE:
        case RtShowWallColor::SHOW_WALL_COLOR_ALL:
        case RtShowWallColor::SHOW_WALL_ANIMAL_ALL:
            // Non-negative modulo: the scripts may have written any value.
            info.m_iNowWallColor = ((info.m_iNowWallColor % 7) + 8) % 7;
            break;
        default: break;
    }
    SetWallColor(info.m_iNowWallColor);
    SetMidLightColor(info.m_iNowWallColor);
}

// With false it returns animals, lights and wall to their idle look, leaving m_iNowWallColor as it
// was. With true it settles the running wall show on one final colour and ends it.
void DMOQ_GameLogicRunner::ResetSence(bool bBeforeRtShow) {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    if (!bBeforeRtShow) {
        for (int k = 0; k < kSlots; ++k) ShowAnimalNormalStatus(k);
        ClearStageLight();
        SetWallColor(6);
        SetMidLightColor(6);
        return;
    }
    switch (info.m_iRtWallColor) {
        case RtShowWallColor::SHOW_WALL_RED: info.m_iNowWallColor = 0; break;
        case RtShowWallColor::SHOW_WALL_GREEN: info.m_iNowWallColor = 1; break;
        case RtShowWallColor::SHOW_WALL_YELLOW: info.m_iNowWallColor = 2; break;
        case RtShowWallColor::SHOW_WALL_FOR_MORE:
        case RtShowWallColor::SHOW_WALL_ANIMAL_ALL: info.m_iNowWallColor = 6; break;
        // Other values, SHOW_WALL_COLOR_ALL among them, keep the colour the cycle had reached.
        default: break;
    }
    SetWallColor(info.m_iNowWallColor);
    SetMidLightColor(info.m_iNowWallColor);
    // Must come after the switch, which reads this value. From here UtWallColor takes its default
    // branch and stops changing the colour.
    info.m_iRtWallColor = RtShowWallColor::SHOW_WALL_NORMAL;
}

// Handles one slot per call and keeps its place in m_iChangeColorIndex, so the start colours
// appear one after another and a full run takes kSlots calls.
void DMOQ_GameLogicRunner::UtChangeStartColor() {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    int32_t i = info.m_iChangeColorIndex;
    // A finished run leaves the index at kSlots, which this turns back into 0 for the next run.
    if (i < 0 || i >= kSlots) i = 0;
    // A slot absent from either table is skipped, yet the index still advances, so short tables
    // cannot stall the run.
    if (size_t(i) < info.m_iColorTableIndex.size() && size_t(i) < info.m_iStartColorIndex.size()) {
        info.m_iColorTableIndex[size_t(i)] = info.m_iStartColorIndex[size_t(i)];
        SetIndicatorColor(i, info.m_iColorTableIndex[size_t(i)]);
    }
    info.m_iChangeColorIndex = i + 1;
    if (i + 1 < kSlots) return;
    info.m_iGameShowStatus = GameShowStatus::NORMAL_WAIT_STATUS;
    SetBetStartInfo(false, info.m_iPointerIndex, info.m_iAnimalIndex);
    m_pGameSpeEff->ResetGameEff();
}

void DMOQ_GameLogicRunner::AddStageLight(int32_t iColor, int32_t k, bool bAnimalSound) {
    DMOQ_GameInfo& info = *m_forestGameInfo;
    if (k < 0 || k >= kSlots) {
        LogManager::getInst()->LogError("AddStageLight error:iColor=" + std::to_string(iColor) +
                                        ",iPtAnimalIndex=" + std::to_string(k) +
                                        ",aniIndex=" + std::to_string(info.m_iAnimalIndex) +
                                        ",ptIndex=" + std::to_string(info.m_iPointerIndex));
        return;
    }
    // A last result from 12 to 18 suppresses the voice for the animal and colour; with no last
    // result the voice plays.
    const std::optional<int32_t> r = info.LastResult();
    if (!(r && *r >= 12 && *r <= 18))
        SoundManager::getInst()->playEffect("dmoq/sounds/woman/sounds@" + animalOnPlate(k) + "_" +
                                            std::to_string(iColor));
    // A plate that already has a light reuses it, keeping its blink status and alpha, so the map
    // holds one light per plate.
    DMOQ_StageLightEff* light = nullptr;
    if (auto it = m_dicStageLight.find(k); it != m_dicStageLight.end()) {
        light = &it->second;
    } else if (auto* t = dynamic_cast<engine::Template*>(AssetCache::Instance()->GetAssetSync("dmoq/ui/stagelight").get())) {
        if (engine::SceneObject* o = engine::instantiateTemplate(*t)) {
            o->setName("stagelight" + std::to_string(k + 1));
            if (m_objXiaoWuTai[size_t(k)]) o->transform()->setParent(m_objXiaoWuTai[size_t(k)]->transform(), true);
            DMOQ_StageLightEff fresh;
            fresh.m_objStagelight = o;
            // The pointer must refer to the element stored in the map, not to the local copy,
            // which ends with this block.
            light = &m_dicStageLight.emplace(k, fresh).first->second;
        }
    }
    if (light && light->m_objStagelight) {
        engine::SceneObject* o = light->m_objStagelight.get();
        light->m_bAnimalSound = bAnimalSound;
        // Turns the light 15 degrees per pointer step, so index 6 means 90. Turning around the
        // world origin can also move the object, hence the local position is zeroed afterwards.
        o->transform()->rotateAround(engine::Vector3::zero(), engine::Vector3::up(),
                                     float(info.m_iPointerIndex) * 15.0f);
        o->transform()->setLocalPosition(engine::Vector3::zero());
        engine::MeshRenderer* r2 = o->getInChildren<engine::MeshRenderer>(true);
        if (r2 && isColor(iColor) && m_matDick[size_t(iColor)]) r2->setSharedMaterial(m_matDick[size_t(iColor)]);
        light->m_renderLight = r2;
        light->m_iShowColor = iColor;
    }
    // Runs even when no light could be made, so the plate still takes its colour.
    SetSamllStageColor(k, iColor);
}

// Advances each light by one step per call and returns true once none has work left, which
// includes an empty map. A light first blinks through statuses 0 to 5, then plays its animal show
// if asked, then waits for that clip to end.
bool DMOQ_GameLogicRunner::UtStageLight() {
    bool all = true;
    const double now = stageTime();
    for (auto& [k, light] : m_dicStageLight) {
        if (light.m_iLightStatus < 6) {
            // Odd statuses fade in and even ones fade out, by 0.1 a call. Passing the limit clamps
            // alpha, moves to the next status and switches the small stage, so the plate changes
            // colour at the end of each fade.
            if (light.m_iLightStatus % 2 == 1) {
                light.m_fLightAlpha += 0.1f;
                if (light.m_fLightAlpha > 1) {
                    light.m_fLightAlpha = 1;
                    ++light.m_iLightStatus;
                    SetSamllStageColor(k, light.m_iShowColor);
                }
            } else {
                light.m_fLightAlpha -= 0.1f;
                if (light.m_fLightAlpha < 0) {
                    light.m_fLightAlpha = 0;
                    ++light.m_iLightStatus;
                    SetSamllStageColor(k, 3);
                }
            }
            if (engine::MeshRenderer* r = light.m_renderLight.get())
                if (auto m = r->material()) m->setColorMain({1, 1, 1, light.m_fLightAlpha});
            // Also set on the call that raises the status to 6, so the animal show starts on the
            // next call at the earliest.
            all = false;
        } else if (light.m_bAnimalSound) {
            // Cleared at once so that the sound and clip start a single time.
            light.m_bAnimalSound = false;
            const std::string& name = animalOnPlate(k);
            SoundManager::getInst()->playEffect("dmoq/sounds/animal/sounds@" + name);
            StopAnimalNormaleAni(k);
            float length = 0;
            if (engine::ClipPlayer* ani = m_aniAnimal[size_t(k)].get()) {
                const std::string clip = name + "_show";
                if (ani->crossFade(clip))
                    if (engine::ClipState* s = ani->state(clip)) {
                        s->wrapMode = engine::WrapMode::Once;
                        length = s->length();
                    }
            }
            // A clip of 2 seconds started at 10 holds the result back until 12. Without a player
            // or clip the length stays 0 and the next call no longer waits.
            light.m_fShowAnTime = now + length;
            all = false;
        } else if (light.m_fShowAnTime > now) {
            all = false;
        }
    }
    return all;
}

// Destroys the objects before the map is emptied, since the map entries are what leads to them
// here. The plates go back to colour 3.
void DMOQ_GameLogicRunner::ClearStageLight() {
    for (auto& [k, light] : m_dicStageLight) {
        SetSamllStageColor(k, 3);
        if (light.m_objStagelight) engine::destroy(light.m_objStagelight.get());
    }
    m_dicStageLight.clear();
}
