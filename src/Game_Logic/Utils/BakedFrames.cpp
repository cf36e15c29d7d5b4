/*
 * Moves a fish record between nested frames and flat arrays, and builds a mesh from its first
 * frame. Flatten joins the frames and notes their counts, after which PackFlat uses ScanRange to
 * choose the packed form. Decompress goes the other way: UnpackPositions refills the flat
 * positions and SplitFrames cuts them by the same counts. The counts and useLongCompress must stay
 * with the packed data, because the packed arrays show neither the frame borders nor their own
 * form.
 */
#include "Game_Logic/Utils/BakedFrames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Game_Logic/Utils/BakedVertexCodec.h"
#include "Game_Logic/Utils/PackedArrays.h"
#include "PexaBase5/LogManager.h"
#include "engine/render/Mesh.h"

namespace baked_frames {

// Doubles the entry count: 0x0000000500000007 becomes {7, 5}.
std::vector<int32_t> LongsToInts(const std::vector<int64_t>& in) { return baked_vertex::splitLongs(in); }

std::vector<int64_t> IntsToLongs(const std::vector<int32_t>& in) { return baked_vertex::joinLongs(in); }

Range ScanRange(const std::vector<engine::Vector3>& positions) {
    Range r;
    for (const engine::Vector3& v : positions) {
        const float ax = std::fabs(v.x) * 100, ay = std::fabs(v.y) * 100, az = std::fabs(v.z) * 100;
        // The limits are the largest short magnitudes, 10 bits for x and y and 9 for z. So x =
        // 10.24 (1024) or z = 5.2 (520) asks for the long form, while x = 5.2 does not. One such
        // coordinate switches the whole record.
        if (ax > 1023 || ay > 1023 || az > 511) r.needsLong = true;
        if (ax > 512) r.mx = std::max(r.mx, ax);
        if (ay > 512) r.my = std::max(r.my, ay);
        if (az > 512) r.mz = std::max(r.mz, az);
    }
    return r;
}

// An axis that stayed within 512 is logged as 0, so a record with useLongCompress already set can
// log three zeros.
void LogLongForm(int32_t fishType, const Range& range) {
    LogManager::getInst()->Log("鱼" + std::to_string(fishType) + "使用long压缩");
    LogManager::getInst()->Log(std::to_string(range.mx) + "," + std::to_string(range.my) + "," +
                               std::to_string(range.mz));
}

void RecalculateNormals(engine::Mesh& mesh) {
    std::vector<engine::Vector3> n(mesh.vertices.size(), engine::Vector3(0, 0, 0));
    const std::vector<int>& t = mesh.triangles();
    // A trailing group of fewer than three indices is ignored.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const size_t a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
        // A negative index turns into a huge size_t in the cast, so this one test skips triangles
        // that are out of range at either end.
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
        // The cross product's length is twice the triangle's area, so adding it unnormalized gives
        // larger faces more weight in the shared vertices.
        const engine::Vector3 face =
            engine::Vector3::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        n[a] = n[a] + face;
        n[b] = n[b] + face;
        n[c] = n[c] + face;
    }
    for (engine::Vector3& v : n) v = v.normalized();
    mesh.normals = std::move(n);
}

bool FillFirstFrame(engine::Mesh& mesh, const Record& r) {
    if (r.verties.empty() || r.verties[0].empty()) return false;
    const std::vector<engine::Vector3>& frame = r.verties[0][0];
    // Checked before mesh.clear(), so that a bad index leaves the old mesh whole.
    for (int32_t i : r.triangles)
        if (i < 0 || static_cast<size_t>(i) >= frame.size()) return false;
    mesh.clear();
    mesh.vertices = frame;
    for (const engine::Vector2& p : r.uv) mesh.uv[0].push_back({p.x, p.y, 0, 0});
    mesh.setTriangles(r.triangles);
    // Needs both the vertices and the triangles in place, so it comes last.
    RecalculateNormals(mesh);
    return true;
}

// The record keeps one vertex count for all frames, the last one seen, so every frame must have
// the same size for SplitFrames to cut in the right places. eachAnimCount is added to and not
// reset, so it has to be empty on entry.
void Flatten(Record& r) {
    for (size_t a = 0; a < r.verties.size(); ++a) {
        r.eachAnimCount.push_back(static_cast<int32_t>(r.verties[a].size()));
        for (size_t f = 0; f < r.verties[a].size(); ++f) {
            const auto& frame = r.verties[a][f];
            r.allVerties.insert(r.allVerties.end(), frame.begin(), frame.end());
            // Normals may cover fewer actions or frames than the positions; the absent ones add
            // nothing.
            if (a < r.normals.size() && f < r.normals[a].size())
                r.allNormals.insert(r.allNormals.end(), r.normals[a][f].begin(), r.normals[a][f].end());
            r.eachFrameVertieCount = static_cast<int32_t>(frame.size());
        }
    }
    r.verties.clear();
    r.normals.clear();
}

// With 3 vertices per frame and counts {2, 1}, nine positions are cut into [0,3) and [3,6) for
// action 0 and [6,9) for action 1. Positions beyond the last counted frame are ignored.
void SplitFrames(int32_t eachFrameVertieCount, const std::vector<int32_t>& eachAnimCount,
                 const std::vector<engine::Vector3>& all, const std::vector<engine::Vector3>& allN, Frames& verties,
                 Frames& normals) {
    if (eachFrameVertieCount < 0) throw std::out_of_range("negative vertex count per frame");
    const size_t per = static_cast<size_t>(eachFrameVertieCount);
    size_t at = 0;
    for (int32_t frames : eachAnimCount) {
        if (frames < 0) throw std::out_of_range("negative frame count");
        verties.emplace_back();
        normals.emplace_back();
        for (int32_t f = 0; f < frames; ++f) {
            // `at` never passes all.size(), so the subtraction cannot wrap, whereas at + per >
            // size could overflow.
            if (per > all.size() - at) throw std::out_of_range("frames run past the packed positions");
            const auto from = static_cast<std::ptrdiff_t>(at), to = static_cast<std::ptrdiff_t>(at + per);
            verties.back().emplace_back(all.begin() + from, all.begin() + to);
            // An asset without normals gives empty normal frames.
            if (!allN.empty()) {
                // Normals may be shorter than the positions, so `at` is compared first; otherwise
                // the subtraction could wrap around and let the copy run past the end.
                if (at > allN.size() || per > allN.size() - at)
                    throw std::out_of_range("normals shorter than the positions");
                normals.back().emplace_back(allN.begin() + from, allN.begin() + to);
            }
            at += per;
        }
    }
}

void Decompress(Record& r, bool zipped, engine::Vector3 (*unpackShort)(int32_t),
                engine::Vector3 (*unpackLong)(int64_t)) {
    if (!zipped && (!r.allComVerties || r.allComVerties->empty())) {
        LogManager::getInst()->LogWarning("鱼" + std::to_string(r.iFishType) + "缺少压缩数据 ");
        return;
    }
    try {
        // Drops the packed positions even if the split below then fails, so a second call without
        // `zipped` ends at the warning above.
        UnpackPositions(r, unpackShort, unpackLong);
        if (r.allComNormals) {
            r.allNormals.clear();
            r.allNormals.reserve(r.allComNormals->size());
            // Uses the short decoder even when the positions are long, matching PackFlat.
            for (int32_t p : *r.allComNormals) r.allNormals.push_back(unpackShort(p));
            r.allComNormals.reset();
        }
        // Appends to the frames, so they must be empty here, as Flatten leaves them. If it throws,
        // the frames cut so far stay in the record.
        SplitFrames(r.eachFrameVertieCount, r.eachAnimCount, r.allVerties, r.allNormals, r.verties, r.normals);
        r.allVerties.clear();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("鱼" + std::to_string(r.iFishType) + "异常错误=" + e.what());
    }
}

// With duplicate names the first one wins.
int32_t Record::IndexOf(const std::string& name) const {
    auto it = std::find(animNames.begin(), animNames.end(), name);
    return it == animNames.end() ? -1 : static_cast<int32_t>(it - animNames.begin());
}

// Any index outside wrapModes counts as not looping, including the -1 IndexOf returns for an
// unknown name.
bool Record::IsLoop(int32_t action) const {
    return action >= 0 && static_cast<size_t>(action) < wrapModes.size() &&
           wrapModes[static_cast<size_t>(action)] == engine::WrapMode::Loop;
}

// An absent array stays absent and is not turned into an empty one; the reverse conversion keeps
// the same distinction.
std::optional<std::vector<int32_t>> Record::ConvertLongToIntArray(const std::optional<std::vector<int64_t>>& in) {
    if (!in) return std::nullopt;
    return LongsToInts(*in);
}
std::optional<std::vector<int64_t>> Record::ConvertIntToLongArray(const std::optional<std::vector<int32_t>>& in) {
    if (!in) return std::nullopt;
    return IntsToLongs(*in);
}
std::optional<std::vector<uint8_t>> Record::ConvertIntToByteArray(const std::optional<std::vector<int32_t>>& in) {
    return packed_arrays::toBytes(in);
}
std::optional<std::vector<uint8_t>> Record::ConvertLongToByteArray(const std::optional<std::vector<int64_t>>& in) {
    return packed_arrays::toBytes(in);
}
std::optional<std::vector<int32_t>> Record::ConvertByteToIntArray(const std::optional<std::vector<uint8_t>>& in) {
    return packed_arrays::fromBytes<int32_t>(in);
}
std::optional<std::vector<int64_t>> Record::ConvertByteToLongArray(const std::optional<std::vector<uint8_t>>& in) {
    return packed_arrays::fromBytes<int64_t>(in);
}

}  // namespace baked_frames
