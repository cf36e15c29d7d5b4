/*
 * Explicitly instantiates the shared reader template for this game's record set.
 */
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"

#include "Game_Logic/FishShared/FishUdpMsgReaderImpl.h"

template class FishUdpMsgReader<RiZoda1_UdpRecords>;
