-- The collector title against the play server: five reels of three rows and
-- three lines on the older grid, a jackpot bar the server's pool pushes feed,
-- a collector the bonus pieces fly to and a swan that lays an egg for each.
-- Each spin starts the reels, asks the server for the result, stops the reels
-- on it (every third spin fast), evaluates the board, shows its prize lines
-- and compares its line and scatter prizes and its win with the server's.
-- Every bonus cell (5) then sends a piece flying from its cell to the
-- collector, which counts it in ("collected/goal"); the spin whose pieces
-- fill the collector wins the pool whole, checked against the server's
-- collection, pool and balance, and the collector starts again; the swan's
-- golden egg then flies to the jackpot bar, which shows the pool won once the
-- egg is there. A sequencer chains the reels, the win, the pieces and the egg
-- of one spin, then the next spin
-- starts, until `spins` spins are played. A result that cannot be a board is
-- logged and its spin is not evaluated. The first disagreement ends the play
-- naming its spin; so does a collection of the run's scenario that did not
-- fill, and a spin that has not ended in SPIN_SECONDS of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   122 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, collected u8, goal u8 (1:
--              reached), 2 spare, pool paid i64
--   117 pool   pool i64
collector_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
                   logged = 0, log = {}, pushes = 0, barShown = 0, flown = 0, arrived = 0, eggs = 0, filled = 0, poolPaid = 0, eggsFlown = 0, eggsLanded = 0,
                   balance = 0 }
local m = collector_demo

local SPIN, RESULT, POOL = 110, 122, 117
local HEAD, PER_LINE, LINES, CELLS, ITEMS, REELS, ROWS = 8, 5, 3, 15, 6, 5, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 3, 0.3, 10
local PATH = 'game_48'
local BONUS, GOAL, FIRST_FULL_SPIN, EGGS = 5, 6, 3, 6
local FIRST = { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text)
    if m.failure then return end
    m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
    LogManager.getInst():LogError('collector title: ' .. m.failure, 'script_48', 0)
end

local function note(text) m.events[#m.events + 1] = text end

local function listOf(t, first, last)
    local out = {}
    for i = first, last do out[#out + 1] = tostring(t[i]) end
    return table.concat(out, ',')
end

-- The server's result as its layout says, or why it cannot be shown.
local function readResult(s)
    if #s < HEAD + 5 then return nil, 'a result of ' .. #s .. ' bytes' end
    local r = { items = {}, wilds = {} }
    r.round = string.unpack('<i4', s, HEAD + 1)
    local n = string.byte(s, HEAD + 5)
    if n ~= CELLS then return nil, 'a result of ' .. n .. ' cells', r.round end
    if #s < HEAD + 5 + 2 * n + 32 then return nil, 'a result of ' .. #s .. ' bytes', r.round end
    for k = 0, n - 1 do
        r.items[k] = string.byte(s, HEAD + 6 + k)
        r.wilds[k] = string.byte(s, HEAD + 6 + n + k)
        if r.items[k] >= ITEMS then return nil, 'item ' .. r.items[k] .. ' at cell ' .. k .. ' is no item', r.round end
    end
    r.line, r.scatter, r.win, r.balance = string.unpack('<i4i4i4i8', s, HEAD + 6 + 2 * n)
    r.collected, r.goal = string.byte(s, HEAD + 6 + 2 * n + 20, HEAD + 6 + 2 * n + 21)
    r.poolPaid = string.unpack('<i8', s, HEAD + 6 + 2 * n + 24)
    return r
end

local function shownGrid()
    local ids = {}
    for c = 0, REELS - 1 do
        local roller = m.slot.rollers[c + 1]
        for r = 0, ROWS - 1 do ids[c * ROWS + r] = roller:getGridFromTop(r):getGridId() end
    end
    return ids
end

local function fastSpin() return m.round % FAST_EVERY == 0 end

local function stopNow()
    local r = m.pending
    m.pending = nil
    local ids = r and r.items or m.last
    local result = {}
    for k = 0, CELLS - 1 do result[k + 1] = ids[k] end
    m.slot:stop(result, fastSpin())
end

-- The board the reels came to rest on, evaluated and compared with the server's.
local function settle()
    local r = m.server
    local grid = shownGrid()
    m.last = grid
    m.settled = m.round
    m.rounds = m.rounds + 1
    if fastSpin() then m.fast = m.fast + 1 end
    if not r then
        -- The server charged the spin it could not show: the balance is read again from the next.
        m.balanced = false
        m.spinText = string.format('spin %d%s: rejected (%s), reels on %s', m.round, fastSpin() and ' fast' or '',
                                   m.rejectedWhy, listOf(grid, 0, CELLS - 1))
        return 0
    end
    local ids = engine.array('int', CELLS)
    local wilds = engine.array('int', CELLS)
    for k = 0, CELLS - 1 do
        ids[k] = grid[k]
        wilds[k] = r.wilds[k]
    end
    m.prize:setResult(ids, wilds)
    local res = m.prize.m_pSlotPrizeResult
    local line, scatter, plate = res.iItemPrize, res.iScatterMultiple, res.iItemPlatePrize
    local win = PER_LINE * (line + plate + scatter * LINES)
    local items = {}
    for i = 0, res.iItemPrizeCount - 1 do
        local it = res.items[i]
        items[#items + 1] = string.format('line %d %dx%d pays %d', it.iRuleId, it.iLineType, it.iItemId, it.iPrize)
    end
    if scatter > 0 then items[#items + 1] = 'scatter x' .. scatter end
    if plate > 0 then items[#items + 1] = 'plate of ' .. res.iItemPlateId .. ' pays ' .. plate end
    local indexes = m.prize.iLineIndexs
    local listed = {}
    for i = 0, indexes.Length - 1 do listed[#listed + 1] = tostring(indexes[i]) end
    local wrong = {}
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.items, 0, CELLS - 1) then wrong[#wrong + 1] = 'the reels show another board' end
    if line ~= r.line then wrong[#wrong + 1] = 'the line prize differs' end
    if scatter ~= r.scatter then wrong[#wrong + 1] = 'the scatter prize differs' end
    if win ~= r.win then wrong[#wrong + 1] = 'the win differs' end
    -- The bonus cells, each a piece for the collector up to its goal.
    m.cells = {}
    for p = 0, CELLS - 1 do
        if grid[p] == BONUS and m.collected + #m.cells < GOAL then m.cells[#m.cells + 1] = p end
    end
    local fills = m.collected + #m.cells >= GOAL
    if fills ~= (r.goal == 1) then wrong[#wrong + 1] = fills and 'the server did not fill the collector' or 'the server filled the collector' end
    if not fills and r.collected ~= m.collected + #m.cells then
        wrong[#wrong + 1] = 'the server collected ' .. r.collected .. ', here ' .. (m.collected + #m.cells)
    end
    m.fills = fills and r.goal == 1
    -- The pool is the one pushed before this spin with this spin's share.
    m.expect = m.balance + win - PER_LINE * LINES
    m.checkBalance = m.balanced
    if m.balanced and not m.fills and m.expect ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.balanced = true
    m.balance = r.balance
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    m.wrong = wrong
    m.spinText = string.format('spin %d%s: grid %s wilds %s, %s, prize list %s, win %d (server: line %d scatter %d win %d balance %d)',
                               m.round, fastSpin() and ' fast' or '', listOf(grid, 0, CELLS - 1),
                               listOf(r.wilds, 0, CELLS - 1), #items > 0 and table.concat(items, '; ') or 'no prize',
                               #listed > 0 and table.concat(listed, ',') or '-', win, r.line, r.scatter, r.win,
                               r.balance)
    return win
end

local function dropWatch()
    if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
    m.watch = nil
end

-- What a spin still waits for when its time is up.
local function waitingFor()
    if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the reels did not stop' end
    if m.flying and m.flying > 0 then return m.flying .. ' pieces still flying' end
    return 'its win did not end'
end

-- A full collector sends the swan's golden egg to the jackpot bar, which shows it won once the egg is there.
local function flyEgg()
    m.eggsFlown = m.eggsFlown + 1
    m.barWon:SetActive(false)
    m.flyEgg.sceneObject:SetActive(true)
    m.flyEgg:Fly(0, nil)
    note('egg flies')
    local function watch()
        if m.failure or m.leaving then return end
        if not m.barWon.activeSelf then return Utilities.TimerHelper.addCallback2(watch, 0.1) end
        m.eggsLanded = m.eggsLanded + 1
        m.pieceText = (m.pieceText or '') .. ', the golden egg reached the bar'
        note('egg landed')
        m.seq:SetTrigger('egg')
    end
    Utilities.TimerHelper.addCallback2(watch, 0.1)
end

local function spin()
    m.round = m.rounds + 1
    dropWatch()
    m.watch = Utilities.TimerHelper.addCallback2(function()
        m.watch = nil
        if not (m.failure or m.done or m.leaving) then
            fail(string.format('it did not end in %d s: %s', SPIN_SECONDS, waitingFor()))
        end
    end, SPIN_SECONDS)
    m.server, m.pending, m.events, m.rejectedWhy, m.wrong, m.cells, m.fills, m.pieceText = nil, nil, {}, nil, nil, {}, false, nil
    m.fx:stopEffect()
    local seq = m.seq
    seq:AddNewSequence(function()
        m.slot:start()
        m.session:SendMsgFromLua(SPIN, string.pack('<i4i4i4', m.round, PER_LINE, LINES))
        return 'reels'
    end)
    seq:AddNewSequence(function()
        local win = settle()
        if win > 0 and m.prize.m_pSlotPrizeResult.iItemPrizeCount > 0 then
            m.fx:startPlay(SHOW_SECONDS, true)
            return 'win'
        end
        return ''
    end)
    seq:AddNewSequence(function()
        if #m.cells == 0 then return '' end
        -- A piece flies from each bonus cell; the swan lays an egg for each.
        m.flying = #m.cells
        for _, p in ipairs(m.cells) do
            m.pieces[p]:SetActive(true)
            m.flown = m.flown + 1
        end
        m.swan:LayEggs(math.min(#m.cells, EGGS))
        m.eggs = m.eggs + math.min(#m.cells, EGGS)
        note(#m.cells .. ' pieces')
        return 'pieces'
    end)
    seq:AddNewSequence(function()
        if not m.fills then return '' end
        flyEgg()
        return 'egg'
    end)
    seq:StartSequence(function()
        local wrong = m.wrong or {}
        if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
        m.shown = m.shown + 1
        show(m.spinText .. (m.pieceText or '') .. (#wrong > 0 and ' ' .. table.concat(wrong, ', ') or '') .. ' [' ..
             table.concat(m.events, ' ') .. ']')
        if #wrong > 0 then return fail(table.concat(wrong, ', ')) end
        if m.rounds < (m.spins or 12) then return spin() end
        dropWatch()
        -- The run's scenario: by its third spin the collector filled once.
        if m.rounds >= FIRST_FULL_SPIN and m.filled == 0 then return fail('the collector never filled') end
        if m.arrived ~= m.flown then return fail(m.flown - m.arrived .. ' pieces did not arrive') end
        if m.eggsLanded ~= m.filled then return fail(m.filled - m.eggsLanded .. ' golden eggs did not reach the bar') end
        m.done = true
    end, function() end)
end

local function onResult(s)
    local r, why, round = readResult(s)
    if (r and r.round or round) ~= m.round then return fail('a result for spin ' .. tostring(r and r.round or round)) end
    if not r then
        -- Logged and counted; the reels come to rest on the board they showed before.
        LogManager.getInst():LogError('collector title: spin ' .. m.round .. ' rejected: ' .. why,
                                  'script_48', 0)
        m.rejected = m.rejected + 1
        m.rejectedWhy = why
        note('rejected')
    else
        -- The pool as pushed before this spin, with this spin's share: its own push follows the result.
        r.poolBefore = m.pool and m.pool + PER_LINE * LINES * 20 // 100
        m.server = r
        note('result')
    end
    if m.slot.natureStopState >= 1 then stopNow() else m.pending = r or false end
end

local function onPool(s)
    if #s < HEAD + 8 then return fail('a pool of ' .. #s .. ' bytes') end
    m.pool = string.unpack('<i8', s, HEAD + 1)
    m.pushes = m.pushes + 1
    m.bar:SetNumbers(m.pool, 0)
    -- The bar's digit texts, separators left out, read the pool pushed.
    local digits = {}
    for k = 1, #m.barDigits do
        local t = m.barDigits[k].text
        if t ~= ',' then digits[#digits + 1] = t end
    end
    local shown = table.concat(digits)
    if shown ~= tostring(m.pool) then return fail('the jackpot bar shows ' .. shown .. ' for a pool of ' .. m.pool) end
    m.barShown = m.barShown + 1
end

local function setUp()
    local slotObj, prizeObj = SceneObject.Find('slot'), SceneObject.Find('prize')
    local slot = slotObj and slotObj:GetComponent('Slot_Main_Old')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain_Old')
    local view = SceneObject.Find('slot_effect')
    local fx = view and view:GetComponent('Slot_EffectMain_Old')
    local barObj, swanObj = SceneObject.Find('jpbar'), SceneObject.Find('swan')
    local bar = barObj and barObj:GetComponent('Crimb_JPBar_Number_Manager')
    local swan = swanObj and swanObj:GetComponent('Crimb_Swan_Animation')
    local count = SceneObject.Find('collector/count')
    local label = count and count:GetComponent('Label')
    if not (slot and prize and fx and bar and swan and label) then return 'no slot machine, jackpot bar, swan or collector in the scene' end
    local config = Slot_GameConfig_Old.parseGameConfig(PATH .. '/config/config@' .. PATH)
    prize:init(config)
    slot.gridInterval = 100
    slot.rollerSizeAndInterval = Rect(150, 0, 140, 300)
    local pool = { 0, 1, 2, 3, 4, 5 }
    slot.iItemIdPools = { pool, pool, pool, pool, pool }
    slot.rollStartInterval = 0.1
    slot.rollStopInterval = { 0.2, 0.2, 0.2, 0.2, 0.2 }
    slot.rollerDelayAfterStop = 0.3
    slot.rollBaseTime = 1.0
    slot.rollStartSpd = 600
    slot.rollMoveSpd = 3000
    slot.rollStopSpd = 3000
    slot.rollBounceDistance = 0.3
    slot.rollBounceSpd = 300
    slot:init(prize, SceneObject.Find('roller_res'), SceneObject.Find('grid_res'))
    local atlas = AssetCache.Instance:GetAssetSync(PATH .. '/atlas')
    for id = 0, ITEMS - 1 do slot:setGridSprite(id, atlas:GetSprite('sym_' .. id)) end
    slot:initPos()
    slot:initGridId(FIRST)
    m.last = {}
    for k = 0, CELLS - 1 do m.last[k] = FIRST[k + 1] end

    fx:initPos(slot, prize)
    fx.linePrefix = 'line_'
    fx:initLine(view.transform:Find('lines').sceneObject)
    fx:initRes(PATH .. '/effects/icon_', ITEMS, PATH .. '/effects/remind')
    fx.onOneComplete = function(i, line) note('line ' .. line) end
    fx.onAllCompleteFinal = function() note('win shown') m.seq:SetTrigger('win') end

    slot.onRollBaseTime = function()
        note('base time')
        if m.pending ~= nil then stopNow() end
    end
    slot.onOneRollStop = function(r) note('stop ' .. r.rollIndex) end
    slot.onAllRollOver = function()
        note('over')
        if m.failure then return end
        m.seq:SetTrigger('reels')
    end
    -- The bar's cells, each with its three stacked texts, and the swan's eggs.
    local cells = {}
    m.barDigits = {}
    for k = 0, 9 do
        local cellObj = barObj.transform:Find('cell_' .. k).sceneObject
        local cell = cellObj:GetComponent('Crimb_JPBar_Number')
        if not cell then return 'no jackpot bar cell ' .. k end
        local texts = {}
        for _, n in ipairs({ 'up', 'digit', 'down' }) do texts[#texts + 1] = cellObj.transform:Find(n).sceneObject end
        cell.gbNumbers = texts
        cells[k + 1] = cell
        m.barDigits[k + 1] = texts[2]:GetComponent('Label')
    end
    bar.crimb_JPBar_Number = cells
    local eggs = {}
    for k = 0, EGGS - 1 do eggs[k + 1] = swanObj.transform:Find('egg_' .. k).sceneObject end
    swan.eggs = eggs
    label.text = '0/' .. GOAL
    m.pieces = {}
    -- The pieces wait hidden under their root.
    local piecesRoot = SceneObject.Find('pieces')
    if not piecesRoot then return 'no pieces in the scene' end
    for p = 0, CELLS - 1 do
        local at = piecesRoot.transform:Find('piece_' .. p)
        local o = at and at.sceneObject
        local piece = o and o:GetComponent('Crimb_FlyCrimb')
        if not piece then return 'no piece ' .. p end
        piece.index = p
        -- Each arrival is counted in by the piece; the last of a spin reads the collector.
        piece.onComplete = function(kind, index)
            m.arrived = m.arrived + 1
            m.flying = m.flying - 1
            if m.flying > 0 then return end
            local r = m.server
            local shown = label.text
            local want = (m.collected + #m.cells) .. '/' .. GOAL
            if shown ~= want then m.wrong[#m.wrong + 1] = 'the collector shows ' .. shown .. ', not ' .. want end
            m.collected = m.collected + #m.cells
            m.pieceText = string.format(', %d pieces, collector %s', #m.cells, shown)
            if m.fills then
                local pays = r.poolBefore or 0
                if pays ~= r.poolPaid then m.wrong[#m.wrong + 1] = 'the pool pays ' .. pays .. ', the server paid ' .. r.poolPaid end
                if m.checkBalance and m.expect + pays ~= r.balance then m.wrong[#m.wrong + 1] = 'the balance differs' end
                m.filled = m.filled + 1
                m.poolPaid = m.poolPaid + r.poolPaid
                m.collected = 0
                label.text = '0/' .. GOAL
                m.pieceText = m.pieceText .. ', the pool pays ' .. pays
            end
            note('pieces in')
            m.seq:SetTrigger('pieces')
        end
        m.pieces[p] = o
    end
    local egg = SceneObject.Find('fly_egg')
    m.flyEgg = egg and egg:GetComponent('Crimb_FlyEgg')
    m.barWon = SceneObject.Find('bar_won')
    if not (m.flyEgg and m.barWon) then return 'no golden egg or its mark in the scene' end
    if #m.flyEgg.targets ~= 1 then return 'the golden egg has no target' end
    m.barWon:SetActive(false)
    m.collected, m.bar, m.swan, m.label = 0, bar, swan, label
    m.slot, m.prize, m.fx = slot, prize, fx
    m.seq = Slot_Sequencer_Old.Get(slotObj)
end

function main_48(runner, session)
    m.runner, m.session = runner, session
    local ok, why = pcall(setUp)
    if not ok or why then
        m.failure = tostring(why)
        LogManager.getInst():LogError('collector title: ' .. m.failure, 'script_48', 0)
        return
    end
    session.authenHandler = function(ok)
        if ok then session:SendSitdownReq(1) end
        return true
    end
    session.sitDownHandler = function(ok)
        if ok then spin() end
        return ok
    end
    session.globalNetHandler = function(id, len, bytes, len2)
        if m.failure or m.leaving then return true end
        local handler = bytes[1] == RESULT and onResult or bytes[1] == POOL and onPool or nil
        if handler then
            local ok, err = pcall(handler, bytes:tostring())
            if not ok then fail(tostring(err)) end
        end
        return true
    end
    if runner:getServerInfo() then
        m.centre = runner.sIP .. ':' .. runner.iPort
        session:CentServerStart(runner.sIP, runner.iPort)
    end
    m.started = true
end

function m.leave()
    m.leaving = true
    dropWatch()
    m.runner:returnToLobby()
end
