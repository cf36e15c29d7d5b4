#pragma once
// The fishing game's small shared services: fish type mapping, lobby or table
// checks, board geometry of the 1200 x 720 design board, quality, the lock-fish
// list of the running table (with safe answers when none runs), amount texts in
// 万 and 亿, and small numeric helpers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/text/Result.h"
#include "PexaBase5/LogManager.h"

class QARV_GlobalMethod {
public:
    QARV_GlobalMethod() = delete;

    static bool IsCommonFish(int32_t fishType);
    static int32_t GET_CLIENT_FISH_TYPE(int32_t fishType);
    static int32_t GET_SERVER_FISH_TYPE(int32_t fishType) { return fishType; }
    // Any state other than 1 stops play and pauses the running performances.
    static void SetFishGameState(int32_t state);
    static bool inByLobby();
    static bool inByGame();
    static bool IsCloseGunFunc(int32_t gunId);
    static void SetGunFunc(int32_t, bool) {}
    static bool Is3DRoom() { return false; }

    static int32_t GetScreenWidth();
    static int32_t GetScreenOffset();
    static int32_t GetScreenDistance();
    static std::array<engine::Vector3, 4> GetPanelPos(float yPos);

    static void InitBy(std::string_view path, int32_t gameId);
    static void ChangeQualityLevel(int32_t level);
    static int32_t GetCurrentQuality();  // the quality manager's level

    static void loadLockFishList();
    static void printLockFishList(const std::string& title);
    static void setLockFishID(int32_t fishId, bool lockable);
    static void setLockFishByType(int32_t fishType, bool lockable);
    static void setAllLockFishState(bool lockable);
    static void saveLockFishConfig();
    static void clearLockFishConfig();
    static bool checkCanLock(int32_t fishId);
    static bool checkHaveCanLockedFish();
    static bool refreshCanLockFishPool(const std::vector<int32_t>& fishIds);
    static std::string getLockFishConfig();
    static std::vector<int32_t> getRestoreLockedFishList();

    static void SetSkipAni(int32_t value);
    static int32_t GetNormalFishValue(int32_t fishType);
    static void InitFishLockPanel();
    // A file below the app's data folder; ".." and absolute paths are refused.
    static engine::Result<engine::ByteVector> GetFileContentNoResource(std::string_view filePath);

    template <class T>
    static T* FindSceneComponent(std::string_view path) {
        engine::SceneObject* obj = engine::SceneObject::find(path);
        if (!obj) {
            LogManager::getInst()->LogError("FindSceneComponent: scene node '" + std::string(path) + "' not found.");
            return nullptr;
        }
        return obj->get<T>();
    }

    static std::string GetNumTextTwoPoint(int64_t num);
    static std::string GetNumText(int64_t num);
    static std::string GetNumTextNoPoint(int64_t num);
    static std::string GetNumTextLimintWan(int64_t num);
    static std::string GetNumTextLimintWan(int64_t num, std::string_view comma);
    static std::string OneBitNumberToChinese(std::string_view num);
    static std::string GetGoldNumString(int64_t amount, std::string_view comma);
    static std::string SplitString(std::string_view text, std::string_view comma);

    // N parts, each a multiple of numBet, summing to M when the bounds allow.
    static std::vector<int64_t> RandomSplit(int64_t M, int32_t N, int64_t minV, int64_t maxV, int64_t numBet);
    static double NextExponentialRandom(double rate);
    static int64_t LerpLong(int64_t from, int64_t to, float weight);

    // Back to the start (new host); the quality level is the quality manager's.
    static void Reset();

private:
    static engine::SeededRandom& rng();
};
