-- The demo lobby: records that the host handed it the lobby, so the main run
-- can see the script surface was reached; lists the games of the game list
-- and enters one through its room list and the hall's game loader.
lobby_main_logic = lobby_main_logic or {}

function lobby_main_logic.main(lobby)
    lobby_main_logic.lobby = lobby
    lobby_main_logic.started = true
    -- Hears the app going to the background and coming back (local_push below).
    NotificationManager.Instance:ClearAll()
    lobby_main_logic.loadHallBanks()
    -- Every game's three biggest winners, which the game's loading screen
    -- names (asked again at most every 180 s).
    Rank_Win123Helper.getInst():getDataList()
    print("lobby_main_logic: the lobby is up")
end

-- The games of venue 1 as "id,id,..."; each gets a loader into the hall's.
function lobby_main_logic.listGames()
    local config = Bs_GlobalData.current.gameInfo
    config:reloadGameList(0, 0, false)
    local games = config:getGameListByVenue(1)
    local ids = {}
    for i = 0, #games - 1 do
        local id = games[i].iGameId
        ids[#ids + 1] = id
        Lb_GameLoader.registerGameLoader(id, function() Bs_GameLoader.loadGame(id) end)
    end
    return table.concat(ids, ',')
end

-- Asks for the rooms of a game; room is false when the list did not come,
-- else the first room's type, which the player takes.
function lobby_main_logic.pickRoom(gameId)
    lobby_main_logic.room = nil
    Lb_RoomLogic.getRoomInfo(gameId, function(rooms)
        if rooms == nil or #rooms == 0 then
            lobby_main_logic.room = false
            return
        end
        lobby_main_logic.rooms = #rooms
        lobby_main_logic.room = rooms[0].iRoomTypeId
        AppInfo.iRoomTypeId = lobby_main_logic.room
    end)
end

function lobby_main_logic.enterGame(gameId)
    lobby_main_logic.unloadHallBanks()
    Lb_GameLoader.loadGame(gameId)
end

-- The shop: one top-up at a time through the channel the player chose
-- ("store", "card" or "cashier"). lobby_main_logic.topup is the one in
-- progress: its stages so far ("1:true,2:true"), how it ended ("finished",
-- "refused" or "failed"), the coins the hall credited.
local function stageHandler(state, yp, cashier)
    return function(stage, ok, info)
        state.stages[#state.stages + 1] = stage .. ":" .. tostring(ok)
        state.trail = table.concat(state.stages, ",")
        if not ok then
            -- The tip or the hall's message, in the hall's box; its OK closes
            -- it and the shop stays open.
            CMsgBox.showWithMsg(info, function() state.dismissed = true end, nil)
            state.ended = stage == FUZHI_STAGE.ORDER_INFO and "refused" or "failed"
            return false
        end
        if stage == FUZHI_STAGE.ORDER_INFO and cashier then
            -- "pay type|order|auth code" for the cashier's page; the hall
            -- credits the order once the cashier has it, so the poll follows.
            state.cashier = info
            yp:startRefreshVacMy()
        elseif stage == FUZHI_STAGE.REFRESH_MY then
            local user = Bs_GlobalData.current.userInfo
            state.credited = yp:getCgMy()
            user.iMy = user.iMy + state.credited
            -- The credited product's VIP points, by the hall's product table.
            local product = Bs_SpiritConfig.getInst():getSpiritConfigItem(yp:getPId())
            state.points = product and product.point or 0
            user:addPointFuzhi(state.points)
            state.ended = "finished"
        end
        return true
    end
end

-- The shop's cashiers by the name it shows them under: the adapter, and how
-- it sends the order of one item.
local CASHIERS = {
    ["cashier"] = {AgYp_fp, function(yp, product) yp:sendFunSpiritReq(product) end},
    ["cashier app"] = {AgYp_g, function(yp, product) yp:sendGetOIdReq(1, product, "", "") end},
    ["payment code"] = {AgYp_ib, function(yp, product) yp:sendGetOIdReq(1, product, "", "") end},
    ["cashier page"] = {AgYp_ln, function(yp, product) yp:sendGetOIdReq(1, product, "", "") end},
    ["lwin"] = {AgYp_lWin, function(yp, product) yp:sendlWinSpiritReq(product) end},
    ["sdk cashier"] = {PcYp_tobb, function(yp, product) yp:sendPcSpiritReq(1, product) end},
}

-- The store's attribution table: a purchase of one of these amounts is also
-- reported under its own event, with these values.
local STORE_EVENTS = {amounts = {300}, keys = {"purchase_300"}, value = '{"channel":"store"}'}

local function storeAdapter()
    local yp = AgYp.getInst()
    yp.g_iAmount = STORE_EVENTS.amounts
    yp.g_strKey = STORE_EVENTS.keys
    yp.g_strValue = STORE_EVENTS.value
    return yp
end

function lobby_main_logic.topUp(channel, productId, amount, cardNumber, cardPin)
    -- The VIP points before the shop's first order, for the VIP bar.
    if lobby_main_logic.vipFrom == nil then
        lobby_main_logic.vipFrom = Bs_GlobalData.current.userInfo.totalPointFuzhi
    end
    local state = {stages = {}, trail = ""}
    lobby_main_logic.topup = state
    local yp, send
    local product = tostring(productId)
    if channel == "store" then
        yp = storeAdapter()
        send = function() yp:sendGetOIdReq(amount, product, "", "") end
    elseif channel == "card" then
        yp = TobbYp.Instance
        send = function() yp:sendCdSpiritReq(cardNumber, cardPin, product) end
    elseif CASHIERS[channel] then
        local cashier = CASHIERS[channel]
        yp = cashier[1].Instance
        send = function() cashier[2](yp, product) end
    else
        error("no top-up channel " .. tostring(channel))
    end
    yp:addHandler(stageHandler(state, yp, CASHIERS[channel] ~= nil))
    yp:setRefreshInfo(true, nil)
    yp:spirit(productId, amount)
    send()
end

-- The store's purchases left unfinished (paid, but the answer never reached
-- the shop): the store hands each back, the player confirms in the hall's
-- box, and the hall finishes and credits it as the order in progress.
function lobby_main_logic.takeStoreLeftovers()
    local state = {stages = {}, trail = ""}
    lobby_main_logic.topup = state
    local yp = storeAdapter()
    yp:addHandler(stageHandler(state, yp, false))
    yp:setRefreshInfo(true, nil)
    yp:checkHasFailedSpirit()
end

-- The hall's widgets as the lobby shows them: the game list (a list view
-- from its cell template, flying in), the ad carousel (a loop scroll view
-- behind a fast mask), the richest players' board from the hall with a
-- running lamp that stops on the player's own row, and the shop button
-- (pressed by the player).
-- lobby_main_logic.hall says what ran.
local function child(root, path, type)
    local t = root.transform:Find(path)
    if t == nil then error("hall widgets: no " .. path) end
    return type and t.sceneObject:GetComponent(type) or t.sceneObject
end

local function fillBoard(hall, board)
    local rows = child(hall.root, "ranks")
    local lamps = {}
    for i = 1, 6 do
        local entry = board:getEntry(i - 1)
        local text = entry and (entry.rankNum .. ". " .. entry.nickName .. " " .. tostring(entry.rankValue)) or ""
        child(rows, "row_" .. i .. "/Text", "Label").text = text
        lamps[i] = child(rows, "row_" .. i .. "/lamp")
    end
    hall.ranked = board.iGetCount
    -- Each row's head picture through the hall's head cache; a player who
    -- has none keeps an empty head. hall.heads counts what was asked, answered
    -- and shown.
    local heads = {asked = 0, answered = 0, shown = 0}
    hall.heads = heads
    local cache = Utilities.RawImageCache.getInst()
    for i = 1, 6 do
        local entry = board:getEntry(i - 1)
        if entry then
            heads.asked = heads.asked + 1
            local image = child(rows, "row_" .. i .. "/head", "TextureImage")
            cache:getIconByUserId(entry.userId, function(texture)
                heads.answered = heads.answered + 1
                if texture then
                    image.texture = texture
                    heads.shown = heads.shown + 1
                end
            end)
        end
    end
    -- The news pages show the board's leaders, one a page, as the player pages through.
    local news = child(hall.root, "news", "UILoopPageView")
    news.onPageMoveStart = function(page, obj)
        local entry = board:getEntry(page - 1)
        child(obj, "Text", "Label").text = entry and entry.nickName or ""
        hall.newsPages = (hall.newsPages and hall.newsPages .. "," or "") .. page
    end
    news:init(1)
    local lamp = rows:GetComponent("RunningLamp")
    lamp.m_objLamp = lamps
    lamp.OnTurn_Item = function(index) hall.lit = index + 1 end
    lamp.OnTurn_Exit = function() hall.lampStop = hall.lit end
    -- Twice round, then on to the player's row.
    if hall.selfRank and hall.selfRank >= 1 and hall.selfRank <= #lamps then lamp:Enter_Turn(hall.selfRank, 0, 2) end
end

-- The hall's sounds: its music from the start, a click under each of its
-- buttons, the lucky wheel's whirr while it turns (faded out as it stops),
-- the message sound under each chat line that comes in, and the player's
-- sound switch, which silences the music and brings it
-- back. lobby_main_logic.hall.sound counts the clicks heard and the switch's
-- turns.
local SOUNDS = {
    music = "lobby/sound/sounds@lobby_bgm",
    click = "lobby/sound/sounds@click",
    whirr = "lobby/sound/sounds@wheel_whirr",
    message = "lobby/sound/sounds@chat_msg",
}
lobby_main_logic.SOUNDS = SOUNDS
-- The share of the music volume the music keeps while the shop is up.
local SHOP_MUSIC = 0.4
lobby_main_logic.SHOP_MUSIC = SHOP_MUSIC

local function click(hall)
    if SoundManager.getInst():playEffect(SOUNDS.click) > 0 then hall.sound.clicks = hall.sound.clicks + 1 end
end

local function soundSwitch(hall)
    local sound = hall.sound
    child(hall.root, "sound", "Button").onClick:AddListener(function()
        click(hall)
        if SoundManager.IsOn then
            SoundManager.SoundOff()
            sound.offs = sound.offs + 1
        else
            SoundManager.SoundOn()
            sound.ons = sound.ons + 1
        end
    end)
end

-- A game's cell in the list: the wide one for a game the venue shows with a
-- wide icon (icon type 1), else the plain one.
local CELL_TEMPLATES = {[0] = "Cell", [1] = "CellWide"}

local function cellTemplate(game, venue)
    local order = game:GetItemOrder(venue)
    return CELL_TEMPLATES[order and order.iIconType or 0] or CELL_TEMPLATES[0]
end

-- The venue tabs: the game list rebuilt in place with the venue's games, in
-- the venue's order; a cell that already stands with the next game's
-- template is kept and renamed, the others come new, and the rest go.
-- lobby_main_logic.hall.venue is the venue shown.
function lobby_main_logic.showVenue(venue)
    local hall = lobby_main_logic.hall
    local list = child(hall.root, "games/Content", "UIList")
    local games = Bs_GlobalData.current.gameInfo:getGameListByVenue(venue)
    for i = 0, #games - 1 do
        local item = list:TryAddMultiItem(cellTemplate(games[i], venue))
        child(item, "Text", "Label").text = tostring(games[i].iGameId)
    end
    list:EndTryAddUIListItem()
    hall.venue = venue
end

local TICKER_NEWS = "Tonight in the hall: the daily wheel pays every player, the richest climb the board, every table is open."

function lobby_main_logic.showHall()
    local hall = {games = 0, adsShown = 0, shopClicks = 0, sound = {clicks = 0, offs = 0, ons = 0}}
    lobby_main_logic.hall = hall
    hall.root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/hall_widgets"))
    if hall.root == nil then error("hall widgets: the template did not load") end
    SoundManager.getInst():playMusic(SOUNDS.music, true)
    soundSwitch(hall)

    local list = child(hall.root, "games/Content", "UIList")
    local config = Bs_GlobalData.current.gameInfo
    config:reloadGameList(0, 0, false)
    local games = config:getGameListByVenue(1)
    for i = 0, #games - 1 do
        local item = list:AddMultiItem(cellTemplate(games[i], 1))
        child(item, "Text", "Label").text = tostring(games[i].iGameId)
        hall.games = hall.games + 1
    end
    list:FlyIn("", "", 0.05)
    hall.venue = 1
    child(hall.root, "venue_tabs/all", "Button").onClick:AddListener(function() lobby_main_logic.showVenue(1) end)
    child(hall.root, "venue_tabs/tables", "Button").onClick:AddListener(function() lobby_main_logic.showVenue(2) end)

    local ads = child(hall.root, "ads/Content", "UIList")
    ads:RegListener(EventTriggerType.LoopSetData, function(_, item, index)
        child(item, "Text", "Label").text = "News " .. (index + 1)
        hall.adsShown = hall.adsShown + 1
    end)
    ads:SetListLoopModeCount(5)
    ads:SetListItemInMaskCenter(0)

    -- The shop button opens the shop's panel, which grows and fades in; its
    -- close button shrinks and fades it out.
    local panel = child(hall.root, "shop_panel", "UIFadeEffect")
    panel:init(true, true, true, true, "body")
    hall.shopOpened, hall.shopClosed = 0, 0
    panel.onFadeIn = function() hall.shopOpened = hall.shopOpened + 1 end
    panel.onFadeOut = function() hall.shopClosed = hall.shopClosed + 1 end
    local shop = child(hall.root, "shop", "Button")
    -- The shop is a popup that pauses the hall behind it (runJackpot).
    shop.onClick:AddListener(function()
        hall.shopClicks = hall.shopClicks + 1
        click(hall)
        -- The music dips while the shop is up.
        SoundManager.getInst():fadeVolumeMusic(0.3, 1.0, SHOP_MUSIC)
        lobby_main_logic.pauseHallUnder(panel.sceneObject)
        panel:fadeIn()
    end)
    -- The close button is the hall's own button: it darkens while held and
    -- reports the press before the click.
    hall.closeDowns = 0
    local close = UIButton.Get(child(hall.root, "shop_panel/body/close"))
    close.onDown = function() hall.closeDowns = hall.closeDowns + 1 end
    close.onClick = function()
        click(hall)
        SoundManager.getInst():fadeVolumeMusic(0.3, SHOP_MUSIC, 1.0)
        lobby_main_logic.resumeHallFrom(panel.sceneObject)
        panel:fadeOut()
    end
    lobby_main_logic.runJackpot(hall)

    lobby_main_logic.showVip()

    -- The hall's news runs along the ticker: longer than its window, it
    -- slides to its end and back, pausing at each end.
    child(hall.root, "ticker/text", "Label").text = TICKER_NEWS
    child(hall.root, "ticker/text", "Bs_SlideText"):startCheck()

    local board = Rank_CoinHelper.getInst()
    board.onGetSelfInfo = function() hall.selfRank = board.iSelfRankNum end
    board.onGetAllInfo = function()
        fillBoard(hall, board)
        hall.boardIn = true
        lobby_main_logic.climbStrip()
    end
    lobby_main_logic.openStrip()
    board:getDataList()
end

-- The hall's jackpot pool counts up on its label, and the online count
-- refreshes every half second, both on the hall's pause: while a popup that
-- pauses the hall is up (the shop), they stand still; when the last one goes,
-- they go on. lobby_main_logic.hall.jackpot says what ran.
local JACKPOT_FROM, JACKPOT_TO, JACKPOT_SECONDS = 1000000, 9000000, 600

function lobby_main_logic.runJackpot(hall)
    local pool = {refreshes = 0, pauses = 0, resumes = 0}
    hall.jackpot = pool
    local label = child(hall.root, "jackpot", "Label")
    label.text = tostring(JACKPOT_FROM)
    GamePauseHelper.TextTol(label, JACKPOT_TO, JACKPOT_SECONDS, "{0}", nil, nil, true)
    GamePauseHelper.addCallback(function() pool.refreshes = pool.refreshes + 1 end, 0.5, nil, -1, false)
end

-- The hall hears the popups only while one of its own is up, so the games'
-- popups later keep to their own pause.
local function pauseOnPopups(kind, popup)
    local pool = lobby_main_logic.hall.jackpot
    local pausing = PopupManager.getPauseGamePopupCount() > 0
    if pausing == GamePauseHelper.getPause() then return end
    GamePauseHelper.setPause(pausing)
    if pausing then pool.pauses = pool.pauses + 1 else pool.resumes = pool.resumes + 1 end
end

function lobby_main_logic.pauseHallUnder(popup)
    PopupManager.Instance.m_pCallBack = pauseOnPopups
    PopupManager.show(popup, true)
end

function lobby_main_logic.resumeHallFrom(popup)
    PopupManager.hide(popup)
    if PopupManager.getAllPopupCount() == 0 then PopupManager.Instance.m_pCallBack = nil end
end

-- The VIP bar: from the points the player had before the shop's orders to
-- those they brought, level by level; each level reached is shown a moment
-- before the bar goes on. lobby_main_logic.hall.vip says what ran.
function lobby_main_logic.showVip()
    local hall = lobby_main_logic.hall
    local bar = child(hall.root, "vip_bar", "VipProcessor")
    local to = Bs_GlobalData.current.userInfo.totalPointFuzhi
    local from = lobby_main_logic.vipFrom or to
    local vip = {from = from, to = to, levels = ""}
    hall.vip = vip
    bar.onLevelup = function(level)
        vip.levels = vip.levels .. (vip.levels == "" and "" or ",") .. level
        Utilities.TimerHelper.addCallback2(function() bar:next() end, 0.2)
    end
    bar.onCompleted = function() vip.done = true end
    bar:ready(from)
    bar:show(from, to)
end

-- The rank strip beside the board: the player's entry (slot 0) waits at the
-- back, where an unranked player stands, until the board has come; then the
-- others are named after the board and the entry climbs to the player's rank,
-- those it passes stepping down one. lobby_main_logic.hall.strip says what ran.
local STRIP_BACK = 8

function lobby_main_logic.openStrip()
    local hall = lobby_main_logic.hall
    local strip = child(hall.root, "rank_strip", "Lb_RankChange")
    -- Its sounds by kind: a step to a worse rank, to a better one, the arrival
    -- at a better one; the slots whose entry it exchanged, in turn.
    local state = {worse = 0, better = 0, arrivals = 0, ownSwaps = 0, moves = 0}
    hall.strip = state
    strip.rankAtlas = AssetCache.Instance:GetAssetSync("lobby/atlas/atlas@ranking")
    local SOUNDS = {"worse", "better", "arrivals"}
    strip.onPlaySounds = function(kind)
        local key = SOUNDS[kind]
        if key then state[key] = state[key] + 1 end
    end
    strip.callbackSpui = function(slot)
        if slot == 1 then state.ownSwaps = state.ownSwaps + 1 end
    end
    strip.onChangeOthersRank = function()
        state.moves = state.moves + 1
        state.rank = strip.rankItem[1].nowRank
        if state.climbing then
            state.done = state.rank == hall.selfRank
            return
        end
        -- At the back: the climb starts on the next frame, once this move has wound up.
        state.atBack = true
        Utilities.TimerHelper.addCallback2(function() lobby_main_logic.climbStrip() end, 0)
    end
    strip:setRank(STRIP_BACK)
end

function lobby_main_logic.climbStrip()
    local hall = lobby_main_logic.hall
    local state = hall.strip
    if not (state and state.atBack and hall.boardIn) or state.climbing then return end
    state.climbing = true
    local strip = child(hall.root, "rank_strip", "Lb_RankChange")
    local board = Rank_CoinHelper.getInst()
    local own = hall.selfRank
    if not own or own < 1 or own > STRIP_BACK then
        state.failed = "the board gave the player no rank on the strip (" .. tostring(own) .. ")"
        return
    end
    -- The others keep their order as the entry passes them: the board's entries
    -- but the player's, in rank order, then the empty places.
    local others = {}
    for i = 1, STRIP_BACK do
        if i ~= own then others[#others + 1] = board:getEntry(i - 1) or false end
    end
    -- A copy of the strip's slots, slot 0 (the player's) first.
    local entries = strip.rankItem
    -- The player's own entry on the second background.
    local function name(item, entry, mine)
        item.name.text = entry and entry.nickName or ""
        item.amount.text = entry and tostring(entry.rankValue) or ""
        item.serverPos = mine and 1 or 0
    end
    name(entries[1], board:getEntry(own - 1), true)
    -- The other slots by the rank they hold now (the player's at the back).
    local bySlot = {}
    for slot = 2, STRIP_BACK do bySlot[#bySlot + 1] = entries[slot] end
    table.sort(bySlot, function(a, b) return a.nowRank < b.nowRank end)
    for k, item in ipairs(bySlot) do name(item, others[k]) end
    strip:setRank(own)
end

-- The hall's bank sounds come from its own bank folder through the hall's
-- sound bridge, whose volumes follow the hall's: the folder is loaded each
-- time the lobby comes up and unloaded when the player leaves it for a game
-- (the game brings its own); its ambience loops while the hall is up, a coin
-- sounds as each flying coin lands, the prize's jingle once the purse has
-- counted up to it. lobby_main_logic.banks says what ran.
local HALL_BANKS = 'lobby/sounds/fmod'

function lobby_main_logic.loadHallBanks()
    local banks = {loaded = false, coins = 0, prizes = 0}
    lobby_main_logic.banks = banks
    local bridge = FmodSoundManager.getInst()
    bridge:StartLoadFmodAll(HALL_BANKS, function()
        -- Left for a game before the folder was in: it goes again at once.
        if banks.leaving then return bridge:UnloadFmodAll(HALL_BANKS) end
        bridge:InitVCA('vca:/bgm', 'vca:/sound eff')
        banks.loaded = bridge:IsSoundExist('ambience') and bridge:IsSoundExist('coin_land') and bridge:IsSoundExist('prize')
        if banks.loaded then banks.ambience = bridge:GetSoundEventInstance('ambience', true, 1) end
    end)
end

function lobby_main_logic.unloadHallBanks()
    local banks = lobby_main_logic.banks
    if banks == nil then return end
    banks.leaving = true
    if not banks.loaded then return end
    banks.loaded = false
    FmodSoundManager.getInst():UnloadFmodAll(HALL_BANKS)
end

local function hallSound(name, counter)
    local banks = lobby_main_logic.banks
    if not (banks and banks.loaded) then return end
    FmodSoundManager.getInst():PlayOneShot(name)
    banks[counter] = banks[counter] + 1
end

-- The daily lucky wheel: the hall deals the slot and its prize; the wheel
-- turns three times round and on to that slot, then the prize's coins fly
-- from the wheel to the purse; the prize rolls in on the day's number.
-- lobby_main_logic.hall.wheel says what ran.
local DAILY_AWARD = 40980
local WHEEL_SLOTS = 8

-- The wheel turns when the player shakes the phone: spinWheel arms the
-- shake detector, and the first shake (a rise on any axis past the detector's
-- threshold) buzzes the phone once and asks the hall for the day's prize.
function lobby_main_logic.spinWheel()
    local hall = lobby_main_logic.hall
    local spin = {shakes = 0}
    hall.wheel = spin
    local shaker = hall.root:GetComponent("PhoneVibrate") or hall.root:AddComponent("PhoneVibrate")
    shaker.onVibrate = function()
        shaker.enableChecker = false
        spin.shakes = spin.shakes + 1
        shaker:vibrate()
        lobby_main_logic.askWheel(spin)
    end
    shaker.enableChecker = true
end

function lobby_main_logic.askWheel(spin)
    local hall = lobby_main_logic.hall
    local wheel = child(hall.root, "wheel", "Lb_LuckyRotate")
    local flyer = child(hall.root, "coins", "CoinFly")
    local purse = child(hall.root, "purse", "Label")
    -- The day's number reads 00000 until the prize rolls in on it.
    local number = child(hall.root, "daily_number", "Lb_LuckySpin")
    number:setDefault(0)
    local http = Bs_GlobalHttpLogic.getInst()
    http:addHandler(DAILY_AWARD, function(_, text)
        http:dropHandler(DAILY_AWARD)
        local index = text and tonumber(text:match('"index"%s*:%s*(%d+)'))
        local award = text and tonumber(text:match('"award"%s*:%s*(%d+)'))
        if index == nil or award == nil or index >= WHEEL_SLOTS then
            spin.failed = tostring(text)
            return
        end
        spin.index = index
        spin.award = award
        lobby_main_logic.showPrizeItem(spin, text:match('"item"%s*:%s*"([%w_]+)"'), text:match('"icons"%s*:%s*"([^"]+)"'))
        wheel.onRotateEnd = function()
            spin.stopped = wheel.rotateAngle
            SoundManager.getInst():stopEffect(SOUNDS.whirr, 0.3)
            flyer.onOneFinish = function() hallSound('coin_land', 'coins') end
            flyer.onAllFinish = function(f)
                spin.coins = f.finishCount
                lobby_main_logic.countPurse(spin, purse, award)
            end
            flyer:Emit()
        end
        SoundManager.getInst():playEffect1(SOUNDS.whirr, Vector3(0, 0, 0), 1.0, true)
        wheel:start(1.0, 360 * 3 + index * (360 / WHEEL_SLOTS))
        number:startRoll(award, function() spin.rolled = award end)
        -- The prize wheel beside it turns twice round to the same slot's
        -- plate (plates count from 1), its pegs kicking as they pass.
        local prize = child(hall.root, "prize_wheel", "TurnTable")
        spin.kicks = 0
        prize.OnTurn_Ut = function() spin.kicks = spin.kicks + 1 end
        -- Stopped, the plate's coins fly in a chain from the prize wheel to the purse.
        prize.OnTurn_Exit = function(id)
            spin.plate = id
            local chain = child(hall.root, "chain_coins", "NewCoinFly")
            chain.g_arrTemplete = {child(hall.root, "coin")}
            chain.OnOneFinish = function() hallSound('coin_land', 'coins') end
            chain.OnAllFinish = function() spin.chained = true end
            chain:InitFly(prize.sceneObject.transform.position, purse.sceneObject.transform.position)
        end
        prize:Enter_Turn(index + 1)
    end)
    http:SendMsgJson(DAILY_AWARD, '{"user_id":' .. Bs_GlobalData.current.userInfo.iUserId .. '}')
end

-- The prize's bag item: its icon comes from the address the hall's answer
-- names, through the hall's bag icon cache, onto the prize plate, and then
-- into the bag's first slot (that time from the cache). spin.itemIcons
-- counts the icons shown.
function lobby_main_logic.showPrizeItem(spin, item, icons)
    local hall = lobby_main_logic.hall
    spin.item, spin.itemIcons = item, 0
    if item == nil or icons == nil then
        spin.itemFailed = "the hall's answer names no bag item or no icon address"
        return
    end
    local cache = Utilities.BagImageCache.getInst()
    cache:SetRtPath(icons)
    -- The item's icon onto `place`, then on to `next`; `missing` says why not.
    local function showIcon(place, missing, next)
        cache:getBagIconByName(item, function(texture)
            if texture == nil then
                spin.itemFailed = missing .. item
                return
            end
            child(hall.root, place, "TextureImage").texture = texture
            spin.itemIcons = spin.itemIcons + 1
            if next then next() end
        end)
    end
    showIcon("prize_item", "no icon came for ", function() showIcon("bag_slot", "the cache lost the icon of ") end)
end

-- The purse counts up to the prize while it swells, then settles back.
-- spin.purse is what it shows at the end, spin.purseSteps the numbers shown
-- on the way, spin.purseRising whether each was at least the one before.
function lobby_main_logic.countPurse(spin, purse, award)
    local rect = purse.sceneObject:GetComponent("RectTransform")
    purse.text = "+0"
    spin.purseSteps, spin.purseRising = 0, true
    local last = 0
    local roll = DoTweenHelper.TextTol(purse, award, 0.5, "+{0}", function(text)
        local n = tonumber(text.text:sub(2))
        if n == nil or n < last then spin.purseRising = false end
        last = n or last
        spin.purseSteps = spin.purseSteps + 1
    end, function(text) spin.purseRolled = text.text end, false)
    local seq = Tweens.Sequence()
    DoTweenHelper.Append(seq, roll)
    DoTweenHelper.Join(seq, DoTweenHelper.DOScale(rect, 1.25, 0.5))
    DoTweenHelper.AppendInterval(seq, 0.1)
    DoTweenHelper.Append(seq, DoTweenHelper.DOScale(rect, 1.0, 0.2))
    DoTweenHelper.AppendCallback(seq, function()
        spin.purse = purse.text
        hallSound('prize', 'prizes')
    end)
end

-- The lobby's chat: the hall's chat connection, every line the player types
-- passed through the mask-word filter first. lobby_main_logic.chat counts the
-- connections, reconnections and closes, and keeps what came back.
-- The version of the hall's word list the lobby wants (the address
-- configuration's "maskword_url" serves it).
local MASK_WORD_VERSION = 1

function lobby_main_logic.openChat()
    local chat = {connects = 0, reconnects = 0, closes = 0, sent = 0, masked = 0, got = 0}
    lobby_main_logic.chat = chat
    -- The hall's word list of this version: downloaded once, then the stored copy.
    Bs_MaskWord.g_iVersionNum = MASK_WORD_VERSION
    Bs_MaskWord.ReadFileData()
    -- The lobby's chat goes through the hall's proxy: its current list first.
    local py = Bs_PyLogic.Instance
    py.m_bUsePy = true
    local client = NettyClient.Instance()
    client.onConnect = function(ok) if ok then chat.connects = chat.connects + 1 end end
    client.onReconnect = function(ok) if ok then chat.reconnects = chat.reconnects + 1 end end
    client.onClose = function() chat.closes = chat.closes + 1 end
    client.onMessage = function(text)
        SoundManager.getInst():PlayMsgSound(SOUNDS.message)
        chat.got = chat.got + 1
        chat.last = text
    end
    py:GetPyList(function(ok)
        chat.proxyList = ok
        client:Connect()
    end)
end

function lobby_main_logic.say(text)
    local masked = Bs_MaskWord.ReplaceMaskWord(text, false)
    local shown, flag = masked[0], masked[1]
    if flag ~= nil then lobby_main_logic.chat.masked = lobby_main_logic.chat.masked + 1 end
    NettyClient.Instance():Send(1, shown)
    lobby_main_logic.chat.sent = lobby_main_logic.chat.sent + 1
    return shown
end

-- Leaving the chat: the connection closes and stays closed, its callbacks go.
function lobby_main_logic.closeChat()
    NettyClient.Instance():Disconnect()
    NettyClient.ClearCallback()
    Bs_PyLogic.Instance.m_bUsePy = false
    lobby_main_logic.chat.closed = true
end

-- Reminders: scheduled when the app goes to the background, cancelled when
-- the player is back (the notification manager calls these two).
lobby_main_logic.reminders = {
    {id = NotificationType.SevenDaysNoLogin, days = 7, title = "Your coins are waiting", text = "Come back for your bonus"},
    {id = NotificationType.LoginNextDay, days = 1, title = "A new day", text = "Today's reward is ready"},
}
lobby_main_logic.remindersPlanned = #lobby_main_logic.reminders
local_push = local_push or {}

function local_push.utLocalPush()
    local data = Bs_GlobalData.current
    local now = data:getServerTimeStamp() - data.m_iTimeGap2Server
    local manager = NotificationManager.Instance
    for _, r in ipairs(lobby_main_logic.reminders) do
        local at = DateTimeTool.getDateTimeFromStamp(now + r.days * 86400)
        manager:Register(r.id, r.text, at.Ticks, r.title, "")
    end
end

function local_push.clearLocalPush()
    NotificationManager.Instance:ClearAll()
end

-- The rules page over the lobby; lobby_main_logic.page counts it open and shut.
-- From it the player may open the agreement over it (openAgreement), which
-- keeps the game frozen until the last page is shut.
function lobby_main_logic.openRules()
    local page = lobby_main_logic.page or {opened = 0, closed = 0}
    lobby_main_logic.page = page
    PageOpenHelper.OpenPage(Bs_GlobalData.current.RulesUrl,
        function() page.opened = page.opened + 1 end,
        function() page.closed = page.closed + 1 end)
end

function lobby_main_logic.openAgreement()
    PageOpenHelper.OpenPage(Bs_GlobalData.current.AgreementUrl)
end

-- The head photo panel over the hall, before a picture goes up: the camera's
-- live picture, the frame's sparkle clipped to the frame, and the panel's
-- effects sorted one above the hall's canvas. lobby_main_logic.photo keeps it.
function lobby_main_logic.openHeadPhoto()
    local photo = {}
    lobby_main_logic.photo = photo
    photo.root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/head_photo"))
    if photo.root == nil then error("head photo: the template did not load") end
    local hall = lobby_main_logic.hall
    local canvas = hall and hall.root and hall.root:GetComponent("Canvas")
    photo.depth = (canvas and canvas.sortingOrder or 0) + 1
    photo.root:GetComponent("UIDepthExtention"):SetDepth(photo.depth)
end

-- Takes down what a job put up (its state's root) and forgets it.
local function dropRoot(state)
    if state and state.root then
        SceneObject.Destroy(state.root)
        state.root = nil
    end
end

function lobby_main_logic.closeHeadPhoto()
    dropRoot(lobby_main_logic.photo)
end

-- The player links a social account: the kit's login, then the profile
-- through its Graph API, whose head picture comes through the hall's image
-- cache and shows on the social panel's head; then the day's prize is shared.
-- lobby_main_logic.social says what ran.
local SHARE_LINK = "https://hall.example/daily-wheel"

function lobby_main_logic.linkSocial()
    local social = lobby_main_logic.social or {links = 0}
    lobby_main_logic.social = social
    social.links = social.links + 1
    social.profile, social.failed = nil, nil
    local info = Bs_GlobalData.current.fbInfo
    Bs_FBHelper.getInst():FBLogin(function(token)
        info.accessToken = token
        info:getFbInfo(function(ok)
            social.name = info.fbName
            if ok and info.fbHeadSprite then
                local hall = lobby_main_logic.hall
                child(hall.root, "social_head", "Image").sprite = info.fbHeadSprite
            end
            social.profile = ok
        end)
    end, function(cancelled, err) social.failed = (cancelled and "cancelled " or "") .. tostring(err) end)
end

function lobby_main_logic.sharePrize()
    local social = lobby_main_logic.social
    local spin = lobby_main_logic.hall and lobby_main_logic.hall.wheel
    local prize = spin and spin.award or 0
    Bs_FBHelper.getInst():FBShareLink(SHARE_LINK, "The daily wheel", "I won " .. prize .. " coins on the wheel", "",
        function(post) social.post = post end,
        function(cancelled, err) social.failed = (cancelled and "cancelled " or "") .. tostring(err) end)
end

-- A head picture the player picked, to the hall's upload address;
-- lobby_main_logic.upload keeps the hall's answer.
function lobby_main_logic.uploadHead(name)
    local upload = {}
    lobby_main_logic.upload = upload
    local picture = "\xFF\xD8\xFF\xE0"
    for i = 0, 255 do picture = picture .. string.char(i) end
    picture = picture .. "\xFF\xD9"
    FileUploader.uploadTextureByBytes(Bs_GlobalData.current.UploadHeadUrl, name, picture,
        function(ok, code) upload.ok = ok; upload.code = code end)
end

-- The hall's WebSocket at the address of the hall's configuration; when the
-- server closes it the lobby opens it again. lobby_main_logic.socket counts
-- what came and keeps the last text.
function lobby_main_logic.openSocket()
    local socket = {opens = 0, closes = 0, errors = 0, got = 0, sent = 0}
    lobby_main_logic.socket = socket
    local data = Bs_GlobalData.current
    local ws = data.webSocket
    ws.onOpen = function() socket.opens = socket.opens + 1 end
    ws.onMessage = function(text)
        socket.got = socket.got + 1
        socket.last = text
    end
    ws.onError = function(message)
        socket.errors = socket.errors + 1
        socket.error = message
    end
    ws.onClose = function(reason)
        socket.closes = socket.closes + 1
        socket.reason = reason
        if not socket.leaving then ws:Connect() end
    end
    ws:ConnectWithUrl(data.webSocketUrl)
end

function lobby_main_logic.socketSay(text)
    Bs_GlobalData.current.webSocket:SendMsg(text)
    lobby_main_logic.socket.sent = lobby_main_logic.socket.sent + 1
end

function lobby_main_logic.closeSocket()
    lobby_main_logic.socket.leaving = true
    Bs_GlobalData.current.webSocket:Close()
end

-- The featured games: a carousel of three cards out of a ring of five over
-- the hall's game list, in the list's order, the middle card on the page's
-- game; the player drags it along and the card coming in is refilled with
-- the game that follows it. lobby_main_logic.hall.featured says what ran.
function lobby_main_logic.showFeatured()
    local hall = lobby_main_logic.hall
    local featured = {pages = "", ids = {}, refills = 0}
    hall.featured = featured
    local list = child(hall.root, "games/Content", "UIList")
    for i = 1, list:GetItemCount() do
        featured.ids[i] = child(list:GetItemByIndex(i - 1), "Text", "Label").text
    end
    if #featured.ids < 1 then error("featured games: the game list is empty") end
    local root = UIHelper.AddChild(hall.root, UIHelper.LoadGameObject("lobby/ui/featured_games"))
    if root == nil then error("featured games: the template did not load") end
    local view = root:GetComponent("UILoopItemView")
    view.pageMaxNum = #featured.ids
    local function game(page)
        return featured.ids[(page - 1) % #featured.ids + 1]
    end
    view.onPageInit = function(items)
        -- Every card of the ring from its slot: the middle one (the second
        -- slot) holds page 1.
        for i = 0, view.itemCount - 1 do
            child(items[i], "Text", "Label").text = game(math.floor(items[i].transform.anchoredPosition.x / view.itemWidth + 0.5))
        end
    end
    view.onPageMoveStart = function(page, incoming, middle)
        featured.pages = featured.pages .. (featured.pages == "" and "" or ",") .. page
        if incoming ~= nil then
            -- The card coming in stands next to the middle, on the side it came in.
            child(incoming, "Text", "Label").text = game(page + (view.direction < 0 and 1 or -1))
            featured.refills = featured.refills + 1
        end
    end
    view.onPageMoveComplete = function() featured.moved = (featured.moved or 0) + 1 end
    view:init(1)

    -- The play button: its icon takes the pressed look and sinks while held;
    -- a click picks the middle card's game.
    local atlas = AssetCache.Instance:GetAssetSync("lobby/atlas/atlas@ranking")
    local field = ImageField()
    field.imgIcon = child(root, "play/icon", "Image")
    field.normalSprite = atlas:GetSprite("ranking_number_1")
    field.pressedSprite = atlas:GetSprite("ranking_number_2")
    -- A press also selects the button: it keeps the pressed look.
    field.selectedSprite = field.pressedSprite
    field.pressedOffsetY = -6
    field.imgIcon.sprite = field.normalSprite
    child(root, "play", "ButtonImage").imageFields = engine.array("ImageField", {field})
    child(root, "play", "MyIconButton").onClick:AddListener(function()
        featured.picked = child(view.m_middlePageObj, "Text", "Label").text
    end)
end

-- The hall's adverts, one a page, flipping by themselves to the last and back
-- and following the player's swipe. The pager keeps them in display order
-- (a banner it already has is not added twice). lobby_main_logic.adPager
-- says what ran: the pages shown in turn ("0,1,2") and the banners in the
-- pager's order.
local ADS = {
    {order = 3, name = "ad_tables"},
    {order = 1, name = "ad_wheel"},
    {order = 2, name = "ad_shop"},
    {order = 1, name = "ad_wheel"},
}

function lobby_main_logic.showAdPager()
    local state = {pages = ""}
    lobby_main_logic.adPager = state
    local root = lobby_main_logic.hall.root
    local pager = child(root, "ad_pager", "Lb_AdScroller")
    for _, ad in ipairs(ADS) do
        local item = Bs_AdConfigItem()
        item.iDisplayOrder = ad.order
        item.sSpriteName = ad.name
        pager:insertItem(item)
    end
    local names = {}
    local items = pager.listConfigItems
    for i = 0, #items - 1 do
        names[#names + 1] = items[i].sSpriteName
        child(root, "ad_pager/list/page_" .. (i + 1) .. "/Text", "Label").text = items[i].sSpriteName
    end
    state.banners = table.concat(names, ",")
    pager.onAdIndegd = function(index)
        state.pages = (state.pages ~= "" and state.pages .. "," or "") .. index
    end
    pager:play()
end

-- The hall's broadcast banner: notices queue and show one at a time, a big
-- winner's on the large background, a notice put first going ahead of those
-- waiting. lobby_main_logic.bulletin says what ran: the notices as they came
-- up and whether the queue ran dry.
local NOTICES = {
    {text = "Mira took 12000 at the wheel", my = 12000},
    {text = "Oskar joined the hall", my = 100},
}
local FIRST_NOTICE = "The tables open at nine"

function lobby_main_logic.showBulletin()
    local state = {shown = {}, done = false}
    lobby_main_logic.bulletin = state
    local bull = child(lobby_main_logic.hall.root, "bull", "Lb_BullHelper")
    bull.onAddBull = function(data) state.shown[#state.shown + 1] = data.bull end
    bull.onCompleted = function() state.done = true end
    for _, notice in ipairs(NOTICES) do bull:addBull(notice.text, nil, notice.my) end
    bull:insertBull(FIRST_NOTICE, nil, 0)
end

-- The settings panel: the music and effect volumes on two sliders, the chat's
-- message sound on a toggle (its muted sign shows while it is off), the
-- player's name in a field that keeps emoji out, laid out in a column; the
-- save button keeps the name and closes the panel. The panel's elements come
-- by name from its table, with the app's facts from the phone and a button
-- to rate it in the store. It fades in while its column rises into place, and
-- fades out shrinking before it goes. lobby_main_logic.settings says what ran.
local SETTINGS_RISE, SETTINGS_IN, SETTINGS_OUT = 60, 0.3, 0.25
lobby_main_logic.SETTINGS_RISE = SETTINGS_RISE
local SETTINGS_NAME_KEY = "settings_nick_name"
lobby_main_logic.SETTINGS_NAME_KEY = SETTINGS_NAME_KEY
-- The name field's room (its character limit).
local SETTINGS_NAME_ROOM = 12

function lobby_main_logic.showSettings()
    local state = {volumes = 0, effects = 0, chatSound = "", names = 0, saves = 0}
    lobby_main_logic.settings = state
    local root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/settings"))
    if root == nil then error("settings: the template did not load") end
    state.root = root
    local comps = root:GetComponent("UICompTable")
    local function comp(name)
        local c = comps:GetCompByName(name)
        if c == nil then error("settings: no " .. name) end
        return c
    end
    local group = root:GetComponent("UiGroup")
    group.alpha = 0
    local column = child(root, "rows", "RectTransform")
    local opening = Tweens.Sequence()
    DoTweenHelper.Append(opening, DoTweenHelper.DOFade(group, 1, SETTINGS_IN))
    DoTweenHelper.Join(opening, DoTweenHelper.SetEase(
        DoTweenHelper.From2(DoTweenHelper.DOAnchorPos(column, Vector2(0, -SETTINGS_RISE), SETTINGS_IN), true), Ease.OutBack))
    DoTweenHelper.AppendCallback(opening, function() state.opened = true end)

    local user = Bs_GlobalData.current.userInfo
    local title = comp("title")
    title.text = user.sNickName

    local music = comp("music")
    music:SetValueWithoutNotify(SoundManager.volume)
    music.onValueChanged:AddListener(function(v)
        SoundManager.volume = v
        state.volumes = state.volumes + 1
    end)
    local effects = comp("effects")
    effects:SetValueWithoutNotify(SoundManager.volumeEffect)
    effects.onValueChanged:AddListener(function(v)
        SoundManager.volumeEffect = v
        state.effects = state.effects + 1
    end)

    local chatSound = child(root, "rows/chat_sound", "UIData")
    chatSound:SetToggleOn(SoundManager.vol_msg > 0)
    chatSound:RegListener(EventTriggerType.ToggleValueChanged, function(data)
        local on = data:GetToggleOn()
        SoundManager.vol_msg = on and 1 or 0
        state.chatSound = state.chatSound .. (state.chatSound == "" and "" or ",") .. (on and "on" or "off")
    end)

    -- The player's id under the title; the copy button puts it on the
    -- phone's clipboard, to paste where the hall's service asks for it.
    local id = tostring(user.iUserId)
    comp("player_id").text = "ID " .. id
    state.copies = 0
    child(root, "copy_id", "UIData"):RegListener(EventTriggerType.ButtonClick, function()
        Bs_Tools.CopyToClipboard(id)
        state.copies = state.copies + 1
    end)

    -- Beside the name, how much of the field's room it takes, counted as
    -- the field counts (UTF-16 units).
    local count = child(root, "rows/name/count", "Label")
    local function counted(text) count.text = Bs_Tools.GetStringLength(text) .. "/" .. SETTINGS_NAME_ROOM end
    counted(user.sNickName)
    local name = child(root, "rows/name", "UIData")
    name:SetText(user.sNickName)
    name:RegListener(EventTriggerType.InputValueChanged, function(data)
        state.typed = data:GetText()
        state.names = state.names + 1
        title.text = state.typed
        counted(state.typed)
    end)

    -- About the app, as the phone tells it; the rate button opens the app's
    -- page in the phone's store.
    comp("about").text = string.format("v%s %s %s %s-%s UTC%+d %s", PlatformAPI.GetSelfAppVersion(),
        PlatformAPI.GetOsName(), PlatformAPI.GetOsVersion(), PlatformAPI.getDeviceLanguage(),
        PlatformAPI.getCountryCode(), PlatformAPI.getTimeZone(), PlatformAPI.GetNetMode())
    state.rated = 0
    child(root, "rate", "UIData"):RegListener(EventTriggerType.ButtonClick, function()
        PlatformAPI.openAppStore(PlatformAPI.getSelfPackageName())
        state.rated = state.rated + 1
    end)

    local save = child(root, "rows/save", "UIData")
    save:RegListener(EventTriggerType.ButtonClick, function()
        state.saves = state.saves + 1
        if state.typed ~= nil and state.typed ~= "" then
            user.sNickName = state.typed
            Utilities.KeySaver.set(SETTINGS_NAME_KEY, state.typed)
            Utilities.KeySaver.flush()
        end
        local closing = Tweens.Sequence()
        DoTweenHelper.Append(closing, DoTweenHelper.DOFade(group, 0, SETTINGS_OUT))
        DoTweenHelper.Join(closing, DoTweenHelper.DOScale(child(root, "rows", "RectTransform"), 0.8, SETTINGS_OUT))
        DoTweenHelper.AppendCallback(closing, function()
            state.closedAlpha = group.alpha
            dropRoot(state)
            state.closed = true
        end)
    end)
end

-- The game row: the hall's games of venue 1 as an endless row of tiles in
-- the lobby's scroll view; as the player drags it, the tile leaving one end
-- comes in at the other and shows the game of its new place, with the game's
-- icon through the tiles' shared icon cache. lobby_main_logic.gameRow says
-- what ran: the tiles filled, the drags the view reported.
function lobby_main_logic.showGameRow()
    local row = {fills = 0, drags = 0, dragEnds = 0}
    lobby_main_logic.gameRow = row
    local config = Bs_GlobalData.current.gameInfo
    config:reloadGameList(0, 0, false)
    local list = config:getGameListByVenue(1)
    local games = {}
    for i = 0, #list - 1 do games[i + 1] = {id = list[i].iGameId, icon = list[i].sIconName} end
    if #games < 1 then error("game row: the game list is empty") end
    local root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/game_row"))
    if root == nil then error("game row: the template did not load") end
    row.root = root
    local cells = child(root, "frame/view/cells")
    local loop = cells:GetComponent("ScrollLoop")
    loop.count = #games
    -- A tile shows the game of the place it stands on, one tile width a place.
    loop.onShow = function(_, index)
        local tile = cells.transform:GetChild(index).sceneObject
        local place = math.floor(tile.transform.anchoredPosition.x / loop.ceilWidth)
        local game = games[place % #games + 1]
        child(tile, "Text", "Label").text = tostring(game.id)
        tile:GetComponent("Lb_GameIcon"):getIconAsync(game.icon)
        row.fills = row.fills + 1
    end
    local view = child(root, "frame/view", "Lb_ScrollRect")
    view.onBeginDragFunc = function() row.drags = row.drags + 1 end
    view.onEndDragFunc = function() row.dragEnds = row.dragEnds + 1 end
end

function lobby_main_logic.closeGameRow()
    dropRoot(lobby_main_logic.gameRow)
end

-- The player links the LINE account: the LINE app's login, then the lobby
-- checks the token the app keeps (its profile read again with it). Unlinking
-- logs out; no token is kept then. lobby_main_logic.line says what ran; the
-- token itself is never kept here.
local LINE_SCOPES = {"profile", "openid"}

function lobby_main_logic.linkLine()
    local line = {}
    lobby_main_logic.line = line
    LineHelper.LineLogin(LINE_SCOPES, function(result)
        if result == nil then
            line.failed = "no profile came"
            return
        end
        line.name, line.userId = result.userProfile.displayName, result.userProfile.userId
        LineHelper.VerifyAccessToken(function(token, expires, profile)
            line.expires = expires
            line.kept = token ~= nil and profile ~= nil and profile.userId == line.userId
        end)
    end)
end

function lobby_main_logic.unlinkLine()
    local line = lobby_main_logic.line
    LineHelper.LineLogout()
    LineHelper.VerifyAccessToken(function(token)
        line.keptAfter = token ~= nil
        line.unlinked = true
    end)
end

-- The lucky card: two halves under paint. The player paints over the card
-- with a finger; a half that is mostly painted shows what lies under it (the
-- day's lucky game above, its bonus below), and once both show the player
-- collects and the card goes. lobby_main_logic.paintCard says what ran: the
-- strokes begun and ended, and the halves in the order they showed.
local PAINT_TEXTURE = {w = 100, h = 60}
local PAINT_BONUS = "x2"
lobby_main_logic.PAINT_BONUS = PAINT_BONUS

function lobby_main_logic.showPaintCard()
    local state = {starts = 0, ends = 0, moves = 0, shown = "", collected = 0}
    lobby_main_logic.paintCard = state
    local config = Bs_GlobalData.current.gameInfo
    config:reloadGameList(0, 0, false)
    local games = config:getGameListByVenue(1)
    if #games < 1 then error("paint card: the game list is empty") end
    -- The hall refills its venue list on the next read: the game is taken now.
    local luckyGame = games[0].iGameId
    local root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/paint_card"))
    if root == nil then error("paint card: the template did not load") end
    state.root = root
    -- The card's parts by name from its table.
    local parts = root:GetComponent("PrefabProperty")
    local KIND = PrefabProperty.PropertyType
    local painter = child(root, "painter", "DrawMask")
    local atlas = AssetCache.Instance:GetAssetSync("lobby/atlas/atlas@paint")
    parts:GetGameObject("brush"):GetComponent("SpriteRenderer").sprite = atlas:GetSprite("brush")
    parts:GetComponent("paint", KIND.RawImage).renderTarget = painter:setCameraTexture(PAINT_TEXTURE.w, PAINT_TEXTURE.h)
    local collect = parts:GetGameObject("collect")
    local TOP, BOTTOM = 0, 1
    local function show(half, text)
        local label = parts:GetArrayComponent("halves", half, KIND.Text)
        label.text = text
        parts:GetArrayGameObject("halves", half):SetActive(true)
        state.shown = state.shown .. (state.shown == "" and "" or ",") .. (half == TOP and "top_prize" or "bottom_prize")
        if parts:GetArrayGameObject("halves", TOP).activeSelf and parts:GetArrayGameObject("halves", BOTTOM).activeSelf then
            collect:SetActive(true)
        end
    end
    painter.onStartDraw = function() state.starts = state.starts + 1 end
    painter.drawing = function() state.moves = state.moves + 1 end
    painter.onEndDraw = function() state.ends = state.ends + 1 end
    painter.onOneOverDraw = function() show(TOP, "Game " .. luckyGame) end
    painter.onAnotherOverDraw = function() show(BOTTOM, PAINT_BONUS) end
    parts:GetComponent("collect", KIND.Button).onClick:AddListener(function()
        state.collected = state.collected + 1
        dropRoot(state)
        state.closed = true
    end)
end

-- The player's place, shared with the hall: the phone locates the player and
-- refines its fix while it says it is still locating (the hall's helper asks
-- it again every two seconds); once it has settled the lobby has the place
-- named and sends both to the hall. lobby_main_logic.location says what ran.
local LOCATION_CHECK = 0.5

function lobby_main_logic.shareLocation()
    local state = {checks = 0}
    lobby_main_logic.location = state
    local helper = LocationHelper.Instance()
    helper:getLocationInfo(true)
    local function check()
        state.checks = state.checks + 1
        if LocationHelper.checkTimes > 0 and LocationHelper.state <= 0 then
            helper:getLocationInfo2()
            state.place = LocationHelper.getLocation()
            helper:sendUtUserLocationReq()
            state.shared = true
        else
            Utilities.TimerHelper.addCallback2(check, LOCATION_CHECK)
        end
    end
    Utilities.TimerHelper.addCallback2(check, LOCATION_CHECK)
end

-- The hall's push messages: the lobby follows the topics of the player's VIP
-- level and channel and drops the other levels' topics; a gift the hall
-- pushes is shown by its code once and the message let go.
-- lobby_main_logic.push says what ran.
local PUSH_LEVELS = 6
lobby_main_logic.PUSH_LEVELS = PUSH_LEVELS
local PUSH_CHECK = 0.5

function lobby_main_logic.followPush()
    local state = {}
    lobby_main_logic.push = state
    local push = FirebaseHelper.Instance
    local level = Bs_GlobalData.current.userInfo.iVipLevel
    push:ClearSubscribeList(true)
    push:ClearSubscribeList(false)
    push:AddMultiSubscribeList("vip_", 0, PUSH_LEVELS, level, false)
    push:AddSubscribeList("agent_" .. AppInfo.iAgentId, true)
    push:AddSubscribeList("vip_" .. level, true)
    push:UtSubscribe()
    state.token = push:GetPushToken()
    local function check()
        local gift = push:GetPushData("gift")
        if gift ~= "" then
            state.gift = gift
            push:DelPushData("gift")
        else
            Utilities.TimerHelper.addCallback2(check, PUSH_CHECK)
        end
    end
    Utilities.TimerHelper.addCallback2(check, PUSH_CHECK)
end

-- The hall's radio: opened, the hall's music cross-fades into the radio's
-- tracks, which play in turn, each to its end; the panel names the track (as
-- much of its title as the label has room for) and counts down its time left.
-- The player pauses it, plays it on and closes it, and the hall's music fades
-- back in. lobby_main_logic.radio says what ran.
local RADIO = {
    {path = "lobby/sound/sounds@radio_1", title = "Morning Tide over the Bay"},
    {path = "lobby/sound/sounds@radio_2", title = "夜の港 Harbour Lights"},
    {path = "lobby/sound/sounds@radio_3", title = "Golden Reels"},
}
lobby_main_logic.RADIO = RADIO
-- The title label's room, in the hall's text widths (a wide character counts 2).
local RADIO_TITLE_ROOM = 12
lobby_main_logic.RADIO_TITLE_ROOM = RADIO_TITLE_ROOM
local RADIO_FADE = 1.0
local RADIO_PAUSE_FADE = 0.5
local RADIO_REFRESH = 0.1

function lobby_main_logic.showRadio()
    local state = {paused = 0, resumed = 0, closed = false, titles = {}}
    lobby_main_logic.radio = state
    local root = UIHelper.AddChild(nil, UIHelper.LoadGameObject("lobby/ui/radio"))
    if root == nil then error("radio: the template did not load") end
    state.root = root
    local clips, titles = {}, {}
    for i, track in ipairs(RADIO) do
        local clip = AssetCache.Instance:GetAssetSync(track.path)
        if clip == nil then error("radio: no track " .. track.path) end
        clips[i] = clip
        titles[SoundPlayer.AddAudioClip(clip)] = track.title
        state.titles[track.path:match("@(.+)$")] = track.title
    end
    local title = child(root, "title", "Label")
    local timeLeft = child(root, "time_left", "Label")
    local function refresh()
        local source = SoundPlayer.GetBackground():GetAudioSource()
        local clip = source.clip
        local name = clip and titles[SoundPlayer.AddAudioClip(clip)]
        if name then
            title.text = StringUtils.cutStrByByteLen(name, RADIO_TITLE_ROOM)
            timeLeft.text = DateTimeTool.countDown(math.ceil(clip.length - source.time), false)
        end
    end
    state.timer = Utilities.TimerHelper.addCallback(refresh, RADIO_REFRESH, nil, -1, false)
    SoundPlayer.FadeBackground(clips, PlayLoopMode.SEQUENCE, RADIO_FADE)
    child(root, "pause", "Button").onClick:AddListener(function()
        SoundPlayer.PauseBackground(RADIO_PAUSE_FADE)
        state.paused = state.paused + 1
    end)
    child(root, "play", "Button").onClick:AddListener(function()
        SoundPlayer.UnpauseBackground(RADIO_PAUSE_FADE)
        state.resumed = state.resumed + 1
    end)
    child(root, "close", "Button").onClick:AddListener(function()
        Utilities.TimerHelper.dropCallback(state.timer)
        SoundPlayer.FadeBackground(AssetCache.Instance:GetAssetSync(SOUNDS.music), true, RADIO_FADE)
        dropRoot(state)
        state.closed = true
    end)
end
