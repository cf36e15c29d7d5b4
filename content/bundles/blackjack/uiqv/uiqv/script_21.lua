-- Blackjack against the play server: each round bets, is dealt two cards
-- against the dealer's up card, hits below 17 and stands from there, then
-- settles the round by its own reading of both hands, to compare with the
-- server's outcome and payout. The table shows every hand on its card faces
-- (the player's row and the dealer's, the hole card face down until the
-- settlement), says each round's state on its tip label, plays its sounds,
-- and takes the server's messages through its call piece. Its music fades in
-- at the table and changes, faded out and in, when the rounds are over. The
-- other players at the table sit on its seat labels, each at the seat the
-- session draws him on, and leave them empty when they go; the server's round
-- result shows the player's balance. When the rounds are over, the table's own
-- message box sums them up with its wide buttons; the player's OK (or cancel)
-- ends the play.
-- Requests and replies, little-endian behind the 8-byte head:
--   90 bet   round i32, stake i32     91 deal round i32, 2 player cards, up card, hole card (0)
--   92 hit   round i32                93 card round i32, card, 3 spare
--   94 stand round i32
--   95 settle round i32, dealer's count u8, 8 dealer cards, outcome u8, 2 spare, payout i32
--   237 round result (the session's): round i32, balance i64
-- Card: suit << 4 | value (1 ace .. 13 king); 0 face down.
-- Outcome: 0 lost, 1 push, 2 won, 3 blackjack.
blackjack_demo = { won = 0, pushed = 0, lost = 0, paid = 0 }
local m = blackjack_demo
local tables = require('table_session')
local show, fail = tables.rounds(m)

local BET, DEAL, HIT, CARD, STAND, SETTLE = 90, 91, 92, 93, 94, 95
local HEAD, ROUNDS, STAKE, PLACES, SEATS = 8, 3, 10, 8, 5
local OUTCOMES = { [0] = 'lost', 'push', 'won', 'blackjack' }
local SOUNDS = { [0] = 'lose', 'push', 'win', 'win' }

-- The card faces of one row ('player', 'dealer') of the table.
local function row(name)
    local faces = {}
    for k = 1, PLACES do
        local o = SceneObject.Find('table/' .. name .. '/card_' .. k)
        faces[k] = o and o:GetComponent('BJ_SinglePoker')
        if not faces[k] then error('no card face ' .. name .. '/card_' .. k .. ' on the table') end
    end
    return faces
end

local function tip(text)
    m.tip:SetTips({ text })
    m.tip:StartChange()
end

-- A row shows its cards from the left, the rest face down.
local function lay(faces, cards)
    for k = 1, PLACES do faces[k]:setCdValue(cards[k] or 0) end
end



local function validCard(c)
    local value = c & 0x0F
    return c < 0x40 and value >= 1 and value <= 13
end

local function total(cards)
    local sum, ace = 0, false
    for _, c in ipairs(cards) do
        local v = c & 0x0F
        sum = sum + math.min(v, 10)
        ace = ace or v == 1
    end
    if ace and sum + 10 <= 21 then return sum + 10 end
    return sum
end

local function hex(cs)
    local t = {}
    for i, c in ipairs(cs) do t[i] = string.format('%02x', c) end
    return table.concat(t, ' ')
end

local function send(type, ...) m.session:SendMsgFromLua(type, string.pack('<i4' .. string.rep('i4', select('#', ...)), m.round, ...)) end

local function bet()
    m.round = m.rounds + 1
    m.player = {}
    send(BET, STAKE)
end

-- Hit below 17, stand from there.
local function decide()
    local t = total(m.player)
    if t > 21 then return end
    show(string.format('round %d hand %s total %d %s', m.round, hex(m.player), t, t < 17 and 'hit' or 'stand'))
    send(t < 17 and HIT or STAND)
end

local function take(c)
    if not validCard(c) then return false end
    m.player[#m.player + 1] = c
    return true
end

local function onDeal(s)
    if #s < HEAD + 8 then return fail('a deal of ' .. #s .. ' bytes') end
    local a, b, up = string.unpack('BBB', s, HEAD + 5)
    for _, c in ipairs({ a, b, up }) do
        if not validCard(c) then return fail('card code ' .. c .. ' is no card') end
    end
    take(a)
    take(b)
    m.up = up
    -- The last round's hands and result stay on the table until this deal.
    lay(m.playerRow, m.player)
    lay(m.dealerRow, { up, 0 })
    tip(string.format('round %d: bet %d', m.round, STAKE))
    BJ_SoundPlayer.PlaySound('deal')
    show(string.format('round %d dealt %s against %02x', m.round, hex(m.player), up))
    decide()
end

local function onCard(s)
    if #s < HEAD + 8 then return fail('a card of ' .. #s .. ' bytes') end
    local c = string.unpack('B', s, HEAD + 5)
    if not take(c) then return fail('card code ' .. c .. ' is no card') end
    lay(m.playerRow, m.player)
    BJ_SoundPlayer.PlaySound('card')
    decide()
end

-- The rounds summed up on the table's box (blackjack's own, in place of the
-- hall's since the game started), with wide buttons.
local function closeTable()
    local function over() m.done = true end
    BJ_SoundPlayer.PlayBGM('bgm_end', true)
    BJ_MsgBox.uiState = 1
    CMsgBox.showWithMsg(string.format('%d rounds: %d won, %d pushed, %d lost, paid %d', m.rounds, m.won, m.pushed,
                                      m.lost, m.paid), over, over)
end

local function onSettle(s)
    if #s < HEAD + 20 then return fail('a settlement of ' .. #s .. ' bytes') end
    local n = string.unpack('B', s, HEAD + 5)
    if n < 2 or n > 8 then return fail('the dealer holds ' .. n .. ' cards') end
    local dealer = { string.unpack(string.rep('B', n), s, HEAD + 6) }
    dealer[n + 1] = nil
    for _, c in ipairs(dealer) do
        if not validCard(c) then return fail('card code ' .. c .. ' is no card') end
    end
    local theirs, paid = string.unpack('<Bxxi4', s, HEAD + 14)
    local p, d = total(m.player), total(dealer)
    local outcome, pay
    if p > 21 then outcome, pay = 0, 0
    elseif #m.player == 2 and p == 21 and not (#dealer == 2 and d == 21) then outcome, pay = 3, STAKE * 5 // 2
    elseif d > 21 or p > d then outcome, pay = 2, STAKE * 2
    elseif p == d then outcome, pay = 1, STAKE
    else outcome, pay = 0, 0 end
    m.rounds = m.rounds + 1
    lay(m.dealerRow, dealer)
    tip(string.format('round %d: %s, paid %d', m.round, OUTCOMES[outcome], pay))
    BJ_SoundPlayer.PlaySound(SOUNDS[outcome])
    m.shown = m.shown + 1
    if outcome == theirs and pay == paid then m.agreed = m.agreed + 1 else m.mismatches = m.mismatches + 1 end
    show(string.format('round %d settled %d against %d (%s) outcome %d payout %d (server: outcome %d payout %d)',
                       m.round, p, d, hex(dealer), outcome, pay, theirs, paid))
    if outcome >= 2 then m.won = m.won + 1 elseif outcome == 1 then m.pushed = m.pushed + 1 else m.lost = m.lost + 1 end
    m.paid = m.paid + pay
    if m.rounds < ROUNDS then bet() else closeTable() end
end

-- A player sat down on the client seat (0-4) or left it: the seat's label
-- shows the nickname of whoever sits there now.
local function onPlayerChanged(seat, entered)
    local label = m.seats[seat + 1]
    if not label then return fail('a player change on seat ' .. seat) end
    local node = entered and m.bj:GetServerNode(m.bj:GetServerPos(seat))
    label.text = node and node.szNickName or ''
end

local function onResult(bytes)
    local s = bytes:tostring()
    if #s < HEAD + 12 then return fail('a round result of ' .. #s .. ' bytes') end
    local _, balance = string.unpack('<i4i8', s, HEAD + 1)
    m.balanceText.text = tostring(balance)
end

-- The server's messages by type, called through the table's call piece.
local HANDLERS = { [DEAL] = 'onDeal', [CARD] = 'onCard', [SETTLE] = 'onSettle' }
m.onDeal, m.onCard, m.onSettle = onDeal, onCard, onSettle

function main_21(runner, session)
    tables.open(m, runner, session, {
        setUp = function()
            m.playerRow, m.dealerRow = row('player'), row('dealer')
            local icons = SpriteAtlasAsset.fromAtlas(AssetCache.Instance:GetAssetSync('blackjack/cards'))
            for _, faces in ipairs({ m.playerRow, m.dealerRow }) do
                for _, face in ipairs(faces) do face.m_pCdIcons = icons end
            end
            local tipObj = SceneObject.Find('table/tip')
            m.tip = tipObj and tipObj:GetComponent('BJ_BetTipChange')
            if not m.tip then return 'no tip label on the table' end
            m.seats = {}
            for k = 1, SEATS do
                local o = SceneObject.Find('table/seats/seat_' .. (k - 1))
                m.seats[k] = o and o:GetComponent('Label')
                if not m.seats[k] then return 'no seat label ' .. (k - 1) .. ' on the table' end
            end
            local balanceObj = SceneObject.Find('table/balance')
            m.balanceText = balanceObj and balanceObj:GetComponent('Label')
            if not m.balanceText then return 'no balance label on the table' end
            m.bj = BJ_GameLogic.As(m.session)
            if not m.bj then return "the session is not blackjack's" end
            m.bj.onPlayerChanged = onPlayerChanged
            m.bj.gameResultMsg = onResult
            BJ_SoundPlayer.PlayBGM('bgm', true)
        end,
        seated = bet,
        message = function(kind, bytes)
            local handler = HANDLERS[kind]
            if handler then BJ_LuaCall.Call('blackjack_demo', handler, { bytes:tostring() }) end
        end,
        leaving = function() m.tip:StopChange() end,
    })
end
