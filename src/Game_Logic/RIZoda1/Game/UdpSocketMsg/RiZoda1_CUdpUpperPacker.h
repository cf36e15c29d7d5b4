#pragma once
// Upper packer of this game's table socket.
#include "PexaBase5/CTypeByteUpperPacker.h"

class RiZoda1_CUdpUpperPacker : public CTypeByteUpperPacker {};
