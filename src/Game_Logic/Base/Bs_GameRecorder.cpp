/*
 * Plugs the hall's recorder into the shared adapter and passes its overrides on to the base
 * GameRecorder, logging when a sender is set or states are sent.
 */
#include "Game_Logic/Base/Bs_GameRecorder.h"

#include <memory>

#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/LogManager.h"

std::optional<Utilities::RecordGameStateResDef> Bs_GameRecorder::getObjectByMsgType(int32_t iMsgType,
                                                                                   const NetBytes* bytes) {
    // The answer to both messages is the one record, whatever the type.
    return GameRecorder::getObjectByMsgType(iMsgType, bytes);
}

void Bs_GameRecorder::setHttpSender(Utilities::IHttpSender* sender) {
    LogManager::getInst()->Log("setHttpSender....................");
    GameRecorder::setHttpSender(sender);
}

void Bs_GameRecorder::_sendToSever(int32_t iMsgType, const Utilities::StateArray& states) {
    LogManager::getInst()->Log("GameRecorder_360._sendToServer...............");
    GameRecorder::_sendToSever(iMsgType, states);
}

Bs_GameRecorder* Bs_GameRecorder::install() {
    auto recorder = std::make_unique<Bs_GameRecorder>();
    // Taken before the move, which leaves the unique_ptr empty. The returned pointer does not own
    // the recorder and is valid only as long as the adapter keeps it.
    Bs_GameRecorder* raw = recorder.get();
    Utilities::GameRecorderAdapter::sharedInst()->setRecorder(std::move(recorder));
    return raw;
}
