-- The wheel slot title against the play server: five Brak reels of three
-- rows, twenty lines, five jackpot counters the server's pool pushes feed,
-- and a prize wheel. Each spin starts the reels, asks for the result, stops
-- the reels one after another on it, reads the board the reels came to rest
-- on, prices it with the title's prize table and compares the win and the
-- balance with the server's. A board showing the scatter in three or more
-- columns turns the wheel to the server's plate; the plate the wheel comes to
-- rest under the pointer says, by the title's own plate table, what it pays:
-- a multiple of the whole bet, free games, or the grand pool. Free games are
-- spins that cost nothing, played after the paid ones when they are left;
-- they finish when the last is played; a counter strip beside the reels
-- turns with every spin and rests on the free games left. The first disagreement ends the play
-- naming its spin; so does a feature of the run that did not start or
-- finish, and a spin that has not ended in 16 s of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   118 result round i32, 15 symbols u8 (column by column, row 0 at the
--              top), 1 spare, 15 wild multiples u8, 1 spare, win i32,
--              balance i64, wheel plate u8 (0 none, 1-15), free games left
--              u8, free spin u8, 1 spare, wheel prize i64
--   117 pools  5 pools i64, grand first
wheel_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, logged = 0, log = {},
               pushes = 0, wheels = 0, wheelsDone = 0, wheelPaid = 0, freeEntered = 0, freeDone = 0, freeSpins = 0,
               paidSpins = 0, grand = 0, balance = 0 }
local m = wheel_demo
local t = require('slot_title').base(m, 'wheel slot title', 'script_44')
local show, fail, listOf = t.show, t.fail, t.listOf

local RESULT, POOLS = 118, 117
local SPIN_SECONDS = 16
local settle
local b = require('slot_title').brakReels(m, function() settle() end, t)
local HEAD, PER_LINE, LINES, CELLS, REELS, ROWS = b.HEAD, b.PER_LINE, b.LINES, b.CELLS, b.REELS, b.ROWS
local FIRST_WHEEL_SPIN, SCATTER = 2, 7
local PATH = 'game_44'
local PLATES, PLATE_ANGLE = 15, 24
local KINDS = { [0] = 'bonus', 'super bonus', 'free games', 'grand' }
local BONUS, SUPER, FREE, GRAND = 0, 1, 2, 3
local PLATE_SPRITES = { [0] = 'Bonus', 'SuperBonus', 'FreeGames', 'Grand' }

local function readResult(s)
    local r, why = b.readBoard(s)
    if not r then return nil, why end
    r.plate, r.freeLeft, r.free = string.byte(s, HEAD + 49, HEAD + 51)
    r.prize = string.unpack('<i8', s, HEAD + 53)
    if r.plate > PLATES then return nil, 'wheel plate ' .. r.plate end
    return r
end

-- The columns showing the scatter.
local function scatterColumns(grid) return t.columnsWith(grid, REELS, ROWS, SCATTER) end

-- The free games counter: a strip of the numbers 0 to 9 that turns with each
-- spin and comes to rest, once the spin is read, on the free games left; the
-- number in its window (the strip's lowest) must then be that count.
local COUNTS, COUNT_PITCH = 10, 60
local function setUpCounter()
    local obj = SceneObject.Find('free_left')
    local counter = obj and obj:GetComponent('Slot_NewSingleWheel')
    local tmpl = obj and obj.transform:Find('item')
    if not (counter and tmpl) then return 'no free games counter in the scene' end
    counter.fStartSpd, counter.fNormalSpd, counter.fStopSpd, counter.fRollSpdUp = 300, 1500, 600, 300
    counter.fItemHeight, counter.fRollBounceDistance, counter.fRollBounceSpd = COUNT_PITCH, 0.3, 300
    counter.m_fMinY, counter.m_fMoveMax = -COUNT_PITCH, (COUNTS - 1) * COUNT_PITCH
    counter.onInitRoll = function(items)
        for k = 0, items.Length - 1 do
            local item = items[k]
            item:SetActive(true)
            item.transform.anchoredPosition = Vector2(0, k * COUNT_PITCH)
            item.transform:Find('num').sceneObject:GetComponent('Label').text = tostring(k)
        end
    end
    counter:init(tmpl.sceneObject, 1, COUNTS)
    m.counter, m.counted = counter, 0
end

-- The counter comes to rest on the free games left, then `after` runs.
local function showFreeLeft(after)
    m.counting = true
    m.counter.onEndRoll = function(items)
        m.counting = false
        -- The window shows the strip's lowest number, which must rest on the strip's pitch.
        local low, y = 0, math.huge
        for k = 0, items.Length - 1 do
            local at = items[k].transform.anchoredPosition.y
            if at < y then low, y = k, at end
        end
        local off = y - COUNT_PITCH * math.floor(y / COUNT_PITCH + 0.5)
        if math.abs(off) > 0.5 then return fail(string.format('the free games counter rests %.1f off its pitch', off)) end
        if low ~= m.freeLeft then return fail('the free games counter shows ' .. low .. ', ' .. m.freeLeft .. ' are left') end
        m.counted = m.counted + 1
        after()
    end
    m.counter:stopRoll(m.freeLeft + 1, 0)
end

local function waitingFor()
    if m.server == nil then return 'no result from the play server' end
    if m.stopped < REELS then return m.stopped .. ' of ' .. REELS .. ' reels stopped' end
    if m.counting then return 'its free games counter did not stop' end
    return 'its wheel did not stop'
end

local function finishSpin()
    m.shown = m.shown + 1
    show(m.spinText)
    if m.failure then return end
    -- Free games left are played after the paid spins.
    if m.paidSpins < (m.spins or 20) or m.freeLeft > 0 then return m.spin() end
    t.dropWatch()
    -- The run's scenario: from its second spin on, the wheel and the free games it gives.
    if m.rounds >= FIRST_WHEEL_SPIN and m.wheels == 0 then return fail('the wheel was never turned') end
    if m.rounds >= FIRST_WHEEL_SPIN and m.freeEntered == 0 then return fail('no free games were entered') end
    if m.wheelsDone ~= m.wheels then return fail(m.wheels - m.wheelsDone .. ' wheels did not stop') end
    if m.freeDone ~= m.freeEntered then return fail('the free games did not finish') end
    m.done = true
end

-- The plate under the pointer: the wheel turns clockwise by PLATE_ANGLE a plate.
local function plateUnderPointer()
    local z = (-m.disc.transform.localEulerAngles.z) % 360
    local k = math.floor(z / PLATE_ANGLE + 0.5) % PLATES
    -- Between two plates the pointer names none.
    if math.abs(z - k * PLATE_ANGLE) > 0.5 and math.abs(z - k * PLATE_ANGLE - 360) > 0.5 then return nil, z end
    return k + 1, z
end

-- What a plate pays by the wheel's own items: the bet multiple, free games or the grand pool.
local function platePays(plate, r)
    local item = m.plates[plate]
    local kind, value = item._type, item._Index
    if kind == FREE then return kind, 0, value end
    if kind == GRAND then return kind, r.prize, 0 end
    return kind, value * PER_LINE * LINES, 0
end

-- The wheel turns to the server's plate; what the plate under the pointer
-- pays is checked against the server's prize and free games.
local function turnWheel(r)
    m.wheels = m.wheels + 1
    m.wheel.OnTurn_Exit = function(id)
        if m.failure or m.leaving then return end
        local under, angle = plateUnderPointer()
        if id ~= r.plate or under ~= r.plate then
            return fail(string.format('the wheel stopped at %.2f degrees, under plate %s, for plate %d', angle,
                                      tostring(under), r.plate))
        end
        local kind, prize, free = platePays(under, r)
        if prize ~= r.prize then
            return fail('plate ' .. under .. ' (' .. KINDS[kind] .. ') pays ' .. prize .. ', the server paid ' .. r.prize)
        end
        if kind == GRAND then
            if r.poolBefore and r.prize < r.poolBefore then
                return fail('the grand pool paid ' .. r.prize .. ' of a pool of ' .. r.poolBefore)
            end
            m.grand = m.grand + 1
            m.num:ResetJpData(0)
        end
        if free > 0 then
            if m.freeLeft == 0 then m.freeEntered = m.freeEntered + 1 end
            m.freeLeft = m.freeLeft + free
        end
        if m.freeLeft ~= r.freeLeft then
            return fail('free games left: ' .. m.freeLeft .. ', the server says ' .. r.freeLeft)
        end
        m.wheelsDone = m.wheelsDone + 1
        m.wheelPaid = m.wheelPaid + prize
        m.spinText = m.spinText .. string.format(', wheel plate %d %s pays %d%s', under, KINDS[kind], prize,
                                                 free > 0 and (' and ' .. free .. ' free games') or '')
        showFreeLeft(finishSpin)
    end
    m.wheel:Enter_Turn(r.plate)
end

function settle()
    local r = m.server
    local grid = b.shownGrid()
    local res = t.price(m.prize, grid, r.wilds, CELLS)
    local win = PER_LINE * (res.iItemPrize + res.iScatterMultiple * LINES)
    local free = m.freeLeft > 0
    local bet = free and 0 or PER_LINE * LINES
    local expected = (m.rounds == 0 and (r.balance - r.win - r.prize + bet) or m.balance) - bet + win + r.prize
    m.rounds = m.rounds + 1
    if free then
        m.freeSpins, m.freeLeft = m.freeSpins + 1, m.freeLeft - 1
        if m.freeLeft == 0 then m.freeDone = m.freeDone + 1 end
    else
        m.paidSpins = m.paidSpins + 1
    end
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    local wheel = scatterColumns(grid) >= 3
    local wrong
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.symbols, 0, CELLS - 1) then
        wrong = 'the reels show ' .. listOf(grid, 0, CELLS - 1) .. ', the server ' .. listOf(r.symbols, 0, CELLS - 1)
    elseif (r.free == 1) ~= free then
        wrong = free and 'a free game was charged' or 'a paid spin was played free'
    elseif wheel ~= (r.plate > 0) then
        wrong = wheel and 'the board turns the wheel, the server did not' or 'the server turned the wheel for no board'
    elseif win ~= r.win then
        wrong = 'the board pays ' .. win .. ', the server paid ' .. r.win
    elseif expected ~= r.balance then
        wrong = 'the balance should be ' .. expected .. ', the server says ' .. r.balance
    elseif not wheel and m.freeLeft ~= r.freeLeft then
        wrong = 'free games left: ' .. m.freeLeft .. ', the server says ' .. r.freeLeft
    end
    m.balance = r.balance
    m.spinText = string.format('spin %d%s: grid %s wilds %s, %d lines pay, scatter x%d, win %d (server: win %d balance %d)',
                               m.round, free and ' free' or '', listOf(grid, 0, CELLS - 1), listOf(r.wilds, 0, CELLS - 1),
                               res.iItemPrizeCount, res.iScatterMultiple, win, r.win, r.balance)
    if wrong then
        m.mismatches = m.mismatches + 1
        m.spinText = m.spinText .. ' ' .. wrong
        fail(wrong)
        return finishSpin()
    end
    m.agreed = m.agreed + 1
    if wheel then return turnWheel(r) end
    showFreeLeft(finishSpin)
end

function m.spin()
    b.spin(SPIN_SECONDS, waitingFor)
    m.counter:startRoll()
end

-- The pool as last pushed, before this spin fed it.
local onResult = b.onResult(readResult, function(r) r.poolBefore = r.plate > 0 and m.pools and m.pools[0] or nil end)
local onPools = b.onPools(function(num, p)
    num:RefreshJpData(p[0], p[1], p[2], p[3], p[4])
    m.olvo:RefreshJpData({ p[0], p[1], p[2], p[3], p[4] })
end)

-- A second family of counters, the Olvo title's, shows the same pools: its
-- manager lasts the whole run, so the tiers of an earlier entry go first.
local TIERS, DIGIT_STEP, DIGIT_SPEED = 5, 30, 2000
local function setUpSecondCounters()
    local secondObj = SceneObject.Find('second_jackpot')
    if not secondObj then return 'no second counter family in the scene' end
    local olvo = Olvo_NumMain.getInstance()
    olvo:ClearJp()
    for k = 0, TIERS - 1 do
        olvo:AddJp(k, DIGIT_STEP, DIGIT_SPEED, secondObj.transform, 'jp_' .. k, PATH .. '/art@atlas', '')
        local at = secondObj.transform:Find('jp_' .. k)
        if not (at and at.sceneObject:GetComponent('Olvo_NumJp')) then return 'no second counter for tier ' .. k end
    end
    olvo:InitComplete()
    m.olvo = olvo
end

local function setUp()
    local atlas, missing = b.setUp(PATH, 'Tramvel', function(prize, num)
        local discObj = SceneObject.Find('wheel/disc')
        local wheel = discObj and discObj:GetComponent('Tramvel_TurnTable')
        if not (prize and num and wheel) then return 'no prize table, jackpot counters or wheel in the scene' end
        m.wheel, m.disc, m.plates, m.freeLeft = wheel, discObj, {}, 0
        for k = 1, PLATES do
            local plate = discObj.transform:Find('plate_' .. k).sceneObject:GetComponent('Tramvel_TurnTableItem')
            if not plate then return 'no wheel plate ' .. k end
            m.plates[k] = plate
        end
    end)
    if not atlas then return missing end
    missing = setUpCounter() or setUpSecondCounters()
    if missing then return missing end
    for k = 1, PLATES do m.plates[k]:SetImageBg(atlas:GetSprite('plate_' .. PLATE_SPRITES[m.plates[k]._type])) end
end

function main_44(runner, session) t.play(runner, session, setUp, m.spin, { [RESULT] = onResult, [POOLS] = onPools }) end
