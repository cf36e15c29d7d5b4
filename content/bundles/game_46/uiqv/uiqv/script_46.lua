-- The special-board title against the play server: a board of five columns
-- of three cells, each cell a little reel of its own, three lines, the older
-- title's items (0 A, 1 B, 2 C, 3 wild, 4 scatter, 5 bonus) and two jackpot
-- counters of two families the server's pool pushes feed. Each spin starts the board, asks for
-- the result, stops the cells on it, reads the board the cells came to rest
-- on, prices it with the title's prize table and compares the line and
-- scatter prizes, the win and the balance with the server's; its pay lines
-- are then drawn one after another and lit one at a time until the next spin.
-- A paid board showing the bonus in three or more columns starts the bonus
-- round: three respins that cost nothing, on which every bonus cell holds (the
-- board locks it) while the others spin again. The round's last respin pays
-- the pool whole when every column holds a bonus, else the whole bet for each
-- bonus cell; the client's own reading of it is checked against the server's.
-- A hero cheers each winning spin on its skeleton and goes back to its idle loop.
-- The first disagreement ends the play naming its spin; so does a feature of
-- the run that did not start or finish, and a spin that has not ended in
-- SPIN_SECONDS of game time.
-- Request and replies, little-endian behind the 8-byte head:
--   110 spin   round i32, bet per line i32, lines i32
--   119 result round i32, cells u8 (15), 15 items u8 (column by column, row 0
--              at the top), 15 wild multiples u8, line prize i32, scatter
--              multiple i32, win i32, balance i64, respins left u8, respin u8
--              (1: cost nothing), bonus cells held u8, 1 spare, bonus paid i64
--   117 pool   pool i64
board_demo = { rounds = 0, shown = 0, wins = 0, paid = 0, agreed = 0, mismatches = 0, rejected = 0, logged = 0,
               log = {}, pushes = 0, paidSpins = 0, respins = 0, bonusEntered = 0, bonusDone = 0, bonusPaid = 0,
               jackpots = 0, linesShown = 0, held = 0, balance = 0, shows = 0, showsDone = 0,
               showEvents = 0, bannerLoops = 0, heroShows = 0, heroDone = 0, heroIdle = 0 }
local m = board_demo
local T = require('slot_title')
local t = T.base(m, 'special board title', 'script_46')
local show, fail, note, listOf = t.show, t.fail, t.note, t.listOf

local RESULT, POOL = 119, 117
local HEAD, PER_LINE, LINES, CELLS, ITEMS, COLS, ROWS = 8, 5, 3, 15, 6, 5, 3
local BONUS, RESPINS, FIRST_BONUS_SPIN = 5, 3, 3
local SHOW_ALL, SHOW_LAST, SHOW_ONE, SPIN_SECONDS = 0.1, 0.2, 0.2, 8
local PATH = 'game_46'
local FIRST = { 0, 1, 2, 2, 0, 1, 1, 2, 0, 0, 1, 2, 2, 0, 1 }
local sb = T.specialBoard(m, t, ITEMS, FIRST, 'items')

local function readResult(s)
    return T.readOlderResult(s, 12, function(r, bytes, at)
        r.respinsLeft, r.respin, r.held = string.byte(bytes, at, at + 2)
        r.bonusPaid = string.unpack('<i8', bytes, at + 4)
    end)
end

local function bonusColumns(grid) return t.columnsWith(grid, COLS, ROWS, BONUS) end

local function bonusCells(grid) return sb.cellsWith(grid, BONUS) end

local function waitingFor()
    if m.server == nil and m.rejectedWhy == nil then return 'no result from the play server' end
    if m.settled ~= m.round then return 'the board did not stop' end
    if m.playing then return 'its ' .. m.playing .. ' show did not finish' end
    if m.heroPlaying then return "the hero's show did not finish" end
    return 'its win did not end'
end

-- What the round's end pays by the client's reading: the pool whole for a
-- bonus in every column, else the whole bet for each bonus cell.
local function bonusPays(grid, r)
    if bonusColumns(grid) == COLS then return r.poolBefore or 0, true end
    return bonusCells(grid) * PER_LINE * LINES, false
end

-- The board the cells came to rest on, evaluated and compared with the server's.
local function settle()
    local grid, r = sb.settled()
    if not r then return 0 end
    local res = t.price(m.prize, grid, r.wilds, CELLS)
    local line, scatter, plate = res.iItemPrize, res.iScatterMultiple, res.iItemPlatePrize
    local win = PER_LINE * (line + plate + scatter * LINES)
    local wrong = {}
    if listOf(grid, 0, CELLS - 1) ~= listOf(r.items, 0, CELLS - 1) then wrong[#wrong + 1] = 'the board shows another result' end
    if line ~= r.line then wrong[#wrong + 1] = 'the line prize differs' end
    if scatter ~= r.scatter then wrong[#wrong + 1] = 'the scatter prize differs' end
    if win ~= r.win then wrong[#wrong + 1] = 'the win differs' end
    local respin = m.respinsLeft > 0
    if (r.respin == 1) ~= respin then wrong[#wrong + 1] = 'the server ' .. (respin and 'charged a respin' or 'gave a free spin') end
    local feature = ''
    local bet = respin and 0 or PER_LINE * LINES
    local bonus = 0
    if respin then
        m.respins = m.respins + 1
        m.respinsLeft = m.respinsLeft - 1
        -- Every bonus cell held before the respin still shows it.
        sb.checkHeld(grid, BONUS, 'bonus', wrong)
        feature = string.format(', respin %d of %d, %d bonus cells', RESPINS - m.respinsLeft, RESPINS, bonusCells(grid))
        if m.respinsLeft == 0 then
            local pays, whole = bonusPays(grid, r)
            bonus = pays
            if pays ~= r.bonusPaid then wrong[#wrong + 1] = 'the bonus pays ' .. pays .. ', the server ' .. r.bonusPaid end
            m.bonusDone = m.bonusDone + 1
            m.show = 'bonus_win'
            m.bonusPaid = m.bonusPaid + r.bonusPaid
            if whole then m.jackpots = m.jackpots + 1 end
            feature = feature .. string.format(', bonus round pays %d%s', pays, whole and ' (the pool)' or '')
        end
    else
        m.paidSpins = m.paidSpins + 1
        if bonusColumns(grid) >= 3 then
            m.respinsLeft = RESPINS
            m.bonusEntered = m.bonusEntered + 1
            m.show = 'bonus_in'
            feature = string.format(', bonus in %d columns: bonus round', bonusColumns(grid))
        end
    end
    if r.respinsLeft ~= m.respinsLeft then wrong[#wrong + 1] = r.respinsLeft .. ' respins left by the server, ' .. m.respinsLeft .. ' here' end
    if r.held ~= bonusCells(grid) then wrong[#wrong + 1] = 'the server holds ' .. r.held .. ' bonus cells' end
    if r.respin ~= 1 and r.bonusPaid ~= 0 then wrong[#wrong + 1] = 'a paid spin pays a bonus' end
    local balance = m.balance + win + bonus - bet
    if m.balanced and balance ~= r.balance then wrong[#wrong + 1] = 'the balance differs' end
    m.balance, m.balanced = r.balance, true
    if win > 0 then m.wins, m.paid = m.wins + 1, m.paid + win end
    m.spinWon = win > 0
    if #wrong == 0 then m.agreed = m.agreed + 1 else
        m.mismatches = m.mismatches + 1
        fail(table.concat(wrong, ', '))
    end
    m.spinText = string.format('spin %d%s: board %s wilds %s, line %d scatter %d win %d%s (server: line %d scatter %d win %d bonus %d balance %d)%s',
                               m.round, respin and ' respin' or '', listOf(grid, 0, CELLS - 1),
                               listOf(r.wilds, 0, CELLS - 1), line, scatter, win, feature, r.line, r.scatter, r.win,
                               r.bonusPaid, r.balance, #wrong > 0 and ' ' .. table.concat(wrong, ', ') or '')
    return win
end

-- After its show the hero's track loops the idle it went back to.
local function heroBackToIdle()
    if not m.heroEnded then return end
    m.heroEnded = false
    local now = m.heroPlayer:GetCurrent(0)
    if now and now.animation == 'idle' and now.loop then m.heroIdle = m.heroIdle + 1 end
end

local function finishRun()
    heroBackToIdle()
    t.dropWatch()
    -- The run's scenario: from its third paid spin on, the bonus round and its end.
    if m.paidSpins >= FIRST_BONUS_SPIN and m.bonusEntered == 0 then return fail('no bonus round was entered') end
    if m.bonusDone ~= m.bonusEntered then return fail(m.bonusEntered - m.bonusDone .. ' bonus rounds did not finish') end
    if m.paidSpins >= FIRST_BONUS_SPIN and m.jackpots == 0 then return fail('the pool was never won') end
    -- Each bonus round is shown in and out by the mascot, each show to its end.
    if m.shows ~= m.bonusEntered + m.bonusDone then return fail(m.shows .. ' mascot shows for ' .. m.bonusEntered .. ' bonus rounds') end
    if m.showsDone ~= m.shows then return fail(m.shows - m.showsDone .. ' mascot shows did not finish') end
    if m.showEvents ~= m.showsDone then return fail(m.showEvents .. ' show events in ' .. m.showsDone .. ' shows') end
    if m.bannerLoops == 0 then return fail('the banner never looped') end
    -- The hero cheers each winning spin, then stands idle again.
    if m.heroShows ~= m.wins then return fail(m.heroShows .. ' hero shows for ' .. m.wins .. ' winning spins') end
    if m.heroDone ~= m.heroShows then return fail(m.heroShows - m.heroDone .. ' hero shows did not finish') end
    if m.heroIdle ~= m.heroDone then
        return fail('the hero did not go back to idle after ' .. m.heroDone - m.heroIdle .. ' of its shows')
    end
    m.done = true
end

local afterSpin = sb.afterSpin(BONUS, 12, finishRun)

function m.spin()
    heroBackToIdle()
    t.sequencedSpin({
        seconds = SPIN_SECONDS, waiting = waitingFor, perLine = PER_LINE, lines = LINES,
        reset = function()
            m.rejectedWhy, m.show, m.spinWon = nil, nil, false
            m.fx:stopAllEffect()
            m.fx:showRealLine(-1)
            sb.noteHeld()
        end,
        start = function() m.board:start() end, started = 'board',
        settle = settle, quiet = function() return m.failure end, shown = 'lines',
        showWin = function() m.fx:beginPlayAllLine(SHOW_ALL, SHOW_LAST, true) end,
        steps = {
            -- A bonus round's start and end: the mascot's show, and the banner's tint for the round.
            function()
                if not m.show or m.failure then return '' end
                m.shows = m.shows + 1
                m.playing = m.show
                m.mascot:PlayAnimation(m.show)
                if m.show == 'bonus_in' then m.banner:SetColor(1, 0.85, 0.2, 1) else m.banner:SetColor(1, 1, 1, 1) end
                note(m.show)
                return 'show'
            end,
            function()
                if not m.spinWon or m.failure then return '' end
                m.heroShows = m.heroShows + 1
                m.heroPlaying = true
                m.hero:SetColor(Color(1, 0.85, 0.2, 1))
                m.hero:PlayAnimationList({ 'bonus_in', 'bonus_win' }, true)
                return 'hero'
            end,
        },
        after = afterSpin,
    })
end

-- The pool as pushed before this spin: its own push follows the result.
local onResult = sb.onResult(readResult, function(r) r.poolBefore = m.pool end)

local function onPool(s)
    if #s < HEAD + 8 then return fail('a pool of ' .. #s .. ' bytes') end
    m.pool = string.unpack('<i8', s, HEAD + 1)
    m.pushes = m.pushes + 1
    m.num:RefreshJpData(m.pool)
    m.second:RefreshJpData(m.pool)
end

local function setUp()
    local boardObj, prizeObj, jackpotObj = SceneObject.Find('board'), SceneObject.Find('prize'), SceneObject.Find('jackpot')
    local board = boardObj and boardObj:GetComponent('Slot_SpMain_Old')
    local prize = prizeObj and prizeObj:GetComponent('Slot_PrizeMain_Old')
    local view = SceneObject.Find('sp_effect')
    local fx = view and view:GetComponent('YORP_EffectMain')
    local num = jackpotObj and jackpotObj:GetComponent('YORP_NumMain')
    if not (board and prize and fx and num) then return 'no special board, prize table, win show or counter in the scene' end
    prize:init(Slot_GameConfig_Old.parseGameConfig(PATH .. '/config/config@' .. PATH))
    local atlas = AssetCache.Instance:GetAssetSync(PATH .. '/art@atlas')
    if not atlas then return 'no atlas ' .. PATH .. '/art@atlas' end
    sb.setUp(board, atlas, { 2000, 2000, 0, 2000 })
    board:init(SceneObject.Find('cell_res'), SceneObject.Find('grid_res'))
    sb.start(board)

    fx:initPos(board, prize)
    fx.linePrefix = 'line_'
    fx:initLine(view.transform:Find('lines').sceneObject)
    fx:initRes(PATH .. '/effects/icon_', ITEMS, PATH .. '/effects/remind')
    fx.effectMarks = { 0, 0, 0, 0, 0, 0 }
    fx:showRealLine(-1)
    fx.onAllLineOver = function()
        note('lines shown')
        m.linesShown = m.linesShown + 1
        -- The prizes stay lit one at a time until the next spin.
        fx:startPlayOneLine(SHOW_ONE)
        m.seq:SetTrigger('lines')
    end

    -- The banner loops its idle show all along; the mascot plays each bonus round's once.
    local bannerObj, mascotObj = SceneObject.Find('yorp_banner'), SceneObject.Find('yorp_mascot')
    local banner = bannerObj and bannerObj:GetComponent('YORP_Animation')
    local mascot = mascotObj and mascotObj:GetComponent('YORP_Ske_Animation')
    if not (banner and mascot) then return 'no banner or mascot in the scene' end
    banner:Init()
    mascot:Init()
    if not (banner.skeletonAnimation and mascot.skeletonAnimation) then return 'the banner or the mascot has no skeleton' end
    mascot:SetDefaultMix(0.2)
    banner.skeletonAnimation.completed:AddListener(function(track, name)
        if name == 'idle' then m.bannerLoops = m.bannerLoops + 1 end
    end)
    local player = mascot.skeletonAnimation
    player.eventFired:AddListener(function(track, name, event)
        if name == m.playing then m.showEvents = m.showEvents + 1 end
    end)
    player.completed:AddListener(function(track, name)
        if name ~= m.playing then return end
        m.playing = nil
        m.showsDone = m.showsDone + 1
        note(name .. ' done')
        m.seq:SetTrigger('show')
    end)
    banner:PlayAnimation('idle')
    m.banner, m.mascot = banner, mascot

    local heroObj = SceneObject.Find('trom_hero')
    local hero = heroObj and heroObj:GetComponent('TROM_Animation')
    m.heroPlayer = heroObj and heroObj:GetComponent('UiSkeletonPlayer')
    if not (hero and m.heroPlayer) then return 'no hero or no hero skeleton in the scene' end
    hero:Init()
    hero:PlayIdleAnimation()
    m.heroPlayer.completed:AddListener(function(track, name)
        if name ~= 'bonus_win' or not m.heroPlaying then return end
        m.heroPlaying = false
        m.heroDone, m.heroEnded = m.heroDone + 1, true
        m.hero:SetColor(Color(1, 1, 1, 1))
        note('hero done')
        m.seq:SetTrigger('hero')
    end)
    m.hero = hero

    YORP_NumMain.atlasResourceName = PATH .. '/art@atlas'
    num:AddJp(jackpotObj.transform:Find('jp_0').sceneObject:GetComponent('YORP_NumJp'), 0)
    -- A second counter of another family shows the same pool.
    local secondObj = SceneObject.Find('second_jackpot')
    m.second = secondObj and secondObj:GetComponent('Grelb_NumMain')
    if not m.second then return 'no second counter in the scene' end
    Grelb_NumMain.atlasResourceName = PATH .. '/art@atlas'
    m.second:AddJp(secondObj.transform:Find('jp_0').sceneObject:GetComponent('Grelb_NumJp'), 0)
    m.board, m.prize, m.fx, m.num, m.respinsLeft = board, prize, fx, num, 0
    m.seq = Slot_Sequencer_Old.Get(boardObj)
end

function main_46(runner, session) t.play(runner, session, setUp, m.spin, { [RESULT] = onResult, [POOL] = onPool }) end
