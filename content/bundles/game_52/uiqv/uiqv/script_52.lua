-- The bingo wheel title against the play server: five older reels of three
-- rows and three lines, a bingo wheel whose turning shooter fires balls into
-- its holes, and a drum whose items drop in when the title opens (the first
-- spin waits for them to settle). Each spin starts the reels, asks the server
-- for the result, stops the reels on it (every third spin fast), evaluates the
-- board, shows its prize lines and compares its line and scatter prizes and
-- its win with the server's; the drum then turns to the stops of the first
-- three reels and what its bands show on the middle line is read against
-- them. A board showing the bonus item in three or more columns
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
-- has not ended in 10 s of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   125 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, balls u8 (0: no round),
--              3 spare, round prize i64, 7 holes u8
bingo_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
               logged = 0, log = {}, opened = 0, drumShown = 0, drumStops = 0, bingos = 0, bingosDone = 0, bingoPaid = 0, shot = 0, holed = 0, specials = 0,
               balance = 0 }
local m = bingo_demo

local BONUS, HOLES, MAX_BALLS, CENTRE, FIRST_BINGO_SPIN = 5, 9, 7, 8, 2
local HOLE_TIMES = { [0] = 1, 2, 3, 1, 2, 5, 1, 3, 10 }
local FLIGHT_STEPS, STEP_SECONDS = 6, 0.05
-- The drum: three columns of six items, item i showing symbol i, bands 70 apart, the middle line at 140.
local DRUM_COLUMNS, DRUM_ITEMS, BAND, MIDDLE, DRUM_SECONDS = 3, 6, 70, 140, 0.2
-- How far above its band each item comes to rest as the falling drum stops, by item and column:
-- the drum snaps an item down onto the band it is over.
local DRUM_OFF = { 12, 25, 31, 8, 6, 44, 19, 53 }
local t
local note = function(text) t.note(text) end
local fail = function(text) t.fail(text) end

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
        pays = pays + (HOLE_TIMES[hole] or 0) * t.BET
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

-- The drum shows the stops of the first three reels: each of its columns is
-- turned so that the item of its reel's middle row comes to the middle line,
-- every item left a little above its band as a roll stops, and the drum snaps
-- them onto their bands; what rests on the middle line, drawn at full size,
-- is then read against the server's board.
local function turnDrum(r)
    m.drumTurning = true
    for j = 0, DRUM_COLUMNS - 1 do
        local stop = r.items[j * t.ROWS + 1]
        for i = 0, DRUM_ITEMS - 1 do
            local item = m.drumItems[j][i]
            local y = ((i - stop + 2) % DRUM_ITEMS) * BAND + DRUM_OFF[(i + j) % #DRUM_OFF + 1]
            item.anchoredPosition = Vector2(item.anchoredPosition.x, y)
        end
    end
    m.drumClip:Play('snap_drum')
    note('drum')
    after(DRUM_SECONDS, function()
        if m.failure or m.leaving then return end
        m.drumTurning = false
        local wrong = m.wrong
        local shown = {}
        for j = 0, DRUM_COLUMNS - 1 do
            local stop, middle = r.items[j * t.ROWS + 1], nil
            for i = 0, DRUM_ITEMS - 1 do
                local y = m.drumItems[j][i].anchoredPosition.y
                if y % BAND ~= 0 then
                    wrong[#wrong + 1] = string.format('drum column %d item %d rests off its band at %.1f', j, i, y)
                elseif y == MIDDLE then
                    middle = i
                end
            end
            local scale = middle and m.drumIcons[j][middle].localScale
            m.drumStops = m.drumStops + 1
            if not middle then
                wrong[#wrong + 1] = 'no item of drum column ' .. j .. ' rests on the middle line'
            elseif middle ~= stop then
                wrong[#wrong + 1] = 'drum column ' .. j .. ' shows ' .. middle .. ', the server stopped its reel on ' .. stop
            elseif math.abs(scale.x - 1) > 1e-4 or math.abs(scale.y - 1) > 1e-4 then
                wrong[#wrong + 1] = 'drum column ' .. j .. ' draws its middle item at ' .. tostring(scale)
            else
                m.drumShown = m.drumShown + 1
            end
            shown[#shown + 1] = tostring(middle)
        end
        m.drumText = ', drum shows ' .. table.concat(shown, ',')
        note('drum stopped')
        m.seq:SetTrigger('drum')
    end)
end

local function setUpDrum(drumObj, atlas)
    m.drumItems, m.drumIcons = {}, {}
    for j = 0, DRUM_COLUMNS - 1 do
        m.drumItems[j], m.drumIcons[j] = {}, {}
        for i = 0, DRUM_ITEMS - 1 do
            local at = drumObj.transform:Find('roll_' .. j .. '/grid_item_' .. i)
            local icon = at and at:Find('grid_icon')
            if not icon then error('no drum item ' .. i .. ' in column ' .. j) end
            m.drumItems[j][i] = at.sceneObject:GetComponent('RectTransform')
            m.drumIcons[j][i] = icon.sceneObject:GetComponent('RectTransform')
            icon.sceneObject:GetComponent('Image').sprite = atlas:GetSprite('sym_' .. i)
        end
    end
end

t = require('slot_title').olderReels(m, {
    name = 'bingo wheel title', script = 'script_52', path = 'game_52', result = 125, spinSeconds = 10,
    extra = 12 + MAX_BALLS,
    read = function(r, s, at)
        r.balls = string.unpack('<I1', s, at)
        r.prize = string.unpack('<i8', s, at + 4)
        if r.balls > MAX_BALLS then return r.balls .. ' balls' end
        r.holes = {}
        for k = 1, r.balls do
            r.holes[k] = string.byte(s, at + 12 + k - 1)
            if r.holes[k] >= HOLES then return 'hole ' .. r.holes[k] .. ' is no hole' end
        end
    end,
    judge = function(r, grid, wrong)
        m.turns = t.columnsWith(grid, t.REELS, t.ROWS, BONUS) >= 3
        if m.turns ~= (r.balls > 0) then
            wrong[#wrong + 1] = m.turns and 'the server starts no bingo round' or 'the server starts a bingo round'
            m.turns = false
        end
        -- The round's prize joins the balance once its balls have dropped.
        return m.turns
    end,
    features = {
        function()
            turnDrum(m.server)
            return 'drum'
        end,
        function()
            if not m.turns then return '' end
            startBingo(m.server)
            return 'bingo'
        end,
    },
    text = function() return (m.drumText or '') .. (m.bingoText or '') end,
    reset = function() m.turns, m.bingoText, m.drumText = false, nil, nil end,
    waiting = function()
        if m.drumTurning then return 'its drum did not stop' end
        return m.bingoing and 'its bingo round did not end' or nil
    end,
    -- The run's scenario: from its second spin on, a bingo round started and finished.
    finished = function()
        if m.rounds >= FIRST_BINGO_SPIN and m.bingos == 0 then return 'no bingo round was played' end
        if m.bingosDone ~= m.bingos then return m.bingos - m.bingosDone .. ' bingo rounds did not finish' end
    end,
    setUp = function(slot, prize, fx, atlas)
        local shooterObj = SceneObject.Find('bingo/wheel/main/shooter')
        local shooter = shooterObj and shooterObj:GetComponent('BallShooter')
        local drumObj = SceneObject.Find('drum')
        local coming = drumObj and drumObj:GetComponent('Quiv7StartComing')
        local drumClip = drumObj and drumObj:GetComponent('ClipPlayer')
        if not (shooter and coming and drumClip) then
            return 'no slot machine, bingo wheel or drum in the scene'
        end
        setUpBingo(shooter)
        setUpDrum(drumObj, atlas)
        -- The drum's items drop in and settle while its clip keeps their bands.
        coming.onComingEnd = function()
            m.opened = 1
            if m.seated and not m.failure then t.spin() end
        end
        coming:Init()
        coming:SetComingValue(true)
        drumClip:Play('roll_drum')
        m.drumClip = drumClip
    end,
})

function main_52(runner, session)
    -- The first spin waits for the seat and for the drum's drop-in.
    t.main(runner, session, function()
        m.seated = true
        if m.opened == 1 then t.spin() end
    end)
end
