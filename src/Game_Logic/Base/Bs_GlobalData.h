#pragma once
// The hall's session-wide data: the user record, the social-login records, the
// game list, the addresses, switches and limits from the version check and the
// local configuration, the server clock's difference, named values for the
// scripts and the version-check reply as JSON. One instance is current; the
// login screen replaces it on each start, the statics live for the whole run.
// Scripts read and write every field directly. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/text/DateTime.h"
#include "engine/text/Json.h"

class Lb_UserInfo;
class Bs_FbInfo;
class Bs_GameConfig;
class RoomRepairState;
class WebSocketConnector;
struct FishInfoData;

namespace engine::lua {
class LuaHost;
}

class Bs_GlobalData {
public:
    struct FishGameId {
        static constexpr int32_t BY = 550;        // first fishing game
        static constexpr int32_t RIZODA1 = 56;    // second fishing game
        static constexpr int32_t TORVEKY1 = 57;   // largest fishing game
    };

    Bs_GlobalData();
    ~Bs_GlobalData();

    static inline std::shared_ptr<Bs_GlobalData> g_pData;

    std::string friendGtObjectId;
    std::shared_ptr<Lb_UserInfo> userInfo;
    std::shared_ptr<Bs_FbInfo> fbInfo;
    std::shared_ptr<Bs_FbInfo> fbTmpInfo;
    std::shared_ptr<Bs_GameConfig> _gameInfo;  // created on the first read of gameInfo()
    std::string sAppUtUrl;
    std::string sAppUtMsg;
    std::string sAssetsUrl;
    int64_t iIosCommentCoin = 0;
    int64_t iCommentCheckMy = 0;
    int64_t m_iTimeGap2Server = 0;   // server time minus device time, seconds
    int64_t m_iServerTimeStamp = 0;  // the server time last given, seconds since 1970
    int32_t g_iAppVerNum = 0;
    std::unordered_map<std::string, engine::Value> m_mapData;
    std::string webSocketUrl;
    WebSocketConnector* _socketConnector = nullptr;  // checked alive before use
    int32_t fastStopFlag = 0;
    std::shared_ptr<const engine::Json> dataJson;  // the version-check reply
    std::string CustomUrl;
    std::string ShareUrl;
    std::string UserLawUrl, GameLawUrl, UserInfoUrl;
    std::string HeadUrl, UploadHeadUrl;
    std::string GtHelpUrl;
    int64_t utAward = 0;
    std::string ChatIP;
    int32_t ChatPORT = 0;
    int64_t serviceFuzhi = 0;
    int64_t gtMyMin = 0, gtMyKeep = 0;
    int32_t gtMyLevel = 0;
    std::string userGameInfo;
    int32_t gameRankOpen = 0;
    int32_t errorSendClose = 0;
    int32_t promotionId = 0;
    bool bShowFirstPackage = false;
    int32_t iShowGoodGameTimes = 0;
    std::string AgreementUrl, RulesUrl, PactUrl;
    std::map<int32_t, std::shared_ptr<RoomRepairState>> m_dicRoomRepairState;
    std::string FanUrl;
    int64_t bindMy = 0;
    engine::Array<int64_t> bindLineMys;
    int32_t refuzhiNeedCount = 0, refuzhiBaseMultiple = 0;
    std::string refuzhiWheelMultiple;
    int64_t jpValue = 0;
    int32_t iFlag = 0;  // 1 maintenance, 2 optional update, 4 forced update, 0x10 attribution event
    int32_t localFlag = 0;
    std::string countryNames, countryCodes, telephoneCodes;
    bool bOpenFBEventTrack = false;
    bool bOpenTestEventTrack = false;
    float mainCameraWidth = 0.59f;
    float mainCameraWidth_h = 0.72f;  // landscape layouts
    std::string pcFuzhiUrl;
    int64_t bkMyBase = 0;
    int32_t bkMyLevel = 0;
    engine::Array<int64_t> gfk_trans_value;
    engine::Array<int32_t> gfk_trans_count;
    int32_t gfk_continue_time = 0, gfk_use_max = 0;
    int32_t serverZone = 0;
    int32_t logFlag = 0;
    // The running game's Lua state: the game runners set it when they start
    // their state and clear it when they are destroyed (kept in the hall
    // services, where the runners put it).
    static engine::lua::LuaHost* luaSvr();
    static void setLuaSvr(engine::lua::LuaHost* state);
    static inline float resolutionRatio = 1.0f;
    std::map<int32_t, int64_t> m_dicJPValue;
    static inline engine::Vector2 pResolution{1280.0f, 720.0f};
    static inline engine::Vector2 pResolutionFishNew{1558.0f, 720.0f};
    static inline int32_t iWidthOrHeight = 0;
    engine::Array<std::string> byGameId{std::string("550")};
    int32_t iIsTrackerMyOpen = 0;
    engine::Array<std::string> lstTrickerWhiteList{std::string("-1")};
    int32_t iIsTreadForceQuitOpen = 0;
    static inline int32_t iUnlimiitedVipState = 2;
    static inline int32_t iMaxVipLevel = 5;
    int32_t resCheckSize = 0;
    static inline bool bUseReconnectPy = true;

    // The current instance, created on first read.
    static Bs_GlobalData* current();
    static std::shared_ptr<Bs_GlobalData> currentShared();
    static void setCurrent(std::shared_ptr<Bs_GlobalData> data);

    void set(const std::string& key, engine::Value value);
    engine::Value get(const std::string& key) const;

    // The app version text as a number: 1.23 gives 123; cached once not 0.
    // Throws std::invalid_argument for a text that is not a number.
    int32_t getAppVerNum();

    void setServerTime(int64_t tm);
    // The server's wall clock in UTC+8.
    engine::DateTime getServerTime() const;
    int64_t getServerTimeStamp() const;

    // A member of the version-check reply by type name (see HallJson.h); nil
    // without a reply or member. Throws JsonKindError on a kind mismatch.
    engine::Value getJsonData(const std::string& key, const std::string& typeName) const;
    // The member as JSON text; none without a reply or member.
    std::optional<std::string> getJsonDataStr(const std::string& key) const;
    // The member itself, or null.
    const engine::Json* jsonMember(const std::string& key) const;

    bool isOpenTracker() const;

    WebSocketConnector* webSocket();
    std::string sBullUrl() const;
    std::string sRankUrl() const;
    std::string sMainUrl() const;
    Bs_GameConfig* gameInfo();
    std::shared_ptr<Bs_GameConfig> gameInfoShared();

    // Lookups into the fishing games' lock-target configuration.
    static int32_t GetFishConfigListCount(int32_t gameId);
    static std::shared_ptr<FishInfoData> GetFishInfoByIndex(int32_t index, int32_t gameId);
    static int32_t GetFishTypeConfigListCount(int32_t fishType, int32_t gameId);
    static std::shared_ptr<FishInfoData> GetFishInfoByTypeAndIndex(int32_t fishType, int32_t index, int32_t gameId);
    static std::shared_ptr<FishInfoData> GetFishInfoByFishId(int32_t fishId, int32_t gameId);
    static int32_t GetFishValueInfoByFishId(int32_t fishId, int32_t gameId);

    // Device UTC now in whole seconds since 1970 (the engine's wall clock).
    static int64_t deviceNowSeconds();
};
