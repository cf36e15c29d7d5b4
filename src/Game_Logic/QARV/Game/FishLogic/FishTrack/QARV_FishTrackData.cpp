/*
 * Converts three track tables to and from a packed record, and that record to and from bytes. On
 * the way in, FromBytes fills the index and data lists, and Decompression checks them against each
 * other before it builds tracks. On the tool's way out, Compression fills the lists and ToBytes
 * writes them. Index entries consume their points from the data list in sequence, so the two lists
 * of a group must keep the same order.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackData.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_PackedLists.h"
#include "PexaBase5/LogManager.h"

namespace {

constexpr size_t kPointBytes = 6;
constexpr const char* kTag = "QTRK";

// The low 16 bits of the index entries add up to the point total, which must account for every
// data byte. decodeGroup relies on this, as it reads without bounds checks. Two tracks of 2 and 3
// points need exactly 30 bytes.
bool fits(const std::vector<int32_t>& index, const std::vector<uint8_t>& data) {
    uint64_t points = 0;
    for (int32_t e : index) points += static_cast<uint32_t>(e) & 0xFFFFu;
    return points * kPointBytes == data.size();
}

void decodeGroup(const std::vector<int32_t>& index, const std::vector<uint8_t>& data, QARV_TrackTable& table) {
    size_t pos = 0;
    for (int32_t e : index) {
        // An entry of 196808 splits into id 3 and count 200, since 3 x 65536 + 200 = 196808.
        const int32_t id = e >> 16;
        const int32_t count = e & 0xFFFF;
        auto track = std::make_shared<QARV_VectorTrackInfo>(count);
        for (int32_t n = 0; n < count; ++n, pos += kPointBytes) {
            QARV_TrackPointDef p;
            p.fX = QARV_FishTrackData::ConvertByteArrayToShort(&data[pos]) / 100.0f;
            p.fZ = QARV_FishTrackData::ConvertByteArrayToShort(&data[pos + 2]) / 100.0f;
            p.dAngleValue = QARV_FishTrackData::ConvertByteArrayToUShort(&data[pos + 4]) / 100.0f;
            p.fY = -98.0f;
            track->vTrackPoint.push_back(p);
        }
        table.emplace(id, std::move(track));  // the first decoded stays
    }
}

// Appends one table to the given lists. On the first value that does not fit it stops and leaves
// what it has already written, so the lists are not usable after false.
bool packGroup(const QARV_TrackTable& table, int group, std::vector<int32_t>& index, std::vector<uint8_t>& data) {
    for (const auto& [id, track] : table) {
        const size_t count = track ? track->vTrackPoint.size() : 0;
        if (id < 0 || id >= 65536 || count >= 65536) {
            LogManager::getInst()->LogError(std::to_string(group) + "Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(count));
            return false;
        }
        index.push_back(id * 65536 + static_cast<int32_t>(count));
        for (size_t n = 0; n < count; ++n) {
            const QARV_TrackPointDef& p = track->vTrackPoint[n];
            // Written as a negated range test so that NaN fails too. Within 32 units the scaled
            // value is at most 3200, well inside int16_t.
            if (!(p.fX >= -32.0f && p.fX <= 32.0f && p.fZ >= -32.0f && p.fZ <= 32.0f)) {
                LogManager::getInst()->LogError("t.ix:" + std::to_string(p.fX) + " t.iy:" + std::to_string(p.fZ));
                return false;
            }
            float heading = p.dAngleValue;
            // A heading of -90 is stored as 270, that is 27000, because the field is unsigned.
            if (heading < 0) heading += 360.0f;
            uint8_t b[2];
            // The cast drops digits past the second decimal: 1.239 is stored as 123.
            QARV_FishTrackData::ConvertShortToByteArray(static_cast<int16_t>(static_cast<int32_t>(p.fX * 100.0f)), b);
            data.insert(data.end(), b, b + 2);
            QARV_FishTrackData::ConvertShortToByteArray(static_cast<int16_t>(static_cast<int32_t>(p.fZ * 100.0f)), b);
            data.insert(data.end(), b, b + 2);
            const auto h = static_cast<int64_t>(static_cast<double>(heading) * 100.0);
            QARV_FishTrackData::ConvertShortToByteArray(static_cast<uint16_t>(h), b);
            data.insert(data.end(), b, b + 2);
        }
    }
    LogManager::getInst()->Log("Data Check" + std::to_string(group) + " size:" + std::to_string(table.size()));
    return true;
}

}  // namespace

bool QARV_FishTrackData::Decompression(QARV_TrackTable& big, QARV_TrackTable& small, QARV_TrackTable& grampus) const {
    // All three groups are checked before one is decoded, so a bad last group cannot leave the
    // first two already merged.
    if (!fits(m_lisTrackAndSize1, m_lisdata1) || !fits(m_lisTrackAndSize2, m_lisdata2) ||
        !fits(m_lisTrackAndSize3, m_lisdata3)) {
        LogManager::getInst()->LogError("QARV_FishTrackData: point counts and bytes disagree; record dropped");
        return false;
    }
    decodeGroup(m_lisTrackAndSize1, m_lisdata1, big);
    decodeGroup(m_lisTrackAndSize2, m_lisdata2, small);
    decodeGroup(m_lisTrackAndSize3, m_lisdata3, grampus);
    return true;
}

bool QARV_FishTrackData::Compression(const QARV_TrackTable& big, const QARV_TrackTable& small,
                                     const QARV_TrackTable& grampus) {
    m_lisTrackAndSize1.clear();
    m_lisdata1.clear();
    m_lisTrackAndSize2.clear();
    m_lisdata2.clear();
    m_lisTrackAndSize3.clear();
    m_lisdata3.clear();
    // The && chain stops at the first failing group, which leaves the later groups' lists empty.
    return packGroup(big, 1, m_lisTrackAndSize1, m_lisdata1) && packGroup(small, 2, m_lisTrackAndSize2, m_lisdata2) &&
           packGroup(grampus, 3, m_lisTrackAndSize3, m_lisdata3);
}

std::vector<uint8_t> QARV_FishTrackData::ToBytes() const {
    // The order of these six lists is part of the format; FromBytes must read them in the same
    // one.
    qarv_packed::Writer w(kTag);
    w.ints(m_lisTrackAndSize1);
    w.bytes(m_lisdata1);
    w.ints(m_lisTrackAndSize2);
    w.bytes(m_lisdata2);
    w.ints(m_lisTrackAndSize3);
    w.bytes(m_lisdata3);
    return w.take();
}

std::unique_ptr<QARV_FishTrackData> QARV_FishTrackData::FromBytes(std::span<const uint8_t> bytes) {
    auto r = std::make_unique<QARV_FishTrackData>();
    qarv_packed::Reader in(bytes, kTag);
    // Results are not tested one by one: a failed read makes the later ones fail too, and done()
    // reports it.
    in.ints(r->m_lisTrackAndSize1);
    in.bytes(r->m_lisdata1);
    in.ints(r->m_lisTrackAndSize2);
    in.bytes(r->m_lisdata2);
    in.ints(r->m_lisTrackAndSize3);
    in.bytes(r->m_lisdata3);
    if (!in.done()) return nullptr;
    return r;
}

void QARV_FishTrackData::ConvertShortToByteArray(int16_t v, uint8_t out[2]) {
    // Keeps the bit pattern, so -1234 becomes 0xFB2E and is written as 2E FB.
    ConvertShortToByteArray(static_cast<uint16_t>(v), out);
}
void QARV_FishTrackData::ConvertShortToByteArray(uint16_t v, uint8_t out[2]) {
    out[0] = static_cast<uint8_t>(v & 0xFF);
    out[1] = static_cast<uint8_t>(v >> 8);
}
int16_t QARV_FishTrackData::ConvertByteToShort(uint8_t lo, uint8_t hi) {
    return static_cast<int16_t>(ConvertByteToUshort(lo, hi));
}
uint16_t QARV_FishTrackData::ConvertByteToUshort(uint8_t lo, uint8_t hi) {
    return static_cast<uint16_t>(lo | (hi << 8));
}
int16_t QARV_FishTrackData::ConvertByteArrayToShort(const uint8_t* b) { return ConvertByteToShort(b[0], b[1]); }
uint16_t QARV_FishTrackData::ConvertByteArrayToUShort(const uint8_t* b) { return ConvertByteToUshort(b[0], b[1]); }
