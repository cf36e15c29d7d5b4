/*
 * Collects static helpers for the hall and its scripts: number and byte conversion, hashes, a text
 * cipher, host lookup, event reporting, animation and picture capture. Some are layered: the
 * integer list parsers go through splitText and parseOne, both cipher calls go through ecb, and
 * TakePicture uses the sizing and camera helpers above it. The Lua host readers, the cipher key
 * and the picture caches last between calls. Bad input is answered by an exception, an empty
 * result or a logged refusal, depending on the helper.
 */
#include "Game_Logic/Base/Bs_Tools.h"

#include <openssl/evp.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <map>
#include <stdexcept>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_FBHelper.h"
#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/DebugConsole.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/GZipTextHelper.h"
#include "PexaBase5/StringUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/text/Codec.h"
#include "engine/text/Utf.h"
#include "engine/lua/LuaHost.h"
#include "engine/text/Json.h"

namespace {

std::map<int32_t, std::function<engine::lua::LuaHost*()>>& fishGameSvrs() {
    static std::map<int32_t, std::function<engine::lua::LuaHost*()>> m;
    return m;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, as it would then match
    // without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <class I>
I parseOne(std::string_view text) {
    std::string_view t = StringUtils::Trim(text);
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (first != last && *first == '+') ++first;
    I value{};
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Tested first, because the next check would report an overflow as text that is not a number.
    // As int32, 3000000000 ends here, while "12a" and an empty text end in the check below.
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("number too large: '" + std::string(t) + "'");
    if (t.empty() || ec != std::errc() || ptr != last) throw std::invalid_argument("not a number: '" + std::string(t) + "'");
    return value;
}

template <class I>
std::vector<I> parseIntegers(const std::string& text, char delimiter) {
    std::vector<I> out;
    // One bad piece fails the whole list. An empty text also throws, since splitText turns it into
    // one empty piece.
    for (const std::string& piece : Bs_Tools::splitText(text, delimiter)) out.push_back(parseOne<I>(piece));
    return out;
}

}  // namespace

int32_t Bs_Tools::parseInt(std::string_view text) { return parseOne<int32_t>(text); }

std::vector<std::string> Bs_Tools::splitText(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // Empty pieces are kept: "a,,b" gives three pieces and an empty text gives one, so the
        // result is never empty.
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::vector<int32_t> Bs_Tools::parseIntAry(const std::string& text, char delimiter) {
    return parseIntegers<int32_t>(text, delimiter);
}

std::vector<int64_t> Bs_Tools::parseLongAry(const std::string& text, char delimiter) {
    return parseIntegers<int64_t>(text, delimiter);
}

void Bs_Tools::AddLuaErrorDelegate(engine::lua::LuaHost* state) {
    if (!state || isEditor) return;
    state->setErrorHook([](const std::string& text) {
        if (text.empty() || text.find("traceback") == std::string::npos) return;
        if (HallServices::sendEventLog) HallServices::sendEventLog(0, 234, text);
    });
}

std::optional<std::string> Bs_Tools::getTxtAsset(const std::string& path) {
    // Every "scripts" in the path is replaced, and the resulting name is used both for the bundle
    // check and for the load.
    std::string assetPath = replaceAll(path, "scripts", "uiqv");
    // Downloaded code runs only from bundles whose hash was checked.
    if (HallServices::useAssetBundle && HallServices::isBundleChecked &&
        !HallServices::isBundleChecked(assetPath)) {
        LogManager::getInst()->LogError("script refused, its bundle is not checked: " + assetPath);
        return std::nullopt;
    }
    if (!HallServices::loadTextAsset) return std::nullopt;
    return HallServices::loadTextAsset(assetPath);
}

engine::lua::LuaHost* Bs_Tools::getLuaSvr() {
    int32_t id = AppInfo::iGameId;
    if (id == 0) return Bs_LuaManager::getLuaSvr();
    // These ids read their host only through setFishGameSvr. Without a reader the answer is null,
    // with no fall back to Lua_LogicRunner.
    if (id == 550 || id == 56 || id == 57) {
        auto it = fishGameSvrs().find(id);
        return it != fishGameSvrs().end() && it->second ? it->second() : nullptr;
    }
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->getLuaSvr() : nullptr;
}

void Bs_Tools::setFishGameSvr(int32_t gameId, std::function<engine::lua::LuaHost*()> reader) {
    // A second call for the same id replaces the reader. The reader runs on each lookup, so it can
    // return a host made later.
    fishGameSvrs()[gameId] = std::move(reader);
}

// ---- text, numbers and bytes ----

std::string Bs_Tools::getHexString(const std::string& text) {
    return StringUtils::Bytes2HexString(std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> Bs_Tools::getBytesFromHex(const std::string& hex) { return StringUtils::HexString2Bytes(hex); }

std::vector<uint8_t> Bs_Tools::decodeBase64(const std::string& text) {
    auto bytes = engine::base64Decode(text);
    if (!bytes) throw std::invalid_argument(bytes.error());
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::vector<uint8_t> Bs_Tools::parseTableList(const std::string& text) {
    // The base64 layer is outermost, so it is removed before the gzip layer.
    return GZipTextHelper::Decompress(decodeBase64(text));
}

std::string Bs_Tools::parseReplayData(const std::string& text) {
    std::vector<uint8_t> bytes = parseTableList(text);
    return StringUtils::GetStringUtf8(bytes);
}

std::vector<uint8_t> Bs_Tools::byteSub(const std::vector<uint8_t>& bytes, int32_t start, int32_t len) {
    // A start outside the bytes gives an empty result instead of an exception. The check also
    // keeps the subtraction below from wrapping around.
    if (start < 0 || len <= 0 || static_cast<size_t>(start) >= bytes.size()) return {};
    // Asking for 5 bytes from position 8 of 10 gives the last 2.
    size_t n = std::min(bytes.size() - static_cast<size_t>(start), static_cast<size_t>(len));
    return std::vector<uint8_t>(bytes.begin() + start, bytes.begin() + start + static_cast<std::ptrdiff_t>(n));
}

int32_t Bs_Tools::getArrayIndex(const std::vector<int32_t>& thresholds, int32_t value) {
    // Walks down from the end, so the thresholds must be in ascending order: with 0, 100 and 500 a
    // value of 250 gives 1. A value below them all gives 0, the same answer as for the first step,
    // and so does an empty list.
    for (size_t i = thresholds.size(); i-- > 0;)
        if (thresholds[i] <= value) return static_cast<int32_t>(i);
    return 0;
}

int64_t Bs_Tools::getLongByJsonData(const engine::Json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : engine::dumpJson(value);
    std::string_view t = StringUtils::Trim(text);
    int64_t out = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole text must be one integer within int64; 12.5, a leading plus or an overflow gives
    // 0, which the caller cannot tell from a real 0.
    return ec == std::errc() && p == t.data() + t.size() && !t.empty() ? out : 0;
}

int32_t Bs_Tools::GetStringLength(const std::string& text) {
    // Counts UTF-16 units, not bytes or characters: a character outside the basic plane counts as
    // 2.
    return static_cast<int32_t>(std::min<size_t>(engine::utf16Length(text), INT32_MAX));
}

std::string Bs_Tools::GetFileSize(int64_t bytes) {
    constexpr double k = 1024.0;
    if (bytes <= 1023) return std::to_string(bytes) + "B";
    const double b = static_cast<double>(bytes);
    const char* units[] = {"K", "M", "G"};
    double scale = k;
    for (const char* unit : units) {
        // Each unit serves values below 1024 of itself: 1536 gives 1.50K and 1048576 moves on to
        // 1.00M. After the loop the scale stands at 1024 to the fourth power, ready for T.
        if (b < scale * k) return fmt::format("{:.2f}{}", b / scale, unit);
        scale *= k;
    }
    return fmt::format("{:.2f}T", b / scale);
}

int32_t Bs_Tools::GetMaxIntNum(int64_t value) {
    // The upper cap lies below INT32_MAX, so 2140000000 fits an int32 and is still cut to
    // 2100000000.
    if (value > 2'100'000'000) return 2'100'000'000;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void Bs_Tools::CopyToClipboard(const std::string& text) { engine::Platform::current().side().setClipboard(text); }

// ---- hashes ----

std::string Bs_Tools::GetFileMD5(const std::string& path) {
    std::error_code ec;
    // A missing file gives an empty text, but a file that exists and cannot be hashed throws.
    if (!std::filesystem::exists(path, ec)) return {};
    auto hex = engine::hashFileHex(engine::HashKind::Md5, path);
    if (!hex) throw std::runtime_error(hex.error());
    return *hex;
}

std::string Bs_Tools::GetFileSHA1(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::printf("%s文件找不到！\n", path.c_str());
        return {};
    }
    auto hex = engine::hashFileHex(engine::HashKind::Sha1, path);
    if (!hex) throw std::runtime_error(hex.error());
    return *hex;
}

std::string Bs_Tools::GetTextureMD5(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return {};
    // The hash covers a fresh JPEG encoding of the texture, so it need not match GetFileMD5 of the
    // file the texture came from.
    return engine::hashHex(engine::HashKind::Md5, texture->encodeJpg());
}

std::string Bs_Tools::GetStringMD5(const std::string& text) { return StringUtils::StrToMD5(text); }

// ---- geometry ----

engine::Vector3 Bs_Tools::CalcBezierPoint3(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
    float u = 1 - t;
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25; t = 0 gives p0 and t = 1
    // gives p2. t is not clamped, so values outside 0 to 1 run past the end points.
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

engine::Vector3 Bs_Tools::CalcBezierPoint4(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                           engine::Vector3 p3) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

engine::Vector2 Bs_Tools::GetResolution(bool landscape) {
    if (landscape) return {1424.0f, 768.0f};
    // The screen height matters only when landscape is false: up to 900 pixels it picks the
    // smaller size.
    if (engine::Platform::current().screen.height() < 901) return {976.0f, 768.0f};
    return {1068.0f, 840.0f};
}

// ---- text cipher ----

namespace {

// The default key text is assembled from the table, as the shipped builds
// did; deployments set the real key (it must equal what the others wrote).
constexpr int kKeyIndices[16] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0};

// The environment is read once, when the key is first needed. An empty variable counts as unset,
// and a later change of it has no effect; SetTextCipherKey changes the key at run time.
struct CipherKey {
    std::mutex mutex;
    std::string key;
    CipherKey() {
        const char* env = std::getenv("HALL_TEXT_CIPHER_KEY");
        if (env && *env) {
            key = env;
        } else {
            for (int i : kKeyIndices) key += Bs_Tools::aes_key[static_cast<size_t>(i)];
        }
    }
};

CipherKey& cipherKey() {
    static CipherKey k;
    return k;
}

// The key length in bytes picks the AES size, so a key must have 16, 24 or 32 bytes or ecb gives
// none.
const EVP_CIPHER* ecbFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

// One ECB pass with PKCS#7 padding; none on any failure.
std::optional<std::vector<uint8_t>> ecb(bool encrypt, std::span<const uint8_t> in) {
    // This is a copy, so the lock is not held during the cipher work and a key set meanwhile
    // affects only later calls.
    const std::string key = Bs_Tools::TextCipherKey();
    const EVP_CIPHER* cipher = ecbFor(key.size());
    if (!cipher) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding lengthens the text by 1 to 16 bytes: 16 bytes of text become 32, of which the update
    // writes 16 and the final call 16.
    std::vector<uint8_t> out(in.size() + 32);
    int n = 0, tail = 0;
    // OpenSSL takes the length as an int, so the size is checked before the cast.
    if (in.size() > static_cast<size_t>(INT32_MAX - 32)) return std::nullopt;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1) return std::nullopt;
    // When decrypting, this call checks the padding, so a wrong key or damaged text usually fails
    // here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

}  // namespace

std::string Bs_Tools::TextCipherKey() {
    std::lock_guard lock(cipherKey().mutex);
    return cipherKey().key;
}

void Bs_Tools::SetTextCipherKey(std::string key) {
    std::lock_guard lock(cipherKey().mutex);
    cipherKey().key = std::move(key);
}

std::string Bs_Tools::AesEncrypt(const std::string& text) {
    // An empty text still encrypts to one padding block, 24 base64 characters, so an empty result
    // means failure.
    auto out = ecb(true, engine::asBytes(text));
    if (!out) {
        LogManager::getInst()->LogError("encrypt error!!!");
        return {};
    }
    return engine::base64Encode(*out);
}

std::string Bs_Tools::AesDecrypt(const std::string& text) {
    auto bytes = engine::base64Decode(text);
    std::optional<std::vector<uint8_t>> out;
    if (bytes) out = ecb(false, *bytes);
    // A wrong key can by chance leave valid padding, so the bytes must also be UTF-8. An empty
    // text can be a true result here, told from a failure only by the log line.
    if (!out || !engine::isValidUtf8(engine::asText(*out))) {
        LogManager::getInst()->LogError("decrypt error!!!");
        return {};
    }
    return std::string(out->begin(), out->end());
}

std::string Bs_Tools::parseUrl(const std::string& url) {
    std::string host = url;
    if (auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    // The path, query and fragment are cut before the search for @, so that an @ in them is not
    // taken as the end of a user name. What remains of host:8080/a?b after all steps is host.
    host = host.substr(0, host.find_first_of("/?#"));
    if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    // A bracketed IPv6 host has colons of its own, so it is handled before the port is cut:
    // [a:b]:80 gives a:b.
    if (!host.empty() && host.front() == '[') {
        host = host.substr(1, host.find(']') == std::string::npos ? std::string::npos : host.find(']') - 1);
    } else if (auto colon = host.find(':'); colon != std::string::npos) {
        host = host.substr(0, colon);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // An empty host is given an error code without a lookup. Otherwise the call blocks the thread
    // until the lookup ends.
    const int rc = host.empty() ? EAI_NONAME : ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        LogManager::getInst()->LogError("parse url error: " + std::string(::gai_strerror(rc)));
        return {};
    }
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = found->ai_family == AF_INET6
                           ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
                           : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
    // Only the first address found is used. addr points into the result list, so the text is made
    // before freeaddrinfo.
    const bool ok = ::inet_ntop(found->ai_family, addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    return ok ? std::string(text) : std::string();
}

void Bs_Tools::appsFlyerEvent(const std::string& key, const std::string& json) {
    // Parsing with exceptions off turns broken JSON into a discarded value, which is not an object
    // and so meets the same refusal.
    const auto doc = engine::Json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        LogManager::getInst()->LogError("appsFlyerEvent: not a JSON object for " + key);
        return;
    }
    std::map<std::string, std::string> values;
    // Strings go in without quotes, other values as their JSON text: {"a":1,"b":"x"} gives 1 and
    // x.
    for (const auto& [name, value] : doc.items()) values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    LogAppflyerEvent(key, values);
}

// ---- scene, animation and geometry ----

void Bs_Tools::SetLayer(engine::Transform* transform, int32_t layer) {
    engine::SceneObject* obj = transform ? transform->sceneObject() : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError("SetLayer: no transform");
        return;
    }
    obj->setLayerRecursively(layer);
}

namespace {

engine::ClipState* clipState(engine::ClipPlayer* animation, const std::string& clipName, const char* what) {
    engine::ClipState* state = animation ? animation->state(clipName) : nullptr;
    if (!state) LogManager::getInst()->LogError(std::string(what) + ": no clip '" + clipName + "'");
    return state;
}

}  // namespace

void Bs_Tools::reverseAnime(engine::ClipPlayer* animation, const std::string& clipName) {
    engine::ClipState* state = clipState(animation, clipName, "reverseAnime");
    if (!state) return;
    // Time and speed are both set before play: a 2 s clip starts at 2 and runs back to 0.
    // resetAnime sets the speed back to 1.
    state->time = state->length();
    state->speed = -1;
    animation->play(clipName);
}

// Rewinds and restores forward speed; playback is neither started nor stopped here.
void Bs_Tools::resetAnime(engine::ClipPlayer* animation, const std::string& clipName) {
    engine::ClipState* state = clipState(animation, clipName, "resetAnime");
    if (!state) return;
    state->time = 0;
    state->speed = 1;
}

float Bs_Tools::getCameraRatio(const engine::Camera* camera) {
    if (!camera) {
        LogManager::getInst()->LogError("getCameraRatio: no camera");
        return 0;
    }
    const auto& screen = engine::Platform::current().screen;
    const float across = camera->rect.height * static_cast<float>(screen.height());
    // Guards the division, so 0 means that no ratio could be given. A full viewport on 1920x1080
    // gives about 1.78, and one of half the width about 0.89.
    if (across == 0) return 0;
    return camera->rect.width * static_cast<float>(screen.width()) / across;
}

void Bs_Tools::changeResolution(bool landscape, float ratio) {
    const engine::Vector2 size = GetResolution(landscape);
    // Fractions are cut: ratio 0.33 in landscape gives 469x253.
    const int32_t width = engine::truncToInt32(double(size.x) * ratio);
    const int32_t height = engine::truncToInt32(double(size.y) * ratio);
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide) {
        LogManager::getInst()->LogError("changeResolution refused: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    engine::Platform::current().screen.setSize(width, height);
}

void Bs_Tools::SetAudioLatency(int32_t size) {
    try {
        // The present settings are read first, so that the reset changes only the buffer size.
        engine::AudioConfiguration config = engine::AudioSettings::configuration();
        config.dspBufferSize = size;
        engine::AudioSettings::reset(config);
    } catch (const std::exception&) {
        // Ignored, as on a device whose audio refuses the size.
    }
}

// ---- services ----

void Bs_Tools::LogAppflyerEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    static const std::string kKitPrefix = "af_";
    static const std::string kSocialPrefix = "fb_";
    // A prefixed name goes to one service alone: af_ to AppsFlyer, fb_ to Bs_FBHelper. A plain
    // name goes to both, so login becomes af_login and fb_login.
    if (name.rfind(kKitPrefix, 0) == 0) {
        appsFlyerKit().sendEvent(name, values);
        return;
    }
    const FbParams params(values.begin(), values.end());
    if (name.rfind(kSocialPrefix, 0) == 0) {
        Bs_FBHelper::LogFBCustomDictEvent(name, params);
        return;
    }
    appsFlyerKit().sendEvent(kKitPrefix + name, values);
    // This name maps to the standard registration event, which gets the user id and not the
    // values.
    if (name == "register_account")
        Bs_FBHelper::LogFBStandardCompleteRegistrationEvent(std::to_string(AppInfo::iUserId));
    else
        Bs_FBHelper::LogFBCustomDictEvent(kSocialPrefix + name, params);
}

// Both act on desktop Windows builds only: one starts a system program, the
// other swaps an executable on an MD5 line. Nothing of either runs here.
void Bs_Tools::clearFBCookies() {}
void Bs_Tools::checkStarterExe() {}

void Bs_Tools::OpenLogTool() {
    DebugConsole::Open();
    LogManager::getInst()->SetLogEnable(true);
    DebugTools::isDebugBuild = true;
}

// ---- picture capture ----

namespace {

// Uncompressed colour formats a read-back texture can take (the numbering the
// scripts pass): Alpha8, RGB24, RGBA32, ARGB32, RGB565, BGRA32, RGBAHalf, RGBAFloat.
bool isPictureFormat(int32_t format) {
    static constexpr int32_t kFormats[] = {1, 3, 4, 5, 7, 14, 17, 20};
    return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

std::string sizeKey(int32_t width, int32_t height) { return std::to_string(width) + "_" + std::to_string(height); }

// Sides above the cap are capped; false (logged) for sides below 1.
bool pictureSize(int32_t& width, int32_t& height, const char* what) {
    if (width < 1 || height < 1) {
        LogManager::getInst()->LogError(std::string(what) + " refused: size " + std::to_string(width) + "x" +
                                        std::to_string(height));
        return false;
    }
    // The arguments are changed in place, so the caller goes on with the capped size. Each side is
    // capped by itself, which can change the proportions.
    if (width > Bs_Tools::kMaxPictureSide || height > Bs_Tools::kMaxPictureSide) {
        LogManager::getInst()->LogWarning(std::string(what) + ": size " + std::to_string(width) + "x" +
                                          std::to_string(height) + " capped at " + std::to_string(Bs_Tools::kMaxPictureSide));
        width = std::min(width, Bs_Tools::kMaxPictureSide);
        height = std::min(height, Bs_Tools::kMaxPictureSide);
    }
    return true;
}

bool pictureFormat(int32_t format, const char* what) {
    if (isPictureFormat(format)) return true;
    LogManager::getInst()->LogError(std::string(what) + " refused: format " + std::to_string(format));
    return false;
}

std::shared_ptr<engine::Texture> newPictureTexture(int32_t width, int32_t height, int32_t format) {
    // FORMAT: pass the format to the texture when the engine keeps one.
    (void)format;
    return std::make_shared<engine::Texture>("Picture_" + sizeKey(width, height), width, height);
}

engine::Camera* baseCamera() {
    // A hook that is unset or returns null leads to the scene's MainCamera, and the result can
    // still be null.
    if (Bs_Tools::urpBaseCamera)
        if (engine::Camera* camera = Bs_Tools::urpBaseCamera()) return camera;
    engine::SceneObject* main = engine::SceneObject::find("MainCamera");
    return main ? main->get<engine::Camera>() : nullptr;
}

int32_t roundEven(double v) { return engine::truncToInt32(engine::roundHalfEven(v)); }

struct ReadRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// The viewport in pixels of a W x H render, each side kept inside it.
ReadRect contentRect(const engine::Rect& viewport, int32_t W, int32_t H) {
    ReadRect r;
    // W and H must be at least 1. x and y are fixed first because they limit the sides: at W =
    // 1000, x = 0.9 with width 0.5 gives x 900 and a width of 100, not 500.
    r.x = std::clamp(roundEven(double(viewport.x) * W), 0, W - 1);
    r.y = std::clamp(roundEven(double(viewport.y) * H), 0, H - 1);
    r.width = std::clamp(roundEven(double(viewport.width) * W), 1, W - r.x);
    r.height = std::clamp(roundEven(double(viewport.height) * H), 1, H - r.y);
    return r;
}

// One render of the camera into the target, its own target cleared after.
void renderInto(engine::Camera& camera, const std::shared_ptr<engine::RenderTarget>& target) {
    engine::Ref<engine::Camera> keep(&camera);
    camera.targetTexture = target;
    engine::RenderPipeline::current().renderCamera(camera);
    // The camera may have been destroyed during the render, so the Ref is tested before it is
    // touched.
    if (keep) keep->targetTexture = nullptr;
}

bool listed(const std::vector<engine::Ref<engine::Camera>>& cameras, const engine::Camera* camera) {
    return std::any_of(cameras.begin(), cameras.end(), [&](const auto& c) { return c.get() == camera; });
}

}  // namespace

std::shared_ptr<engine::Texture> Bs_Tools::ReadPixels(int32_t width, int32_t height, int32_t format) {
    if (!pictureSize(width, height, "ReadPixels") || !pictureFormat(format, "ReadPixels")) return nullptr;
    auto texture = newPictureTexture(width, height, format);
    engine::readPixels(*texture, 0, 0, width, height, 0, 0);
    return texture;
}

std::shared_ptr<engine::Texture> Bs_Tools::TakePicture(const std::vector<engine::Camera*>* cameras, int32_t width,
                                                       int32_t height, int32_t format) {
    if (!cameras) {
        engine::log::write(engine::log::Level::Info, "cameras is null");
        return nullptr;
    }
    if (!pictureSize(width, height, "TakePicture") || !pictureFormat(format, "TakePicture")) return nullptr;
    // Held as Refs so that a camera destroyed during the capture reads as null. An empty list is
    // allowed: only the base camera, if there is one, is then drawn.
    const std::vector<engine::Ref<engine::Camera>> list(cameras->begin(), cameras->end());
    engine::Ref<engine::Camera> base(baseCamera());

    int32_t renderWidth = width, renderHeight = height;
    ReadRect read{0, 0, width, height};
    if (Bs_AgentConf::isWinAgent()) {
        engine::Camera* framing = base.get();
        for (size_t i = 0; !framing && i < list.size(); ++i) framing = list[i].get();
        if (framing) {
            const engine::Rect vp = framing->rect;
            // The margins let a viewport that fills the screen apart from rounding, such as a
            // width of 0.9995, count as full.
            const bool part = vp.x > 0.001f || vp.y > 0.001f || vp.width < 0.999f || vp.height < 0.999f;
            if (vp.width > 0 && vp.height > 0 && part) {
                const auto& screen = engine::Platform::current().screen;
                // A partial viewport is rendered at screen size and only its part is read. On
                // 1600x900 with x 0.25, width 0.5 and full height, that is 800x900 from x 400, if
                // the cap allows, and the requested size is not used.
                renderWidth = std::clamp(screen.width(), 1, kMaxPictureSide);
                renderHeight = std::clamp(screen.height(), 1, kMaxPictureSide);
                read = contentRect(vp, renderWidth, renderHeight);
            }
        }
    }

    auto& target = s_dicPicRender[sizeKey(renderWidth, renderHeight)];
    if (!target || !target->alive())
        target = std::make_shared<engine::RenderTarget>(engine::RenderTargetDesc{renderWidth, renderHeight, 24},
                                                        "PicRender_" + sizeKey(renderWidth, renderHeight));
    target->create();
    const auto previous = engine::RenderTarget::active();
    engine::RenderTarget::setActive(target);
    // The cached target still holds the previous capture.
    target->clear(engine::Color::clear());
    engine::RenderTarget::setActive(previous);

    // The returned texture belongs to the cache: the next capture of the same size writes over it,
    // so a caller that wants to keep the picture must copy it.
    auto& picture = s_dicPicTexture[sizeKey(read.width, read.height)];
    if (!picture || picture->width() != read.width || picture->height() != read.height)
        picture = newPictureTexture(read.width, read.height, format);

    std::vector<engine::Ref<engine::Camera>> savedStack;
    if (base) {
        // For the capture the base camera's stack is narrowed to the listed cameras; the copy
        // brings it back afterwards.
        savedStack = base->cameraStack;
        auto& stack = base->cameraStack;
        // Going from the end, an erase does not shift entries still to be visited.
        for (size_t i = stack.size(); i-- > 0;)
            if (!stack[i] || !listed(list, stack[i].get())) stack.erase(stack.begin() + std::ptrdiff_t(i));
    }
    // An exception is caught here so that the camera targets and the stack are put back below.
    try {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                engine::log::write(engine::log::Level::Info, "camera error!! index =" + std::to_string(i));
                continue;
            }
            renderInto(*list[i], target);
        }
        if (base) renderInto(*base, target);
        // The base camera draws its (narrowed) stack after it.
        if (base)
            for (const auto& overlay : std::vector<engine::Ref<engine::Camera>>(base->cameraStack))
                if (overlay && overlay->isActiveAndEnabled() && overlay->renderType == engine::CameraRenderType::Overlay)
                    renderInto(*overlay.get(), target);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("TakePicture: ") + e.what());
    }
    // renderInto clears the target itself only when the render returns normally, so it is cleared
    // here for the case of an exception.
    for (const auto& camera : list)
        if (camera) camera->targetTexture = nullptr;
    if (base) {
        base->targetTexture = nullptr;
        base->cameraStack.clear();
        base->cameraStack.insert(base->cameraStack.end(), savedStack.begin(), savedStack.end());
    }

    engine::RenderTarget::setActive(target);
    // Also reached after a caught exception, when the picture shows what was drawn up to then.
    engine::readPixels(*picture, read.x, read.y, read.width, read.height, 0, 0);
    engine::RenderTarget::setActive(nullptr);
    return picture;
}
