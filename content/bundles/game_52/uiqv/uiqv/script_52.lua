-- The bingo wheel title against the play server: five older reels of three
-- rows and three lines, a bingo wheel whose turning shooter fires balls into
-- its holes, and a drum whose items drop in when the title opens (the first
-- spin waits for them to settle). Each spin starts the reels, asks the server for the result,
-- stops the reels on it (every third spin fast), evaluates the board, shows
-- its prize lines and compares its line and scatter prizes and its win with
-- the server's. A board showing the bonus item in three or more columns
-- starts a round: the shooter fires the server's balls one after another as
-- the wheel turns them apart, each flies into the hole the server drew (a
-- ball for the centre's special hole crosses the special area), and the hole
-- each ball lies nearest to as it drops says, by the title's own table, what
-- it pays, checked against the server's holes, prize and balance; the round
-- ends once every ball has dropped. A sequencer chains the reels, the win and
-- the round of one spin, then the next spin starts, until `spins` spins are
-- played. A result that cannot be a board is logged and its spin is not
-- evaluated. The first disagreement ends the play naming its spin; so does a
-- round of the run's scenario that did not start or finish, and a spin that
-- has not ended in SPIN_SECONDS of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   125 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, balls u8 (0: no round),
--              3 spare, round prize i64, 7 holes u8
bingo_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
               logged = 0, log = {}, opened = 0, bingos = 0, bingosDone = 0, bingoPaid = 0, shot = 0, holed = 0, specials = 0,
               balance = 0 }
local m = bingo_demo

local SPIN, RESULT = 110, 125
local HEAD, PER_LINE, LINES, CELLS, ITEMS, REELS, ROWS = 8, 5, 3, 15, 6, 5, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 3, 0.3, 10
local PATH = 'game_52'
local BONUS, HOLES, MAX_BALLS, CENTRE, FIRST_BINGO_SPIN = 5, 9, 7, 8, 2
-- What each hole pays, times the whole bet; the last is the centre's special hole.
local HOLE_TIMES = { [0] = 1, 2, 3, 1, 2, 5, 1, 3, 10 }
-- A ball's flight to its hole: steps of STEP_SECONDS; one more held over the centre.
local FLIGHT_STEPS, STEP_SECONDS = 6, 0.05
local FIRST = { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text)
    if m.failure then return end
    m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
    LogManager.getInst():LogError('bingo wheel title: ' .. m.failure, 'script_52', 0)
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
    if #s < HEAD + 5 + 2 * n + 32 + MAX_BALLS then return nil, 'a result of ' .. #s .. ' bytes', r.round end
    r.line, r.scatter, r.win, r.balance, r.balls = string.unpack('<i4i4i4i8I1', s, HEAD + 6 + 2 * n)
    r.prize = string.unpack('<i8', s, HEAD + 6 + 2 * n + 24)
    if r.balls > MAX_BALLS then return nil, r.balls .. ' balls', r.round end
    r.holes = {}
    for k = 1, r.balls do
        r.holes[k] = string.byte(s, HEAD + 6 + 2 * n + 32 + k - 1)
        if r.holes[k] >= HOLES then return nil, 'hole ' .. r.holes[k] .. ' is no hole', r.round end
    end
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
            if grid[c * ROWS + row] == BONUS then
                columns = columns + 1
                break
            end
        end
    end
    m.turns = columns >= 3
    if m.turns ~= (r.balls > 0) then
        wrong[#wrong + 1] = m.turns and 'the server starts no bingo round' or 'the server starts a bingo round'
        m.turns = false
    end
    -- The round's prize joins the balance once its balls have dropped.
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

local function after(seconds, fn) Utilities.TimerHelper.addCallback2(fn, seconds) end

-- The hole a ball lies nearest to.
local function holeAt(position)
    local best, nearest
    for h = 0, HOLES - 1 do
        local d = Vector3.Distance(position, m.holes[h].transform.position)
        if not nearest or d < nearest then best, nearest = h, d end
    end
    return best
end

-- Every ball dropped: the holes they lie in pay by the title's table.
local function finishBingo()
    local r = m.server
    local wrong = m.wrong
    local pays, landed, centre = 0, {}, 0
    for k = 1, r.balls do
        local hole = m.landed[k]
        landed[k] = tostring(hole)
        if hole ~= r.holes[k] then wrong[#wrong + 1] = 'ball ' .. k .. ' dropped into hole ' .. tostring(hole) .. ', the server drew ' .. r.holes[k] end
        if hole == CENTRE then centre = centre + 1 end
        pays = pays + (HOLE_TIMES[hole] or 0) * PER_LINE * LINES
    end
    if m.roundSpecials ~= centre then
        wrong[#wrong + 1] = m.roundSpecials .. ' balls crossed the special area, ' .. centre .. ' went to the centre'
    end
    if pays ~= r.prize then wrong[#wrong + 1] = 'the round pays ' .. pays .. ', the server paid ' .. r.prize end
    if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.bingoPaid = m.bingoPaid + r.prize
    m.bingosDone = m.bingosDone + 1
    m.bingoing = false
    m.bingoText = string.format(', bingo of %d balls into holes %s pays %d', r.balls, table.concat(landed, ','), pays)
    note('bingo over')
    m.seq:SetTrigger('bingo')
end

-- A ball flies from where it was fired into its hole, then drops below the wheel.
local function fly(k)
    local ball, hole = m.balls[k], m.holes[m.server.holes[k]]
    local from = ball.transform.position
    local step = 0
    local function frame()
        if not (m.bingoing and engine.alive(ball)) then return end
        step = step + 1
        local to = hole.transform.position
        if step <= FLIGHT_STEPS then
            local t = step / FLIGHT_STEPS
            ball.transform.position = Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                              from.z + (to.z - from.z) * t)
            return after(STEP_SECONDS, frame)
        end
        -- Over its hole (the centre's held a step longer): it drops, read where it lies.
        if m.server.holes[k] == CENTRE and step == FLIGHT_STEPS + 1 then return after(STEP_SECONDS, frame) end
        m.landed[k] = holeAt(ball.transform.position)
        local at = ball.transform.localPosition
        ball.transform.localPosition = Vector3(at.x, -2, at.z)
    end
    after(STEP_SECONDS, frame)
end

local function startBingo(r)
    m.bingos = m.bingos + 1
    m.bingoing = true
    m.landed, m.roundHoled, m.roundSpecials, m.roundShot = {}, 0, 0, 0
    local length = m.shooter:Play('shoot', r.balls)
    if length <= 0 then return fail('the shooter did not start its round') end
    note('bingo')
end

local function setUpBingo(shooter)
    m.shooter, m.balls, m.holes = shooter, {}, {}
    -- The balls wait hidden under their root.
    local balls = SceneObject.Find('bingo/balls')
    for k = 1, MAX_BALLS do
        local at = balls and balls.transform:Find('ball_' .. (k - 1))
        local ball = at and at.sceneObject
        if not ball then error('no ball ' .. k) end
        shooter:AddBall(ball)
        m.balls[k] = ball
    end
    for h = 0, HOLES - 1 do
        local hole = SceneObject.Find('bingo/wheel/main/hole_' .. h)
        local look = hole and hole:GetComponent('Tramzel_Hole')
        if not look then error('no hole ' .. h) end
        look:SetIsSpHole(h == CENTRE)
        look:SetOutSideColor(Color(1, 1, 1, 1))
        look:SetInSideColor(h == CENTRE and Color(1, 0.8, 0, 1) or Color(0.2, 0.4, 1, 1))
        m.holes[h] = hole
    end
    -- A fired ball waits by the shooter until the next is fired, so the wheel turns them apart.
    shooter.m_cbOnShootBall = function(count)
        if not m.bingoing then return end
        m.shot, m.roundShot = m.shot + 1, count
        m.balls[count].transform.position = SceneObject.Find('bingo/wheel/main/shooter').transform.position
        if count > 1 then fly(count - 1) end
        if count == m.server.balls then fly(count) end
    end
    shooter.m_cbOnBallEnterSpecialArea = function()
        m.specials, m.roundSpecials = m.specials + 1, m.roundSpecials + 1
    end
    shooter.m_cbOnBallEnterHole = function()
        if not m.bingoing then return end
        m.holed, m.roundHoled = m.holed + 1, m.roundHoled + 1
        if m.roundHoled == m.server.balls then
            local ok, err = pcall(finishBingo)
            if not ok then fail(tostring(err)) end
        end
    end
end

local function dropWatch()
    if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
    m.watch = nil
end

-- What a spin still waits for when its time is up.
local function waitingFor()
    if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the reels did not stop' end
    if m.bingoing then return 'its bingo round did not end' end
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
    m.server, m.pending, m.events, m.rejectedWhy, m.wrong, m.turns, m.bingoText = nil, nil, {}, nil, nil, false, nil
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
        startBingo(m.server)
        return 'bingo'
    end)
    seq:StartSequence(function()
        local wrong = m.wrong or {}
        if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
        m.shown = m.shown + 1
        show(m.spinText .. (m.bingoText or '') .. (#wrong > 0 and ' ' .. table.concat(wrong, ', ') or '') .. ' [' ..
             table.concat(m.events, ' ') .. ']')
        if #wrong > 0 then return fail(table.concat(wrong, ', ')) end
        if m.rounds < (m.spins or 12) then return spin() end
        dropWatch()
        -- The run's scenario: from its second spin on, a bingo round started and finished.
        if m.rounds >= FIRST_BINGO_SPIN and m.bingos == 0 then return fail('no bingo round was played') end
        if m.bingosDone ~= m.bingos then return fail(m.bingos - m.bingosDone .. ' bingo rounds did not finish') end
        m.done = true
    end, function() end)
end

local function onResult(s)
    local r, why, round = readResult(s)
    if (r and r.round or round) ~= m.round then return fail('a result for spin ' .. tostring(r and r.round or round)) end
    if not r then
        -- Logged and counted; the reels come to rest on the board they showed before.
        LogManager.getInst():LogError('bingo wheel title: spin ' .. m.round .. ' rejected: ' .. why, 'script_52', 0)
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
    local slot = slotObj and slotObj:GetComponent('Slot_Main_Old')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain_Old')
    local view = SceneObject.Find('slot_effect')
    local fx = view and view:GetComponent('Slot_EffectMain_Old')
    local shooterObj = SceneObject.Find('bingo/wheel/main/shooter')
    local shooter = shooterObj and shooterObj:GetComponent('BallShooter')
    local drumObj = SceneObject.Find('drum')
    local coming = drumObj and drumObj:GetComponent('Quiv7StartComing')
    local drumClip = drumObj and drumObj:GetComponent('ClipPlayer')
    if not (slot and prize and fx and shooter and coming and drumClip) then
        return 'no slot machine, bingo wheel or drum in the scene'
    end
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
    setUpBingo(shooter)
    -- The drum's items drop in and settle while its clip keeps their bands.
    coming.onComingEnd = function()
        m.opened = 1
        if m.seated and not m.failure then spin() end
    end
    coming:Init()
    coming:SetComingValue(true)
    drumClip:Play('roll_drum')
    m.slot, m.prize, m.fx = slot, prize, fx
    m.seq = Slot_Sequencer_Old.Get(slotObj)
end

function main_52(runner, session)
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
    -- The first spin waits for the seat and for the drum's drop-in.
    session.sitDownHandler = function(ok)
        if ok then
            m.seated = true
            if m.opened == 1 then spin() end
        end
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
