-- The wheel title on the older reels against the play server: five Zupp
-- reels of three rows, three lines and a prize wheel of ten slots. Each spin
-- starts the reels, asks the server for the result, stops the reels on it
-- (every third spin fast), evaluates the board, shows its prize lines and
-- compares its line and scatter prizes and its win with the server's. A board
-- showing the scatter in three or more columns turns the wheel to the
-- server's slot; the slot the wheel comes to rest under the pointer says, by
-- the title's own table, what it pays, checked against the server's prize and
-- balance. A sequencer chains the reels, the win and the wheel of one spin,
-- then the next spin starts, until `spins` spins are played. A result that
-- cannot be a board is logged and its spin is not evaluated. The first
-- disagreement ends the play naming its spin; so does a wheel of the run's
-- scenario that did not turn or stop, and a spin that has not ended in
-- SPIN_SECONDS of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   121 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, wheel slot i8 (-1: none),
--              3 spare, wheel prize i64
zupp_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
              logged = 0, log = {}, wheels = 0, wheelsDone = 0, wheelPaid = 0, balance = 0 }
local m = zupp_demo

local SPIN, RESULT = 110, 121
local HEAD, PER_LINE, LINES, CELLS, ITEMS, REELS, ROWS = 8, 5, 3, 15, 6, 5, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 3, 0.3, 10
local PATH = 'game_47'
local SCATTER, SLOTS, SLOT_DEGREES, FIRST_WHEEL_SPIN = 4, 10, 36, 2
-- What each wheel slot pays, times the whole bet.
local WHEEL_TIMES = { [0] = 2, 5, 3, 10, 2, 4, 20, 3, 5, 8 }
local FIRST = { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text)
    if m.failure then return end
    m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
    LogManager.getInst():LogError('wheel title on the older reels: ' .. m.failure, 'script_47', 0)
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
    r.line, r.scatter, r.win, r.balance, r.slot = string.unpack('<i4i4i4i8i1', s, HEAD + 6 + 2 * n)
    r.prize = string.unpack('<i8', s, HEAD + 6 + 2 * n + 24)
    if r.slot >= SLOTS then return nil, 'wheel slot ' .. r.slot, r.round end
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
    local columns = 0
    for c = 0, REELS - 1 do
        for row = 0, ROWS - 1 do
            if grid[c * ROWS + row] == SCATTER then
                columns = columns + 1
                break
            end
        end
    end
    m.turns = columns >= 3
    if m.turns ~= (r.slot >= 0) then
        wrong[#wrong + 1] = m.turns and 'the server turns no wheel' or 'the server turns a wheel'
        m.turns = false
    end
    -- The wheel's prize joins the balance once the wheel stops.
    m.expect = m.balance + win - PER_LINE * LINES
    m.checkBalance = m.balanced
    if m.balanced and not m.turns and m.expect ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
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
    if m.turning then return 'its wheel did not stop' end
    return 'its win did not end'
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
    m.server, m.pending, m.events, m.rejectedWhy, m.wrong, m.turns, m.wheelText = nil, nil, {}, nil, nil, false, nil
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
        if not m.turns then return '' end
        m.wheels = m.wheels + 1
        m.turning = true
        m.wheel.targetIndex = m.server.slot
        m.wheel:StartSpin()
        note('wheel')
        return 'wheel'
    end)
    seq:StartSequence(function()
        local wrong = m.wrong or {}
        if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
        m.shown = m.shown + 1
        show(m.spinText .. (m.wheelText or '') .. (#wrong > 0 and ' ' .. table.concat(wrong, ', ') or '') .. ' [' ..
             table.concat(m.events, ' ') .. ']')
        if #wrong > 0 then return fail(table.concat(wrong, ', ')) end
        if m.rounds < (m.spins or 12) then return spin() end
        dropWatch()
        -- The run's scenario: from its second spin on, a wheel turned and stopped.
        if m.rounds >= FIRST_WHEEL_SPIN and m.wheels == 0 then return fail('the wheel was never turned') end
        if m.wheelsDone ~= m.wheels then return fail(m.wheels - m.wheelsDone .. ' wheels did not stop') end
        m.done = true
    end, function() end)
end

local function onResult(s)
    local r, why, round = readResult(s)
    if (r and r.round or round) ~= m.round then return fail('a result for spin ' .. tostring(r and r.round or round)) end
    if not r then
        -- Logged and counted; the reels come to rest on the board they showed before.
        LogManager.getInst():LogError('wheel title on the older reels: spin ' .. m.round .. ' rejected: ' .. why,
                                  'script_47', 0)
        m.rejected = m.rejected + 1
        m.rejectedWhy = why
        note('rejected')
    else
        m.server = r
        note('result')
    end
    if m.slot.natureStopState >= 1 then stopNow() else m.pending = r or false end
end

local function setUp()
    local slotObj, prizeObj = SceneObject.Find('slot'), SceneObject.Find('prize')
    local slot = slotObj and slotObj:GetComponent('Zupp_Slot_Main')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain_Old')
    local view = SceneObject.Find('slot_effect')
    local fx = view and view:GetComponent('Slot_EffectMain_Old')
    local wheelObj = SceneObject.Find('wheel')
    local wheel = wheelObj and wheelObj:GetComponent('Zupp_Wheel')
    local disc = SceneObject.Find('wheel/disc')
    if not (slot and prize and fx and wheel and disc) then return 'no slot machine or wheel in the scene' end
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
    wheel.spinTable = disc.transform
    wheel.loopInterval = 1 / 30
    wheel.a, wheel.maxSpeed, wheel.deceleration = 2400, 720, -1440
    wheel.speedUpTime, wheel.rollTime = 0.3, 0.3
    wheel.additionalDegree, wheel.additionalFallbackTime = 2, 0.2
    wheel.singleItemDegree = SLOT_DEGREES
    wheel:refreshSlowDownTime()
    -- The slot under the pointer once the disc rests pays by the title's table.
    wheel.spinComplete = function()
        m.turning = false
        m.wheelsDone = m.wheelsDone + 1
        local r = m.server
        local z = (-disc.transform.localEulerAngles.z) % 360
        local k = math.floor(z / SLOT_DEGREES + 0.5) % SLOTS
        local off = math.abs(z - k * SLOT_DEGREES)
        local wrong = m.wrong
        if off > 0.5 and math.abs(off - 360) > 0.5 then
            wrong[#wrong + 1] = string.format('the wheel rests between slots at %.1f degrees', z)
        elseif k ~= r.slot then
            wrong[#wrong + 1] = 'the wheel rests on slot ' .. k .. ', the server drew ' .. r.slot
        end
        local pays = WHEEL_TIMES[k] * PER_LINE * LINES
        if pays ~= r.prize then wrong[#wrong + 1] = 'the wheel pays ' .. pays .. ', the server paid ' .. r.prize end
        if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
        m.wheelPaid = m.wheelPaid + r.prize
        m.wheelText = string.format(', wheel slot %d pays %d', k, pays)
        note('wheel stopped')
        m.seq:SetTrigger('wheel')
    end
    m.slot, m.prize, m.fx, m.wheel = slot, prize, fx, wheel
    m.seq = Slot_Sequencer_Old.Get(slotObj)
end

function main_47(runner, session)
    m.runner, m.session = runner, session
    local ok, why = pcall(setUp)
    if not ok or why then
        m.failure = tostring(why)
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
        if bytes[1] == RESULT then
            local ok, err = pcall(onResult, bytes:tostring())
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
