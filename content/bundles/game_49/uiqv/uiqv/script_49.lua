-- The horse race title against the play server: five older reels of three
-- rows and three lines, and a race of five horses round a track. Each spin
-- starts the reels, asks the server for the result, stops the reels on it
-- (every third spin fast), evaluates the board, shows its win line by line
-- (every pay line drawn in turn, then each single win lit) and compares its
-- line and scatter prizes and its win with the server's. A board
-- showing the scatter in three or more columns starts the race: the server's
-- winner is given the longest run, every horse is paced to cover its run as
-- the race clock runs out, and the horse ahead when it ends says, by the
-- title's own table, what the race pays, checked against the server's prize
-- and balance; the race ends once the winner's last stride is shown. A
-- sequencer chains the reels, the win and the race of one spin, then the next
-- spin starts, until `spins` spins are played. A result that cannot be a
-- board is logged and its spin is not evaluated. The first disagreement ends
-- the play naming its spin; so does a race of the run's scenario that did not
-- start or finish, and a spin that has not ended in 10 s of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   123 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, winner i8 (-1: none),
--              3 spare, race prize i64
race_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
              logged = 0, log = {}, races = 0, racesDone = 0, racePaid = 0, raceSteps = 0, cycles = 0,
              balance = 0 }
local m = race_demo

local SCATTER, HORSES, FIRST_RACE_SPIN, RACE_SECONDS, FRAMES = 4, 5, 2, 1.6, 4
-- What each winning horse pays, times the whole bet.
local HORSE_TIMES = { [0] = 3, 5, 8, 12, 20 }
-- The run past the lap each horse is given: the winner's, then the others' by their number.
local WINNER_RUN, RUN_STEP = 480, 120
local t
local note = function(text) t.note(text) end
local fail = function(text) t.fail(text) end

-- The horses by how far each got, the farthest first.
local function finishOrder()
    local order = {}
    for h = 0, HORSES - 1 do order[#order + 1] = h end
    table.sort(order, function(a, b)
        local da, db = m.trackers[a].m_fProgressDistance, m.trackers[b].m_fProgressDistance
        if da ~= db then return da > db end
        return a < b
    end)
    return order
end

-- The race is over once the winner's last stride is shown.
local function finishRace(order)
    local r = m.server
    local first = order[1]
    local wrong = m.wrong
    if first ~= r.winner then wrong[#wrong + 1] = 'horse ' .. first .. ' won, the server drew ' .. r.winner end
    for h = 0, HORSES - 1 do
        if not m.trackers[h].m_bEnd then wrong[#wrong + 1] = 'horse ' .. h .. ' never reached its last stretch' end
    end
    local pays = HORSE_TIMES[first] * t.BET
    if pays ~= r.prize then wrong[#wrong + 1] = 'the race pays ' .. pays .. ', the server paid ' .. r.prize end
    if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.bar.progress = 1
    if m.bar.progress ~= 1 then wrong[#wrong + 1] = 'the race bar is not full' end
    m.racePaid = m.racePaid + r.prize
    local placed = {}
    for i = 1, #order do placed[i] = tostring(order[i]) end
    m.raceText = string.format(', race won by horse %d pays %d (order %s)', first, pays, table.concat(placed, ','))
    for h = 0, HORSES - 1 do
        if h ~= first then m.animators[h]:Pause() end
    end
    -- One more pass of the winner's strides, then the race's end.
    local winner = m.animators[first]
    winner.bLoop = false
    winner:Reset()
    m.finishing = first
    winner:Play()
end

local function startRace(winner)
    m.races = m.races + 1
    m.racing = true
    local runs, next = {}, 0
    for h = 0, HORSES - 1 do
        if h == winner then
            runs[#runs + 1] = WINNER_RUN
        else
            runs[#runs + 1] = next
            next = next + RUN_STEP
        end
    end
    m.control.fLeftTime = RACE_SECONDS
    m.control.iDistance = runs
    m.control:Init()
    m.bar.progress = 0
    for h = 0, HORSES - 1 do
        local a = m.animators[h]
        a.bLoop = true
        a:Reset()
        a:Play()
    end
    m.control.bGameOpen = true
    note('race')
end

local function setUpRace(control, bar, atlas)
    m.control, m.bar, m.trackers, m.animators = control, bar, {}, {}
    local frames = {}
    for k = 0, FRAMES - 1 do frames[#frames + 1] = atlas:GetSprite('horse_run_' .. k) end
    for h = 0, HORSES - 1 do
        local horse = SceneObject.Find('race/track/horse_' .. h)
        local tracker = horse and horse:GetComponent('WayPointProgressTracker')
        local animator = horse and horse:GetComponent('Horse_FrameAnimator')
        if not (tracker and animator) then error('no horse ' .. h .. ' on the track') end
        animator.pFrames = frames
        animator.onAllFrameFinish = function()
            if m.finishing == h then
                m.finishing = nil
                m.racing = false
                m.racesDone = m.racesDone + 1
                note('race finished')
                m.seq:SetTrigger('race')
            elseif m.racing then
                m.cycles = m.cycles + 1
            end
        end
        animator:Pause()
        m.trackers[h], m.animators[h] = tracker, animator
    end
    control.onBgMove = function() m.raceSteps = m.raceSteps + 1 end
    -- The bar follows the horse ahead.
    control.onGameRank = function()
        local first = m.trackers[finishOrder()[1]]
        bar.progress = first.m_fProgressDistance / first.m_fAllDistance
    end
    control.onGameEnd = function()
        note('race over')
        local ok, err = pcall(finishRace, finishOrder())
        if not ok then fail(tostring(err)) end
    end
end

t = require('slot_title').olderReels(m, {
    name = 'horse race title', script = 'script_49', path = 'game_49', result = 123, spinSeconds = 10, extra = 12,
    lineByLine = true,
    read = function(r, s, at)
        r.winner = string.unpack('<i1', s, at)
        r.prize = string.unpack('<i8', s, at + 4)
        if r.winner >= HORSES then return 'horse ' .. r.winner .. ' is no horse' end
    end,
    judge = function(r, grid, wrong)
        m.turns = t.columnsWith(grid, t.REELS, t.ROWS, SCATTER) >= 3
        if m.turns ~= (r.winner >= 0) then
            wrong[#wrong + 1] = m.turns and 'the server runs no race' or 'the server runs a race'
            m.turns = false
        end
        -- The race's prize joins the balance once the race ends.
        return m.turns
    end,
    features = { function()
        if not m.turns then return '' end
        startRace(m.server.winner)
        return 'race'
    end },
    text = function() return m.raceText end,
    reset = function() m.turns, m.raceText = false, nil end,
    waiting = function() return m.racing and 'its race did not end' or nil end,
    -- The run's scenario: from its second spin on, a race started and finished.
    finished = function()
        if m.rounds >= FIRST_RACE_SPIN and m.races == 0 then return 'no race was run' end
        if m.racesDone ~= m.races then return m.races - m.racesDone .. ' races did not finish' end
    end,
    setUp = function(slot, prize, fx, atlas)
        local raceObj, barObj = SceneObject.Find('race'), SceneObject.Find('race_bar')
        local control = raceObj and raceObj:GetComponent('Horse_GameControl')
        local bar = barObj and barObj:GetComponent('AnProgressEff')
        local fill, glow = SceneObject.Find('race_bar/fill'), SceneObject.Find('race_bar/glow')
        if bar and fill and glow then bar.imgs = { fill:GetComponent('Image'), glow:GetComponent('Image') } end
        if not (control and bar) then return 'no slot machine or race in the scene' end
        setUpRace(control, bar, atlas)
    end,
})

function main_49(runner, session) t.main(runner, session) end
