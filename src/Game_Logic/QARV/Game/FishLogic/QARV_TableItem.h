#pragma once
// The fishing table the session plays at.
#include "PexaBase5/TableItemBase.h"

class QARV_TableItem : public TableItemBase {};
