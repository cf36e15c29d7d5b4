-- The three-reel title on the older reels against the play server: three
-- reels of three rows and five lines (the rows, then the diagonals), priced
-- by the older evaluator's classic lines, where a broken line counts every
-- wild on it. Each spin starts the reels, asks the server for the result,
-- stops the reels on it (every third spin fast), evaluates the board, shows
-- its prize lines and compares its line prize and its win with the
-- server's; each paying line is counted by how it paid (run through, three
-- wilds, any bars, cherries, its wilds alone) and must light only the cells
-- that paid. The first disagreement ends the play naming its spin.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   131 result round i32, cells u8 (9), 9 items u8 (column by column, row 0
--              at the top), 9 wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64
older_three_reel_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0,
                          rejected = 0, logged = 0, log = {}, balance = 0, through = 0, withWilds = 0,
                          threeWilds = 0, bars = 0, cherries = 0, wildOnly = 0 }
local m = older_three_reel_demo

-- How a paying line paid, by its class: run through (1 three wilds, 2 three
-- of a kind, 3 with wilds), broken (4 and 5 any bars, 6 and 7 cherries, 8
-- its wilds alone).
local KINDS = { [1] = 'threeWilds', [2] = 'through', [3] = 'withWilds', [4] = 'bars', [5] = 'bars', [6] = 'cherries',
                [7] = 'cherries', [8] = 'wildOnly' }
local WILD, CHERRY, CELLS = 5, 4, 9
local function lights(kind, id, lead)
    if id == WILD then return kind ~= 'through' end
    if kind == 'bars' then return id >= 1 and id <= 3 end
    if kind == 'cherries' then return id == CHERRY end
    return (kind == 'through' or kind == 'withWilds') and id == lead
end

local function judge(r, grid, wrong)
    local res = m.prize.m_pSlotPrizeResult
    for i = 0, res.iItemPrizeCount - 1 do
        local it = res.items[i]
        local kind = KINDS[it.iMixGroup]
        if not kind then
            wrong[#wrong + 1] = 'line ' .. it.iRuleId .. ' paid by class ' .. it.iMixGroup
        else
            local lit = 0
            for p = 0, CELLS - 1 do
                if it.iPosFlags[p] == 1 then
                    lit = lit + 1
                    if not lights(kind, grid[p], it.iItemId) then
                        wrong[#wrong + 1] = 'line ' .. it.iRuleId .. ' (' .. kind .. ') lights item ' .. grid[p]
                    end
                end
            end
            if lit == 0 then wrong[#wrong + 1] = 'line ' .. it.iRuleId .. ' lights no cell' end
            m[kind] = m[kind] + 1
        end
    end
end

local t = require('slot_title').olderReels(m, {
    name = 'older three-reel title', script = 'script_58', path = 'game_58', resources = 'game_42', result = 131,
    spinSeconds = 8, reels = 3, lines = 5, first = { 3, 1, 4, 2, 3, 5, 1, 2, 3 }, judge = judge,
    setUp = function(slot, prize)
        if prize.m_iLineMode ~= 6 or prize.m_iColCount ~= 3 then return 'the prize table is not of three reels' end
    end,
})

function main_58(runner, session) t.main(runner, session) end
