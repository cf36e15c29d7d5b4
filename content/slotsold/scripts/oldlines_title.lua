-- An older-framework title's use of the evaluation: read the configuration,
-- set the evaluator up, evaluate a spin and read what the win presentation
-- would play. The host sets `prize` (a Slot_PrizeMain_Old) before running it.

local config = Slot_GameConfig_Old.parseGameConfig("oldlines/config/config@oldlines")
prize:init(config)
prize.m_iMergeLines = 1
hookCalls = 0
prize.onBeforeCalculate = function() hookCalls = hookCalls + 1 end

-- Cells column by column (top, middle, bottom): the middle row holds A A A C C,
-- the top row two scatters.
local grid = engine.array("int", {4, 0, 2,  1, 0, 2,  4, 0, 1,  2, 2, 1,  1, 2, 2})
local wilds = engine.array("int", 15)
prize:setResult(grid, wilds)

local function listOf(arr)
    local out = {}
    for i = 0, arr.Length - 1 do out[#out + 1] = arr[i] end
    return table.concat(out, ",")
end

local result = prize.m_pSlotPrizeResult
first = {
    count = result.iItemPrizeCount,
    total = result.iItemPrize,
    scatter = result.iScatterMultiple,
    bell = result.iScatterBell,
    indexes = listOf(prize.iLineIndexs),
    union = listOf(prize.iPrizeLines[prize.iPrizeLines.Length - 1]),
    merged = prize.iMergeLineIndexs.Length,
}

-- The evaluator holds the configuration's tables and the script's arrays:
-- A's prize for four and a wild x2 on the line's fourth cell are seen by the
-- next evaluation.
config.m_iItemPrizes[0][3] = 7
grid[10] = 3
wilds[10] = 2
prize:setResult(grid, wilds)
local item = prize.m_pSlotPrizeResult.items[0]
second = {
    lineType = item.iLineType,
    base = item.iBasePrize,
    wild = item.iWildMultiple,
    prize = item.iPrize,
    cells = listOf(item.iPosFlags),
}

-- A title's own prize joins the lists before the union.
local own = engine.array("int", 15)
own[14] = 1
prize:appendPrizeLines({own}, {9})
appended = listOf(prize.iLineIndexs)

strips = listOf(config.iLoopRollGroups[1][0])
