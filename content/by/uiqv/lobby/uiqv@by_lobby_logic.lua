-- The first fishing game's room lobby: fetches the room information of the
-- game, shows one button per room the hall lists for it, and enters the table
-- of the room the player touches.
by_lobby_logic = by_lobby_logic or {}

-- Buttons of the scene's room list: "room_list/room_1" and on.
local ROOM_BUTTONS = 3

-- State of the room request: 0 waiting, 1 done, 2 failed.
function by_lobby_logic.roomInfoState()
    return by_lobby_logic.room and by_lobby_logic.room.m_iRoomInfoOk or -1
end

local function dropWatch()
    if by_lobby_logic.watch then Utilities.TimerHelper.dropCallback(by_lobby_logic.watch) end
    by_lobby_logic.watch = nil
end

-- One button per listed room of this game, labelled with its room type;
-- by_lobby_logic.rooms counts them and roomTypes names them ("1,2").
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
                by_lobby_logic.enterTable(roomType)
            end)
            types[#types + 1] = tostring(roomType)
        end
    end
    by_lobby_logic.roomTypes = table.concat(types, ",")
    by_lobby_logic.rooms = shown
end

function by_lobby_logic.Initialize(room)
    by_lobby_logic.room = room
    by_lobby_logic.initialized = (by_lobby_logic.initialized or 0) + 1
    by_lobby_logic.rooms, by_lobby_logic.roomTypes, by_lobby_logic.chosen = nil, nil, nil
    room:getRoomInfo()
    -- The timers go with the scene; this one ends once the answer is in.
    dropWatch()
    by_lobby_logic.watch = Utilities.TimerHelper.addCallback(function()
        local state = by_lobby_logic.roomInfoState()
        if state == 0 then return end
        dropWatch()
        if state == 1 then showRooms() else by_lobby_logic.rooms = 0 end
        -- The loading screen the way in put up gives way to the room list.
        Bs_LoadUi.Hide()
    end, 0, nil, -1, false)
end

function by_lobby_logic.enterTable(roomType)
    if by_lobby_logic.chosen then return end
    by_lobby_logic.chosen = roomType
    dropWatch()
    By_GlobalData.selectedRoomType = roomType
    AppInfo.iRoomTypeId = roomType
    By_Loader.loadGame()
end
