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
-- not open or land, and a spin that has not ended in 10 s of game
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

local LEVELS, BOX_LEVEL, FIRST_CHEST_SPIN, FLY_SECONDS = { 1, 6, 2, 7, 3, 4, 8, 5, 1, 2 }, 6, 2, 0.6
local CHEST_TIMES = { [0] = 10, 20, 40 }
local t
local note = function(text) t.note(text) end
local fail = function(text) t.fail(text) end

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
    local pays = CHEST_TIMES[chest] * t.BET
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

t = require('slot_title').olderReels(m, {
    name = 'task strip title', script = 'script_50', path = 'game_50', result = 124, spinSeconds = 10, extra = 12,
    read = function(r, s, at)
        r.done, r.chest = string.unpack('<I2i1', s, at)
        r.prize = string.unpack('<i8', s, at + 4)
        if r.chest >= #CHEST_TIMES + 1 then return 'chest variant ' .. r.chest end
    end,
    -- The chest's prize joins the balance once the task is shown finished.
    judge = function() return true end,
    features = { function()
        m.strip:playCurrentCompleteAnimator()
        note('task')
        return 'task'
    end },
    text = function() return m.taskText end,
    reset = function() m.taskText = nil end,
    waiting = function() return 'its task or chest did not end' end,
    -- The run's scenario: from its second spin on, a chest opened and landed.
    finished = function()
        if m.rounds >= FIRST_CHEST_SPIN and m.chests == 0 then return 'no chest was opened' end
        if m.chestsDone ~= m.chests then return m.chests - m.chestsDone .. ' chests did not land' end
    end,
    setUp = function(slot, prize, fx, atlas)
        local tasksObj, flyObj = SceneObject.Find('tasks'), SceneObject.Find('chest_fly')
        local strip = tasksObj and tasksObj:GetComponent('Ruvo_TaskListUI')
        local mover = flyObj and flyObj:GetComponent('Vyq_Bonus_UI')
        if not (strip and mover) then return 'no slot machine, task strip or board mover in the scene' end
        setUpTasks(strip, mover, atlas)
    end,
})

function main_50(runner, session) t.main(runner, session) end
