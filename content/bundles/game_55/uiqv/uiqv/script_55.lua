-- A three-reel demo title against the play server: three reels of three
-- rows and five lines (the rows, then the diagonals). Each spin starts the
-- reels, asks the server for the result, stops the reels on it (every
-- fourth spin fast), evaluates the board by the three-reel lines, shows
-- each winning line (a fast spin's show skipped to its last picture, which
-- must light every winning cell and no other), shows its wilds one by one on
-- their cells, and compares its win and the balance with the
-- server's; a sequencer chains the reels and the win, then the next spin
-- starts, until `spins` spins are played. Each paying line is counted by
-- how it paid: run through (three of a kind, with wilds, three wilds), any
-- bars, or cherries. The even spins play the title's second board: the
-- reels spin its own strips (the reel file's control type 1) and its prize
-- table (line mode 6) counts every wild of a broken line, where the first
-- board's (line mode 5) counts those before the break; a line with a wild
-- past its break must light that wild exactly when its board counts it; the
-- second board's sevens stand three cells tall (a full item of the reels). A
-- spin that has not ended in SPIN_SECONDS of game time ends the play with
-- what it was waiting for.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   130 result round i32, 9 items u8 (column by column, row 0 at the top),
--              9 wild multiples u8, board u8 (0 first, 1 second), 1 spare,
--              win i32, balance i64
three_reel_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
                    fast = 0, through = 0, withWilds = 0, threeWilds = 0, bars = 0, cherries = 0, wildOnly = 0,
                    wildShows = 0, wildCellsShown = 0, skipped = 0, secondSpins = 0, secondWins = 0,
                    secondPaid = 0, pastBreak = 0, tallCells = 0 }
local m = three_reel_demo
local T = require('slot_title')
local t = T.base(m, 'three-reel title', 'script_55')
local show, fail, note, listOf = t.show, t.fail, t.note, t.listOf

local RESULT = 130
local HEAD, PER_LINE, LINES, CELLS, ITEMS, REELS, ROWS = 8, 5, 5, 9, 6, 3, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 4, 0.3, 8
local PATH = 'game_55'
local FIRST = { 3, 1, 4, 2, 3, 5, 1, 2, 3 }

-- The server's result as its layout says, or why it cannot be shown.
local function readResult(s)
    if #s < HEAD + 36 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = { symbols = {}, wilds = {} }
    r.round = string.unpack('<i4', s, HEAD + 1)
    for k = 0, CELLS - 1 do
        r.symbols[k] = string.byte(s, HEAD + 5 + k)
        r.wilds[k] = string.byte(s, HEAD + 14 + k)
        if r.symbols[k] >= ITEMS then return nil, 'item ' .. r.symbols[k] .. ' at cell ' .. k .. ' is no item' end
    end
    r.board = string.byte(s, HEAD + 23)
    if r.board > 1 then return nil, 'board ' .. r.board .. ' is no board' end
    r.win, r.balance = string.unpack('<i4i8', s, HEAD + 25)
    return r
end

local WILD, CHERRY, TALL = 5, 4, 0

-- The board the reels rest on, read from their cells' records (one icon
-- shows the three cells of a tall seven); every tall seven's icon must stand
-- three cells high on its cells. m.tallCells counts the cells tall sevens showed.
local function shownGrid()
    local ids = {}
    for c = 0, REELS - 1 do
        local roller = m.slot:GetSlotRoller(c, 0)
        for r = 0, ROWS - 1 do
            local data = roller:getGridByResultDatas(r)
            ids[c * ROWS + r] = data.iItemId
            if data.iType == 1 then
                m.tallCells = m.tallCells + 1
                local size = roller:getSlotGrid(data.iGridIndex).rectTransform.sizeDelta
                if data.iItemId ~= TALL or math.abs(size.y - ROWS * roller.gridInterval) > 0.5 then
                    m.tallWrong = string.format('the tall %d at cell %d shows %.0f high', data.iItemId, c * ROWS + r,
                                                size.y)
                end
            end
        end
    end
    return ids
end
local stopper = t.newerStopper(CELLS, FAST_EVERY)

-- How a paying line paid, by the kind the evaluator gives it: run through
-- (1 three wilds, 2 three of a kind, 3 with wilds), broken (4 and 5 any
-- bars, 6 and 7 cherries, 8 the wilds before the break alone).
local KINDS = { [1] = 'threeWilds', [2] = 'through', [3] = 'withWilds', [4] = 'bars', [5] = 'bars', [6] = 'cherries',
                [7] = 'cherries', [8] = 'wildOnly' }

-- What a paying line shows by its kind: the cells it lights must hold what paid.
local function checkLine(it, grid)
    local kind = KINDS[it.iMixGroup]
    if not kind then return 'line ' .. it.iRuleId .. ' paid by kind ' .. it.iMixGroup end
    local lit = {}
    for p = 0, CELLS - 1 do
        if it.iPosFlags[p] == 1 then lit[#lit + 1] = grid[p] end
    end
    if #lit == 0 then return 'line ' .. it.iRuleId .. ' lights no cell' end
    for _, id in ipairs(lit) do
        local ok = (kind == 'threeWilds' and id == WILD) or (kind == 'bars' and (id == WILD or (id >= 1 and id <= 3)))
            or (kind == 'cherries' and (id == CHERRY or id == WILD)) or (kind == 'wildOnly' and id == WILD)
            or ((kind == 'through' or kind == 'withWilds') and (id == WILD or id == it.iItemId))
        if not ok then return 'line ' .. it.iRuleId .. ' (' .. kind .. ') lights item ' .. id end
    end
    return nil, kind
end

-- The board the reels came to rest on, evaluated and compared with the server's.
local function settle()
    local r = m.server
    local grid = shownGrid()
    m.settled = m.round
    local res = t.price(m.prize, grid, r.wilds, CELLS)
    local win = PER_LINE * res.iItemPrize
    local expected = (m.balance or (r.balance - r.win + PER_LINE * LINES)) - PER_LINE * LINES + win
    local wrong, items = {}, {}
    if m.tallWrong then wrong[#wrong + 1], m.tallWrong = m.tallWrong, nil end
    if r.board ~= m.board then wrong[#wrong + 1] = 'the server played board ' .. r.board .. ', the reels board ' .. m.board end
    for i = 0, res.iItemPrizeCount - 1 do
        local it = res.items[i]
        local why, kind = checkLine(it, grid)
        if why then wrong[#wrong + 1] = why else
            m[kind] = m[kind] + 1
            items[#items + 1] = string.format('line %d %s pays %d', it.iRuleId, kind, it.iPrize)
        end
        local dark, past = T.judgePastBreak(it, grid, r.wilds, m.prize.m_iLineMode, CHERRY)
        if dark then wrong[#wrong + 1] = dark end
        if past and m.board == 1 then m.pastBreak = m.pastBreak + 1 end
    end
    if m.board == 1 then
        m.secondSpins = m.secondSpins + 1
        if win > 0 then m.secondWins, m.secondPaid = m.secondWins + 1, m.secondPaid + win end
    end
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.symbols, 0, CELLS - 1) then
        wrong[#wrong + 1] = 'the reels show another board (' .. listOf(grid, 0, CELLS - 1) .. ', the server\'s ' ..
                            listOf(r.symbols, 0, CELLS - 1) .. ')'
    end
    local offStrip = m.offStrip()
    if offStrip then wrong[#wrong + 1] = offStrip end
    if win ~= r.win then wrong[#wrong + 1] = 'the lines pay ' .. win .. ', the server paid ' .. r.win end
    if expected ~= r.balance then wrong[#wrong + 1] = 'the balance should be ' .. expected .. ', the server says ' .. r.balance end
    m.balance = r.balance
    m.last = grid
    m.rounds = m.rounds + 1
    if m.round % FAST_EVERY == 0 then m.fast = m.fast + 1 end
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    m.spinText = string.format('spin %d%s: grid %s wilds %s, %s, win %d (server: win %d balance %d)%s%s', m.round,
                               m.round % FAST_EVERY == 0 and ' fast' or '', listOf(grid, 0, CELLS - 1),
                               listOf(r.wilds, 0, CELLS - 1), #items > 0 and table.concat(items, '; ') or 'no prize',
                               win, r.win, r.balance, m.board == 1 and ' on the second board' or '',
                               #wrong > 0 and ' ' .. table.concat(wrong, ', ') or '')
    if #wrong > 0 then
        m.mismatches = m.mismatches + 1
        fail(table.concat(wrong, ', '))
        return 0
    end
    m.agreed = m.agreed + 1
    return win
end

-- The rules pages rise into place; their paytable shows what three of each
-- paying symbol pay at the bet per line, and two and three cherries.
local rules = T.rulesPages(m, t, {
    component = 'Slot_ExplainHelper', showType = 2, unitBet = PER_LINE, items = ITEMS, marks = { 1, 1, 1, 1, 1, 0 },
    rise = true,
    texts = { item0 = '3:  500', item1 = '3:  200', item2 = '3:  100', item3 = '3:  50', item4 = '3:  50\n2:  25' },
})

local function waitingFor()
    if m.server == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the reels did not stop' end
    if m.wildShowing then return 'its wild show did not end' end
    return rules.waiting() or 'its win did not end'
end

-- The board of this spin (the second on even spins): its prize table and the strips its reels spin.
local function useBoard()
    local b = m.round % 2 == 0 and 1 or 0
    if b == m.board then return end
    local board = m.boards[b]
    m.board = b
    m.prize:init(board.config)
    m.slot:setReelConfigs(board.strips)
    m.followStrips(board.strips)
    -- The second board's sevens stand three cells tall.
    if b == 1 then m.slot:addLargeItem(TALL, m.atlas:GetSprite('sym_' .. TALL), ROWS) else m.slot:removeFullItem(TALL) end
end

local function spin()
    t.sequencedSpin({
        seconds = SPIN_SECONDS, waiting = waitingFor, perLine = PER_LINE, lines = LINES,
        reset = function()
            m.fx:stopEffect()
            useBoard()
        end,
        start = function() m.slot:start() end, started = 'reels',
        settle = settle, shown = 'win',
        showWin = function()
            m.fx:startPlay(SHOW_SECONDS, true)
            -- The player who stops a spin fast skips its win show too.
            if m.round % FAST_EVERY == 0 then T.skipWinShow(m, m.fx, fail) end
        end,
        -- The wilds' multiples are shown one by one before the rules pages.
        steps = { function()
            return T.showWilds(m, t, m.fx, { slot = m.slot, reels = REELS, rows = ROWS }, m.wildNode, 'wilds', fail)
        end, rules.step },
        after = function()
            m.shown = m.shown + 1
            show(m.spinText .. ' [' .. table.concat(m.events, ' ') .. ']')
            if m.failure then return end
            if m.rounds < (m.spins or 20) then return spin() end
            t.dropWatch()
            m.fx:stopEffect()
            local why = rules.finished()
            if why then return fail(why) end
            m.done = true
        end,
    })
end

local onResult = t.resultTaker(readResult, stopper)

local function setUp()
    local machine, missing = T.newerMachine(PATH)
    if not machine then return missing end
    local slotObj, slot, prize, view, fx = machine.obj, machine.slot, machine.prize, machine.view, machine.fx
    if prize.m_iLineMode ~= 5 or prize.m_iColCount ~= REELS then return 'the prize table is not of three reels' end
    missing = rules.setUp(prize)
    if missing then return missing end
    local atlas
    atlas, missing = T.newerBoard(m, t, machine,
                                  { reels = REELS, symbols = ITEMS, first = FIRST, path = PATH,
                                    atlas = PATH .. '/art@atlas' })
    if not atlas then return missing end

    slot.onRollBaseTime = stopper.baseTime
    slot.onOneRollStop = function(r) note('stop ' .. r.colIndex) end
    slot.onAllRollOver = function()
        note('over')
        if m.failure then return end
        m.seq:SetTrigger('reels')
    end
    m.wildNode = SceneObject.Find('slot_effect/wild_effect')
    if not m.wildNode then return 'no wild show node in the scene' end
    local second = Slot_GameConfig.parseGameConfig(PATH .. '/config/config@' .. PATH .. '_second')
    if second.m_iLineMode ~= 6 or second.m_iColCount ~= REELS then
        return 'the second board is not of three reels in line mode 6'
    end
    m.boards = { [0] = { config = machine.config, strips = machine.config:getReelConfig(0, 0, 0, 0, 1, 0) },
                 { config = second, strips = second:getReelConfig(0, 0, 0, 1, 1, 0) } }
    for c = 0, REELS - 1 do
        if m.boards[1].strips[c].Length < 1 then return 'the reel file has no second strip for reel ' .. c end
    end
    m.board, m.atlas = 0, atlas
    m.slotObj, m.slot, m.prize, m.fx = slotObj, slot, prize, fx
    m.seq = Slot_Sequencer.Get(slotObj)
end

function main_55(runner, session) t.play(runner, session, setUp, spin, { [RESULT] = onResult }) end
