-- Demo lobby script of the second fishing game: asks for the room
-- information of the current game and, once a room type is chosen, enters
-- the play scene.
by_lobby_logic = {}

function by_lobby_logic.Initialize(room)
    by_lobby_logic.room = room
    by_lobby_logic.title = LocalizationHelper.GetTip("fish.lobby.title")
    room:getRoomInfo()
end

-- 0 waiting, 1 ready, 2 failed (the room logic's own outcome).
function by_lobby_logic.roomState()
    return by_lobby_logic.room.m_iRoomInfoOk
end

function by_lobby_logic.enterRoom(roomType)
    if by_lobby_logic.roomState() ~= 1 then
        return false
    end
    RiZoda1_GlobalData.selectedRoomType = roomType
    AppInfo.iRoomTypeId = roomType
    RiZoda1_Loader.loadGame()
    return true
end

function by_lobby_logic.backToHall()
    RiZoda1_Loader.ReturnToLobby()
end
