-- The wheel title on the older reels against the play server: five Zupp
-- reels of three rows, three lines and a prize wheel of ten slots. Each spin
-- starts the reels, asks the server for the result, stops the reels on it
-- (every third spin fast), evaluates the board, shows its prize lines and
-- compares its line and scatter prizes and its win with the server's. A board
-- showing the scatter in three or more columns turns the wheel to the
-- server's slot; the slot the wheel comes to rest under the pointer says, by
-- the title's own table, what it pays, checked against the server's prize and
-- balance. A board with wilds first shows them one by one, each on its
-- cell; the scatters that turn the wheel light on their cells as it starts; a
-- fast spin's win show is skipped to its last picture. The wheel's glow
-- lights as it turns; once it stops, the slot's
-- prize icon shows over the wheel in its own layout, whatever the last show
-- left of it, and the maid cheers and bows before going back to her idle loop. A sequencer chains the
-- reels, the win, the wheel and the maid of one spin,
-- then the next spin starts, until `spins` spins are played. A result that
-- cannot be a board is logged and its spin is not evaluated. The first
-- disagreement ends the play naming its spin; so does a wheel of the run's
-- scenario that did not turn or stop, and a spin that has not ended in
-- 10 s of game time.
-- Request and reply, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   121 result round i32, cells u8 (n), n items u8 (column by column, row 0
--              at the top), n wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, wheel slot i8 (-1: none),
--              3 spare, wheel prize i64
zupp_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, fast = 0, agreed = 0, mismatches = 0, rejected = 0,
              logged = 0, log = {}, wheels = 0, wheelsDone = 0, wheelPaid = 0, glows = 0, maidShows = 0,
              icons = 0, balance = 0 }
local m = zupp_demo

local SCATTER, SLOTS, SLOT_DEGREES, FIRST_WHEEL_SPIN = 4, 10, 36, 2
-- What each wheel slot pays, times the whole bet.
local WHEEL_TIMES = { [0] = 2, 5, 3, 10, 2, 4, 20, 3, 5, 8 }
local t

-- The prize icon's own layout, which each show puts back.
local ICON_SIZE, ICON_AT, ICON_POP = Vector2(64, 64), Vector2(0, -100), Vector3(1.4, 1.4, 1)

local function setUpIcon(atlas)
    local wheelObj = SceneObject.Find('wheel')
    local iconAt = wheelObj and wheelObj.transform:Find('prize_icon')
    local iconObj = iconAt and iconAt.sceneObject
    local icon = iconObj and iconObj:GetComponent('Zupp_Icon')
    if not icon then return 'no prize icon on the wheel' end
    icon.size, icon.anchoredPosition, icon.localScale = ICON_SIZE, ICON_AT, Vector3(1, 1, 1)
    Zupp_Icon.onEnableCallback = function(obj)
        if obj.name ~= 'prize_icon' then return end
        local rt = obj.transform
        local size, at, scale = rt.sizeDelta, rt.anchoredPosition, rt.localScale
        if Vector2.Distance(size, ICON_SIZE) > 0.01 or Vector2.Distance(at, ICON_AT) > 0.01 or
            Vector3.Distance(scale, Vector3(1, 1, 1)) > 0.01 then
            m.wrong[#m.wrong + 1] = string.format('the prize icon shows at %.0f,%.0f sized %.0f x %.0f scaled %.1f',
                                                  at.x, at.y, size.x, size.y, scale.x)
        end
        m.icons = m.icons + 1
        -- Its show pops it up and away; the next show must not start from there.
        rt.localScale, rt.anchoredPosition = ICON_POP, Vector2(0, 0)
        t.note('icon')
    end
    m.iconObj, m.iconAtlas = iconObj, atlas
end

local function setUpWheel(slot, prize, fx, atlas)
    local missing = setUpIcon(atlas)
    if missing then return missing end
    local wheelObj = SceneObject.Find('wheel')
    local wheel = wheelObj and wheelObj:GetComponent('Zupp_Wheel')
    local disc = SceneObject.Find('wheel/disc')
    if not (wheel and disc) then return 'no slot machine or wheel in the scene' end
    local glowAt, maidObj = wheelObj.transform:Find('glow'), SceneObject.Find('maid')
    local glowObj = glowAt and glowAt.sceneObject
    local helper = glowObj and glowObj:GetComponent('Zupp_AniHelper')
    local maid = maidObj and maidObj:GetComponent('Zupp_MaidAnimation')
    local player = maidObj and maidObj:GetComponent('SkeletonPlayer')
    if not (helper and maid and player) then return 'no wheel glow or maid in the scene' end
    m.wildNode = SceneObject.Find('slot_effect/wild_effect')
    if not m.wildNode then return 'no wild show node in the scene' end
    -- The glow fires its trigger each time it shows.
    helper.enableTrigger = 'shine'
    helper.animator = glowObj:GetComponent('StateAnimator')
    maid.skeletonAnimation = player
    maid:SetMix(0.1)
    maid:PlayIdleAnimation()
    player.completed:AddListener(function(track, name)
        if name ~= m.maidWaits then return end
        if name == 'cheer' then
            m.maidWaits = 'bow'
            return
        end
        m.maidWaits = nil
        m.maidShows = m.maidShows + 1
        t.note('maid bowed')
        m.seq:SetTrigger('maid')
    end)
    m.glow, m.maid = glowObj, maid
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
        local pays = WHEEL_TIMES[k] * t.BET
        if pays ~= r.prize then wrong[#wrong + 1] = 'the wheel pays ' .. pays .. ', the server paid ' .. r.prize end
        if m.checkBalance and m.expect + pays ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
        m.wheelPaid = m.wheelPaid + r.prize
        m.wheelText = string.format(', wheel slot %d pays %d', k, pays)
        if m.glow:GetComponent('StateAnimator'):GetCurrentAnimatorStateInfo(0):IsName('lit') then
            m.glows = m.glows + 1
        else
            wrong[#wrong + 1] = 'the wheel turned without its glow'
        end
        m.glow:SetActive(false)
        t.note('wheel stopped')
        m.iconObj:GetComponent('Image').sprite = m.iconAtlas:GetSprite('sym_' .. SCATTER)
        m.iconObj:SetActive(true)
        m.seq:SetTrigger('wheel')
    end
    m.wheel = wheel
end

t = require('slot_title').olderReels(m, {
    name = 'wheel title on the older reels', script = 'script_47', path = 'game_47', result = 121,
    spinSeconds = 10, slot = 'Zupp_Slot_Main', extra = 12, scatterEffect = true,
    read = function(r, s, at)
        r.slot = string.unpack('<i1', s, at)
        r.prize = string.unpack('<i8', s, at + 4)
        if r.slot >= SLOTS then return 'wheel slot ' .. r.slot end
    end,
    judge = function(r, grid, wrong)
        m.turns = t.columnsWith(grid, t.REELS, t.ROWS, SCATTER) >= 3
        if m.turns ~= (r.slot >= 0) then
            wrong[#wrong + 1] = m.turns and 'the server turns no wheel' or 'the server turns a wheel'
            m.turns = false
        end
        return m.turns
    end,
    features = { function()
        -- The wilds' multiples are shown one by one first.
        return t.showWilds(m.wildNode, 'wilds')
    end, function()
        if not m.turns then return '' end
        -- The scatters that turn the wheel light on their cells as it starts.
        local why = t.lightScatters()
        if why then m.wrong[#m.wrong + 1] = why end
        m.wheels = m.wheels + 1
        m.turning = true
        m.wheel.targetIndex = m.server.slot
        m.glow:SetActive(true)
        m.wheel:StartSpin()
        t.note('wheel')
        return 'wheel'
    end, function()
        if not m.turns then return '' end
        m.maidWaits = 'cheer'
        m.maid:PlayAnimationList({ 'cheer', 'bow' }, true)
        t.note('maid')
        return 'maid'
    end },
    text = function() return m.wheelText end,
    reset = function()
        m.turns, m.wheelText = false, nil
        if m.iconObj then m.iconObj:SetActive(false) end
    end,
    waiting = function()
        if m.wildShowing then return 'its wild show did not end' end
        if m.turning then return 'its wheel did not stop' end
        return m.maidWaits and 'its maid did not bow' or nil
    end,
    -- The run's scenario: from its second spin on, a wheel turned and stopped.
    finished = function()
        if m.rounds >= FIRST_WHEEL_SPIN and m.wheels == 0 then return 'the wheel was never turned' end
        if m.wheelsDone ~= m.wheels then return m.wheels - m.wheelsDone .. ' wheels did not stop' end
        if m.maidShows ~= m.wheelsDone then return m.wheelsDone - m.maidShows .. ' wheels ended without the maid' end
        if m.icons ~= m.wheelsDone then return m.wheelsDone - m.icons .. ' wheels ended without the prize icon' end
    end,
    setUp = setUpWheel,
})

function main_47(runner, session) t.main(runner, session) end
