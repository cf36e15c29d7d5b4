/*
 * Fills a 256-byte table on first request and hands out references to that one shared copy. The
 * flag s_bFilled ties the methods together: SetTable raises it too, so a table set before the
 * first request stays and the asset isn't read, while reset lowers it.
 */
#include "Game_Logic/By/Tools/By_AesOperation.h"

#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

// A fixed permutation of 0..255.
std::array<uint8_t, By_AesOperation::kTableSize> By_AesOperation::OwnTable() {
    std::array<uint8_t, kTableSize> t{};
    // 167 is odd, so no value repeats within 256 steps: i = 0 gives 91, i = 1 gives 258 & 0xFF =
    // 2.
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<uint8_t>((i * 167 + 91) & 0xFF);
    return t;
}

std::array<uint8_t, By_AesOperation::kTableSize>& By_AesOperation::table() {
    static std::array<uint8_t, kTableSize> t{};
    return t;
}

const std::array<uint8_t, By_AesOperation::kTableSize>& By_AesOperation::gXorTable() {
    if (!s_bFilled) {
        s_bFilled = true;
        // Goes in before the asset is tried, because a refused SetTable leaves the table as it
        // stands.
        table() = OwnTable();
        // A missing table file is normal: our own values stay.
        auto asset = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(kTableAsset));
        if (asset) SetTable(asset->bytes().span());
    }
    return table();
}

bool By_AesOperation::SetTable(std::span<const uint8_t> bytes) {
    if (bytes.size() != kTableSize) {
        LogManager::getInst()->LogError("By_AesOperation: a key table needs 256 bytes, got " +
                                        std::to_string(bytes.size()));
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), table().begin());
    s_bFilled = true;
    return true;
}

void By_AesOperation::reset() {
    s_bFilled = false;
    table() = {};
}
