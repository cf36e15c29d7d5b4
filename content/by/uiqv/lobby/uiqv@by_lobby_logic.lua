-- The first fishing game's room lobby: fetches the room information of the
-- game, shows one button per room the hall lists for it, and enters the table
-- of the room the player touches (the room list itself is the fishing games'
-- shared lobby module).
by_lobby_logic = by_lobby_logic or {}

require('fish_lobby').room(by_lobby_logic, {
    prepare = function()
        by_lobby_logic.initialized = (by_lobby_logic.initialized or 0) + 1
    end,
    enter = function(roomType)
        By_GlobalData.selectedRoomType = roomType
        By_Loader.loadGame()
    end,
    back = function()
        By_Loader.ReturnToLobby()
    end,
})

-- The room request's state: 0 waiting, 1 done, 2 failed.
by_lobby_logic.roomInfoState = by_lobby_logic.roomState
