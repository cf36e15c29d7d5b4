// The games that play rounds against the operator: roulette (31), blackjack
// (21), video poker (32), the jewel board (33), the animal party (34), the
// demo slot title (41), the older-framework slot title (42), the jackpot
// slot titles (43, 45: the second queues its presentation) and the wheel slot
// title (44), whose counters are checked against the pools pushed. Each is script-driven: its demo script
// keeps, in its module table, the rounds settled, the results shown, the
// rounds on which its own reading agreed with the operator's and those on
// which it did not, the text of a round it had to end ("failure"), "done"
// once it played its rounds, and a numbered log of what it showed, which the
// road copies to the trace. Roulette's entry scene also holds the wheel the
// script spins (the jewel board's view comes from its bundle's scene file), the
// animal party's the stage its driver turns and its two panels; the slot
// titles' reel controller, evaluator and win view come from their bundles'
// scene files (their scripts play as many spins as --spins asks). The older slot title's line also gives the
// frames its play took and their wall time. A table passes only when every
// round it settled agreed with the operator and no result had to be
// rejected; blackjack's own card faces, tip label and sounds are checked
// against what the operator dealt.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game_Logic/BJack/BJ_SinglePoker.h"
#include "Game_Logic/Brak/Brak_NumJp.h"
#include "Game_Logic/Quolvanth/Quolvanth_NumJp.h"
#include "Game_Logic/Tramvel/Tramvel_NumJp.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"
#include "Game_Logic/DMOQ/Base/DMOQ_LogicRunner.h"
#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ResultPanel.h"
#include "Game_Logic/DMOQ/UI/DMOQ_TopPanel.h"
#include "Game_Logic/Roulette/Roulette_LogicRunner.h"
#include "Game_Logic/Roulette/Roulette_SceWPointTrack.h"
#include "Game_Logic/Roulette/Roulette_TurnTable.h"
#include "Game_Logic/Roulette/Roulette_WayPointCircuit.h"
#include "Game_Logic/Roulette/Roulette_WayPointProgressTracker.h"
#include "Road.h"
#include "ScriptGameRoad.h"
#include "Trace.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operator/AnimalOperator.h"
#include "operator/AnimalStage.h"
#include "operator/CardTableOperators.h"
#include "operator/JewelOperator.h"
#include "operator/SlotTitleOperator.h"

namespace road {

namespace {

struct TableKind {
    std::string kind;        // "roulette table"
    std::string module;      // the script's table
    std::string agreeOn;     // what the two readings are compared on
    double secondsNeeded;    // the rounds' own timings
    std::function<void()> scene;  // empty: the game's bundle holds its entry scene
    // The report line from the script's counts; none: rounds, results shown, agreed, mismatches.
    std::function<std::string(const std::function<int64_t(const std::string&)>& count)> line = {};
    bool takesSpins = false;  // the script's `spins` is set from --spins
    bool timed = false;       // the line ends with the play's frames and wall time
    bool dealtFaces = false;  // the table's card faces, tip and sounds are checked (blackjack)
    bool pooledCounters = false;  // the jackpot counters are checked against the pools pushed
    int maxSpins = 0;             // with takesSpins: at most this many (0: as many as --spins asks)
};

// The jackpot and wheel titles' paid spins in a run: their features come on
// fixed spins, so a longer run only adds wall time to the main run.
constexpr int kFeatureTitleSpins = 8;

// What the blackjack operator dealt and settled, against what the table shows
// on its own pieces: every card face of both rows (the hole card face down
// until the settlement), the tip label's outcome and payout, and the sound of
// the outcome. Checked once the script has taken each message.
class DealtFaces {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv") return;
        check();
        if (type == 91 && m.size() >= 16) {
            round_ = int32_t(uint32_t(m[8]) | uint32_t(m[9]) << 8 | uint32_t(m[10]) << 16 | uint32_t(m[11]) << 24);
            player_ = {m[12], m[13]};
            dealer_ = {m[14], 0};
            settled_.reset();
            pending_ = true;
        } else if (type == 93 && m.size() >= 13) {
            player_.push_back(m[12]);
            pending_ = true;
        } else if (type == 95 && m.size() >= 28) {
            const size_t n = std::min<size_t>(m[12], 8);
            dealer_.assign(m.begin() + 13, m.begin() + 13 + long(n));
            const uint32_t paid = uint32_t(m[24]) | uint32_t(m[25]) << 8 | uint32_t(m[26]) << 16 | uint32_t(m[27]) << 24;
            settled_ = std::pair<int, int32_t>{m[21], int32_t(paid)};
            pending_ = true;
        }
    }
    void frame() { check(); }

    std::string line() const {
        return fmt::format("faces {} of {} as dealt, tips {} of {}, outcome sounds {} of {}", faces_.first,
                           faces_.second, tips_.first, tips_.second, sounds_.first, sounds_.second);
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (faces_.second == 0 || tips_.second == 0) return std::string("the table showed no hand");
        return std::nullopt;
    }

private:
    static BJ_SinglePoker* face(const std::string& row, size_t k) {
        engine::SceneObject* o = engine::SceneObject::find("table/" + row + "/card_" + std::to_string(k + 1));
        return o ? o->get<BJ_SinglePoker>() : nullptr;
    }
    static bool on(const engine::Ref<engine::Image>& image) {
        return image && image->sceneObject()->activeSelf();
    }
    static std::string spriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // Face down for 0, else the value's sprite and the suit's on both suit images.
    static bool shows(BJ_SinglePoker* f, uint8_t code) {
        if (!f) return false;
        if (code == 0) return on(f->m_imgBack) && !on(f->m_imgNum);
        return !on(f->m_imgBack) && on(f->m_imgNum) && spriteOf(f->m_imgNum) == std::to_string(code & 15) &&
               spriteOf(f->m_imgSuit1) == "s_" + std::to_string((code >> 4) + 1) &&
               spriteOf(f->m_imgSuit2) == spriteOf(f->m_imgSuit1);
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", round_, what);
    }
    void checkRow(const std::string& row, const std::vector<uint8_t>& cards) {
        for (size_t k = 0; k < 8; ++k) {
            const uint8_t code = k < cards.size() ? cards[k] : 0;
            ++faces_.second;
            if (shows(face(row, k), code)) {
                ++faces_.first;
            } else {
                note(fmt::format("the {} card {} does not show {:02x}", row, k + 1, code));
            }
        }
    }
    void check() {
        if (!pending_) return;
        pending_ = false;
        checkRow("player", player_);
        checkRow("dealer", dealer_);
        if (!settled_) return;
        static const char* const kOutcomes[] = {"lost", "push", "won", "blackjack"};
        static const char* const kSounds[] = {"lose", "push", "win", "win"};
        const auto [outcome, paid] = *settled_;
        if (outcome < 0 || outcome > 3) return note(fmt::format("the operator settled outcome {}", outcome));
        engine::SceneObject* tipObject = engine::SceneObject::find("table/tip");
        engine::Label* tip = tipObject ? tipObject->get<engine::Label>() : nullptr;
        const std::string want = fmt::format("round {}: {}, paid {}", round_, kOutcomes[outcome], paid);
        ++tips_.second;
        if (tip && tip->text() == want) {
            ++tips_.first;
        } else {
            note("the tip reads \"" + (tip ? tip->text() : std::string()) + "\", not \"" + want + "\"");
        }
        const std::string sound = BJ_SoundPlayer::kSoundRoot + kSounds[outcome];
        const auto at = BJ_SoundPlayer::soundTime.find(sound);
        ++sounds_.second;
        // The same sound again within the player's repeat guard is not played twice.
        const bool heard = at != BJ_SoundPlayer::soundTime.end() &&
                           (at->second != heard_[sound] ||
                            BJ_SoundPlayer::Milliseconds() - at->second < BJ_SoundPlayer::kRepeatGuardMs);
        if (heard) {
            ++sounds_.first;
            heard_[sound] = at->second;
        } else {
            note("no " + sound + " sound");
        }
        settled_.reset();
    }

    int32_t round_ = 0;
    std::vector<uint8_t> player_, dealer_;
    std::optional<std::pair<int, int32_t>> settled_;
    bool pending_ = false;
    std::pair<int, int> faces_, tips_, sounds_;  // matched, checked
    std::map<std::string, int64_t> heard_;
    std::string wrong_;
};

// The jackpot counters "jackpot/jp_<tier>" against each pool push (117, five
// i64 pools, grand first), read once the script has taken it: the value the
// counter's visible places spell, within the few steps its units place rolls
// on by itself, with every place above the pool's leading digit hidden.
class PooledCounters {
public:
    static constexpr int kTiers = 5;
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv") return;
        check();
        if (type != 117 || m.size() < 8 + 8 * kTiers) return;
        for (size_t k = 0; k < kTiers; ++k) {
            uint64_t v = 0;
            for (size_t b = 0; b < 8; ++b) v |= uint64_t(m[8 + 8 * k + b]) << (8 * b);
            pools_[k] = int64_t(v);
        }
        ++pushes_;
        pending_ = true;
    }
    void frame() { check(); }
    std::string line() const { return fmt::format("counters showed {} of {} pool pushes", shown_, pushes_); }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (pushes_ == 0) return std::string("no jackpot pools were pushed");
        return std::nullopt;
    }

private:
    struct Shown {
        int64_t value, highest, places;  // what the visible places spell, the highest shown, all places
    };
    template <class Jp>
    static Shown shownOn(const Jp& jp) {
        Shown s{0, 0, int64_t(jp.m_lstRollers.size())};
        int64_t scale = 1;
        for (size_t d = 0; d < jp.m_lstRollers.size(); ++d, scale *= 10) {
            const auto* place = jp.m_lstRollers[d].get();
            if (!place || !place->sceneObject()->activeSelf()) continue;
            s.value += place->m_iCurNum * scale;
            s.highest = int64_t(d) + 1;
        }
        return s;
    }
    void check() {
        if (!pending_) return;
        pending_ = false;
        for (int k = 0; k < kTiers; ++k) {
            engine::SceneObject* o = engine::SceneObject::find("jackpot/jp_" + std::to_string(k));
            std::optional<Shown> shown;
            if (auto* brak = o ? o->get<Brak_NumJp>() : nullptr) shown = shownOn(*brak);
            if (auto* tramvel = o ? o->get<Tramvel_NumJp>() : nullptr) shown = shownOn(*tramvel);
            if (auto* quolvanth = o ? o->get<Quolvanth_NumJp>() : nullptr) shown = shownOn(*quolvanth);
            if (!shown) return note(fmt::format("push {}: no counter for tier {}", pushes_, k));
            const auto [value, highest, count] = *shown;
            const int64_t want = pools_[size_t(k)];
            const int64_t places = want > 0 ? int64_t(std::to_string(want).size()) : 0;
            if (std::llabs(value - want) > 10 || highest != std::min(places, count))
                return note(fmt::format("push {}: tier {} shows {} on {} places for a pool of {}", pushes_, k, value,
                                        highest, want));
        }
        ++shown_;
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = std::move(what);
    }
    std::array<int64_t, kTiers> pools_{};
    int pushes_ = 0, shown_ = 0;
    bool pending_ = false;
    std::string wrong_;
};

class CardTable : public ScriptGameRoad {
public:
    CardTable(const RoadContext& context, TableKind table)
        : ScriptGameRoad(context, table.module), table_(std::move(table)), trace_(context.trace),
          spins_(table_.maxSpins > 0 ? std::min(context.spins, table_.maxSpins) : context.spins) {}

    std::string kind() const override { return table_.kind; }
    // Blackjack, video poker, the jewel board and the slot titles enter from their bundles' scene files.
    bool buildsEntryScene() const override { return static_cast<bool>(table_.scene); }
    void buildEntryScene() override { table_.scene(); }
    std::string playStep() const override { return "table rounds"; }
    double playSecondsNeeded() const override { return table_.secondsNeeded * (table_.takesSpins ? spins_ : 1); }
    void startPlay() override {
        firstFrame_ = engine::Time::frameCount();
        wallStart_ = std::chrono::steady_clock::now();
        playing_ = true;
        if (engine::lua::LuaHost* game = gameState(); game && table_.takesSpins)
            game->setGlobal(module_ + ".spins", engine::Value(int64_t(spins_)));
    }

    bool playDone(bool) override {
        if (faces_) faces_->frame();
        if (counters_) counters_->frame();
        copyLog();
        return scriptFlag(gameState(), module_ + ".done") || !failure().empty();
    }
    std::optional<std::string> playFailure() override {
        copyLog();
        clockPlay();
        playing_ = false;
        if (auto why = failure(); !why.empty()) return why;
        if (!scriptFlag(gameState(), module_ + ".done")) return fmt::format("the rounds did not end ({})", line());
        if (count("mismatches") > 0) return fmt::format("the client and the operator disagree ({})", line());
        if (count("rejected") > 0) return fmt::format("the client had to reject a result ({})", line());
        if (faces_)
            if (auto why = faces_->failure()) return fmt::format("{} ({})", *why, line());
        if (counters_)
            if (auto why = counters_->failure()) return fmt::format("{} ({})", *why, line());
        // Every round settled is one the client checked against the operator.
        if (count("rounds") == 0 || count("agreed") != count("rounds"))
            return fmt::format("rounds went unchecked ({})", line());
        return std::nullopt;
    }
    std::string playDetail() override { return line(); }
    bool leave(std::string* why) override {
        summary_ = line();
        return ScriptGameRoad::leave(why);
    }
    std::string summary() const override { return summary_; }

protected:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& bytes) override {
        if (faces_) faces_->onMessage(way, type, bytes);
        if (counters_) counters_->onMessage(way, type, bytes);
    }

private:
    std::string line() {
        if (playing_) clockPlay();
        if (table_.line) {
            std::string text = table_.line([this](const std::string& field) { return count(field); });
            if (counters_) text += "; " + counters_->line();
            if (table_.timed) text += fmt::format(", {} frames, {:.1f} s", frames_, wallSeconds_);
            return text;
        }
        const int64_t rounds = count("rounds");
        std::string text = fmt::format("{} rounds: {} of {} shown, {} of {} agree on {}", rounds, count("shown"),
                                       rounds, count("agreed"), rounds, table_.agreeOn);
        if (faces_) text += "; " + faces_->line();
        return text;
    }
    std::string failure() const {
        engine::lua::LuaHost* game = gameState();
        const engine::Value v = game ? game->global(module_ + ".failure") : engine::Value();
        return v.isNil() ? std::string() : v.toString();
    }
    // What the script showed since the last frame: "show" lines of the trace.
    void copyLog() {
        engine::lua::LuaHost* game = gameState();
        if (!game) return;
        for (; logged_ < count("logged"); ++logged_) {
            std::optional<engine::ValueList> got;
            try {
                got = game->tryCall(module_ + ".shownAt", engine::Value(int64_t(logged_ + 1)));
            } catch (const std::exception&) {
                got.reset();
            }
            const std::string text = got && !got->empty() ? got->front().toString() : std::string();
            if (trace_) trace_->note(gameId_, "show", text);
        }
    }

    void clockPlay() {
        frames_ = engine::Time::frameCount() - firstFrame_;
        wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    }

    TableKind table_;
    Trace* trace_;
    bool playing_ = false;
    int64_t firstFrame_ = 0, frames_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    double wallSeconds_ = 0;
    int spins_;
    int64_t logged_ = 0;
    std::string summary_;
    std::unique_ptr<DealtFaces> faces_ = table_.dealtFaces ? std::make_unique<DealtFaces>() : nullptr;
    std::unique_ptr<PooledCounters> counters_ = table_.pooledCounters ? std::make_unique<PooledCounters>() : nullptr;
};

engine::SceneObject* placed(const std::string& name, engine::Transform* parent, engine::Vector3 at = {}) {
    auto* o = engine::SceneObject::create(name, parent);
    o->transform()->setLocalPosition(at);
    return o;
}

Roulette_WayPointCircuit* circuit(engine::Transform* holder, std::initializer_list<engine::Vector3> points) {
    auto* c = holder->sceneObject()->add<Roulette_WayPointCircuit>();
    int k = 0;
    for (const auto& p : points) c->pWayPoints.emplace_back(placed("wp" + std::to_string(k++), holder, p)->transform());
    return c;
}

// The wheel as the game's scene lays it out under "roulette_pan/root/roulette":
// the ball on the rim above the centre, its drop path circling with it
// ("way1"), the final path into the pocket ("sce1"), the fixed holders the
// paths move to ("way", "drama"). The final path runs from the drop path's
// end towards the centre along a ray a little ahead of the ball, so that the
// wheel, still turning while the ball runs it, brings the asked pocket under
// the ball's resting place.
void rouletteScene() {
    constexpr float kLead = 2.4f / 57.29578f;
    auto ray = [](float r) { return engine::Vector3{-r * std::sin(kLead), r * std::cos(kLead) - 4, 0}; };
    engine::SceneObject::create("runner")->add<Roulette_LogicRunner>();
    auto* pan = placed("roulette_pan", nullptr);
    auto* top = placed("roulette", placed("root", pan->transform())->transform())->transform();
    placed("way", top);
    placed("drama", top);
    auto* way1 = placed("way1", top)->transform();
    auto* sce1 = placed("sce1", top)->transform();
    auto* ball = placed("ball", top, {0, 10, 0})->transform();
    ball->setLocalEulerAngles({0, 0, 1.5f});  // its laps are counted as it passes the top
    auto* wheel = placed("wheel", top)->add<Roulette_TurnTable>();
    circuit(way1, {{0, 10, 0}, {0, 8, 0}, {0, 6, 0}, {0, 4, 0}});
    circuit(sce1, {ray(4), ray(3), ray(2), ray(1)});
    auto* drop = ball->sceneObject()->add<Roulette_WayPointProgressTracker>();
    drop->pCircuit = way1->sceneObject()->get<Roulette_WayPointCircuit>();
    drop->pTarget = ball;
    auto* last = ball->sceneObject()->add<Roulette_SceWPointTrack>();
    last->pCircuit = sce1->sceneObject()->get<Roulette_WayPointCircuit>();
    last->pTarget = ball;
    wheel->pWPProgressTracker = drop;
    wheel->pSWPTracker = last;
    wheel->m_objBall = ball;
    wheel->m_objWay1 = way1;
    wheel->m_tranSce1 = sce1;
    wheel->iEndIndex = 3;
    wheel->iSceEndIndex = 3;
}

// The animal party's stage with its driver on the camera, drawing from the
// run's seed, and the result and top panels the script hands the driver.
void animalPartyScene() {
    engine::SceneObject::create("runner")->add<DMOQ_LogicRunner>();
    auto stage = localop::buildAnimalStage([](int k) {
        return DMOQ_GameInfo::m_strAnimal[size_t(DMOQ_GameInfo::g_iAnimalTable[size_t(k)])];
    });
    auto* driver = stage.camera->add<DMOQ_GameLogicRunner>();
    driver->SetRandom(std::make_shared<engine::SeededRandom>(engine::Random::range(0, 1'000'000)));
    placed("result", nullptr)->add<DMOQ_ResultPanel>();
    placed("top", nullptr)->add<DMOQ_TopPanel>();
}

const TableKind kRoulette{"roulette table", "roulette_demo", "the pocket", 30, rouletteScene};
const TableKind kBlackjack{"blackjack table", "blackjack_demo", "hand and payout", 0, {}, {}, false, false, true};
const TableKind kVideoPoker{"video poker", "videopoker_demo", "hand class and payout", 0, {}};
const TableKind kJewel{"jewel board", "jewel_demo", "eliminations and wins", 120, {}};
const TableKind kAnimalParty{"animal party", "animal_demo", "the result and payout", 120, animalPartyScene};
const TableKind kSlotTitle{"slot title", "slot_demo", "the win", 6, {},
                           [](const std::function<int64_t(const std::string&)>& count) {
                               const int64_t spins = count("rounds");
                               return fmt::format("{} spins: {} of {} agree on the win and balance, {} winning, "
                                                  "paid {}, balance {}",
                                                  spins, count("agreed"), spins, count("wins"), count("paid"),
                                                  count("balance"));
                           },
                           true};
const TableKind kOldSlotTitle{"older slot title", "slot_old_demo", "the line and scatter prizes", 6, {},
                              [](const std::function<int64_t(const std::string&)>& count) {
                                  const int64_t spins = count("rounds");
                                  return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                     "scatter prizes, {} of {} rejected, {} winning, paid {}",
                                                     spins, count("fast"), count("agreed"), spins,
                                                     count("rejected"), spins, count("wins"), count("paid"));
                              },
                              true, true};

const TableKind kJackpotSlotTitle{"jackpot slot title", "jackpot_demo", "the win, jackpot and balance", 8, {},
                                  [](const std::function<int64_t(const std::string&)>& count) {
                                      const int64_t spins = count("rounds");
                                      return fmt::format("{} spins: {} of {} agree on the win, jackpot and balance, "
                                                         "{} winning, paid {}; jackpots {} entered, {} finished, "
                                                         "paid {}; balance {}",
                                                         spins, count("agreed"), spins, count("wins"), count("paid"),
                                                         count("jackpots"), count("finished"), count("jackpotPaid"),
                                                         count("balance"));
                                  },
                                  true, false, false, true, kFeatureTitleSpins};

const TableKind kQueuedJackpotSlotTitle{
    "queued jackpot slot title", "queue_demo", "the win, jackpot and balance", 8, {},
    [](const std::function<int64_t(const std::string&)>& count) {
        return kJackpotSlotTitle.line(count) + fmt::format("; {} presentation steps queued and run", count("queued"));
    },
    true, false, false, true, kFeatureTitleSpins};

const TableKind kWheelSlotTitle{"wheel slot title", "wheel_demo", "the win, wheel and balance", 8, {},
                                [](const std::function<int64_t(const std::string&)>& count) {
                                    const int64_t spins = count("rounds");
                                    return fmt::format("{} spins ({} free): {} of {} agree on the win, wheel and "
                                                       "balance, {} winning, paid {}; wheels {} turned, {} stopped, "
                                                       "paid {}; free games {} entered, {} finished; grand {}; "
                                                       "balance {}",
                                                       spins, count("freeSpins"), count("agreed"), spins,
                                                       count("wins"), count("paid"), count("wheels"),
                                                       count("wheelsDone"), count("wheelPaid"), count("freeEntered"),
                                                       count("freeDone"), count("grand"), count("balance"));
                                },
                                true, false, false, true, kFeatureTitleSpins};

[[maybe_unused]] const bool registered =
    GameRoads::add({31, "roulette", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kRoulette); },
                    localop::rouletteOperator}) &&
    GameRoads::add({21, "blackjack", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kBlackjack); },
                    localop::blackjackOperator}) &&
    GameRoads::add({32, "videopoker",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kVideoPoker); },
                    localop::videoPokerOperator}) &&
    GameRoads::add({33, "jewel", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kJewel); },
                    localop::jewelOperator}) &&
    GameRoads::add({34, "dmoq", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kAnimalParty); },
                    localop::animalPartyOperator}) &&
    GameRoads::add({41, "game_41", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kSlotTitle); },
                    localop::slotTitleOperator}) &&
    GameRoads::add({42, "game_42",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kOldSlotTitle); },
                    localop::oldSlotTitleOperator}) &&
    GameRoads::add({43, "game_43",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kJackpotSlotTitle); },
                    localop::jackpotSlotTitleOperator}) &&
    GameRoads::add({44, "game_44", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kWheelSlotTitle); },
                    localop::wheelSlotTitleOperator}) &&
    GameRoads::add({45, "game_45",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kQueuedJackpotSlotTitle); },
                    localop::queuedJackpotSlotTitleOperator});

}  // namespace

}  // namespace road
