#pragma once
// Loads a list of assets in the background before a script-driven game
// starts, three requests in flight, with progress; a missing asset marks the
// game's resources for a check and sends the player back to the lobby.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/HallServices.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class Bs_AsyncPreLoader {
public:
    Bs_AsyncPreLoader();
    ~Bs_AsyncPreLoader();
    Bs_AsyncPreLoader(const Bs_AsyncPreLoader&) = delete;
    Bs_AsyncPreLoader& operator=(const Bs_AsyncPreLoader&) = delete;

    int32_t m_iNowIndex = 0;  // the last asset requested; -1 before the first
    int32_t completedCount = 0;
    std::vector<std::string> m_allResToLoad;
    engine::Callback<void(bool)> m_pCallback;
    engine::Callback<void(int32_t, int32_t)> m_pProgress;
    // A load error was reported or the scene is being left: pending completions stop.
    static inline bool m_bResLoadError = false;
    // The asset loader marks synchronous bundle loads while this holds (the
    // switch lives in the hall services, where the loader reads it).
    static inline bool& m_bSyncLoadResCheck = HallServices::syncLoadResCheck;
    // A missing asset raises the error box.
    static inline bool m_bAsyncLoadResCheck = true;

    void addRes(const std::string& path) { m_allResToLoad.push_back(path); }
    void addRess(const std::vector<std::string>& paths);
    void setProgressListener(engine::Callback<void(int32_t, int32_t)> listener) { m_pProgress = std::move(listener); }
    // Loads the whole list again; the callback fires once, with true, when all are in.
    void startLoading(engine::Callback<void(bool)> callback);

    static void returnToLobby();
    // True when the error box was raised now.
    static bool popupAsyncResLoadError();
    // Every path requested at once; each completion calls back (index, found).
    static void delayPreLoadRes(const std::vector<std::string>* paths, engine::Callback<void(int32_t, bool)> callback);

private:
    void nextStep();
    void completed(int32_t generation, const std::string& path, bool found);

    // Completions check it: one of an earlier start or of a destroyed loader is dropped.
    std::shared_ptr<int32_t> m_pGeneration;
    bool m_bDone = false;
};
