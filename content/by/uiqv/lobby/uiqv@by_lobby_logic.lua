-- The first fishing game's room lobby: keeps its room logic and fetches the
-- room information at once; the room pick itself is the scene's.
by_lobby_logic = by_lobby_logic or {}

function by_lobby_logic.Initialize(room)
    by_lobby_logic.room = room
    by_lobby_logic.initialized = (by_lobby_logic.initialized or 0) + 1
    room:getRoomInfo()
end

-- State of the room request: 0 waiting, 1 done, 2 failed.
function by_lobby_logic.roomInfoState()
    return by_lobby_logic.room and by_lobby_logic.room.m_iRoomInfoOk or -1
end

function by_lobby_logic.enterTable(roomType)
    By_GlobalData.selectedRoomType = roomType
    By_Loader.loadGame()
end
