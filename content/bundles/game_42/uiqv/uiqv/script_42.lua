-- An older-framework slot title against the play server: five reels of
-- three rows and three lines. Each spin starts the reels, asks the server
-- for the result, stops the reels on it (every third spin fast), evaluates
-- the board, shows its prize lines and compares its line and scatter prizes,
-- its win and the balance with the server's; a sequencer chains the reels and
-- the win of one spin, then the next spin starts, until `spins` spins are
-- played. A result that cannot be a board is logged and its spin is not
-- evaluated. The first disagreement ends the play naming its spin; so does a
-- spin that has not ended in 8 s of game time, with what it was waiting for.
-- On the spins the server turns the lamp ring (every third from the second),
-- its head runs twice round the ring and on to the lamp the server drew,
-- where it must rest alone lit; the lamp pays its multiple of the whole bet
-- by the title's lamp table, and joins the balance then. On the spins the
-- server lands a box on a cell (every fourth from the first), its silver or
-- gold effect shows on that cell as its reel stops, and the box pays its
-- multiple of the whole bet by the title's box table with the win: once the
-- win is shown the box flies from its cell to the balance along the older
-- box flight's curve, shrinking step by step, and must arrive on the
-- balance at the flight's last scale, which then shows the spin's balance
-- before the lamp's prize.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   113 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64 (after the lamp and the
--              box), lamp i8 (-1: none), box u8 (0: none, 1 silver, 2 gold),
--              box cell u8, 1 spare, lamp prize i64
slot_old_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
                  logged = 0, log = {}, balance = 0, lampTurns = 0, lampStops = 0, lampPaid = 0,
                  boxes = 0, boxPaid = 0, boxFlights = 0 }
local m = slot_old_demo
local T = require('slot_title')
local t

-- The lamp ring: the head slows from a lamp each fixed step to a lamp each
-- 0.03 s over its run.
local LAMPS, LAMP_TURNS = 12, 2
local LAMP_TIMES = { [0] = 2, 1, 3, 1, 5, 1, 2, 1, 3, 1, 10, 1 }

local function turnLamps()
    local r, wrong = m.server, m.wrong
    if r.lamp < 0 then
        if r.lampPrize ~= 0 then wrong[#wrong + 1] = 'no lamp turned, the server paid ' .. r.lampPrize .. ' for one' end
        return ''
    end
    m.lampTarget, m.lampTurning = r.lamp, true
    m.lampTurns = m.lampTurns + 1
    m.lamps:Enter_Turn(r.lamp, 0, m.lamps.m_iStartIndex, LAMP_TURNS)
    return 'lamps'
end

-- The ring came to rest: its head on the server's lamp, alone lit, paying
-- the lamp's multiple; the balance takes the prize.
local function lampsStopped()
    if not m.lampTurning then return t.fail('the lamp ring stopped with no run started') end
    m.lampTurning = false
    if m.failure or m.leaving then return end
    local r, wrong, head = m.server, m.wrong, m.lamps.m_iStartIndex
    if head ~= m.lampTarget then
        wrong[#wrong + 1] = 'the lamp ring stopped on lamp ' .. head .. ', the server drew ' .. m.lampTarget
    end
    for k = 0, LAMPS - 1 do
        if T.lampLit(m.lamps, k) ~= (k == head) then
            wrong[#wrong + 1] = 'lamp ' .. k .. (k == head and ' is dark under the head' or ' stays lit beside the head')
            break
        end
    end
    local prize = LAMP_TIMES[head] * t.BET
    if r.lampPrize ~= prize then wrong[#wrong + 1] = 'lamp ' .. head .. ' pays ' .. prize .. ', the server paid ' .. r.lampPrize end
    if m.checkBalance and m.expect + prize ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.lampStops = m.lampStops + 1
    m.lampPaid = m.lampPaid + prize
    m.lampText = string.format(', lamp %d pays %d', head, prize)
    t.note('lamp ' .. head)
    m.seq:SetTrigger('lamps')
end

-- A box pays its multiple of the whole bet: silver 2, gold 5.
local BOX_TIMES, BOX_NAMES = { [0] = 0, 2, 5 }, { 'silver_box', 'gold_box' }

-- The server's box lands with its reel: its effect shows on its cell, placed
-- as the board's cells are, under the win show's remind effects.
local function landBox(col)
    local r = m.server
    if not r or r.box == 0 or m.failure or r.boxCell // t.ROWS ~= col or m.boxLanded == m.round then return end
    local node = m.fx.goRemindEffect.transform
    local before = node.childCount
    m.fx:playBoxEffect(col, r.box, r.boxCell)
    if node.childCount ~= before + 1 then
        return t.fail((node.childCount - before) .. ' box effects on reel ' .. col .. ' for the box at cell ' .. r.boxCell)
    end
    local rt = node:GetChild(before)
    local at, want = rt.anchoredPosition, T.cellOrigin(m.slot, t.ROWS, col, r.boxCell % t.ROWS)
    if rt.sceneObject.name ~= BOX_NAMES[r.box] or Vector2.Distance(at, want) > 0.5 then
        return t.fail(string.format('the %s of cell %d shows as %s at %.0f,%.0f, its cell at %.0f,%.0f', BOX_NAMES[r.box],
                                    r.boxCell, rt.sceneObject.name, at.x, at.y, want.x, want.y))
    end
    m.boxLanded, m.boxFrom = m.round, rt.position
    m.boxes = m.boxes + 1
    t.note(BOX_NAMES[r.box] .. ' ' .. r.boxCell)
end

local BOX_POINTS, BOX_SCALES, BOX_HANDLE = 20, { 1, 0.5 }, Vector3(0, 200, 0)
local function flyBox()
    local r = m.server
    if r.box == 0 then return '' end
    local flight, to = m.flight, m.balanceText.transform.position
    local box, from = flight.particle, m.boxFrom
    box.transform.localScale = Vector3(1, 1, 1)
    box.transform.position = from
    flight:SetPos(from, Vector3(0, -BOX_HANDLE.y, 0), BOX_HANDLE, to)
    flight:reset()
    flight.onOneFinish = function()
        m.boxFlying = false
        if m.failure or m.leaving then return end
        local at, scale = box.transform.position, box.transform.localScale.x
        local last = BOX_SCALES[1] + (BOX_POINTS - 1) / BOX_POINTS * (BOX_SCALES[2] - BOX_SCALES[1])
        if Vector3.Distance(at, to) > 0.5 then
            m.wrong[#m.wrong + 1] = string.format('the box landed at %.0f,%.0f, not on the balance', at.x, at.y)
        end
        if math.abs(scale - last) > 0.001 then
            m.wrong[#m.wrong + 1] = string.format('the box landed scaled %.3f, not %.3f', scale, last)
        end
        m.balanceText.text = tostring(r.balance - r.lampPrize)
        m.boxFlights = m.boxFlights + 1
        t.note('box landed')
        m.seq:SetTrigger('box')
    end
    m.boxFlying = true
    t.note('box flies')
    flight:play()
    return 'box'
end

-- The rules pages show each item's multiples for five, four and three on a
-- line, the wild's and the mixed A and B run's among them.
t = T.olderReels(m, {
    name = 'older slot title', script = 'script_42', path = 'game_42', result = 113, spinSeconds = 8, extra = 12,
    strips = true,
    read = function(r, s, at)
        r.lamp, r.lampPrize = string.unpack('<i1', s, at), string.unpack('<i8', s, at + 4)
        if r.lamp < -1 or r.lamp >= LAMPS then return 'lamp ' .. r.lamp .. ' is off the ring' end
        r.box, r.boxCell = string.byte(s, at + 1), string.byte(s, at + 2)
        if r.box > 2 then return 'box ' .. r.box .. ' is no box' end
        if r.box > 0 and r.boxCell >= t.CELLS then return 'the box lands on cell ' .. r.boxCell .. ', off the board' end
    end,
    -- A lamp's prize joins the balance once the ring stopped.
    judge = function(r, _, wrong)
        if r.box > 0 and m.boxLanded ~= m.round then wrong[#wrong + 1] = 'the box did not land' end
        return r.lamp >= 0
    end,
    withWin = function(r)
        local prize = BOX_TIMES[r.box] * t.BET
        m.boxPaid = m.boxPaid + prize
        if r.box > 0 then m.boxText = string.format(', %s at cell %d pays %d', BOX_NAMES[r.box], r.boxCell, prize) end
        return prize
    end,
    reelStopped = landBox,
    features = { flyBox, turnLamps },
    text = function() return (m.boxText or '') .. (m.lampText or '') end,
    reset = function() m.lampText, m.boxText, m.boxFrom = nil, nil, nil end,
    waiting = function()
        if m.boxFlying then return 'the box did not reach the balance' end
        if m.lampTurning then return 'the lamp ring did not stop' end
    end,
    finished = function()
        if m.lampTurns ~= m.lampStops then return m.lampTurns - m.lampStops .. ' lamp runs did not stop' end
    end,
    setUp = function(_, _, fx, atlas)
        local flyObj, balanceObj = SceneObject.Find('box_fly'), SceneObject.Find('balance')
        m.flight = flyObj and flyObj:GetComponent('Slot_GetBoxUi_Old')
        m.balanceText = balanceObj and balanceObj:GetComponent('Label')
        if not (m.flight and m.flight.particle and m.balanceText) then return 'no box flight or balance in the scene' end
        m.flight.pointCount, m.flight.moveInterval1, m.flight.moveInterval2 = BOX_POINTS, 0.02, 0.04
        m.flight.scaleStartValue, m.flight.scaleEndValue = BOX_SCALES[1], BOX_SCALES[2]
        m.flight.image.texture = atlas:GetSprite('sym_5').texture
        local missing
        m.lamps, missing = T.lampRing('BonusTurn_Old', LAMPS, 'lamp ring', lampsStopped)
        if missing then return missing end
        fx.effectSilverBox = AssetCache.Instance:GetAssetSync('game_42/effects/silver_box')
        fx.effectGoldBox = AssetCache.Instance:GetAssetSync('game_42/effects/gold_box')
        if not (fx.effectSilverBox and fx.effectGoldBox) then return 'no box effects in the title\'s resources' end
    end,
    rules = {
        component = 'Slot_ExplainHelper_Old', showType = 1, items = 6, groups = 1, marks = { 1, 1, 1, 1, 0, 0 },
        texts = {
            item0 = '5:X50\n4:X10\n3:X5', item1 = '5:X40\n4:X8\n3:X4', item2 = '5:X30\n4:X6\n3:X3',
            item3 = '5:X500\n4:X90\n3:X60', group1 = '5:X20\n4:X7\n3:X3',
        },
    },
})

function main_42(runner, session) t.main(runner, session) end
