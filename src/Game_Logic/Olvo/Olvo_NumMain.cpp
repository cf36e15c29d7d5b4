/*
 * Keeps one record per jackpot tier and drives the counter attached to it. AddJp builds the
 * record, finds its node and gives the counter its record; RefreshJpData then stores new values
 * and, once InitComplete has been called, sets the counters rolling. The odometer code asks
 * Olvo_NumKinds for step height, speed and sprites, which are read back from the counter's record.
 */
#include "Game_Logic/Olvo/Olvo_NumMain.h"

#include <stdexcept>

#include "PexaBase5/TransformUtils.h"

bool Olvo_NumMain::bInitCompleted = false;

// A counter that has no record yet reports zero here and for the speed, and a null sprite.
float Olvo_NumKinds::interval(const Jp* jp) { return jp && jp->pInfo ? jp->pInfo->fInterval : 0; }
float Olvo_NumKinds::speed(const Jp* jp) { return jp && jp->pInfo ? jp->pInfo->fRollSpeed : 0; }
std::shared_ptr<engine::Sprite> Olvo_NumKinds::sprite(const Jp* jp, int32_t digit) {
    return jp && jp->pInfo ? jp->pInfo->getNumSprite(digit) : nullptr;
}

std::shared_ptr<engine::Sprite> Olvo_JpNumInfo::getNumSprite(int32_t num) const {
    // The digit is appended to the prefix: "num_" and 7 look up "num_7".
    return odometer::spriteNamed(pSpriteAtlas.get(), sPrefixSprite + std::to_string(num));
}

Olvo_NumMain* Olvo_NumMain::getInstance() {
    static Olvo_NumMain instance;
    return &instance;
}

void Olvo_NumMain::AddJp(int32_t ijpIdx, float fInterval, float fRollSpeed, engine::Transform* transParent,
                         const std::string& sNodeName, const std::string& sAssetPath,
                         const std::string& sPrefixSprite) {
    auto rec = std::make_shared<Olvo_JpNumInfo>(ijpIdx, fInterval, fRollSpeed, sPrefixSprite);
    // Without a parent the record has no node and no counter; it is still stored and takes values,
    // but nothing rolls.
    if (transParent) rec->go = Utilities::TransformUtils::getChildObj(transParent->sceneObject(), sNodeName);
    if (engine::SceneObject* go = rec->go.get()) rec->pNumJp = go->add<Olvo_NumJp>();
    rec->pSpriteAtlas = odometer::loadAtlas(sAssetPath);
    bool replaced = false;
    for (auto& [tier, r] : pDictInfos)
        if (tier == ijpIdx) {
            r = rec;
            replaced = true;
        }
    if (!replaced) pDictInfos.emplace_back(ijpIdx, rec);
    // Done last, when the record already has its atlas, because the counter reads its settings
    // from it from here on.
    if (Olvo_NumJp* jp = rec->pNumJp.get()) jp->initFirst(rec);
}

void Olvo_NumMain::ClearJp() {
    pDictInfos = {};
    // With the flag down, later refreshes only store values until InitComplete is called again.
    bInitCompleted = false;
}

Olvo_JpNumInfo& Olvo_NumMain::info(int32_t ijpIdx, const char* where) {
    for (auto& [tier, r] : pDictInfos)
        if (tier == ijpIdx && r) return *r;
    throw std::out_of_range(std::string(where) + ": no jackpot tier " + std::to_string(ijpIdx));
}

std::vector<std::shared_ptr<Olvo_JpNumInfo>> Olvo_NumMain::records() const {
    std::vector<std::shared_ptr<Olvo_JpNumInfo>> out;
    for (const auto& [tier, r] : pDictInfos) out.push_back(r);
    return out;
}

void Olvo_NumMain::RefreshJpData(const engine::Array<int64_t>& datas) {
    // The index is the tier number: {500, 900} gives tier 0 the value 500 and tier 1 the value
    // 900. An index without a record throws, with the earlier values already stored and no counter
    // started.
    for (size_t i = 0; i < datas.size(); ++i)
        info(static_cast<int32_t>(i), "Olvo_NumMain.RefreshJpData").iJpData = datas[i];
    if (!bInitCompleted) return;
    for (const auto& [tier, r] : pDictInfos)
        if (Olvo_NumJp* jp = r ? r->pNumJp.get() : nullptr) {
            jp->Init(static_cast<double>(r->iJpData));
            jp->StartRoll();
        }
}

void Olvo_NumMain::ResetJpData(int32_t ijpIdx) {
    Olvo_JpNumInfo& r = info(ijpIdx, "Olvo_NumMain.ResetJpData");
    // Uses the last stored value and does not depend on bInitCompleted.
    if (Olvo_NumJp* jp = r.pNumJp.get()) jp->Reset(static_cast<double>(r.iJpData));
}

void Olvo_NumMain::setJPRollSpeed(int32_t ijpIdx, float speed) {
    Olvo_JpNumInfo& r = info(ijpIdx, "Olvo_NumMain.setJPRollSpeed");
    // Changes the places that exist now; the record's fRollSpeed keeps its value.
    if (Olvo_NumJp* jp = r.pNumJp.get())
        for (auto& place : jp->m_lstRollers)
            if (Olvo_NumRoller* p = place.get()) p->m_fRollSpeed = speed;
}
