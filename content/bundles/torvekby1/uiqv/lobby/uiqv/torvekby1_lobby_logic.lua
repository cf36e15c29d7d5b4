-- The largest fishing game's room lobby: fetches the room information, shows
-- one button per room the hall lists for the game, and enters the table of
-- the room the player touches (the table scene loads the game's data itself).
torvekby1_lobby_logic = torvekby1_lobby_logic or {}

-- Buttons of the scene's room list: "room_list/room_1" and on.
local ROOM_BUTTONS = 3

-- 0 waiting, 1 ready, 2 failed (the room logic's own outcome).
function torvekby1_lobby_logic.roomState()
    return torvekby1_lobby_logic.room and torvekby1_lobby_logic.room.m_iRoomInfoOk or -1
end

local function dropWatch()
    if torvekby1_lobby_logic.watch then Utilities.TimerHelper.dropCallback(torvekby1_lobby_logic.watch) end
    torvekby1_lobby_logic.watch = nil
end

-- One button per listed room of this game, labelled with its room type;
-- torvekby1_lobby_logic.rooms counts them and roomTypes names them ("1,2").
local function showRooms()
    local list = SceneObject.Find("room_list")
    if list == nil then error("room lobby: the scene has no room_list") end
    local shown, types = 0, {}
    for _, info in ipairs(RoomInfo.GetRoomList()) do
        if info.iGameId == AppInfo.iGameId and shown < ROOM_BUTTONS then
            shown = shown + 1
            local button = list.transform:Find("room_" .. shown)
            if button == nil then error("room lobby: no room_list/room_" .. shown) end
            local roomType = info.iRoomTypeId
            button.sceneObject:SetActive(true)
            local label = button:Find("Text")
            if label then label.sceneObject:GetComponent("Label").text = "Room " .. roomType end
            button.sceneObject:GetComponent("Button").onClick:AddListener(function()
                torvekby1_lobby_logic.enterRoom(roomType)
            end)
            types[#types + 1] = tostring(roomType)
        end
    end
    torvekby1_lobby_logic.roomTypes = table.concat(types, ",")
    torvekby1_lobby_logic.rooms = shown
end

function torvekby1_lobby_logic.Initialize(room)
    torvekby1_lobby_logic.room = room
    torvekby1_lobby_logic.rooms, torvekby1_lobby_logic.roomTypes, torvekby1_lobby_logic.chosen = nil, nil, nil
    room:getRoomInfo()
    dropWatch()
    torvekby1_lobby_logic.watch = Utilities.TimerHelper.addCallback(function()
        local state = torvekby1_lobby_logic.roomState()
        if state == 0 then return end
        dropWatch()
        if state == 1 then showRooms() else torvekby1_lobby_logic.rooms = 0 end
        -- The loading screen the way in put up gives way to the room list.
        Bs_LoadUi.Hide()
    end, 0, nil, -1, false)
end

function torvekby1_lobby_logic.enterRoom(roomType)
    if torvekby1_lobby_logic.roomState() ~= 1 or torvekby1_lobby_logic.chosen then
        return false
    end
    torvekby1_lobby_logic.chosen = roomType
    dropWatch()
    QARV_GlobalData.selectedRoomType = roomType
    AppInfo.iRoomTypeId = roomType
    QARV_Loader.loadGame()
    return true
end

function torvekby1_lobby_logic.backToHall()
    dropWatch()
    QARV_Loader.ReturnToLobby()
end
