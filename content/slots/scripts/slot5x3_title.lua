-- A title's use of the evaluator: read the configuration, set the evaluator
-- up, evaluate a spin and read what the win presentation would play.
-- The host sets `prize` (a Slot_PrizeMain) before running it.

local config = Slot_GameConfig.parseGameConfig("slot5x3/config/config@slot5x3")
prize:init(config)
prize.m_iMergeLines = 1
hookCalls = 0
prize.onBeforeCalculate = function() hookCalls = hookCalls + 1 end

-- Cells column by column: the middle row holds A A A K Q.
local grid = engine.array("int", {1, 0, 2,  3, 0, 1,  2, 0, 3,  1, 1, 2,  3, 2, 1})
local wilds = engine.array("int", 15)
prize:setResult(grid, wilds)

local function listOf(arr)
    local out = {}
    for i = 0, arr.Length - 1 do out[#out + 1] = arr[i] end
    return table.concat(out, ",")
end

first = {
    count = prize.m_pSlotPrizeResult.iItemPrizeCount,
    total = prize.m_pSlotPrizeResult.iItemPrize,
    indexes = listOf(prize.iLineIndexs),
    cells = listOf(prize.iPrizeLines[0]),
    merged = prize.iMergeLineIndexs.Length,
    lineWs = prize.m_iShowLineWs,
}

-- The evaluator holds the configuration's tables and the script's arrays:
-- raising A's three-of-a-kind prize and putting a wild x2 on the line's
-- fourth cell are seen by the next evaluation.
config.m_iItemPrizes[0][3] = 7
grid[10] = 4
wilds[10] = 2
prize:setResult(grid, wilds)
local item = prize.m_pSlotPrizeResult.items[0]
second = {
    count = prize.m_pSlotPrizeResult.iItemPrizeCount,
    lineType = item.iLineType,
    base = item.iBasePrize,
    prize = item.iPrize,
    wild = item.iWildMultiple,
}

strips = listOf(config:getReelConfig(0, 0, 0, 0, 1, 0)[0])
