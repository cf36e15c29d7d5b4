-- Video poker against the play server: each round is dealt five cards, holds
-- what the judge suggests, draws, and reads the final hand with the judge and
-- the game's pay table, to compare with the server's class and payout. The
-- hand shows on the table's five card views: each dealt card is set face
-- down and turned up; after the draw the replaced ones turn again with their
-- new faces; the final hand is then laid aside as copies from the table's deck,
-- turned up too; the draw and the next round each wait until every card has turned.
-- Once the dealt cards are up the player holds the cards the judge hints at
-- with the hold toggles under the hand and presses draw: the draw sends what
-- the toggles hold.
-- Requests and replies, little-endian behind the 8-byte head:
--   80 deal  round i32, stake i32          81 hand  round i32, 5 cards, 3 spare
--   82 draw  round i32, 5 hold flags, 3 spare
--   83 final round i32, 5 cards, class u8, 2 spare, payout i32
-- Card: suit << 5 | value (1 ace .. 13 king); 16 and 17 are jokers, wild.
videopoker_demo = { turned = 0, faced = 0, jokers = 0 }
local m = videopoker_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local DEAL, HAND, DRAW, FINAL = 80, 81, 82, 83
local HEAD, ROUNDS, STAKE = 8, 12, 10
local PAYS = { 0, 1, 2, 3, 4, 6, 9, 25, 50, 250, 500 }  -- by class 1..11
-- The pay table's rows from the top, five of a kind first: class 11 - row.
local CLASS_NAMES = { [2] = 'Jacks or Better', [3] = 'Two Pair', [4] = 'Three of a Kind', [5] = 'Straight',
                      [6] = 'Flush', [7] = 'Full House', [8] = 'Four of a Kind', [9] = 'Straight Flush',
                      [10] = 'Royal Flush', [11] = 'Five of a Kind' }
local PAY_ROWS = 10

-- The pay table beside the hand: each row's name and what it pays at the
-- stake, its mark on the row of the hand just made, its bar the rounds played.
local function setUpPayTable()
    local o = SceneObject.Find('paytable')
    local ui = o and o:GetComponent('pk5_GameUI')
    if not ui then return 'no pay table on the table' end
    local rule = o.transform:Find('root/rule')
    ui.effItem = rule:Find('effect').sceneObject
    ui.m_imgJindu = rule:Find('bar').sceneObject:GetComponent('Image')
    for row = 0, PAY_ROWS - 1 do
        local cls = 11 - row
        ui:SetRewardName(row, CLASS_NAMES[cls])
        ui:SetRewardMy(row, STAKE * PAYS[cls])
    end
    ui:SetProgress(0, ROUNDS)
    m.payTable = ui
end

local function markPayTable(cls)
    local ui = m.payTable
    if CLASS_NAMES[cls] then ui:SetMarkByType(ui.effItem, cls) else ui.effItem:SetActive(false) end
    ui:SetProgress(m.rounds, ROUNDS)
end


local function validCard(c)
    if c == 16 or c == 17 then return true end
    local value = c & 0x0F
    return value >= 1 and value <= 13 and c & 0x10 == 0 and c < 0x80
end

-- Five cards from `at` (1-based in the string), or nil and why.
local function cards(s, at)
    local out = { string.unpack('BBBBB', s, at) }
    out[6] = nil
    for i, c in ipairs(out) do
        if not validCard(c) then return nil, 'card code ' .. c .. ' at place ' .. i .. ' is no card' end
    end
    return out
end

local function hex(cs)
    local t = {}
    for i, c in ipairs(cs) do t[i] = string.format('%02x', c) end
    return table.concat(t, ' ')
end

local function judged(cs)
    local j = pk5_judgeCd.getJudgeCd()
    j:judgeCdShape(cs)
    return j, j:judgeCdGhostShape(cs)
end

-- Seconds between looks at cards still turning.
local LOOK_SECONDS = 0.05

local function cardView(i)
    local o = SceneObject.Find('hand/card_' .. i)
    return o and o:GetComponent('Base_ImgCd')
end

-- Card i shows `code` face down and turns face up.
local function turnUp(i, code)
    local v = cardView(i)
    if not v then return end
    v:setCdValue(code)
    v:showSurface(false)
    v:setSurfaceOverTurn(true)
    v.onSurfaceTurn = function() m.turned = m.turned + 1 end
    v:overTurn()
end

-- The hand just played stays on the table, laid aside below the views: a copy
-- of each final card from the table's deck (the deck's templates are named
-- type_rank), face down and turned up in its place.
local function deck()
    local pool = SceneObject.Find('pool')
    local t = pool and pool.transform:Find('deck')
    return t and t.sceneObject:GetComponent('Base_ObjPokerHolder')
end

local function layPastHand(cs)
    local strip, holder = SceneObject.Find('past_hand'), deck()
    if not strip or not holder then return 'the table has no deck or no past-hand strip' end
    -- The last hand goes; renamed first, as it stays in the strip until the frame ends.
    for _, old in ipairs(m.past or {}) do
        if engine.alive(old) then
            old.sceneObject.name = 'gone'
            SceneObject.Destroy(old.sceneObject)
        end
    end
    m.past = {}
    for i, code in ipairs(cs) do
        local copy = holder:getCd(code)
        if not copy then return string.format('the deck has no card %02x', code) end
        copy.name = 'card_' .. i
        copy.transform:SetParent(strip.transform, false)
        local card = copy:GetComponent('Base_ObjCd')
        local joker = code == 16 or code == 17
        card:setCdInfo(joker and 4 or (code >> 5) & 15, joker and code or code & 15)
        card:setPos((i - 3) * 1.2, 0)
        card:showSurface(false)
        card:overTurn()
        m.past[i] = card
    end
end

local function pastTurning()
    for _, card in ipairs(m.past or {}) do
        if card.m_bOverTurn or not card:ifSurface() then return true end
    end
    return false
end

-- Runs `fn` once every card view has turned up.
local function whenTurned(fn)
    if m.failure or m.leaving then return end
    for i = 1, 5 do
        local v = cardView(i)
        if v and (v.m_bOverTurn or not v:ifSurface()) then
            return Tweens.DelayedCall(LOOK_SECONDS, function() whenTurned(fn) end)
        end
    end
    if pastTurning() then return Tweens.DelayedCall(LOOK_SECONDS, function() whenTurned(fn) end) end
    fn()
end

-- The draw button sends the holds of the hand waiting for them; a press with
-- none waiting is ignored.
local function drawHeld()
    local round = m.drawRound
    if not round then return end
    m.drawRound = nil
    m.drawButton.interactable = false
    local hold = {}
    for i = 1, 5 do hold[i] = m.holds[i].isOn and 1 or 0 end
    m.session:SendMsgFromLua(DRAW, string.pack('<i4BBBBBxxx', round, table.unpack(hold)))
end

local function setUpHolds()
    local ui = SceneObject.Find('hold_ui')
    if not ui then return 'no hold toggles on the table' end
    m.holds = {}
    for i = 1, 5 do
        local t = ui.transform:Find('hold_' .. i)
        m.holds[i] = t and t.sceneObject:GetComponent('Toggle')
        if not m.holds[i] then return 'no hold toggle ' .. i end
    end
    local draw = ui.transform:Find('draw')
    m.drawButton = draw and draw.sceneObject:GetComponent('Button')
    if not m.drawButton then return 'no draw button' end
    m.drawButton.onClick:AddListener(drawHeld)
    m.drawButton.interactable = false
    m.holdAsk = 0
end

local function deal()
    m.round = m.rounds + 1
    m.session:SendMsgFromLua(DEAL, string.pack('<i4i4', m.round, STAKE))
end


local function onHand(s)
    if #s < HEAD + 12 then return fail('a hand of ' .. #s .. ' bytes') end
    local cs, why = cards(s, HEAD + 5)
    if not cs then return fail(why) end
    local j, cls = judged(cs)
    j:hintHoldCds(cls)
    local marks, flags = j:getCdShowType(), ''
    for i = 1, 5 do flags = flags .. (marks[i - 1] == pk5_judgeCd.TYPE_SHOW_CD_HOLD and 1 or 0) end
    show(string.format('round %d dealt %s class %d hold %s', m.round, hex(cs), cls, flags))
    m.hand = cs
    for i = 1, 5 do turnUp(i, cs[i]) end
    -- The player's holds once the dealt cards are up: a card turned again while it turns would end face down.
    local round = m.round
    whenTurned(function()
        for i = 1, 5 do m.holds[i]:SetIsOnWithoutNotify(false) end
        m.holdHint, m.drawRound = flags, round
        m.drawButton.interactable = true
        m.holdAsk = m.holdAsk + 1
    end)
end

local function onFinal(s)
    if #s < HEAD + 16 then return fail('a final hand of ' .. #s .. ' bytes') end
    local cs, why = cards(s, HEAD + 5)
    if not cs then return fail(why) end
    local theirs, paid = string.unpack('<Bxxi4', s, HEAD + 10)
    local _, cls = judged(cs)
    local pay = STAKE * (PAYS[cls] or 0)
    m.rounds = m.rounds + 1
    m.shown = m.shown + 1
    if cls == theirs and pay == paid then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
    -- A joker stands for the card the judge needed; counted once agreed on.
    for _, c in ipairs(cs) do
        if (c == 16 or c == 17) and cls == theirs then
            m.jokers = m.jokers + 1
            break
        end
    end
    markPayTable(cls)
    show(string.format('round %d final %s class %d payout %d (server: class %d payout %d)', m.round, hex(cs), cls,
                       pay, theirs, paid))
    -- The replaced cards turn up with their new faces.
    for i = 1, 5 do
        if not m.hand or m.hand[i] ~= cs[i] then turnUp(i, cs[i]) end
    end
    local round = m.round
    whenTurned(function()
        local why = layPastHand(cs)
        if why then return fail(why) end
        whenTurned(function()
            -- Every view shows the final hand face up, and so does the past hand: the round is faced.
            m.faced = round
            if m.rounds < ROUNDS then deal() else m.done = true end
        end)
    end)
end

function main_32(runner, session)
    tables.open(m, runner, session, {
        setUp = function() return setUpPayTable() or setUpHolds() end,
        seated = deal,
        message = function(kind, bytes)
            if kind == HAND then onHand(bytes:tostring()) elseif kind == FINAL then onFinal(bytes:tostring()) end
        end,
    })
end
