-- A mahjong game script for tests: it starts from main_20, hands every
-- mahjong message to the native dispatcher, answers the start information
-- with a ready request, and sends each request the native side asks for.

qelt_log = {}

local session_ = nil

local function userId() return AppInfo.iUserId end

local function send(id, body)
    if session_ then session_:SendMsgFromLua(id, body) end
end

-- Requests: the user id, then the given byte, padded to the record's size.
local function oneByte(id)
    return function(c) send(id, string.pack('<i4bxxx', userId(), c)) end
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
    send(Qelt_MsgIds.MOPAI_REQ_MSG, string.pack('<i4', userId()))
end

function qelt_msg_logic.sendSendMjReq(tile, listen)
    send(Qelt_MsgIds.SEND_MJ_REQ_MSG, string.pack('<i4bbxx', userId(), tile, listen))
end

-- A request the native side never asks for.
function qelt_msg_logic.sendReady(betIndex)
    send(Qelt_MsgIds.YZ_READY_REQ, string.pack('<i4i4', userId(), betIndex))
end

function qelt_msg_logic.addExp(exp) qelt_exp = (qelt_exp or 0) + exp end

function main_20(runner, session)
    session_ = session
    qelt_started = runner == Lua_LogicRunner.getInst() and session:GetMaxPlayers() == 7
    -- Only the network handler is set: every other callback stays empty.
    session.globalNetHandler = function(clientId, len, bytes, len2)
        local id = bytes[1]
        local handled = Qelt_MsgHandler.GetInst():HandleMsg(id, bytes)
        table.insert(qelt_log, id .. (handled and '+' or '-'))
        if id == Qelt_MsgIds.QELT_INFO_NOTICE_MSG then
            qelt_msg_logic.sendReady(QELT_GameData.GetInst():GetBetIndex())
        end
        return true
    end
    if runner.iPort == 0 then runner:getServerInfo() end
    session:ConnectServer(runner.sIP, runner.iPort)
end
