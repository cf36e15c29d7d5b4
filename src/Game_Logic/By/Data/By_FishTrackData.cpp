/*
 * Converts the four track tables to packed lists and bytes, and back. Compression turns each table
 * into a size list and a byte list, and ToBytes writes those pairs behind a tag; FromBytes reads
 * them and Decompression rebuilds the tables. Coordinates and headings are kept as hundredths cut
 * toward zero, so a round trip can lose almost 0.01 per value. A negative heading comes back as
 * its positive equivalent.
 */
#include "Game_Logic/By/Data/By_FishTrackData.h"

#include <string>

#include "Game_Logic/By/Data/By_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {
constexpr const char* kTag = "BTRK";
constexpr size_t kPointBytes = 6;
}  // namespace

// Only the low 16 bits are kept, so negatives travel in two's complement: -150 becomes 0xFF6A,
// stored as 6A FF, and ConvertByteArrayToShort turns that back into -150.
void By_FishTrackData::ConvertShortToByteArray(int32_t value, uint8_t* out) {
    const auto v = static_cast<uint32_t>(value);
    out[0] = static_cast<uint8_t>(v & 0xFF);
    out[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

int16_t By_FishTrackData::ConvertByteArrayToShort(const uint8_t* in) {
    return static_cast<int16_t>(ConvertByteArrayToUShort(in));
}

uint16_t By_FishTrackData::ConvertByteArrayToUShort(const uint8_t* in) {
    return static_cast<uint16_t>(in[0] | (in[1] << 8));
}

// On false the lists hold a partial result: sizes may already count points that data does not
// contain.
bool By_FishTrackData::_compression(const By_TrackTable& table, std::vector<int32_t>& sizes,
                                    std::vector<uint8_t>& data) {
    sizes.clear();
    data.clear();
    for (const auto& [id, info] : table) {
        // A null track is packed with zero points and is unpacked as an empty track, not as null.
        const size_t count = info ? info->vTrackPoint.size() : 0;
        if (id < 0 || id >= 65536 || count >= 65536) {
            LogManager::getInst()->LogError("Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(count));
            return false;
        }
        sizes.push_back(id * 65536 + static_cast<int32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            const By_TrackPointDef& p = info->vTrackPoint[i];
            // The test is a negated "inside the range" because NaN fails every comparison and so
            // is refused here, before the integer casts below, which are undefined for it. At the
            // limit, 32 becomes 3200, well inside a signed 16-bit value.
            if (!(p.iX >= -32.0f && p.iX <= 32.0f && p.iY >= -32.0f && p.iY <= 32.0f)) {
                LogManager::getInst()->LogError("t.ix:" + std::to_string(p.iX) + " t.iy:" + std::to_string(p.iY));
                return false;
            }
            // One turn is added at most: -90 becomes 270 and is stored as 27000, while -400
            // becomes -40 and is refused below.
            const float heading = p.dAngleValue < 0 ? p.dAngleValue + 360.0f : p.dAngleValue;
            // A heading the 16 bits cannot hold would come back as another one.
            if (!(heading >= 0.0f && heading * 100.0f < 65536.0f)) {
                LogManager::getInst()->LogError("t.angle:" + std::to_string(p.dAngleValue) + " key:" +
                                                std::to_string(id));
                return false;
            }
            uint8_t point[kPointBytes];
            ConvertShortToByteArray(static_cast<int32_t>(p.iX * 100.0f), point);
            ConvertShortToByteArray(static_cast<int32_t>(p.iY * 100.0f), point + 2);
            ConvertShortToByteArray(static_cast<int32_t>(heading * 100.0f), point + 4);
            data.insert(data.end(), point, point + kPointBytes);
        }
    }
    LogManager::getInst()->Log("Data Check size:" + std::to_string(table.size()));
    return true;
}

// The lengths are compared before the table is cleared, so a mismatch leaves the caller's table as
// it was.
bool By_FishTrackData::_decompression(const std::vector<int32_t>& sizes, const std::vector<uint8_t>& data,
                                      By_TrackTable& table) {
    uint64_t points = 0;
    // The low 16 bits of an entry are its point count. Entries for 2 and 3 points need exactly 30
    // bytes; this equality is what keeps every data[pos] access in the loop below within bounds.
    for (int32_t e : sizes) points += static_cast<uint32_t>(e) & 0xFFFFu;
    if (points * kPointBytes != data.size()) {
        LogManager::getInst()->LogError("By_FishTrackData: point counts and bytes disagree; table dropped");
        return false;
    }
    table.clear();
    size_t pos = 0;
    for (int32_t e : sizes) {
        // The entry 196628 is 3 x 65536 + 20: track 3 with 20 points.
        const int32_t id = e >> 16;
        const int32_t count = e & 0xFFFF;
        auto info = std::make_shared<By_VectorTrackInfo>();
        info->vTrackPoint.reserve(static_cast<size_t>(count));
        for (int32_t n = 0; n < count; ++n, pos += kPointBytes) {
            By_TrackPointDef p;
            p.iX = static_cast<float>(ConvertByteArrayToShort(&data[pos])) / 100.0f;
            p.iY = static_cast<float>(ConvertByteArrayToShort(&data[pos + 2])) / 100.0f;
            p.dAngleValue = static_cast<float>(ConvertByteArrayToUShort(&data[pos + 4])) / 100.0f;
            info->vTrackPoint.push_back(p);
        }
        // The first track with an id stays. The points of a repeated one have already been
        // consumed, so pos is right for the next track.
        if (!table.emplace(id, std::move(info)).second)
            LogManager::getInst()->LogError("By_FishTrackData: repeated track id " + std::to_string(id) + " skipped");
    }
    return true;
}

bool By_FishTrackData::Compression(const By_TrackTable& big, const By_TrackTable& small,
                                   const By_TrackTable& grampus, const By_TrackTable& special) {
    return _compression(big, m_lisTrackAndSize1, m_lisdata1) && _compression(small, m_lisTrackAndSize2, m_lisdata2) &&
           _compression(grampus, m_lisTrackAndSize3, m_lisdata3) &&
           _compression(special, m_lisTrackAndSize4, m_lisdata4);
}

bool By_FishTrackData::Decompression(By_TrackTable& big, By_TrackTable& small, By_TrackTable& grampus,
                                     By_TrackTable& special) const {
    // All four tables are decoded into locals first, so a failure in the last one cannot leave the
    // caller with a mix of new and old tables.
    By_TrackTable t1, t2, t3, t4;
    if (!_decompression(m_lisTrackAndSize1, m_lisdata1, t1) || !_decompression(m_lisTrackAndSize2, m_lisdata2, t2) ||
        !_decompression(m_lisTrackAndSize3, m_lisdata3, t3) || !_decompression(m_lisTrackAndSize4, m_lisdata4, t4))
        return false;
    big = std::move(t1);
    small = std::move(t2);
    grampus = std::move(t3);
    special = std::move(t4);
    return true;
}

// The order of the lists is part of the format. FromBytes reads them in the same order, so the two
// must change together.
std::vector<uint8_t> By_FishTrackData::ToBytes() const {
    by_packed::Writer w(kTag);
    w.ints(m_lisTrackAndSize1);
    w.bytes(m_lisdata1);
    w.ints(m_lisTrackAndSize2);
    w.bytes(m_lisdata2);
    w.ints(m_lisTrackAndSize3);
    w.bytes(m_lisdata3);
    w.ints(m_lisTrackAndSize4);
    w.bytes(m_lisdata4);
    return w.take();
}

std::unique_ptr<By_FishTrackData> By_FishTrackData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<By_FishTrackData>();
    by_packed::Reader in(bytes, kTag);
    in.ints(r->m_lisTrackAndSize1);
    in.bytes(r->m_lisdata1);
    in.ints(r->m_lisTrackAndSize2);
    in.bytes(r->m_lisdata2);
    in.ints(r->m_lisTrackAndSize3);
    in.bytes(r->m_lisdata3);
    in.ints(r->m_lisTrackAndSize4);
    in.bytes(r->m_lisdata4);
    // A failed read makes the later ones fail too, so one check at the end covers the tag, every
    // list and leftover bytes. Whether point counts match the byte lists is left to Decompression.
    if (!in.done()) return nullptr;
    return r;
}
