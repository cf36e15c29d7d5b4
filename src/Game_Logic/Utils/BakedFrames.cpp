#include "Game_Logic/Utils/BakedFrames.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/PackedArrays.h"
#include "PexaBase5/LogManager.h"
#include "engine/render/Mesh.h"

namespace baked_frames {

std::vector<int32_t> LongsToInts(const std::vector<int64_t>& in) {
    std::vector<int32_t> out;
    out.reserve(in.size() * 2);
    for (int64_t v : in) {
        const uint64_t u = static_cast<uint64_t>(v);
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(u)));
        out.push_back(static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
    }
    return out;
}

std::vector<int64_t> IntsToLongs(const std::vector<int32_t>& in) {
    std::vector<int64_t> out;
    out.reserve(in.size() / 2);
    for (size_t i = 0; i + 1 < in.size(); i += 2) {
        const uint64_t lo = static_cast<uint32_t>(in[i]), hi = static_cast<uint32_t>(in[i + 1]);
        out.push_back(static_cast<int64_t>(lo | hi << 32));
    }
    return out;
}

Range ScanRange(const std::vector<engine::Vector3>& positions) {
    Range r;
    for (const engine::Vector3& v : positions) {
        const float ax = std::fabs(v.x) * 100, ay = std::fabs(v.y) * 100, az = std::fabs(v.z) * 100;
        if (ax > 1023 || ay > 1023 || az > 511) r.needsLong = true;
        if (ax > 512) r.mx = std::max(r.mx, ax);
        if (ay > 512) r.my = std::max(r.my, ay);
        if (az > 512) r.mz = std::max(r.mz, az);
    }
    return r;
}

void LogLongForm(int32_t fishType, const Range& range) {
    LogManager::getInst()->Log("鱼" + std::to_string(fishType) + "使用long压缩");
    LogManager::getInst()->Log(std::to_string(range.mx) + "," + std::to_string(range.my) + "," +
                               std::to_string(range.mz));
}

void RecalculateNormals(engine::Mesh& mesh) {
    std::vector<engine::Vector3> n(mesh.vertices.size(), engine::Vector3(0, 0, 0));
    const std::vector<int>& t = mesh.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const size_t a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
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
    for (int32_t i : r.triangles)
        if (i < 0 || static_cast<size_t>(i) >= frame.size()) return false;
    mesh.clear();
    mesh.vertices = frame;
    for (const engine::Vector2& p : r.uv) mesh.uv[0].push_back({p.x, p.y, 0, 0});
    mesh.setTriangles(r.triangles);
    RecalculateNormals(mesh);
    return true;
}

int32_t Record::IndexOf(const std::string& name) const {
    auto it = std::find(animNames.begin(), animNames.end(), name);
    return it == animNames.end() ? -1 : static_cast<int32_t>(it - animNames.begin());
}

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
