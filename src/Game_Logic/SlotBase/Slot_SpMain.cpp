/*
 * Runs a slot board on which the cells spin separately. A cell roller moves a small ring of icons
 * downward, recycles the bottom one to the top and gives it a new symbol; once told to stop it
 * feeds in the target symbols, overshoots and bounces back. The board starts and stops rollers
 * column by column with coroutines and timers, skips held cells, and passes through Idle,
 * Starting, Running and Stopping back to Idle. Rollers report through the _notify calls, and the
 * last started cell closes the cycle. initNew has to build the rollers before start.
 */
#include "Game_Logic/SlotBase/Slot_SpMain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kMainFile = "Assets/Game_Logic/SlotBase/Logic/Slot_SpMain";
constexpr const char* kRollerFile = "Assets/Game_Logic/SlotBase/Logic/Slot_SpRoller";

void logError(const std::string& text, const char* file = kMainFile, int line = 0) {
    LogManager::getInst()->LogError(text, file, line);
}

// Null, after a log entry, when the shader is missing. initNew fills in materials that are still
// null, so a later call tries again.
std::shared_ptr<engine::Material> materialOf(const char* shader) {
    if (!engine::Shaders::find(shader)) {
        logError(std::string("sp board material: shader not found ") + shader);
        return nullptr;
    }
    return std::make_shared<engine::Material>(std::string(shader));
}

engine::RectTransform* rectOf(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

// Anchors and pivot share one point, so positions set afterwards are measured from that point of
// the parent to the same point of the rect.
void anchorAt(engine::RectTransform* rt, engine::Vector2 at) {
    if (!rt) return;
    rt->setAnchorMin(at);
    rt->setAnchorMax(at);
    rt->setPivot(at);
}

}  // namespace

const char* slotSpMainStatusName(Slot_SpMainStatus s) {
    switch (s) {
        case Slot_SpMainStatus::Idle: return "Idle";
        case Slot_SpMainStatus::Starting: return "Starting";
        case Slot_SpMainStatus::Running: return "Running";
        case Slot_SpMainStatus::Stopping: return "Stopping";
    }
    // Reached for a value outside the four enumerators, such as one cast from an integer.
    return "Unknown";
}

// ---- icon ----

void Slot_SpIcon::init(Slot_SpMain* main, Slot_SpRoller* roller, int32_t index) {
    slotMain = main;
    slotRoller = roller;
    gridIndex = index;
    rectTransform = rectOf(this);
    anchorAt(rectTransform.get(), {0.5f, 0});
    if (engine::Transform* t = transform()->find("grid_icon")) {
        gridImage = t->sceneObject()->get<engine::Image>();
        rectTransformImg = dynamic_cast<engine::RectTransform*>(t);
        anchorAt(rectTransformImg.get(), {0.5f, 0.5f});
    }
    if (gridImage) defaultMaterial = gridImage->material();
    sceneObject()->setName("grid_item_" + std::to_string(index));
}

void Slot_SpIcon::initPos() {
    // Index 1 sits at 0, the visible place. At height 100, indices 0, 1 and 2 go to -100, 0 and
    // 100.
    if (rectTransform && slotMain)
        rectTransform->setAnchoredPosition({0, slotMain->iGridHeight * static_cast<float>(gridIndex - 1)});
}

float Slot_SpIcon::posY() const { return rectTransform ? rectTransform->anchoredPosition().y : 0.0f; }

void Slot_SpIcon::setPosY(float y) {
    if (rectTransform) rectTransform->setAnchoredPosition({rectTransform->anchoredPosition().x, y});
}

void Slot_SpIcon::setGridId(int32_t id, bool special) {
    // Stored before the sprite is changed, because changeGridSprite reads gridId_ to find the
    // symbol's scale. onSetGridInfo comes last and so sees the finished icon.
    gridId_ = id;
    Slot_SpMain* m = slotMain.get();
    if (m && rectTransform) rectTransform->setSizeDelta({m->iGridWidth, m->iGridHeight});
    changeGridSprite(m ? m->getGridSprite(id, special) : nullptr);
    if (m && m->onSetGridInfo) m->onSetGridInfo(this, id);
}

void Slot_SpIcon::changeGridSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (gridImage) gridImage->setSprite(sprite);
    // A null sprite still clears the image but leaves its size alone. Otherwise a 120 by 100
    // sprite at scale 1.5 becomes 180 by 150.
    if (!rectTransformImg || !sprite) return;
    const float scale = slotMain ? slotMain->itemScale(gridId_) : 1.0f;
    rectTransformImg->setSizeDelta({sprite->rect().width * scale, sprite->rect().height * scale});
}

// newGrayType picks the look: 1 uses the gray material, 2 the alpha material, and with another
// value the default stays even though gray_ is set.
void Slot_SpIcon::setGray(bool value) {
    gray_ = value;
    if (!gridImage) return;
    Slot_SpMain* m = slotMain.get();
    std::shared_ptr<engine::Material> use = defaultMaterial;
    if (value && m && m->newGrayType == 1) use = m->grayMaterial;
    else if (value && m && m->newGrayType == 2) use = m->alphaMaterial;
    gridImage->setMaterial(use);
}

// Shares the image's material with setGray but does not touch gray_, so whichever of the two ran
// last decides what is drawn.
void Slot_SpIcon::setBeAlpha(bool alpha) {
    if (gridImage) gridImage->setMaterial(alpha && slotMain ? slotMain->alphaMaterial : defaultMaterial);
}

void Slot_SpIcon::setVisible(bool value) {
    Slot_SpMain* m = slotMain.get();
    // Cells the board does not control keep their old state, visible_ included, and no callback is
    // sent.
    if (!m || !slotRoller || !m->controlsVisible(slotRoller->iPos)) return;
    visible_ = value;
    if (gridImage) gridImage->setEnabled(value);
    if (m->onSetGridVisible) m->onSetGridVisible(this, value);
}

// ---- cell roller ----

void Slot_SpRoller::init(Slot_SpMain* main, engine::SceneObject* cellTemplate, int32_t col, int32_t row) {
    slotMain = main;
    colIndex = col;
    rowIndex = row;
    sceneObject()->setName("roll_" + std::to_string(col) + "_" + std::to_string(row));
    anchorAt(rectOf(this), {0, 0});
    icons.assign(GRID_COUNT, {});
    for (int32_t i = 0; i < GRID_COUNT; ++i) {
        Slot_SpIcon* icon = createIcon(cellTemplate, i);
        if (icon) icon->init(main, this, i);
        // A failed icon is stored as null so that the list keeps GRID_COUNT entries and indices
        // still match; the getters return null if the length differs.
        icons[static_cast<size_t>(i)] = icon;
    }
    m_iBottGridIndex = m_iNextOrderFromBottom = 0;
    setOutDistance();
}

Slot_SpIcon* Slot_SpRoller::createIcon(engine::SceneObject* cellTemplate, int32_t) {
    if (!cellTemplate) {
        logError("sp board: no cell template", kRollerFile);
        return nullptr;
    }
    return engine::instantiate(*cellTemplate, transform(), false)->add<Slot_SpIcon>();
}

void Slot_SpRoller::initPos() {
    Slot_SpMain* m = slotMain.get();
    if (engine::RectTransform* rt = rectOf(this); rt && m) {
        rt->setAnchoredPosition({(m->iGridWidth + m->iGridHGap) * static_cast<float>(colIndex), 0});
        rt->setSizeDelta({m->iGridWidth, m->iGridHeight});
    }
    m_iBottGridIndex = m_iNextOrderFromBottom = 0;
    for (auto& icon : icons)
        if (icon) icon->initPos();
}

// The overshoot is a share of the cell height: height 100 and rollBounceDistance 0.3 give 30. The
// result is stored, so a changed height or share takes effect at the next call.
void Slot_SpRoller::setOutDistance() { m_fOutDistance = slotMain ? slotMain->iGridHeight * slotMain->rollBounceDistance : 0.0f; }

float Slot_SpRoller::height() const { return slotMain ? slotMain->iGridHeight : 0.0f; }

Slot_SpIcon* Slot_SpRoller::getGridFromBottom(int32_t order) const {
    if (icons.size() != GRID_COUNT) return nullptr;
    // Adding GRID_COUNT after the first remainder keeps the index positive: order -1 with bottom
    // index 0 gives GRID_COUNT - 1.
    int32_t i = ((order + m_iBottGridIndex) % GRID_COUNT + GRID_COUNT) % GRID_COUNT;
    return icons[static_cast<size_t>(i)].get();
}

// Order 0 maps to GRID_COUNT - 2 from the bottom, one below the topmost icon of the ring.
Slot_SpIcon* Slot_SpRoller::getGridFromTop(int32_t order) const {
    return getGridFromBottom(GRID_COUNT - order - 2);
}

void Slot_SpRoller::setGridId(int32_t id, bool special) {
    if (Slot_SpIcon* icon = middle()) icon->setGridId(id, special);
}

// Resets the ring so that storage index and order from the bottom agree. Slot 1, at y 0, takes the
// current result; the slots around it, and slot 1 too if there are no results, take symbols from
// randGridId.
void Slot_SpRoller::initRollResult() {
    Slot_SpMain* m = slotMain.get();
    if (!m || icons.size() != GRID_COUNT) return;
    m_iBottGridIndex = m_iNextOrderFromBottom = 0;
    const float h = m->iGridHeight;
    for (int32_t k = 0; k < GRID_COUNT; ++k) {
        Slot_SpIcon* icon = icons[static_cast<size_t>(k)].get();
        if (!icon) continue;
        int32_t id = k == 1 && !m->iCurrentResults.empty() ? m->valueAt(m->iCurrentResults, iPos) : m->randGridId(colIndex);
        icon->setGridId(id, false);
        icon->setPosY(h * static_cast<float>(k - 1));
    }
}

// Turns the tween's absolute value into steps for moveBy, which counts downward as positive.
// Values 0, 10, 25 become steps of -10 and -15, so the ring rises by 25. A tween created while
// paused starts paused.
engine::TweenPtr Slot_SpRoller::upTween(float to, float seconds, engine::Ease ease) {
    m_fTweenLast = 0;
    engine::TweenPtr t = Utilities::DoTweenHelper::Tof(0, to, seconds, [this](float v) {
        float d = m_fTweenLast - v;
        m_fTweenLast = v;
        moveBy(d);
    });
    t->setEase(ease);
    if (_pause) t->pause();
    return t;
}

// State 2 means rolling. It is set before the pull-back, so stopRoll is already accepted then, but
// onUpdate does not move the cell until realStart sets m_bUtRolling. Later states are 3 for
// feeding stop symbols, 4 for the overshoot, 5 for the bounce and 6 for finished.
void Slot_SpRoller::startRoll() {
    Slot_SpMain* m = slotMain.get();
    if (!m) return;
    iStartIndex = m->iStartCount++;
    iStopIndex = 0;
    if (m_pTweener) m_pTweener->kill(false);
    m_pTweener.reset();
    m_fRealMoveSpd = m->rollStartSpd;
    m_iSpdUpCount = 0;
    m_bFirstStopIdSet = false;
    m_bHasResults = false;
    m_iRollerState = 2;
    // The pull-back lifts the ring and drives m_fMoveValue below zero by the same distance;
    // rolling downward makes that up before the first wrap, so cells stay aligned. The completion
    // handler holds a reference, since the roller may be gone by then.
    if (m->rollBackPullDist > 0) {
        m_pTweener = upTween(m->rollBackPullDist, m->rollBackPullTime, engine::Ease::OutQuad);
        engine::Ref<Slot_SpRoller> self(this);
        m_pTweener->onComplete([self] {
            if (auto* r = self.get()) {
                r->m_pTweener.reset();
                r->realStart();
            }
        });
        return;
    }
    realStart();
}

void Slot_SpRoller::realStart() {
    Slot_SpMain* m = slotMain.get();
    if (m && m->onRollRealStart) m->onRollRealStart(this);
    // Tested per cell, so with 3 rolling rows in the last column onAllRealStart is called three
    // times.
    if (m && colIndex == m->iCol - 1 && m->onAllRealStart) m->onAllRealStart(m);
    m_bUtRolling = true;
}

void Slot_SpRoller::stopRoll(int32_t id) {
    Slot_SpMain* m = slotMain.get();
    if (!m) return;
    iWaitGridCount = m->iWaitGridCount;
    // Accepted just in state 2, so a second stop cannot draw another iStopIndex or replace the
    // symbols. iWaitGridCount has been refreshed by then in either case.
    if (m_iRollerState != 2) return;
    iStopIndex = m->iStopCount++;
    const int32_t top = m->onSetTopId ? m->onSetTopId(this) : m->randGridId(colIndex);
    // The target symbol comes first because the strip moves down: the symbol filled next ends up
    // above it. RESULT_COUNT must agree with these two entries, as fill uses it to detect the end.
    m_pResultDatas = SlotIntArray({id, top});
    m_bHasResults = true;
    m_iTmpResultIndex = 0;
    m_iRollerState = 3;
    m_fRealMoveSpd = m->rollStopSpd;
}

// The cap at one cell height keeps a long frame to a single wrap, which is what wrap handles per
// update. It limits downward steps; negative steps from upTween pass unchanged. Stacking the other
// icons on the bottom one keeps their spacing exact.
void Slot_SpRoller::moveBy(float d) {
    d = std::min(d, height());
    m_fMoveValue += d;
    Slot_SpIcon* bottom = getGridFromBottom(0);
    if (!bottom) return;
    bottom->setPosY(bottom->posY() - d);
    for (int32_t o = 1; o < GRID_COUNT; ++o) getGridFromBottom(o)->setPosY(getGridFromBottom(o - 1)->posY() + height());
}

// Once stopping, the branches run in a fixed order. With iWaitGridCount 2 the fills are the bottom
// symbol, two random ones, the target, then the one above it: five fills before the cell
// overshoots.
void Slot_SpRoller::fill(Slot_SpIcon* icon) {
    Slot_SpMain* m = slotMain.get();
    if (!icon || !m) return;
    auto randomSymbol = [&] {
        int32_t id = m->randGridId(colIndex);
        icon->setGridId(id, m->getRandSpSprite(id));
    };
    if (m_iRollerState == 2) {
        randomSymbol();
    } else if (!m_bFirstStopIdSet) {
        m_bFirstStopIdSet = true;
        if (m->onSetBottomId) icon->setGridId(m->onSetBottomId(this), false);
        else randomSymbol();
    } else if (iWaitGridCount > 0) {
        randomSymbol();
        --iWaitGridCount;
    } else if (!m_bHasResults) {
        logError("something maybe wrong. m_pResultDatas should not be null", kRollerFile);
        randomSymbol();
    } else {
        icon->setGridId(m_pResultDatas[static_cast<size_t>(m_iTmpResultIndex)], false);
        ++m_iTmpResultIndex;
        // The index has already been raised, so the board is told 1 for the target symbol and 2
        // for the one above it.
        m->_notifyGridResultShow(this, m_iTmpResultIndex);
        if (m_iTmpResultIndex >= RESULT_COUNT) {
            m_iRollerState = 4;
            m->_notifyStartOutBound(this);
        }
    }
    lastFilled = icon;
}

// Moves the bottom icon to the top once it has left the strip, and gives it a symbol when a full
// cell has been travelled. Called after each moveBy in states 2 and 3.
void Slot_SpRoller::wrap() {
    Slot_SpMain* m = slotMain.get();
    Slot_SpIcon* bottom = getGridFromBottom(0);
    Slot_SpIcon* top = getGridFromBottom(GRID_COUNT - 1);
    if (!m || !bottom || !top) return;
    const float h = height();
    // With height 100 and iExtraGridNum 2 the limit is -100. A bottom icon at -205 has its upper
    // edge at -105 and wraps; at -190 the edge is at -90 and it stays.
    if (bottom->posY() + h > h * static_cast<float>(1 - m->iExtraGridNum)) return;
    bottom->setPosY(top->posY() + h);
    m_iBottGridIndex = (m_iBottGridIndex + 1) % GRID_COUNT;
    // The ring's base advanced by one, so an order must drop by one to keep meaning the same icon.
    // From 0 it becomes GRID_COUNT - 1, the icon just moved to the top, and it returns to 0 after
    // the fill.
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + GRID_COUNT - 1) % GRID_COUNT;
    // Rounding up lets a distance just short of a cell, such as 99.6 at height 100, count as full.
    if (std::ceil(m_fMoveValue) < h) return;
    m_fMoveValue -= h;
    fill(getGridFromBottom(m_iNextOrderFromBottom));
    m_iNextOrderFromBottom = (m_iNextOrderFromBottom + 1) % GRID_COUNT;
}

// Carries the ring past its rest position by m_fOutDistance, then raises it by the same amount,
// which brings m_fMoveValue back to 0 for the next roll.
void Slot_SpRoller::runOut(float dt) {
    float s = m_fRealMoveSpd * dt;
    const bool done = m_fMoveValue + s >= m_fOutDistance;
    // Trims the last step to end exactly on the distance: 25 travelled of 30 with a step of 12
    // moves 5. If more than the distance was already covered, the step turns negative and the ring
    // goes back up.
    if (done) s = m_fOutDistance - m_fMoveValue;
    moveBy(s);
    if (!done) return;
    Slot_SpMain* m = slotMain.get();
    m_iRollerState = 5;
    m_bUtRolling = false;
    if (m) m->_notifyPreGridOver(this);
    if (m_iRollerState != 5 || !m) return;  // the report started the cell again
    // Distance over speed, so 30 at speed 60 takes half a second; a speed of 0 or less gives a
    // zero duration instead of a division by zero.
    const float seconds = m->rollBounceSpd > 0 ? m_fOutDistance / m->rollBounceSpd : 0.0f;
    m_pTweener = upTween(m_fOutDistance, seconds, engine::Ease::OutQuart);
    engine::Ref<Slot_SpRoller> self(this);
    m_pTweener->onComplete([self] {
        auto* r = self.get();
        if (!r) return;
        r->m_iRollerState = 6;
        r->m_iTmpResultIndex = 0;
        r->m_pTweener.reset();
        if (Slot_SpMain* board = r->slotMain.get()) board->_notifyGridOver(r);
    });
}

void Slot_SpRoller::setPause(bool value) {
    _pause = value;
    if (m_pTweener) Utilities::DoTweenHelper::setTweenerPause(m_pTweener, value);
}

void Slot_SpRoller::onUpdate() {
    Slot_SpMain* m = slotMain.get();
    if (_pause || !m_bUtRolling || !m) return;
    const float dt = engine::Time::deltaTime();
    if (m_iRollerState == 2) {
        if (m_iSpdUpCount <= m->rollSpdUpCount) {
            // Speed rises by rollSpdUp per update, not per second, then is set to rollMoveSpd to
            // remove any excess. From 100 to 1000 in steps of 300 the updates run at 400, 700,
            // 1000 and then the exact 1000. A count of -1 skips this altogether.
            m_fRealMoveSpd = m_iSpdUpCount == m->rollSpdUpCount ? m->rollMoveSpd : m_fRealMoveSpd + m->rollSpdUp;
            ++m_iSpdUpCount;
        }
        moveBy(m_fRealMoveSpd * dt);
        wrap();
    } else if (m_iRollerState == 3) {
        moveBy(m->rollStopSpd * dt);
        wrap();
    } else if (m_iRollerState == 4) {
        runOut(dt);
    }
}

// ---- board: set-up ----

int32_t Slot_SpMain::valueAt(const SlotIntArray& a, int32_t pos) const {
    return pos >= 0 && static_cast<size_t>(pos) < a.size() ? a[static_cast<size_t>(pos)] : 0;
}

void Slot_SpMain::initNew(engine::SceneObject* rollerTemplate, engine::SceneObject* cellTemplate, Slot_PrizeMain* prize) {
    slotPrizeMain = prize;
    iExtraGridNum = 2;
    slotStatus = Slot_SpMainStatus::Idle;
    if (!grayMaterial) grayMaterial = materialOf("CustomUI/SlotGray");
    if (!alphaMaterial) alphaMaterial = materialOf("Custom/SimpleAlpha");
    const size_t cells = static_cast<size_t>(std::max(0, cellCount()));
    // Arrays that already have the right length keep their contents, so results set before initNew
    // survive; others are replaced by new ones of the right size.
    for (SlotIntArray* a : {&iControlVisibles, &iCurrentResults, &iTargetResults, &iFinalResults, &iNewShows, &iGridValids})
        if (a->size() != cells) *a = SlotIntArray(cells);
    rollers = RollerTable(static_cast<size_t>(std::max(iCol, 0)));
    for (int32_t c = 0; c < iCol; ++c) {
        rollers[static_cast<size_t>(c)] = engine::Array<engine::Ref<Slot_SpRoller>>(static_cast<size_t>(std::max(iRow, 0)));
        for (int32_t r = 0; r < iRow; ++r) {
            Slot_SpRoller* roller = createRoller(rollerTemplate, c, r);
            if (!roller) continue;
            roller->init(this, cellTemplate, c, r);
            rollers[static_cast<size_t>(c)][static_cast<size_t>(r)] = roller;
            iControlVisibles[static_cast<size_t>(roller->iPos)] = 1;
        }
    }
    if (!rtPoint) {
        auto* point = engine::SceneObject::createWith<engine::RectTransform>("point", transform());
        rtPoint = static_cast<engine::RectTransform*>(point->transform());
        anchorAt(rtPoint.get(), {0, 0});
        rtPoint->setAnchoredPosition({0, 0});
    }
    if (rollSpdUp != 0) {
        // The number of updates needed to reach full speed, rounded up: a gap of 900 in steps of
        // 200 gives 5. Without a step the start speed is raised to the full speed.
        rollSpdUpCount = static_cast<int32_t>(std::ceil((rollMoveSpd - rollStartSpd) / rollSpdUp));
    } else {
        rollSpdUpCount = -1;
        rollStartSpd = rollMoveSpd;
    }
}

Slot_SpRoller* Slot_SpMain::createRoller(engine::SceneObject* rollerTemplate, int32_t col, int32_t row) {
    // Positions run down a column before moving to the next: with 3 rows, column 2 and row 1 give
    // 7. A node named roll_7 already under the row holder is used before the template is cloned.
    const int32_t pos = col * iRow + row;
    engine::Transform* holder = transform()->find("mask_" + std::to_string(row));
    if (!holder) {
        logError("sp board: no row holder mask_" + std::to_string(row) + "; the cell goes under the board");
        holder = transform();
    }
    engine::SceneObject* obj = nullptr;
    if (engine::Transform* t = holder->find("roll_" + std::to_string(pos))) obj = t->sceneObject();
    if (!obj && rollerTemplate) obj = engine::instantiate(*rollerTemplate, holder, false);
    if (!obj) {
        logError("sp board: no roller template");
        return nullptr;
    }
    auto* roller = obj->get<Slot_SpRoller>();
    if (!roller) roller = obj->add<Slot_SpRoller>();
    roller->iPos = pos;
    return roller;
}

void Slot_SpMain::initPos() {
    for (auto& column : rollers)
        for (auto& r : column)
            if (r) r->initPos();
}

void Slot_SpMain::initGridResult() {
    iNewShows = SlotIntArray(static_cast<size_t>(std::max(0, cellCount())));
    // Targets start as a copy of the current results, so a roll stopped without new targets lands
    // on the same symbols.
    iTargetResults = SlotIntArray(iCurrentResults.vec());
    iGridValids = SlotIntArray(static_cast<size_t>(std::max(0, cellCount())));
    for (int32_t p = 0; p < cellCount(); ++p) iGridValids[static_cast<size_t>(p)] = itemHolds(valueAt(iCurrentResults, p)) ? 1 : 0;
    for (auto& column : rollers)
        for (auto& r : column)
            if (r) r->initRollResult();
}

Slot_SpRoller* Slot_SpMain::rollerAt(int32_t col, int32_t row) const {
    if (col < 0 || row < 0 || static_cast<size_t>(col) >= rollers.size()) return nullptr;
    const auto& column = rollers[static_cast<size_t>(col)];
    return static_cast<size_t>(row) < column.size() ? column[static_cast<size_t>(row)].get() : nullptr;
}

Slot_SpRoller* Slot_SpMain::rollerAtPos(int32_t pos) const {
    if (pos < 0 || pos >= cellCount()) return nullptr;
    return rollerAt(getColIndex(pos), getRowIndex(pos));
}

Slot_SpIcon* Slot_SpMain::getItem(int32_t pos) const {
    Slot_SpRoller* r = rollerAtPos(pos);
    return r ? r->middle() : nullptr;
}

engine::Vector3 Slot_SpMain::getItemCenterPoint(int32_t pos) {
    // The centre of that cell's own roller (each row lies in its own holder).
    Slot_SpRoller* r = rollerAtPos(pos);
    // The zero vector returned here looks like a real point, so the log entry is the sign of a bad
    // position. For a valid one the shared rtPoint marker is moved there as a side effect.
    if (!r) {
        logError("getItemCenterPoint: no cell at " + std::to_string(pos));
        return {};
    }
    engine::Vector3 p = r->transform()->transformPoint({iGridWidth * 0.5f, iGridHeight * 0.5f, 0});
    if (rtPoint) rtPoint->setPosition(p);
    return p;
}

// Changes the icons on show but not the result arrays, unlike changeGridId. Extra ids, or cells
// beyond the list, are ignored.
void Slot_SpMain::setGridId(const SlotIntArray& ids) {
    for (int32_t p = 0; p < cellCount() && static_cast<size_t>(p) < ids.size(); ++p)
        if (Slot_SpRoller* r = rollerAtPos(p)) r->setGridId(ids[static_cast<size_t>(p)], false);
}

void Slot_SpMain::changeGridId(int32_t pos, int32_t id) {
    Slot_SpRoller* r = rollerAtPos(pos);
    if (!r) {
        logError("changeGridId: no cell at " + std::to_string(pos));
        return;
    }
    // The three arrays change together, because start copies the targets into the current results
    // and utTargetResults copies from the final ones; a value written to one alone could be
    // overwritten.
    for (SlotIntArray* a : {&iCurrentResults, &iTargetResults, &iFinalResults})
        if (static_cast<size_t>(pos) < a->size()) (*a)[static_cast<size_t>(pos)] = id;
    r->setGridId(id, false);
}

// Copies final results into the targets for cells flagged 1 in iNewShows and leaves the rest. Has
// to run before stopPass reaches those cells, since stopRoll reads iTargetResults at that moment.
void Slot_SpMain::utTargetResults() {
    for (size_t p = 0; p < iNewShows.size() && p < iTargetResults.size(); ++p)
        if (iNewShows[p] == 1) iTargetResults[p] = valueAt(iFinalResults, static_cast<int32_t>(p));
}

// ---- symbols and sprites ----

int32_t Slot_SpMain::randGridId(int32_t column) {
    int32_t id = 0;
    const size_t c = static_cast<size_t>(std::max(column, 0));
    const int32_t length = valueAt(iReelConfigLengths, column);
    if (bUseReelConfigs && length > 0 && c < iReelConfigs.size() && c < iReelConfigIndexs.size()) {
        const SlotIntArray& strip = iReelConfigs[c];
        int32_t& at = iReelConfigIndexs[c];
        // Restarts a cursor that no longer fits the strip. In the ordinary case a strip of 5 read
        // at index 4 continues at 0.
        if (at < 0 || at >= length || static_cast<size_t>(at) >= strip.size()) at = 0;
        id = strip[static_cast<size_t>(at)];
        at = at + 1 >= length ? 0 : at + 1;
    } else if (column >= 0 && c < iItemIdPools.size() && !iItemIdPools[c].empty()) {
        const SlotIntArray& pool = iItemIdPools[c];
        id = pool[static_cast<size_t>(Slot_Roller::random().next(0, static_cast<int>(pool.size())))];
    } else {
        logError("sp board randGridId: no symbol pool for column " + std::to_string(column));
    }
    if (onRandGridId) id = onRandGridId(column, id);
    return id;
}

void Slot_SpMain::setReelConfigs(const SlotIntTable& configs) {
    bUseReelConfigs = true;
    iReelConfigs = configs;
    SlotIntArray lengths(static_cast<size_t>(std::max(iCol, 0)));
    SlotIntArray positions(lengths.size());
    for (size_t c = 0; c < lengths.size(); ++c) {
        const int32_t n = c < configs.size() ? static_cast<int32_t>(configs[c].size()) : 0;
        if (n <= 0) continue;
        lengths[c] = n;
        // A cursor that still fits the new strip is kept, so replacing strips does not make the
        // column jump; otherwise a random start is drawn.
        const int32_t before = c < iReelConfigIndexs.size() ? iReelConfigIndexs[c] : -1;
        positions[c] = before >= 0 && before < n ? before : Slot_Roller::random().next(0, n);
    }
    iReelConfigLengths = lengths;
    iReelConfigIndexs = positions;
}

bool Slot_SpMain::getRandSpSprite(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= iRandSpSpriteRates.size()) return false;
    // "below" the rate, so a rate of 0 never shows the special sprite.
    return Slot_Roller::random().next(0, 100) < iRandSpSpriteRates[static_cast<size_t>(id)];
}

namespace {
void storeSprite(std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t id,
                 const std::shared_ptr<engine::Sprite>& s, const char* what) {
    if (id < 0 || id >= Slot_SpMain::MAX_ICON_COUNT) {
        logError(std::string(what) + std::to_string(id));
        return;
    }
    // Grown to full size at the first store, so ids can arrive in any order; ids not yet set read
    // as null.
    if (list.size() < static_cast<size_t>(Slot_SpMain::MAX_ICON_COUNT)) list.resize(Slot_SpMain::MAX_ICON_COUNT);
    list[static_cast<size_t>(id)] = s;
}
std::shared_ptr<engine::Sprite> spriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : nullptr;
}
}  // namespace

void Slot_SpMain::setGridSprite(int32_t id, const std::shared_ptr<engine::Sprite>& s) {
    storeSprite(m_pIconSprites, id, s, "setGridSprite error iconId=");
}
void Slot_SpMain::setGridSpSprite(int32_t id, const std::shared_ptr<engine::Sprite>& s) {
    storeSprite(m_pIconSpSprites, id, s, "setGridSpSprite error iconId=");
}

// A special request falls back to the normal sprite when the symbol has no special one.
std::shared_ptr<engine::Sprite> Slot_SpMain::getGridSprite(int32_t id, bool special) const {
    if (special)
        if (auto s = spriteAt(m_pIconSpSprites, id)) return s;
    return spriteAt(m_pIconSprites, id);
}

engine::Vector2 Slot_SpMain::getSpriteSize(int32_t id) const {
    auto s = spriteAt(m_pIconSprites, id);
    return s ? engine::Vector2{s->rect().width, s->rect().height} : engine::Vector2{};
}

float Slot_SpMain::itemScale(int32_t id) const {
    const Slot_PrizeMain* p = slotPrizeMain.get();
    if (!p || id < 0 || static_cast<size_t>(id) >= p->m_iItemScale.size()) return 1.0f;
    const int32_t v = p->m_iItemScale[static_cast<size_t>(id)];
    // Stored as a percentage: 150 gives 1.5. Zero and negative values mean no scaling.
    return v >= 1 ? static_cast<float>(v) / 100.0f : 1.0f;
}

// ---- board: cycle ----

void Slot_SpMain::dropTimer(int32_t& id) {
    if (id > 0) Utilities::GamePauseHelper::dropCallback(id);
    id = -1;
}

void Slot_SpMain::pauseTimer(int32_t id, bool value) {
    if (id > 0) Utilities::TimerHelper::setTimerPause(id, value);
}

// Each timer id has its own member, and starting one first drops whatever ran under the same
// member. Passing the member itself lets the callback clear the right one.
void Slot_SpMain::startTimer(int32_t Slot_SpMain::*idField, float seconds, void (Slot_SpMain::*fire)()) {
    dropTimer(this->*idField);
    engine::Ref<Slot_SpMain> self(this);
    this->*idField = Utilities::GamePauseHelper::addCallback2(
        [self, idField, fire](engine::Value) {
            auto* m = self.get();
            if (!m) return;
            // Cleared before firing, so the method called next can start the same timer again
            // without its new id being overwritten.
            m->*idField = -1;
            (m->*fire)();
        },
        seconds);
    // A timer started while the board is paused is paused at once; setPause would otherwise have
    // missed it.
    pauseTimer(this->*idField, _pause);
}

void Slot_SpMain::baseTimeReached() {
    ++natureStopState;
    if (onRollBaseTime) onRollBaseTime();
}

float Slot_SpMain::stopIntervalAt(int32_t c) const {
    return c >= 0 && static_cast<size_t>(c) < realStopInterval.size() ? realStopInterval[static_cast<size_t>(c)] : 0.0f;
}

engine::Task Slot_SpMain::waitWhilePaused() {
    while (_pause) co_await engine::nextFrame();
}

// Accepted just when Idle. The stop intervals are copied for this cycle, so changing
// realStopInterval leaves the configured values intact. Tasks and the pre-stop timer of an earlier
// cycle are cleared so that they cannot stop the new roll.
void Slot_SpMain::start() {
    if (slotStatus != Slot_SpMainStatus::Idle) {
        logError(std::string("sp0start roll with status = ") + slotSpMainStatusName(slotStatus) + " is disabled.");
        return;
    }
    m_bStopRequest = false;
    realStopInterval = engine::Array<float>(rollStopInterval.vec());
    natureStopState = 0;
    startTimer(&Slot_SpMain::m_iBaseTimeTimer, rollBaseTime, &Slot_SpMain::baseTimeReached);
    stopTask(m_preStopTask);
    stopTask(m_stopTask);
    dropTimer(m_iPreStopTimer);
    // Set before the task starts, because startPass itself moves the status on to Running when it
    // ends.
    slotStatus = Slot_SpMainStatus::Starting;
    m_startTask = startTask(startPass());
}

engine::Task Slot_SpMain::startPass() {
    iNewShows = SlotIntArray(static_cast<size_t>(std::max(0, cellCount())));
    iFirstShowPos = -1;
    iCurrentResults = SlotIntArray(iTargetResults.vec());
    iStartCount = iStopCount = 0;
    stopRollers = engine::Array<engine::Ref<Slot_SpRoller>>(static_cast<size_t>(std::max(iCol, 0)));
    stopRoller = nullptr;
    Slot_SpRoller* lastOfLast = nullptr;
    for (int32_t c = 0; c < iCol; ++c) {
        co_await waitWhilePaused();
        Slot_SpRoller* last = nullptr;
        for (int32_t r = 0; r < iRow; ++r) {
            Slot_SpRoller* roller = rollerAt(c, r);
            if (!roller || holds(roller->iPos)) continue;
            startRoll(roller);
            // Ends up as the last cell started on the whole board, whose finish closes the cycle.
            // stopRollers does the same per column and decides which cell triggers onRollOver.
            stopRoller = roller;
            last = roller;
            if (onGridStart) onGridStart(roller);
        }
        if (last) {
            stopRollers[static_cast<size_t>(c)] = last;
            if (onRollStart) onRollStart(last);
        }
        if (c == iCol - 1) lastOfLast = last;
        // Columns without a rolling cell add no delay, so held columns do not slow the start.
        if (last && rollStartInterval > 0.001f) co_await engine::seconds(rollStartInterval);
        co_await waitWhilePaused();
    }
    slotStatus = Slot_SpMainStatus::Running;
    // The argument is null when no cell of the last column rolled.
    if (onAllStart) onAllStart(lastOfLast);
}

// Records a request that onUpdate carries out once the board is Running, so a stop during Starting
// is kept. One made while Idle is lost, because start clears the flag.
void Slot_SpMain::stop() {
    dropTimer(m_iBaseTimeTimer);
    natureStopState = 0;
    m_bStopRequest = true;
}

void Slot_SpMain::onUpdate() {
    if (!m_bStopRequest || slotStatus != Slot_SpMainStatus::Running || _pause) return;
    m_bStopRequest = false;
    stopTask(m_startTask);
    slotStatus = Slot_SpMainStatus::Stopping;
    // The announcements and the real stop run side by side. With preRollStopInterval 0.2 and
    // column intervals of 0.3, onPreRollStop comes at about 0, 0.3 and 0.6 seconds and the stops
    // at 0.2, 0.5 and 0.8.
    m_preStopTask = startTask(preStopPass());
    startTimer(&Slot_SpMain::m_iPreStopTimer, preRollStopInterval, &Slot_SpMain::_realStop);
}

// Uses the same column intervals as stopPass, which keeps its lead constant from column to column.
// It reports the last cell of the column that is not held and moves nothing.
engine::Task Slot_SpMain::preStopPass() {
    for (int32_t c = 0; c < iCol; ++c) {
        co_await waitWhilePaused();
        Slot_SpRoller* last = nullptr;
        for (int32_t r = 0; r < iRow; ++r)
            if (Slot_SpRoller* roller = rollerAt(c, r); roller && !holds(roller->iPos)) last = roller;
        if (last && onPreRollStop) onPreRollStop(last);
        if (last && c != iCol - 1) co_await engine::seconds(stopIntervalAt(c));
        co_await waitWhilePaused();
    }
}

void Slot_SpMain::_realStop() { m_stopTask = startTask(stopPass()); }

// Targets are read as each cell is told to stop, so they must be in place before the pass reaches
// that cell. onAllStop means that the orders have been given; the cells are still feeding in
// symbols.
engine::Task Slot_SpMain::stopPass() {
    Slot_SpRoller* lastOfLast = nullptr;
    for (int32_t c = 0; c < iCol; ++c) {
        co_await waitWhilePaused();
        Slot_SpRoller* last = nullptr;
        for (int32_t r = 0; r < iRow; ++r) {
            Slot_SpRoller* roller = rollerAt(c, r);
            if (!roller || holds(roller->iPos)) continue;
            stopRoll(roller);
            last = roller;
            if (onGridStop) onGridStop(roller);
        }
        if (last && onRollStop) onRollStop(last);
        if (c == iCol - 1) lastOfLast = last;
        if (last && c != iCol - 1) co_await engine::seconds(stopIntervalAt(c));
        co_await waitWhilePaused();
    }
    if (onAllStop) onAllStop(lastOfLast);
}

void Slot_SpMain::startRoll(Slot_SpRoller* roller) {
    if (roller) roller->startRoll();
}

void Slot_SpMain::stopRoll(Slot_SpRoller* roller) {
    if (roller) roller->stopRoll(valueAt(iTargetResults, roller->iPos));
}

// Decided by the cells recorded in startPass, not by which one happens to finish last. If the last
// started cell is done, the cycle ends after rollerDelayAfterStop even if another is still moving.
void Slot_SpMain::_notifyGridOver(Slot_SpRoller* r) {
    if (onGridOver) onGridOver(r);
    if (r && static_cast<size_t>(r->colIndex) < stopRollers.size() && stopRollers[static_cast<size_t>(r->colIndex)].get() == r &&
        onRollOver)
        onRollOver(r);
    if (r && stopRoller.get() == r) startTimer(&Slot_SpMain::m_iAllOverTimer, rollerDelayAfterStop, &Slot_SpMain::endCycle);
}

void Slot_SpMain::endCycle() {
    // Idle and the refreshed iGridValids come before the callback, so a handler of onAllRollOver
    // can call start directly. iCurrentResults takes over the targets at that next start.
    slotStatus = Slot_SpMainStatus::Idle;
    for (int32_t p = 0; p < cellCount() && static_cast<size_t>(p) < iGridValids.size(); ++p)
        iGridValids[static_cast<size_t>(p)] = itemHolds(valueAt(iTargetResults, p)) ? 1 : 0;
    if (onAllRollOver) onAllRollOver(this);
}

// Rollers and timers are told directly, while the coroutines notice _pause at their next
// waitWhilePaused.
void Slot_SpMain::setPause(bool value) {
    _pause = value;
    for (auto& column : rollers)
        for (auto& r : column)
            if (r) r->setPause(value);
    pauseTimer(m_iBaseTimeTimer, value);
    pauseTimer(m_iPreStopTimer, value);
    pauseTimer(m_iAllOverTimer, value);
}

// The timers are kept by a helper outside the board, so they are dropped here instead of waiting
// to fire for an object that is gone.
void Slot_SpMain::onDestroy() {
    dropTimer(m_iBaseTimeTimer);
    dropTimer(m_iPreStopTimer);
    dropTimer(m_iAllOverTimer);
}
