#pragma once
// The hall's static toolbox: build flags, text and byte conversions, hashes,
// scene and animation helpers, window sizing, analytics events, picture
// capture, the text cipher and the Lua support. Callable from the scripts.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "PexaBase5/BuildFlags.h"
#include "engine/core/Vector.h"
#include "engine/text/Json.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class ClipPlayer;
class RenderTarget;
class Texture;
class Transform;
}
namespace engine::lua {
class LuaHost;
}

// The build flags (isDebugBuild, isEditor ...) are the base library's, shown under this name.
class Bs_Tools : public BuildFlags {
public:
    Bs_Tools() = delete;

    // The text split at every delimiter (empty pieces kept), each piece
    // trimmed and read as a decimal integer; throws std::invalid_argument
    // naming the piece that is no number (std::out_of_range when too big).
    static std::vector<int32_t> parseIntAry(const std::string& text, char delimiter);
    static std::vector<int64_t> parseLongAry(const std::string& text, char delimiter);
    // One trimmed decimal 32-bit integer (a leading "+" allowed); throws as
    // parseIntAry does.
    static int32_t parseInt(std::string_view text);
    // The text split at every separator, empty pieces kept.
    static std::vector<std::string> splitText(const std::string& text, char separator);

    // ---- text, numbers and bytes ----
    // The text's UTF-8 bytes as upper-case hexadecimal text.
    static std::string getHexString(const std::string& text);
    static std::vector<uint8_t> getBytesFromHex(const std::string& hex);
    // Throws std::invalid_argument for text that is no Base64.
    static std::vector<uint8_t> decodeBase64(const std::string& text);
    // Base64, then gzip; throws std::invalid_argument for damaged input.
    static std::vector<uint8_t> parseTableList(const std::string& text);
    static std::string parseReplayData(const std::string& text);
    // At most len bytes from start; empty for a start beyond the end or a
    // negative start or length.
    static std::vector<uint8_t> byteSub(const std::vector<uint8_t>& bytes, int32_t start, int32_t len);
    // From the last element down, the first index whose element is not above
    // the value; 0 when none is.
    static int32_t getArrayIndex(const std::vector<int32_t>& thresholds, int32_t value);
    // The value's text (a string's content) as a 64-bit integer; 0 otherwise.
    static int64_t getLongByJsonData(const engine::Json& value);
    // UTF-16 code units, as the scripts count text.
    static int32_t GetStringLength(const std::string& text);
    // "1023B", "1.00K", "1.00M", "1.00G", "1.00T".
    static std::string GetFileSize(int64_t bytes);
    // Capped at 2,100,000,000 (and at the 32-bit minimum below).
    static int32_t GetMaxIntNum(int64_t value);
    static void CopyToClipboard(const std::string& text);

    // ---- hashes (lower-case hexadecimal) ----
    // "" when the file does not exist; read errors throw.
    static std::string GetFileMD5(const std::string& path);
    static std::string GetFileSHA1(const std::string& path);
    static std::string GetTextureMD5(const std::shared_ptr<engine::Texture>& texture);
    static std::string GetStringMD5(const std::string& text);

    // ---- geometry ----
    static engine::Vector3 CalcBezierPoint3(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    static engine::Vector3 CalcBezierPoint4(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                            engine::Vector3 p3);
    static engine::Vector2 GetResolution(bool landscape);

    // ---- picture capture (shared by every capture of one size, keyed width "_" height) ----
    static inline std::map<std::string, std::shared_ptr<engine::RenderTarget>> s_dicPicRender;
    static inline std::map<std::string, std::shared_ptr<engine::Texture>> s_dicPicTexture;

    // ---- text cipher: AES-ECB with PKCS#7 over UTF-8, carried as Base64 ----
    // The key is a setting: SetTextCipherKey, else HALL_TEXT_CIPHER_KEY from
    // the environment when first read, else the text assembled from aes_key.
    // Its UTF-8 bytes must be 16, 24 or 32 long; it is never logged.
    static inline const std::vector<std::string> aes_key{"k", "e", "y", "p", "l", "a", "c", "h"};
    static std::string TextCipherKey();
    static void SetTextCipherKey(std::string key);
    // "" (and "encrypt error!!!" logged) on failure.
    static std::string AesEncrypt(const std::string& text);
    // "" (and "decrypt error!!!" logged) on failure.
    static std::string AesDecrypt(const std::string& text);

    // ---- scene, animation and geometry ----
    // The object's layer and every descendant's.
    static void SetLayer(engine::Transform* transform, int32_t layer);
    // The clip's state at its end with speed -1, playing (backwards).
    static void reverseAnime(engine::ClipPlayer* animation, const std::string& clipName);
    // The clip's state at time 0 with speed 1, not started.
    static void resetAnime(engine::ClipPlayer* animation, const std::string& clipName);
    // (viewport width x screen width) / (viewport height x screen height); 0
    // for no camera or an empty viewport.
    static float getCameraRatio(const engine::Camera* camera);
    // GetResolution times the ratio (truncated) becomes the window's, i.e. the
    // screen's, size. A desktop build also hooks the window procedure, which
    // has no counterpart here. Sizes outside 1..8192 are refused with a log.
    static void changeResolution(bool landscape, float ratio);
    static constexpr int32_t kMaxWindowSide = 8192;
    // The audio configuration with this DSP buffer size, applied by a reset;
    // failures are ignored (the engine refuses sizes below 1 with a log).
    static void SetAudioLatency(int32_t size);

    // ---- services ----
    // "af_" names go to the attribution kit only, "fb_" names to the social
    // network's analytics only; any other goes to the kit as "af_" + name and
    // then, for "register_account", as the social network's registration event
    // with the user id, otherwise as the custom event "fb_" + name.
    static void LogAppflyerEvent(const std::string& name, const std::map<std::string, std::string>& values);
    // Desktop Windows builds only (this build is none): nothing runs here.
    static void clearFBCookies();
    static void checkStarterExe();
    // The in-app debug console (whatever the build), the logger and the base
    // library's debug log switched on.
    static void OpenLogTool();

    // ---- picture capture ----
    // Sides above this are capped (a warning logged); sides below 1 are refused.
    static constexpr int32_t kMaxPictureSide = 4096;
    // A new texture of that size and format filled from the active render
    // target's rectangle (0, 0, width, height); null for a refused size or format.
    static std::shared_ptr<engine::Texture> ReadPixels(int32_t width, int32_t height, int32_t format);
    // Renders the cameras into the shared render texture of the size and
    // returns the shared read-back texture of the read size (the next capture
    // of that size reuses it). Null for no camera list, a refused size or format.
    static std::shared_ptr<engine::Texture> TakePicture(const std::vector<engine::Camera*>* cameras, int32_t width,
                                                        int32_t height, int32_t format);
    // The render-pipeline camera component's base camera, when that component
    // exists (it installs this); otherwise the camera of the object "MainCamera".
    static inline engine::Hook<engine::Camera*()> urpBaseCamera{"Bs_Tools::urpBaseCamera", "hall"};
    // Installs the script error output on the state: every error text holding
    // "traceback" goes out as event log (0, 234, text). Nothing for null.
    static void AddLuaErrorDelegate(engine::lua::LuaHost* state);
    // The text asset at the path, every "scripts" replaced by "uiqv"; none when
    // missing or refused (a downloaded bundle that failed its check).
    static std::optional<std::string> getTxtAsset(const std::string& path);
    // The current game's Lua state by AppInfo::iGameId: 0 the hall's, the
    // fishing games' their own, any other the script-driven runner's.
    static engine::lua::LuaHost* getLuaSvr();

    // The fishing games (550, 56, 57) keep their state in their global data;
    // they hand a reader of it here.
    static void setFishGameSvr(int32_t gameId, std::function<engine::lua::LuaHost*()> reader);

    // The first address the name lookup gives for the address's host, as
    // text; "" (with "parse url error: " logged) when the lookup fails.
    static std::string parseUrl(const std::string& url);
    // LogAppflyerEvent with each member of the JSON object as a text value (a
    // string's content, else its JSON text). A text that is not a JSON object
    // is logged and dropped.
    static void appsFlyerEvent(const std::string& key, const std::string& json);
};
