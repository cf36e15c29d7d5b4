/*
 * Works through the asset list with three chains: startLoading calls nextStep three times, and
 * each counted completion calls it again for the next path. The chain that brings the last
 * completion finds the index past the end and fires the callback. Errors go through a static flag
 * shared by all loaders, so one missing asset stops them all until the next startLoading clears
 * it. delayPreLoadRes stands apart and uses neither the counters nor the flag.
 */
#include "Game_Logic/Base/Bs_AsyncPreLoader.h"

#include <algorithm>

#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"

using S = HallServices;

Bs_AsyncPreLoader::Bs_AsyncPreLoader() : m_pGeneration(std::make_shared<int32_t>(0)) {}

Bs_AsyncPreLoader::~Bs_AsyncPreLoader() = default;

void Bs_AsyncPreLoader::addRess(const std::vector<std::string>& paths) {
    m_allResToLoad.insert(m_allResToLoad.end(), paths.begin(), paths.end());
}

void Bs_AsyncPreLoader::startLoading(engine::Callback<void(bool)> callback) {
    m_bResLoadError = false;
    m_pCallback = std::move(callback);
    m_iNowIndex = -1;
    completedCount = 0;
    m_bDone = false;
    // Completions of an earlier start carry the old number and are dropped, so they cannot count
    // towards this run.
    ++*m_pGeneration;
    // With five paths, 0, 1 and 2 are requested here and 3 and 4 by completions. With one path,
    // the second and third calls find nothing left to request.
    for (int i = 0; i < 3; ++i) nextStep();
}

void Bs_AsyncPreLoader::nextStep() {
    ++m_iNowIndex;
    auto size = static_cast<int32_t>(m_allResToLoad.size());
    if (m_iNowIndex < size) {
        std::string path = m_allResToLoad[static_cast<size_t>(m_iNowIndex)];
        // Expires with the loader, so a late completion returns without touching the destroyed
        // object.
        std::weak_ptr<int32_t> alive = m_pGeneration;
        int32_t generation = *m_pGeneration;
        if (!S::loadAssetAsync) {
            completed(generation, path, false);
            return;
        }
        S::loadAssetAsync(path, [this, alive, generation, path](bool found) {
            if (alive.lock()) completed(generation, path, found);
        });
        return;
    }
    // Once per start, also for an empty list (the three first steps all get here).
    if (completedCount != size || m_bDone) return;
    // Set before the callback, which may call startLoading again and needs the flag it resets to
    // stay false.
    m_bDone = true;
    LogManager::getInst()->Log("preload completed");
    S::clearResCheckFlags(AppInfo::iGameId);
    if (m_pCallback) {
        try {
            m_pCallback(true);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("preload callback failed: ") + e.what());
        }
    }
}

void Bs_AsyncPreLoader::completed(int32_t generation, const std::string& path, bool found) {
    if (generation != *m_pGeneration) return;
    if (!found) {
        LogManager::getInst()->LogError("res preload error: " + path);
        // With the check switched off no box appears, and the missing asset counts as completed
        // like any other.
        if (popupAsyncResLoadError()) return;
    }
    if (m_bResLoadError) {
        LogManager::getInst()->LogError("switch scene stop load res!!!");
        return;
    }
    auto size = static_cast<int32_t>(m_allResToLoad.size());
    completedCount = std::min(completedCount + 1, size);
    if (m_pProgress) {
        try {
            // Zero-based: with four assets the listener gets 0 of 4 first and 3 of 4 last.
            m_pProgress(completedCount - 1, size);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("preload progress failed: ") + e.what());
        }
    }
    nextStep();
}

void Bs_AsyncPreLoader::returnToLobby() {
    if (Lua_LogicRunner* runner = Lua_LogicRunner::getInst()) runner->returnToLobby();
}

bool Bs_AsyncPreLoader::popupAsyncResLoadError() {
    if (!m_bAsyncLoadResCheck || m_bResLoadError) return false;
    m_bResLoadError = true;
    // Stored and flushed before the box is shown, so the mark does not depend on the player's
    // answer.
    S::setKey("game_res_check_flag_" + std::to_string(AppInfo::iGameId), 1);
    S::flushKeys();
    CMsgBox::showWithKey("lobby.msgbox.respreload.failed", [] { returnToLobby(); });
    return true;
}

void Bs_AsyncPreLoader::delayPreLoadRes(const std::vector<std::string>* paths,
                                        engine::Callback<void(int32_t, bool)> callback) {
    if (!paths) return;
    for (size_t i = 0; i < paths->size(); ++i) {
        auto index = static_cast<int32_t>(i);
        auto done = [callback, index](bool found) {
            if (!callback) return;
            try {
                callback(index, found);
            } catch (const std::exception& e) {
                LogManager::getInst()->LogError(std::string("delayPreLoadRes callback failed: ") + e.what());
            }
        };
        if (S::loadAssetAsync)
            S::loadAssetAsync((*paths)[i], done);
        else
            done(false);
    }
}
