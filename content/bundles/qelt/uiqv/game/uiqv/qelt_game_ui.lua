-- The mahjong table's UI script ("qelt/uiqv/game/uiqv@qelt_game_ui"): Awake
-- hands the UI root its pieces; the other tables answer what the native side
-- asks of the clock, the bet panel, the effects and the robbing-win prompt.
-- Each call is noted in `calls` so a run can tell what the table was asked.

qelt_game_ui = { calls = {}, coins = 0 }

local function note(what)
    table.insert(qelt_game_ui.calls, what)
end

local function object(root, path)
    local t = root:Find(path)
    return t and t.sceneObject or nil
end

local function component(root, path, kind)
    local o = object(root, path)
    return o and o:GetComponent(kind) or nil
end

local function view()
    return QELT_GameView and QELT_GameView.Instance() or nil
end

function qelt_game_ui.Awake(root)
    local ui = QELT_GameUI.Instance()
    qelt_game_ui.root = root
    ui.m_pObjStart = object(root, "start")
    ui.m_pObjGame = object(root, "game")
    ui.m_pObjEffect = object(root, "effect")
    ui.m_pBaoPaiCd = component(root, "game/bao_pai", "QELT_BaoPaiCd")
    ui.m_pHandCdComp = component(root, "game/hand_comp", "QELT_OtherHandCd")
    ui.m_pHandCdSelf = component(root, "game/hand_self", "QELT_SelfHandCd")
    ui.m_pSendCdComp = component(root, "game/send_comp", "QELT_SendCd")
    ui.m_pSendCdSelf = component(root, "game/send_self", "QELT_SendCd")
    ui.m_pActLayer = component(root, "game/act", "QELT_ActLayer")
    ui.m_pChiSelectLayer = component(root, "game/chi_select", "QELT_ChiSelectLayer")
    ui.m_pGunSelectLayer = component(root, "game/gun_select", "QELT_GunSelectLayer")
    ui.m_pSelfListenCd = component(root, "game/self_listen", "QELT_WillListenCdLayer")
    ui.m_pCompListenCd = component(root, "game/comp_listen", "QELT_CompListenCd")
    ui.m_pImgTingWoodSelf = component(root, "game/ting_wood_self", "Image")
    ui.m_pImgTingWoodComp = component(root, "game/ting_wood_comp", "Image")
    ui.m_pObjMask = object(root, "mask")
    -- The touch area in front of the hand tracks presses: a swipe up throws the selected tile.
    local touch = object(root, "game/hand_touch")
    if touch then
        -- A host without the tracker leaves the hand to its touches alone.
        local drag = touch:GetComponent("Duko_Drag") or touch:AddComponent("Duko_Drag")
        if drag then
            drag:init(touch:GetComponent("RectTransform"), Qelt_GlobalData.uiCamera)
            drag.onCallbackEnd = function() qelt_game_ui.onHandPressEnd(drag) end
            qelt_game_ui.drag = drag
        end
    end
    qelt_game_ui.awake = true
    note("Awake")
end

-- A press on the hand that ends at least this far above where it began
-- (in the touch area's units), within this many seconds, is a swipe.
local SWIPE_RISE, SWIPE_SECONDS = 60, 1.5
qelt_game_ui.swipes = 0

-- A swipe up over the hand throws the selected tile, as a second touch on it would.
function qelt_game_ui.onHandPressEnd(drag)
    local rise = drag.vectorEnd.y - drag.vectorStart.y
    if rise < SWIPE_RISE or drag.timeEnd - drag.timeStart > SWIPE_SECONDS then return end
    local ui = QELT_GameUI.Instance()
    local hand = ui and ui.m_pHandCdSelf
    -- The tile the last touch selected; a second touch on it throws it.
    if not hand or hand.m_iTouchIndex < 0 then return end
    qelt_game_ui.swipes = qelt_game_ui.swipes + 1
    note("swipe " .. hand.m_iTouchIndex)
    hand:OnTouchMj(hand.m_iTouchIndex)
end

function qelt_game_ui.SetStartVisible(b)
    object(qelt_game_ui.root, "start"):SetActive(b)
    note("SetStartVisible " .. tostring(b))
end

function qelt_game_ui.SetGameVisible(b)
    object(qelt_game_ui.root, "game"):SetActive(b)
    -- The table's camera is known once the table shows.
    if qelt_game_ui.drag then qelt_game_ui.drag.uiCamera = Qelt_GlobalData.uiCamera end
    note("SetGameVisible " .. tostring(b))
end

function qelt_game_ui.AddMy(coins)
    qelt_game_ui.coins = qelt_game_ui.coins + coins
    note("AddMy " .. coins)
end

function qelt_game_ui.RefreshUI() note("RefreshUI") end
function qelt_game_ui.start()
    object(qelt_game_ui.root, "start"):SetActive(true)
    note("start")
end

-- A touch on the start panel asks for the next round at the current bet.
function qelt_game_ui.onStartTouch()
    note("onStartTouch")
    qelt_msg_logic.sendReady(QELT_GameData.GetInst():GetBetIndex())
end
function qelt_game_ui.CallbackGoCreate(name, obj) note("CallbackGoCreate " .. name) end

-- The turn clock: when it runs out the view hears "QELT_AnimClock".
qelt_clock = { timer = -1, seconds = 0 }

function qelt_clock.CloseClock()
    if qelt_clock.timer ~= -1 then Utilities.TimerHelper.dropCallback(qelt_clock.timer) end
    qelt_clock.timer = -1
    qelt_clock.seconds = 0
end

function qelt_clock.StartClock(seconds)
    qelt_clock.CloseClock()
    qelt_clock.seconds = seconds
    qelt_clock.timer = Utilities.TimerHelper.addCallback2(function()
        qelt_clock.timer = -1
        qelt_qianghu_ui.hide()
        local v = view()
        if v then v:CallBackAnimEnd(nil, "QELT_AnimClock") end
    end, seconds)
end

qelt_betinfo = { point = 0, visible = false }
function qelt_betinfo.SetBetPoint(point) qelt_betinfo.point = point end
function qelt_betinfo.setVisible(b) qelt_betinfo.visible = b end

-- The effects play nothing headless; the calls are noted.
qelt_effect_ui = {}
for _, name in ipairs({"PlayAnimChi", "PlayAnimGun", "PlayAnimPen", "PlayAnimTing", "PlayAnimHu", "PlayAnimZm",
                       "PlayAnimFangPao"}) do
    qelt_effect_ui[name] = function(seat, pos) note(name .. " " .. seat) end
end

-- The robbing-win prompt: the computer's quad may be robbed. Its two
-- buttons hide it and tell the view the player's answer (1 robs, 0 lets the
-- quad stand); a prompt left open when the turn's clock runs out goes with
-- the pass the clock presses.
qelt_qianghu_ui = {}
local function qianghuEnd(answer)
    local prompt = object(qelt_game_ui.root, "qianghu")
    if not prompt or not prompt.activeSelf then return end
    prompt:SetActive(false)
    note("qianghu " .. answer)
    local v = view()
    if v then v:CallBackQaingHuUIEnd(answer) end
end
function qelt_qianghu_ui.show()
    note("qianghu")
    local prompt = object(qelt_game_ui.root, "qianghu")
    if not prompt then
        -- A table without the prompt lets the quad stand.
        local v = view()
        if v then v:CallBackQaingHuUIEnd(0) end
        return
    end
    if qelt_qianghu_ui.wired ~= qelt_game_ui.root then
        qelt_qianghu_ui.wired = qelt_game_ui.root
        component(qelt_game_ui.root, "qianghu/accept", "Button").onClick:AddListener(function() qianghuEnd(1) end)
        component(qelt_game_ui.root, "qianghu/decline", "Button").onClick:AddListener(function() qianghuEnd(0) end)
    end
    prompt:SetActive(true)
end
function qelt_qianghu_ui.hide()
    local prompt = object(qelt_game_ui.root, "qianghu")
    if prompt then prompt:SetActive(false) end
end

-- The dui hua game: nothing to draw headless; it shows for `seconds`, then
-- hands the round back to the view. Returning true tells the view it is shown.
qelt_duihua_ui = { seconds = 2, timer = -1 }
function qelt_duihua_ui.Show(record)
    note("duihua")
    qelt_duihua_ui.record = record
    if qelt_duihua_ui.timer ~= -1 then Utilities.TimerHelper.dropCallback(qelt_duihua_ui.timer) end
    qelt_duihua_ui.timer = Utilities.TimerHelper.addCallback2(function()
        qelt_duihua_ui.timer = -1
        local v = view()
        if v then v:CallBackDuiHuaEnd() end
    end, qelt_duihua_ui.seconds)
    return true
end
