-- The demo lobby: records that the host handed it the lobby, so the main run
-- can see the script surface was reached; lists the games of the game list
-- and enters one through its room list and the hall's game loader.
lobby_main_logic = lobby_main_logic or {}

function lobby_main_logic.main(lobby)
    lobby_main_logic.lobby = lobby
    lobby_main_logic.started = true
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
    Lb_GameLoader.loadGame(gameId)
end
