#pragma once
// Upper packer of this game's table socket.
#include "PexaBase5/CTypeByteUpperPacker.h"

class QARV_CUdpUpperPacker : public CTypeByteUpperPacker {};
