#pragma once
// The table a session plays at: up to 10 client seats with their players and
// online state, and the mapping between the server's seat numbers and the
// seats as the client draws them (the own player always at m_iFixedPos).
//
// Seats come from the server, so every seat index is checked: an index outside
// 0..9 is logged and the call does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "PexaBase5/PlayerNodeBase.h"

class TableItemBase {
public:
    static constexpr int32_t SEAT_COUNT = 10;

    TableItemBase();
    virtual ~TableItemBase() = default;

    static bool IsSeat(int32_t iSeat) { return iSeat >= 0 && iSeat < SEAT_COUNT; }

    // False (logged) for a seat outside 0..9.
    bool SetPlayerNode(int32_t iSeat, std::shared_ptr<PlayerNodeBase> node);
    std::shared_ptr<PlayerNodeBase> GetPlayerNode(int32_t iSeat) const;
    // The first client seat holding that user, or -1.
    int32_t GetIndexByID(int32_t iUserID) const;

    // m_iNowPlayerNum 0 and every seat online.
    virtual void Clear();
    void ClearPlayerNetStatus();
    // Clears each seated node, then empties its seat.
    virtual void ClearPlayers();

    // Seats the first n nodes: the own node (the AppInfo user) gives the own
    // server seat; each node goes to its client seat, an empty one (user id 0)
    // empties it. Throws std::runtime_error "FillPlayerNode: not find self
    // node(<id>)." when the own node is missing or has no seat, and
    // std::invalid_argument when n is outside 1..10 or the array is shorter.
    void FillPlayerNode(int32_t n, const std::vector<std::shared_ptr<PlayerNodeBase>>& nodes);

    // A negative fixed position leaves seats as they are. Both wrap like C++'s
    // own remainder (a negative remainder stays negative); a seat count
    // below 1 gives -1.
    static int32_t Server2ClientSeat(int32_t iSelfServerSeat, int32_t iMax, int32_t iServerSeat, int32_t iFixedPos);
    static int32_t Client2ServerSeat(int32_t iSelfServerSeat, int32_t iMax, int32_t iClientSeat, int32_t iFixedPos);

    int32_t m_iNowPlayerNum = 0;
    std::array<bool, SEAT_COUNT> m_bOffLine{};
    std::array<int8_t, SEAT_COUNT> m_cOffLineType{};
    std::array<std::shared_ptr<PlayerNodeBase>, SEAT_COUNT> m_pTablePlayer{};
    int32_t m_iFixedPos = -1;
};
