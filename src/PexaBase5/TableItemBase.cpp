#include "PexaBase5/TableItemBase.h"

#include <stdexcept>
#include <string>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/DebugTools.h"

namespace {

int32_t wrapSeat(int64_t sum, int32_t iMax) {
    if (iMax < 1) return -1;
    return int32_t(sum % iMax);
}

}  // namespace

TableItemBase::TableItemBase() = default;

bool TableItemBase::SetPlayerNode(int32_t iSeat, std::shared_ptr<PlayerNodeBase> node) {
    if (!IsSeat(iSeat)) {
        DebugTools::LogError("TableItemBase.SetPlayerNode: seat " + std::to_string(iSeat) + " out of range");
        return false;
    }
    m_pTablePlayer[size_t(iSeat)] = std::move(node);
    return true;
}

std::shared_ptr<PlayerNodeBase> TableItemBase::GetPlayerNode(int32_t iSeat) const {
    if (!IsSeat(iSeat)) return nullptr;
    return m_pTablePlayer[size_t(iSeat)];
}

int32_t TableItemBase::GetIndexByID(int32_t iUserID) const {
    for (int32_t i = 0; i < SEAT_COUNT; ++i) {
        const auto& node = m_pTablePlayer[size_t(i)];
        if (node && node->iUserID == iUserID) return i;
    }
    return -1;
}

void TableItemBase::Clear() {
    m_iNowPlayerNum = 0;
    ClearPlayerNetStatus();
}

void TableItemBase::ClearPlayerNetStatus() {
    m_bOffLine.fill(false);
    m_cOffLineType.fill(0);
}

void TableItemBase::ClearPlayers() {
    for (auto& node : m_pTablePlayer) {
        if (node) node->Clear();
        node.reset();
    }
}

void TableItemBase::FillPlayerNode(int32_t n, const std::vector<std::shared_ptr<PlayerNodeBase>>& nodes) {
    if (n < 1 || n > SEAT_COUNT || size_t(n) > nodes.size())
        throw std::invalid_argument("FillPlayerNode: " + std::to_string(n) + " seats for " +
                                    std::to_string(nodes.size()) + " nodes");
    for (int32_t i = 0; i < n; ++i) m_pTablePlayer[size_t(i)].reset();
    const PlayerNodeBase* self = nullptr;
    for (int32_t i = 0; i < n && !self; ++i)
        if (nodes[size_t(i)] && nodes[size_t(i)]->iUserID == AppInfo::iUserId) self = nodes[size_t(i)].get();
    if (!self || self->cTableNumExtra == -1)
        throw std::runtime_error("FillPlayerNode: not find self node(" + std::to_string(AppInfo::iUserId) + ").");
    const int32_t selfSeat = self->cTableNumExtra;
    for (int32_t i = 0; i < n; ++i) {
        const auto& node = nodes[size_t(i)];
        if (!node) continue;
        int32_t seat = node->cTableNumExtra;
        if (m_iFixedPos >= 0) seat = Server2ClientSeat(selfSeat, n, seat, m_iFixedPos);
        if (!IsSeat(seat)) {
            DebugTools::LogError("FillPlayerNode: user " + std::to_string(node->iUserID) + " has seat " +
                                 std::to_string(node->cTableNumExtra) + ", dropped");
            continue;
        }
        if (node->iUserID != 0)
            m_pTablePlayer[size_t(seat)] = node;
        else
            m_pTablePlayer[size_t(seat)].reset();
    }
}

int32_t TableItemBase::Server2ClientSeat(int32_t iSelfServerSeat, int32_t iMax, int32_t iServerSeat,
                                         int32_t iFixedPos) {
    if (iFixedPos < 0) return iServerSeat;
    return wrapSeat(int64_t(iFixedPos) + iMax + iServerSeat - iSelfServerSeat, iMax);
}

int32_t TableItemBase::Client2ServerSeat(int32_t iSelfServerSeat, int32_t iMax, int32_t iClientSeat,
                                         int32_t iFixedPos) {
    if (iFixedPos < 0) return iClientSeat;
    return wrapSeat(int64_t(iSelfServerSeat) + iMax + iClientSeat - iFixedPos, iMax);
}
