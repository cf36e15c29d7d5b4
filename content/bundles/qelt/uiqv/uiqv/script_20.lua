-- The mahjong table's main script ("<game path>/uiqv/uiqv@script_20"), run by
-- the Qelt runner: it makes the tile template, opens the table, reaches the
-- play server through the room's centre server, sits down, hands every
-- mahjong message to the native dispatcher and sends the requests the native
-- side asks for. The start information is answered with a ready request; a
-- connection the server drops is made again.
-- In the room choice scene it only waits for enterRoom.

lobby_sound_player = lobby_sound_player or { playToGame = function() end }
qelt_main = { started = false, log = {} }

local session_ = nil

local function send(id, body)
    if session_ then session_:SendMsgFromLua(id, body) end
end

-- Requests: the user id, then the given byte, padded to the record's size.
local function oneByte(id)
    return function(c) send(id, string.pack('<i4bxxx', AppInfo.iUserId, c)) end
end

qelt_msg_logic = {
    sendChangeMjReq = oneByte(Qelt_MsgIds.CHANGE_MJ_REQ_MSG),
    sendSoMjReq = oneByte(Qelt_MsgIds.SO_MJ_REQ_MSG),
    sendCheaReq = oneByte(Qelt_MsgIds.CHEA_REQ_MSG),
    sendPenReq = oneByte(Qelt_MsgIds.PEN_REQ_MSG),
    sendGunReq = oneByte(Qelt_MsgIds.GUN_REQ_MSG),
    sendWhoPaiReq = oneByte(Qelt_MsgIds.WHO_PAI_REQ_MSG),
}

function qelt_msg_logic.sendMoPaiReq()
    send(Qelt_MsgIds.MOPAI_REQ_MSG, string.pack('<i4', AppInfo.iUserId))
end

function qelt_msg_logic.sendSendMjReq(tile, listen)
    send(Qelt_MsgIds.SEND_MJ_REQ_MSG, string.pack('<i4bbxx', AppInfo.iUserId, tile, listen))
end

function qelt_msg_logic.sendReady(betIndex)
    send(Qelt_MsgIds.YZ_READY_REQ, string.pack('<i4i4', AppInfo.iUserId, betIndex))
end

function qelt_msg_logic.addExp(exp) qelt_main.exp = (qelt_main.exp or 0) + exp end

-- Layout points of the rows: by seat (1 the player, 3 the computer) or one pair.
local function setLayout()
    local function seats(self, comp) return { {0, 0}, self, {0, 0}, comp } end
    QELT_PT.g_ptHandCdBegin = seats({-560, 0}, {560, 0})
    QELT_PT.g_ptHandCdGap = seats({2, 0}, {2, 0})
    QELT_PT.g_ptCPGCdBegin = seats({-600, -6}, {600, -6})
    QELT_PT.g_ptCPGCdGap = seats({0, 0}, {0, 0})
    QELT_PT.g_ptCPGCdTopGap = seats({0, 14}, {0, 14})
    QELT_PT.g_ptCPGGap = seats({10, 0}, {10, 0})
    QELT_PT.g_ptCPGEndGap = seats({20, 0}, {20, 0})
    QELT_PT.g_ptHuCdBegin = seats({-560, 0}, {560, 0})
    QELT_PT.g_ptHuCdGap = seats({0, 0}, {0, 0})
    QELT_PT.g_ptLastCdGap = seats({16, 0}, {16, 0})
    QELT_PT.g_ptSendCdGap = seats({2, 0}, {2, 0})
    QELT_PT.g_ptSendCdRowGap = seats({0, -6}, {0, 6})
    QELT_PT.g_ptBaoCdBegin = {-160, 60}
    QELT_PT.g_ptBaoCdGap = {4, 4}
    QELT_PT.g_ptHaiDiCdBegin = {-400, 0}
    QELT_PT.g_ptHaiDiCdGap = {8, 0}
end

local function openTable()
    setLayout()
    local cd = UIHelper.AddChild(nil, UIHelper.LoadGameObject("qelt/game/ui/qelt_cd_mj"))
    if cd then cd:SetActive(false) end
    Qelt_GlobalData.goCdMj = cd
    if QELT_GameView then QELT_GameView.OpenUI() else QELT_GameUI.OpenUI() end
end

-- From the room choice: the table of that room type.
function qelt_main.enterRoom(roomType)
    AppInfo.iRoomTypeId = roomType
    Qelt_Loader.loadGame()
end

function main_20(runner, session)
    qelt_main.runner = runner
    qelt_main.session = session
    if Qelt_GlobalData.inLobby() then
        qelt_main.lobby = true
        return
    end
    openTable()
    qelt_main.started = true
    session_ = session
    if not session then return end
    session.globalNetHandler = function(clientId, len, bytes, len2)
        local id = bytes[1]
        local handled = Qelt_MsgHandler.GetInst():HandleMsg(id, bytes)
        table.insert(qelt_main.log, id .. (handled and '+' or '-'))
        if id == Qelt_MsgIds.QELT_INFO_NOTICE_MSG then
            qelt_msg_logic.sendReady(QELT_GameData.GetInst():GetBetIndex())
        elseif id == Qelt_MsgIds.CHANGE_MJ_RES_MSG and QELT_GameView then
            -- The change shows at once: its lock goes back now.
            local view = QELT_GameView.Instance()
            if view then view:CallBackAnimEnd(nil, "QELT_AnimChangCd") end
        end
        return true
    end
    -- A connection the server dropped at a table is made again; the login
    -- that follows brings the table back (155) instead of a new seat. Before
    -- a seat there is nothing to bring back: the drop ends the session with
    -- its box, as a session that does not reconnect does.
    session:SetUseReconnect(true)
    session.onNetDisconnect = function(byServer)
        if qelt_main.leaving or not byServer then return end
        if not qelt_main.seated then
            CMsgBox.showWithKey("base.msgbox.connect.off", nil, nil)
            return
        end
        qelt_main.reconnecting = true
        Utilities.TimerHelper.addCallback2(function()
            if qelt_main.reconnecting and not qelt_main.leaving then session:ReconnectServerStart() end
        end, 0.5)
    end
    session.authenHandler = function(ok)
        if ok and qelt_main.reconnecting then
            qelt_main.reconnecting = false
            qelt_main.reconnects = (qelt_main.reconnects or 0) + 1
        elseif ok then
            session:SendSitdownReq(-1)
        end
        return true
    end
    -- A refused seat is left to the session's message box.
    session.sitDownHandler = function(ok)
        qelt_main.seated = ok
        return ok
    end
    session.funcReturnToLobby = function() end
    if runner:getServerInfo() then session:CentServerStart(runner.m_sIP, runner.m_iPort) end
end

-- Back to the hall's lobby, as the table's exit button does.
function qelt_main.leave()
    qelt_main.leaving = true
    if qelt_main.runner then qelt_main.runner:returnToLobby() end
end
