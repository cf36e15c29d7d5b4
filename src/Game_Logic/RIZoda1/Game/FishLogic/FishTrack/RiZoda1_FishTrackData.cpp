/*
 * Turns the track table into parallel lists and back, and those lists into bytes and back.
 * Compression appends per-track values and points in table order; Decompression finds a track's
 * points with one running index, so the lists must agree in order. ToBytes and FromBytes handle
 * the lists in one fixed sequence, widening the small integers to int32_t and range-checking them
 * on the way in.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/SpawnDataForm.h"
#include "PexaBase5/LogManager.h"

namespace {

// Three lists per track, six of coordinates, then show and speed: 3 + 6 + 2. It has to change
// together with ToBytes and FromBytes.
constexpr uint8_t kLists = 11;

template <class T>
std::vector<int32_t> widen(const std::vector<T>& v) {
    // The braces choose the iterator-range constructor, since the iterators do not convert to
    // int32_t.
    return {v.begin(), v.end()};
}

// Narrows a stored int list; false when a value does not fit.
template <class T>
bool narrow(const std::vector<int32_t>& in, std::vector<T>& out, uint32_t max) {
    out.clear();
    out.reserve(in.size());
    for (int32_t v : in) {
        // With max 0xFF, 255 passes while 256 and -1 stop the conversion, leaving the earlier
        // values in out.
        if (v < 0 || static_cast<uint32_t>(v) > max) return false;
        out.push_back(static_cast<T>(v));
    }
    return true;
}

}  // namespace

bool RiZoda1_FishTrackData::Compression(const RiZoda1_TrackTable& table) {
    // Old contents go first, because the loop below only appends.
    for (auto* l : {&m_lisTrackIds, &m_lisTrackSizes, &m_lisTrackDegree, &m_lisAniSpeed}) l->clear();
    for (auto* l : {&m_lisX, &m_lisY, &m_lisZ, &m_lisX2, &m_lisY2, &m_lisZ2}) l->clear();
    m_lisShow.clear();
    for (const auto& [id, track] : table) {
        const size_t count = track.vTrackPoint.size();
        // Counts are stored in 16 bits. Unchecked, a track of 65,536 points would be stored with
        // size 0, and the tracks after it would be read back from the wrong offset.
        if (id < 0 || id > 65535 || count > 65535) {
            LogManager::getInst()->LogError("1Number Too Big key:" + std::to_string(id) +
                                            " count:" + std::to_string(count));
            return false;
        }
        if (track.iTrackDegree < 0 || track.iTrackDegree >= 65536) {
            LogManager::getInst()->LogError("track degree error! " + std::to_string(track.iTrackDegree));
            return false;
        }
        m_lisTrackIds.push_back(static_cast<uint16_t>(id));
        m_lisTrackSizes.push_back(static_cast<uint16_t>(count));
        m_lisTrackDegree.push_back(static_cast<uint16_t>(track.iTrackDegree));
        // dAngleValue has no list of its own, so it does not survive packing.
        for (const auto& p : track.vTrackPoint) {
            m_lisX.push_back(p.iX);
            m_lisY.push_back(p.iY);
            m_lisZ.push_back(p.iZ);
            m_lisShow.push_back(p.show);
            m_lisAniSpeed.push_back(p.aniSpeed);
        }
    }
    return true;
}

bool RiZoda1_FishTrackData::Decompression(RiZoda1_TrackTable& table) const {
    const size_t tracks = m_lisTrackIds.size();
    // One index k reads all three lists below, so their lengths must match.
    if (m_lisTrackSizes.size() != tracks || m_lisTrackDegree.size() != tracks) {
        LogManager::getInst()->LogError("RiZoda1_FishTrackData: per-track lists differ in length; asset dropped");
        return false;
    }
    size_t total = 0;
    for (uint16_t n : m_lisTrackSizes) total += n;
    // Checked before the table is touched, so the reads below need no bounds test. Sizes 3 and 2
    // call for at least 5 entries in each of these lists; longer lists are accepted.
    for (size_t n : {m_lisX.size(), m_lisY.size(), m_lisZ.size(), m_lisShow.size(), m_lisAniSpeed.size()})
        if (n < total) {
            LogManager::getInst()->LogError("RiZoda1_FishTrackData: the counts announce " + std::to_string(total) +
                                            " points, a list holds " + std::to_string(n) + "; asset dropped");
            return false;
        }
    size_t p = 0;
    for (size_t k = 0; k < tracks; ++k) {
        const int32_t id = m_lisTrackIds[k];
        const size_t count = m_lisTrackSizes[k];
        if (table.contains(id)) {
            LogManager::getInst()->LogError("RiZoda1_FishTrackData Decompression has key " + std::to_string(id));
            // The skipped track's points must still be stepped over, or the next track would start
            // with them. With sizes 3, 2 and 4 and the second id repeated, the third track starts
            // at point 5.
            p += count;
            continue;
        }
        RiZoda1_VectorTrackInfo track;
        track.iTrackDegree = m_lisTrackDegree[k];
        track.vTrackPoint.reserve(count);
        // p runs on across tracks, while i counts within one.
        for (size_t i = 0; i < count; ++i, ++p)
            track.vTrackPoint.push_back({m_lisX[p], m_lisY[p], m_lisZ[p], 0.0f, m_lisShow[p], m_lisAniSpeed[p]});
        table.add(id, std::move(track));
    }
    return true;
}

// Low byte first: 0x1234 becomes {0x34, 0x12}.
std::array<uint8_t, 2> RiZoda1_FishTrackData::ConvertShortToByteArray(uint16_t value) {
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
}

int16_t RiZoda1_FishTrackData::ConvertByteArrayToShort(std::span<const uint8_t> bytes) {
    // Same bits read as signed: {0xFF, 0xFF} gives -1.
    return static_cast<int16_t>(ConvertByteArrayToUShort(bytes));
}

uint16_t RiZoda1_FishTrackData::ConvertByteArrayToUShort(std::span<const uint8_t> bytes) {
    // Fewer than two bytes give 0; bytes after the second are ignored.
    if (bytes.size() < 2) return 0;
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::vector<uint8_t> RiZoda1_FishTrackData::ToBytes() const {
    // The order of the list calls is the stored format, and FromBytes must read in the same order.
    rizoda1_spawn_form::Writer w(kLists);
    w.list(widen(m_lisTrackIds));
    w.list(widen(m_lisTrackSizes));
    w.list(widen(m_lisTrackDegree));
    for (auto* l : {&m_lisX, &m_lisY, &m_lisZ, &m_lisX2, &m_lisY2, &m_lisZ2}) w.list(*l);
    w.list(widen(m_lisShow));
    w.list(widen(m_lisAniSpeed));
    return w.take();
}

std::shared_ptr<RiZoda1_FishTrackData> RiZoda1_FishTrackData::FromBytes(std::string name,
                                                                       std::span<const uint8_t> bytes,
                                                                       std::string& error) {
    auto a = std::make_shared<RiZoda1_FishTrackData>(std::move(name));
    rizoda1_spawn_form::Reader r(bytes, kLists);
    // The 16-bit and byte lists are stored as int32_t, so they are read into these first and
    // narrowed once the whole input has been read.
    std::vector<int32_t> ids, sizes, degrees, show, speed;
    r.list(ids);
    r.list(sizes);
    r.list(degrees);
    for (auto* l : {&a->m_lisX, &a->m_lisY, &a->m_lisZ, &a->m_lisX2, &a->m_lisY2, &a->m_lisZ2}) r.list(*l);
    r.list(show);
    r.list(speed);
    if (!r.done()) {
        error = r.error();
        return nullptr;
    }
    // Only the range of single values is tested here; whether the lists fit together in length is
    // left to Decompression.
    if (!narrow(ids, a->m_lisTrackIds, 0xFFFF) || !narrow(sizes, a->m_lisTrackSizes, 0xFFFF) ||
        !narrow(degrees, a->m_lisTrackDegree, 0xFFFF) || !narrow(show, a->m_lisShow, 0xFF) ||
        !narrow(speed, a->m_lisAniSpeed, 0xFFFF)) {
        error = "track asset: a value does not fit its field";
        return nullptr;
    }
    return a;
}
