-- The guess map against the play server: the map opens at the level the
-- server says the player stands on; for each guess the player presses one
-- of the three cards for that level (`picking` counts the picks asked for,
-- `picked` those pressed), until the server passes it. A passed level greys,
-- a star flies along a Bezier curve to the next level's point, which lights
-- with its arrow, a stream of coins flies from the passed point to the purse,
-- whose counter rolls them in, and the climb log lists the level passed.
-- After three levels the player reads the rules through the link of the
-- rules line, scratches the cover off the scratch card, whose prize is what
-- the climb paid, drags the map and lets it glide to rest. The round tally
-- counts the answers: agreed when the server's card, pass and next level are
-- what the pick makes of them.
-- Requests and replies, little-endian behind the 8-byte head:
--   64 where  round i32                      65 level  round i32, level i32
--   66 guess  round i32, level i32, pick i32 0-2
--   67 answer round i32, level i32, card i32 0-2, passed u8, 3 spare, next level i32
guessmap_demo = { passes = 0, flown = 0, offPath = 0, coinFlights = 0, coins = 0, rolls = 0, drags = 0, faced = 0,
                  misses = 0, dragged = 0, rulesRead = 0, scratched = 0, picking = 0, picked = 0 }
local m = guessmap_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local WHERE, LEVEL, GUESS, ANSWER = 64, 65, 66, 67
local HEAD, CARDS, PASSES = 8, 3, 3
local RULES = 'Each level hides one of three cards. Pick a card: the right one passes the level, ' ..
              'a wrong one leaves it for another pick.'
-- How high above the points the curves bend, and the coins a pass pays.
local ARC, COINS_A_PASS = 150, 5
-- Seconds between looks at a map still gliding.
local LOOK_SECONDS = 0.1

local function setUpMap()
    local o = SceneObject.Find('guess_ui/guess')
    local map = o and o:GetComponent('Zelu_GuessMap')
    if not map then return 'no guess map on the scene' end
    local conf = Zelu_OtherConf.parseGameConfig('guessmap/config/guess_map')
    map:SetZeluConf(conf)
    if not map.otherConf then return 'the guess map refused its configuration' end
    m.map, m.conf = map, conf
    -- The star waits hidden, so it is looked up under the map's canvas.
    local star = o.transform.parent:Find('star')
    m.fly = star and star.sceneObject:GetComponent('BezierFly')
    if not m.fly then return 'no star on the scene' end
    m.star = star.sceneObject
    local coins = SceneObject.Find('guess_ui/coins')
    m.coinStream = coins and coins:GetComponent('MyBezier')
    local purse = SceneObject.Find('guess_ui/purse/coins_won')
    m.purse = purse and purse:GetComponent('Label')
    if not m.coinStream or not m.purse then return 'no coin stream or no purse on the scene' end
    m.coinStream.onAllFinish = function() m.coinsLanded() end
    -- The purse's counter rolls each pass's coins in, its leading zeros hidden.
    local roller = SceneObject.Find('guess_ui/purse/roller')
    m.roller = roller and roller:GetComponent('ZRoller')
    local digits = AssetCache.Instance:GetAssetSync('guessmap/digits')
    if not m.roller or not digits then return 'no purse counter or no digits for it' end
    m.roller:LoadNumIcon(SpriteAtlasAsset.fromAtlas(digits))
    m.roller:Init(0, true)
    m.roller.OnRollCallback = function() m.rolled() end
    -- The climb's log lists each level passed, a boss level from its own template.
    local log = SceneObject.Find('guess_ui/log')
    m.climbLog = log and log:GetComponent('UIList')
    if not m.climbLog or not m.climbLog:GetMultiTemplateItem('level') or not m.climbLog:GetMultiTemplateItem('boss') then
        return 'no climb log with its level and boss templates on the scene'
    end
    -- The three cards the player picks from; a press asked for sends its guess.
    local cards = SceneObject.Find('guess_ui/cards')
    if not cards then return 'no cards on the scene' end
    for k = 0, CARDS - 1 do
        local card = cards.transform:Find('card_' .. k)
        local button = card and card.sceneObject:GetComponent('RichButton')
        if not button then return 'no card ' .. k .. ' to press on the scene' end
        button:SetUserDataNumber(k)
        card:Find('text').sceneObject:GetComponent('Label').text = tostring(k + 1)
        button.onPoint = function(b)
            if m.picked >= m.picking or m.failure or m.leaving then return end
            m.picked = m.picking
            m.pick = math.tointeger(b:GetUserDataNumber())
            m.session:SendMsgFromLua(GUESS, string.pack('<i4i4i4', m.round, m.level, m.pick))
        end
    end
    -- The rules line's link opens the rules panel.
    local line = SceneObject.Find('guess_ui/rules_text')
    local text = line and line:GetComponent('UIRichText')
    local rules = SceneObject.Find('guess_ui').transform:Find('rules')
    if not text or not rules then return 'no rules line or no rules panel on the scene' end
    text.text = 'Pick one of three cards. <a href=rules>How a level passes<#a>'
    m.rules = rules.sceneObject
    rules:Find('text').sceneObject:GetComponent('Label').text = RULES
    -- The scratch card: its cover, a copy of the cover picture, hides the prize
    -- until the player scratched enough of it off.
    local card = SceneObject.Find('guess_ui').transform:Find('scratch')
    local mask = card and card:Find('mask')
    m.scratch = mask and mask.sceneObject:GetComponent('EraseMask')
    local cover = AssetCache.Instance:GetAssetSync('guessmap/scratch_cover')
    if not m.scratch or not m.scratch.g_rImgTemplete or not cover then
        return 'no scratch card with its cover on the scene'
    end
    m.scratchCard = card.sceneObject
    m.prize = card:Find('prize').sceneObject:GetComponent('Label')
    m.scratch.g_rImgTemplete.texture = cover
    m.scratch:Init()
    m.scratch.onEndErase = function()
        m.scratched = m.scratched + 1
        m.prize.text = tostring(m.coins)
        show(string.format('scratch card off at %.2f, prize %d', m.scratch.g_dErasedRate, m.coins))
    end
    local touch = SceneObject.Find('guess_ui/touch')
    local drag = touch and touch:GetComponent('MyDrag')
    if not drag then return 'no drag area on the scene' end
    drag:init(touch:GetComponent('RectTransform'), nil)
    -- The player's finger moves the middle page; the map glides on once let go.
    drag.onCallbackDown = function() map:OnPress(map.goMapBgs[2]) end
    drag.onCallbackDrag = function(delta)
        m.dragged = m.dragged + 1
        map:DragMove(delta, true)
    end
    drag.onCallbackEnd = function()
        map:DragEnd()
        m.drags = m.drags + 1
    end
end

-- The next guess waits for the player's pick.
local function guess()
    m.round = m.rounds + 1
    m.picking = m.picking + 1
end

-- Once the player has let the map go and it came to rest.
local function whenAtRest()
    if m.failure or m.leaving then return end
    if m.drags == 0 or m.rulesRead == 0 or m.scratched == 0 or m.map.isHaveMapMove then
        return Tweens.DelayedCall(LOOK_SECONDS, whenAtRest)
    end
    show(string.format('map dragged in %d moves, at rest around level %d', m.dragged, m.map.iNowLevelNum))
    m.done = true
end

-- The star flies from the passed level's point to the next one's, on the
-- curve the map's own Bezier function draws through the same points.
local function fly(from, to, arrived)
    local p0, p3 = from.go.transform.position, to.go.transform.position
    local p1, p2 = Vector3(p0.x, p0.y + ARC, p0.z), Vector3(p3.x, p3.y + ARC, p3.z)
    local f = m.fly
    f.pBegin, f.pC1, f.pC2, f.pEnd = p0, p1, p2, p3
    f.onUt = function(_, t)
        local on = m.conf:CalculateCubicBezier4Point(t, p0, p1, p2, p3)
        if Vector3.Distance(on, m.star.transform.position) > 0.01 then m.offPath = m.offPath + 1 end
    end
    f.onComplete = function()
        if m.failure or m.leaving then return end
        m.flown = m.flown + 1
        arrived()
    end
    f:play()
end

-- The pass's coins stream from the passed point to the purse (the handles
-- bend the track up from either end).
local function payCoins(from, landed)
    local stream = m.coinStream
    local base = stream.transform.position
    local purse = m.purse.transform.position
    stream:SetPos(from.go.transform.position - base, Vector3(0, ARC, 0), Vector3(0, ARC, 0), purse - base)
    stream:reset()
    function m.coinsLanded()
        m.coinFlights = m.coinFlights + 1
        m.coins = m.coins + COINS_A_PASS
        m.purse.text = tostring(m.coins)
        function m.rolled()
            m.rolls = m.rolls + 1
            landed()
        end
        m.roller:StartRoll(COINS_A_PASS)
    end
    stream:play()
end

local function onLevel(s)
    if #s < HEAD + 8 then return fail('a level of ' .. #s .. ' bytes') end
    local _, level = string.unpack('<i4i4', s, HEAD + 1)
    if level < 1 then return fail('level ' .. level .. ' is no level') end
    m.level, m.missed = level, 0
    m.map:SetNowLevelNum(level)
    m.map:OpenMap(false)
    show(string.format('map opens at level %d', level))
    m.faced = level
    guess()
end

local function passed(level, next)
    local map = m.map
    map:SetNowLevelNum(next)
    map:UpdateNowLevel()
    map:OpenMap(true)
    local from, to = map:GetPointObjByNum(level), map:GetPointObjByNum(next)
    if not from or not to then return fail('the map shows no point for level ' .. (from and next or level)) end
    fly(from, to, function()
        map:NowPointComplete()
        map.pNowPoint = to
        map:ShowNowPointArrow()
        local boss = m.conf.m_iLoopList[(level - 1) % m.conf.m_iLoopCount + 1] >= m.conf.m_iBossStage
        local entry = m.climbLog:AddMultiItem(boss and 'boss' or 'level')
        entry.transform:Find('text').sceneObject:GetComponent('Label').text = 'level ' .. level
        m.climbLog:Reposition()
        payCoins(from, function()
            m.level, m.missed = next, 0
            m.passes = m.passes + 1
            m.faced = next
            if m.passes < PASSES then return guess() end
            -- The climb is over: the player's turn to scratch the card and drag the map.
            m.climbed = true
            m.scratchCard:SetActive(true)
            whenAtRest()
        end)
    end)
end

local function onAnswer(s)
    if #s < HEAD + 20 then return fail('an answer of ' .. #s .. ' bytes') end
    local round, level, card, pass, next = string.unpack('<i4i4i4Bxxxi4', s, HEAD + 1)
    if card < 0 or card >= CARDS then return fail('card ' .. card .. ' is outside 0-' .. (CARDS - 1)) end
    local mine = level == m.level and card == m.pick
    local expected = mine and m.level + 1 or m.level
    m.rounds = m.rounds + 1
    m.shown = m.shown + 1
    if round == m.round and (pass == 1) == mine and next == expected then
        m.agreed = m.agreed + 1
    else
        m.mismatches = m.mismatches + 1
    end
    show(string.format('round %d level %d picked %d: card %d, %s, next level %d', m.round, m.level, m.pick, card,
                       pass == 1 and 'passed' or 'missed', next))
    if pass == 1 and mine then return passed(level, next) end
    m.misses = m.misses + 1
    m.missed = m.missed + 1
    if m.missed >= CARDS then return fail('every card of level ' .. m.level .. ' missed') end
    guess()
end

-- Links of the game's texts: only the rules link does anything.
GALinkManager = {
    onTextLinkClick = function(target)
        if target ~= 'rules' or not m.rules then return end
        m.rulesRead = m.rulesRead + 1
        m.rules:SetActive(true)
    end,
}

function main_35(runner, session)
    tables.open(m, runner, session, {
        setUp = setUpMap,
        seated = function() m.session:SendMsgFromLua(WHERE, string.pack('<i4', 0)) end,
        message = function(kind, bytes)
            if kind == LEVEL then onLevel(bytes:tostring()) elseif kind == ANSWER then onAnswer(bytes:tostring()) end
        end,
    })
end
