#include "Game_Logic/By/Net/By_UdpMsgReader.h"

#include "Game_Logic/FishShared/FishUdpMsgReaderImpl.h"

template class FishUdpMsgReader<By_UdpRecords>;
