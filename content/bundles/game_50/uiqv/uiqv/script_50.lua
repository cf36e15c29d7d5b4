-- The task strip title against the play server: five older reels of three
-- rows and three lines, and a strip of tasks of which every paid spin
-- finishes the next. Each spin starts the reels, asks the server for the
-- result, stops the reels on it (every third spin fast), evaluates the board,
-- shows its prize lines and compares its line and scatter prizes and its win
-- with the server's. Then the strip plays the current task's completion and
-- moves on (turning its page at the end of one); the task finished, by the
-- strip's own levels, is a chest or not, and a chest, whose variant says what
-- it pays, flies along the board mover's curve to the balance; both are
-- checked against the server's tasks done, chest and balance. A sequencer
-- chains the reels, the win, the task and the chest of one spin, then the
-- next spin starts, until `spins` spins are played. A result that cannot be a
-- board is logged and its spin is not evaluated. The first disagreement ends
-- the play naming its spin; so does a chest of the run's scenario that did
-- not open or land, and a spin that has not ended in SPIN_SECONDS of game
-- time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   124 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, tasks done u16, chest
--              variant i8 (-1: none), 1 spare, chest prize i64
task_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
              logged = 0, log = {}, tasks = 0, pages = 0, chests = 0, chestsDone = 0, chestPaid = 0, balance = 0 }
local m = task_demo

local SPIN, RESULT = 110, 124
local HEAD, PER_LINE, LINES, CELLS, ITEMS, REELS, ROWS = 8, 5, 3, 15, 6, 5, 3
local FAST_EVERY, SHOW_SECONDS, SPIN_SECONDS = 3, 0.3, 10
local PATH = 'game_50'
-- The task loop's levels; a level of BOX_LEVEL or more is a chest.
local LEVELS, BOX_LEVEL, FIRST_CHEST_SPIN, FLY_SECONDS = { 1, 6, 2, 7, 3, 4, 8, 5, 1, 2 }, 6, 2, 0.6
-- What each chest variant pays, times the whole bet.
local CHEST_TIMES = { [0] = 10, 20, 40 }
local FIRST = { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }

local function show(text)
    m.logged = m.logged + 1
    m.log[m.logged] = text
end
function m.shownAt(n) return m.log[n] end

local function fail(text)
    if m.failure then return end
    m.failure = 'spin ' .. (m.round or 0) .. ': ' .. text
    LogManager.getInst():LogError('task strip title: ' .. m.failure, 'script_50', 0)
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
    r.line, r.scatter, r.win, r.balance, r.done, r.chest = string.unpack('<i4i4i4i8I2i1', s, HEAD + 6 + 2 * n)
    r.prize = string.unpack('<i8', s, HEAD + 6 + 2 * n + 24)
    if r.chest >= #CHEST_TIMES + 1 then return nil, 'chest variant ' .. r.chest, r.round end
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
    -- The chest's prize joins the balance once the task is shown finished.
    m.expect = m.balance + win - PER_LINE * LINES
    m.checkBalance = m.balanced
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

-- The strip's node of a task finished.
local function nodeOf(done)
    for _, node in ipairs(m.strip.lstTaskInfos) do
        if node.iDoneIndex == done then return node end
    end
end

-- The task the strip finished, checked against the server's count and chest.
local function taskShown()
    local r = m.server
    local wrong = m.wrong
    local strip = m.strip
    m.tasks = m.tasks + 1
    if strip.iDoneCount ~= r.done then
        wrong[#wrong + 1] = 'the strip shows ' .. strip.iDoneCount .. ' tasks done, the server ' .. r.done
    end
    local node = nodeOf(r.done)
    if not node then
        wrong[#wrong + 1] = 'the strip holds no task ' .. r.done
        return false
    end
    local chest = node.iLevel >= BOX_LEVEL and strip:getBoxIndex(node) or -1
    if strip.iPageNum ~= m.page then
        m.page = strip.iPageNum
        m.pages = m.pages + 1
    end
    m.taskText = string.format(', task %d level %d on page %d', r.done, node.iLevel, strip.iPageNum)
    if node.iState ~= 1 then wrong[#wrong + 1] = 'task ' .. r.done .. ' is not shown finished' end
    if chest ~= r.chest then
        wrong[#wrong + 1] = 'the task is chest ' .. chest .. ', the server says ' .. r.chest
        return false
    end
    if chest < 0 then
        if m.checkBalance and m.expect ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
        return false
    end
    local pays = CHEST_TIMES[chest] * PER_LINE * LINES
    if pays ~= r.prize then wrong[#wrong + 1] = 'the chest pays ' .. pays .. ', the server paid ' .. r.prize end
    if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.chestPaid = m.chestPaid + r.prize
    m.taskText = m.taskText .. string.format(', chest %d pays %d', chest, pays)
    return true
end

-- The chest flies from its task along the board mover's curve to the balance.
local function flyChest(node)
    m.chests = m.chests + 1
    local chest, target = m.chestPiece, m.balanceLabel
    local from = node.rt.position
    local to = target.transform.position
    chest.transform.position = from
    chest:SetActive(true)
    m.mover:SetPos(from, Vector3(from.x, from.y - 200, 0), Vector3(to.x, to.y + 200, 0), to)
    note('chest flies')
    m.mover:BeginMoveBezTrans(chest.transform, 0, FLY_SECONDS, function()
        chest:SetActive(false)
        local at = chest.transform.position
        if Vector3.Distance(at, to) > 0.5 then m.wrong[#m.wrong + 1] = 'the chest landed away from the balance' end
        m.chestsDone = m.chestsDone + 1
        note('chest landed')
        m.seq:SetTrigger('task')
    end)
end

local function setUpTasks(strip, mover, atlas)
    m.strip, m.mover = strip, mover
    local function sprite(path, name)
        local obj = SceneObject.Find('tasks/' .. path)
        obj:GetComponent('Image').sprite = atlas:GetSprite(name)
    end
    sprite('icon1', 'task_done')
    sprite('icon2', 'task_current')
    sprite('icon3', 'task_next')
    sprite('icon_box_gray', 'chest_gray')
    for k = 0, 2 do sprite('icon_box' .. k, 'chest_' .. k) end
    m.chestPiece = SceneObject.Find('chest_fly/chest')
    m.chestPiece:GetComponent('Image').sprite = atlas:GetSprite('coin')
    m.chestPiece:SetActive(false)
    m.balanceLabel = SceneObject.Find('chest_fly/balance')
    strip.onCallbackComplete = function()
        if m.failure then return end
        note('task done')
        local ok, chest = pcall(taskShown)
        if not ok then return fail(tostring(chest)) end
        if chest then return flyChest(nodeOf(m.server.done)) end
        m.seq:SetTrigger('task')
    end
    strip:initData(0, #LEVELS, 0, 1, LEVELS)
    m.page = strip.iPageNum
end

local function dropWatch()
    if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
    m.watch = nil
end

-- What a spin still waits for when its time is up.
local function waitingFor()
    if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the reels did not stop' end
    if m.settled == m.round then return 'its task or chest did not end' end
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
    m.server, m.pending, m.events, m.rejectedWhy, m.wrong, m.taskText = nil, nil, {}, nil, nil, nil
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
        if not m.server then return '' end
        m.strip:playCurrentCompleteAnimator()
        note('task')
        return 'task'
    end)
    seq:StartSequence(function()
        local wrong = m.wrong or {}
        if #wrong == 0 then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
        m.shown = m.shown + 1
        show(m.spinText .. (m.taskText or '') .. (#wrong > 0 and ' ' .. table.concat(wrong, ', ') or '') .. ' [' ..
             table.concat(m.events, ' ') .. ']')
        if #wrong > 0 then return fail(table.concat(wrong, ', ')) end
        if m.rounds < (m.spins or 12) then return spin() end
        dropWatch()
        -- The run's scenario: from its second spin on, a chest opened and landed.
        if m.rounds >= FIRST_CHEST_SPIN and m.chests == 0 then return fail('no chest was opened') end
        if m.chestsDone ~= m.chests then return fail(m.chests - m.chestsDone .. ' chests did not land') end
        m.done = true
    end, function() end)
end

local function onResult(s)
    local r, why, round = readResult(s)
    if (r and r.round or round) ~= m.round then return fail('a result for spin ' .. tostring(r and r.round or round)) end
    if not r then
        -- Logged and counted; the reels come to rest on the board they showed before.
        LogManager.getInst():LogError('task strip title: spin ' .. m.round .. ' rejected: ' .. why, 'script_50', 0)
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
    local tasksObj, flyObj = SceneObject.Find('tasks'), SceneObject.Find('chest_fly')
    local strip = tasksObj and tasksObj:GetComponent('Ruvo_TaskListUI')
    local mover = flyObj and flyObj:GetComponent('Vyq_Bonus_UI')
    if not (slot and prize and fx and strip and mover) then return 'no slot machine, task strip or board mover in the scene' end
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
    setUpTasks(strip, mover, atlas)
    m.slot, m.prize, m.fx = slot, prize, fx
    m.seq = Slot_Sequencer_Old.Get(slotObj)
end

function main_50(runner, session)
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
