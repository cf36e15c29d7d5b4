#pragma once
// The hall's game-progress recorder: the furthest step reached by this device
// (41104) and this user (41105), sent as the hall's own records through the
// recorder adapter's HTTP client; the server's answer confirms or drops the
// cached steps. Scripts create one; it then replaces the base recorder.
#include <cstdint>
#include <optional>

#include "PexaBase5/GameRecorders/GameRecorder.h"

class Bs_GameRecorder : public Utilities::GameRecorder {
public:
    std::optional<Utilities::RecordGameStateResDef> getObjectByMsgType(int32_t iMsgType, const NetBytes* bytes) override;
    void setHttpSender(Utilities::IHttpSender* sender) override;

    // The answer record (the lobby's Lb_TraceGameStateRes).
    void handleRecordByMac2(const std::optional<Utilities::RecordGameStateResDef>& res) { handleRecordByMac(res); }
    void handleRecordByUserId2(const std::optional<Utilities::RecordGameStateResDef>& res) { handleRecordByUserId(res); }

    // Makes a recorder and hands it to the adapter, which owns it from then on.
    static Bs_GameRecorder* install();

protected:
    void _sendToSever(int32_t iMsgType, const Utilities::StateArray& states) override;
};
