/*
 * Keeps the list of Brak counters and the latest five tier values, and supplies the shared
 * odometer with step, speed and digit sprites through Brak_NumKinds. RefreshJpData stores the
 * values, and RollJp passes them to the counters by list position. Tier order is therefore the
 * same everywhere: grand, super, major, minor, mini.
 */
#include "Game_Logic/Brak/Brak_NumMain.h"

#include "Game_Logic/Utils/JackpotManagers.h"
#include "engine/core/Numeric.h"

engine::Ref<Brak_NumMain> Brak_NumMain::_instance;
float Brak_NumMain::gridInterval = 34;
engine::Array<float> Brak_NumMain::rollSpeed{200, 200, 200, 200, 200};
engine::Array<std::string> Brak_NumMain::prefixs{"grand_", "super_", "major_", "minor_", "mini_"};

float Brak_NumKinds::interval(const Jp*) { return Brak_NumMain::gridInterval; }
float Brak_NumKinds::speed(const Jp* jp) { return jackpot::tierSpeed(Brak_NumMain::rollSpeed, jp); }
std::shared_ptr<engine::Sprite> Brak_NumKinds::sprite(const Jp* jp, int32_t digit) {
    // Without a counter the first tier's digits are used.
    return Brak_NumMain::getInstance()->getNumSprite(digit, jp ? jp->JpIndex : 0);
}

Brak_NumMain* Brak_NumMain::getInstance() { return jackpot::instanceOf(_instance, "Brak_NumMain", true); }

void Brak_NumMain::onDestroy() {
    // Another copy being destroyed must not clear the reference to the live instance.
    if (_instance.get() == this) _instance = nullptr;
}

void Brak_NumMain::AddJp(Brak_NumJp* jp, int32_t ijpIdx) { jackpot::addSorted(m_lstNumJp, jp, ijpIdx); }

// The stored values stay, but later refreshes roll nothing until InitComplete is called again.
void Brak_NumMain::ClearJp() {
    m_lstNumJp.clear();
    bInit = false;
}

int32_t Brak_NumMain::SortJp(const Brak_NumJp* a, const Brak_NumJp* b) { return jackpot::byTier(a, b); }

void Brak_NumMain::RefreshJpData(double grand, double superNum, double majorNum, double minorNum, double miniNum) {
    if (m_iJpdata.empty()) m_iJpdata.assign(5, 0);
    const double v[] = {grand, superNum, majorNum, minorNum, miniNum};
    // Fractions are dropped: 1234.9 is stored as 1234.
    for (size_t i = 0; i < 5; ++i) m_iJpdata[i] = engine::truncToInt64(v[i]);
    if (bInit) RollJp();
}

void Brak_NumMain::RollJp() {
    for (size_t i = 0; i < m_lstNumJp.size(); ++i) {
        // Entry i takes value i, which relies on AddJp keeping the list sorted by tier.
        const int64_t value = jackpot::stored(m_iJpdata, i, "Brak_NumMain.RollJp");
        if (Brak_NumJp* jp = m_lstNumJp[i].get()) {
            jp->Init(static_cast<double>(value));
            jp->StartRoll();
        }
    }
}

void Brak_NumMain::ResetJpData(int32_t ijpIdx) {
    Brak_NumJp* jp = jackpot::at(m_lstNumJp, ijpIdx, "Brak_NumMain.ResetJpData");
    // Before the first refresh there is no stored value: the counter resets to 0.
    const int64_t value =
        m_iJpdata.empty() ? 0 : jackpot::stored(m_iJpdata, static_cast<size_t>(ijpIdx), "Brak_NumMain.ResetJpData");
    if (jp) jp->Reset(static_cast<double>(value));
}

std::shared_ptr<engine::Sprite> Brak_NumMain::getNumSprite(int32_t num, int32_t jpIndex) {
    if (!m_pNumIcons) m_pNumIcons = odometer::loadAtlas(kAtlasPath);
    if (jpIndex < 0 || static_cast<size_t>(jpIndex) >= prefixs.size()) return nullptr;
    // The name is the prefix plus the number: num 7 with jpIndex 2 asks for "major_7".
    return odometer::spriteNamed(m_pNumIcons.get(), prefixs[static_cast<size_t>(jpIndex)] + std::to_string(num));
}
