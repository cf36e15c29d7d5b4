-- The three-reel title on the older reels against the play server: three
-- reels of three rows and five lines (the rows, then the diagonals), priced
-- by the older evaluator's classic lines, where a broken line counts every
-- wild on it. Each spin starts the reels, asks the server for the result,
-- stops the reels on it (every third spin fast), evaluates the board, shows
-- its prize lines and compares its line prize and its win with the
-- server's; each paying line is counted by how it paid (run through, three
-- wilds, any bars, cherries, its wilds alone) and must light only the cells
-- that paid. The plate reel beside the reels turns with them and stops, once
-- the board is read, on the plate the server drew for the turntable ("none"
-- on spins without it), its middle view naming it. On the spins the server
-- turns the bonus turntable, its marker
-- runs its laps and stops on the server's plate, the only one marked, which
-- pays its multiple of the whole bet by the title's own table, checked
-- against the server's prize and balance. The even spins play the title's
-- second board, whose prize table (line mode 5) counts only the wilds before
-- a broken line's break, where the first board's (line mode 6) counts every
-- wild on it; a line with a wild past its break must light that wild exactly
-- when its board counts it. The second board's sevens stand three cells tall
-- (a full-size item of the older reels, whose tall icon must stand three
-- cells high); its board is read from the reels' stop entries. The first
-- disagreement ends the play naming its spin.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   131 result round i32, cells u8 (9), 9 items u8 (column by column, row 0
--              at the top), 9 wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, turntable plate i8 (-1:
--              none), board u8 (0 first, 1 second), 2 spare, turntable
--              prize i64
older_three_reel_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0,
                          rejected = 0, logged = 0, log = {}, balance = 0, through = 0, withWilds = 0,
                          threeWilds = 0, bars = 0, cherries = 0, wildOnly = 0, turns = 0, turnsDone = 0,
                          turnPaid = 0, plateStops = 0, secondSpins = 0, secondWins = 0, secondPaid = 0,
                          pastBreak = 0, tallCells = 0 }
local m = older_three_reel_demo
local T = require('slot_title')
local t

-- How a paying line paid, by its class: run through (1 three wilds, 2 three
-- of a kind, 3 with wilds), broken (4 and 5 any bars, 6 and 7 cherries, 8
-- its wilds alone).
local KINDS = { [1] = 'threeWilds', [2] = 'through', [3] = 'withWilds', [4] = 'bars', [5] = 'bars', [6] = 'cherries',
                [7] = 'cherries', [8] = 'wildOnly' }
local WILD, CHERRY, CELLS, TALL = 5, 4, 9, 0
local function lights(kind, id, lead)
    if id == WILD then return kind ~= 'through' end
    if kind == 'bars' then return id >= 1 and id <= 3 end
    if kind == 'cherries' then return id == CHERRY end
    return (kind == 'through' or kind == 'withWilds') and id == lead
end

-- The bonus turntable: eight plates, each paying its multiple of the whole bet.
local PLATES = 8
local TURN_TIMES = { [0] = 2, 5, 3, 10, 2, 4, 20, 3 }

local function readTurn(r, s, at)
    r.plate, r.platePrize = string.unpack('<i1', s, at), string.unpack('<i8', s, at + 4)
    if r.plate < -1 or r.plate >= PLATES then return 'turntable plate ' .. r.plate end
    r.board = string.byte(s, at + 1)
    if r.board > 1 then return 'board ' .. r.board .. ' is no board' end
end

local function turnTable()
    local r = m.server
    if r.plate < 0 then
        if r.platePrize ~= 0 then m.wrong[#m.wrong + 1] = 'no turntable turned, the server paid ' .. r.platePrize end
        return ''
    end
    m.turning, m.turns = true, m.turns + 1
    m.table:startRun()
    m.table:setResultByIndex(r.plate)
    return 'turntable'
end

local function turned(tt, item)
    if not m.turning then return t.fail('the turntable stopped with no run started') end
    m.turning = false
    if m.failure or m.leaving then return end
    local r, wrong = m.server, m.wrong
    local k = item and item.gridIndex or -1
    if k ~= r.plate then wrong[#wrong + 1] = 'the turntable stopped on plate ' .. k .. ', the server drew ' .. r.plate end
    for i = 0, PLATES - 1 do
        local marked = tt.turnItems[i].goMarks[1].activeSelf
        if marked ~= (i == k) then
            wrong[#wrong + 1] = 'turntable plate ' .. i .. (marked and ' stays marked' or ' is not marked under the marker')
            break
        end
    end
    local pays = (TURN_TIMES[k] or 0) * t.BET
    if pays ~= r.platePrize then wrong[#wrong + 1] = 'the turntable pays ' .. pays .. ', the server paid ' .. r.platePrize end
    if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.turnsDone, m.turnPaid = m.turnsDone + 1, m.turnPaid + r.platePrize
    t.note('plate ' .. k .. ' pays ' .. pays)
    m.seq:SetTrigger('turntable')
end

-- The plate reel: a single reel of the plates' names and "none".
local NONE = PLATES
local function plateName(v)
    if v == NONE then return 'none' end
    return TURN_TIMES[v] and ('plate ' .. v .. ' x' .. TURN_TIMES[v]) or ''
end

local function setUpPlateReel()
    local obj = SceneObject.Find('plate_reel')
    local reel = obj and obj:GetComponent('Slot_SingleRoller_Old')
    if not reel then return 'no plate reel in the scene' end
    local missing = require('slot_title').namedReel(reel, obj, NONE, plateName, 'the plate reel')
    if missing then return missing end
    m.plateReel = reel
end

local function startPlateReel()
    if m.plateRolling then return end
    m.plateRolling = true
    m.plateReel:startRoll()
end

local function stopPlateReel()
    local r = m.server
    local plate = r.plate >= 0 and r.plate or NONE
    m.plateReel.onOneRollOver = function(reel)
        m.plateRolling = false
        if m.failure or m.leaving then return end
        local shown = reel:getGridFromTop(0).transform:Find('name').sceneObject:GetComponent('Label').text
        if shown ~= plateName(plate) then
            m.wrong[#m.wrong + 1] = 'the plate reel stopped on ' .. shown .. ', not on ' .. plateName(plate)
        end
        m.plateStops = m.plateStops + 1
        m.seq:SetTrigger('plate reel')
    end
    m.plateReel:stopRoll({ plate })
    return 'plate reel'
end

local function setUpTable()
    local obj = SceneObject.Find('turntable')
    local tt = obj and obj:GetComponent('Slot_TurnTable_Old')
    if not tt then return 'no turntable in the scene' end
    local ids = {}
    for i = 1, PLATES do ids[i] = i - 1 end
    tt.itemIds, tt.iconName, tt.markNames = ids, 'img', { 'mark' }
    tt.begins, tt.ends, tt.baseTurnNum, tt.delayAfterStop = { 3, 2, 1 }, { 2, 3, 4, 6 }, 1, 0.2
    tt:init()
    for i = 0, PLATES - 1 do
        local item = tt.turnItems[i]
        if not (item and item.goMarks[1]) then return 'turntable plate ' .. i .. ' has no mark' end
    end
    tt.onAllOver = turned
    m.table = tt
end

-- The board of this spin (the second on even spins): its prize table.
local function useBoard()
    local b = m.round % 2 == 0 and 1 or 0
    if b == m.board then return end
    m.board = b
    m.prize:init(m.boards[b])
    -- The second board's sevens stand three cells tall.
    if b == 1 then m.slot:addFullItem(TALL, m.atlas:GetSprite('sym_' .. TALL), 3) else m.slot:removeFullItem(TALL) end
end

-- A tall seven's cell; its lowest part carries the tall icon, which stands three cells high.
local function tallCell(data, col, row)
    m.tallCells = m.tallCells + 1
    if data.iItemId == TALL and data.iTypeIndex ~= 1 then return end
    local size = data.grid and data.grid.rectTransform.sizeDelta
    if data.iItemId ~= TALL or not size or math.abs(size.y - 3 * m.slot.gridInterval) > 0.5 then
        m.tallWrong = string.format('the tall %d at cell %d shows %s high', data.iItemId, col * 3 + row,
                                    size and string.format('%.0f', size.y) or 'on no icon')
    end
end

local function judge(r, grid, wrong, win)
    local res = m.prize.m_pSlotPrizeResult
    if m.tallWrong then wrong[#wrong + 1], m.tallWrong = m.tallWrong, nil end
    if r.board ~= m.board then wrong[#wrong + 1] = 'the server played board ' .. r.board .. ', the reels board ' .. m.board end
    if m.board == 1 then
        m.secondSpins = m.secondSpins + 1
        if win > 0 then m.secondWins, m.secondPaid = m.secondWins + 1, m.secondPaid + win end
    end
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
            local dark, past = T.judgePastBreak(it, grid, r.wilds, m.prize.m_iLineMode, CHERRY)
            if dark then wrong[#wrong + 1] = dark end
            if past and m.board == 1 then m.pastBreak = m.pastBreak + 1 end
            m[kind] = m[kind] + 1
        end
    end
    -- The turntable's prize joins the balance once it stopped.
    return r.plate >= 0
end

t = T.olderReels(m, {
    name = 'older three-reel title', script = 'script_58', path = 'game_58', resources = 'game_42', result = 131,
    spinSeconds = 8, reels = 3, lines = 5, first = { 3, 1, 4, 2, 3, 5, 1, 2, 3 }, judge = judge,
    extra = 12, read = readTurn, features = { stopPlateReel, turnTable },
    text = function() return m.board == 1 and ' on the second board' or '' end, tall = tallCell,
    reset = function()
        startPlateReel()
        useBoard()
    end,
    waiting = function()
        if m.plateRolling then return 'the plate reel did not stop' end
        return m.turning and 'the turntable did not stop' or nil
    end,
    setUp = function(slot, prize, _, atlas, _, config)
        if prize.m_iLineMode ~= 6 or prize.m_iColCount ~= 3 then return 'the prize table is not of three reels' end
        local second = Slot_GameConfig_Old.parseGameConfig('game_58/config/config@game_58_second')
        if second.m_iLineMode ~= 5 or second.m_iColCount ~= 3 then
            return 'the second board is not of three reels in line mode 5'
        end
        m.boards, m.board, m.atlas = { [0] = config, second }, 0, atlas
        return setUpTable() or setUpPlateReel()
    end,
})

function main_58(runner, session) t.main(runner, session) end
