-- What the fishing games' room lobbies share: the room request and its
-- wait, one button per listed room of the game, and the way into the room
-- the player touches. A game's lobby script loads it with
-- require('fish_lobby').room(m, game) over its own global table `m` and
-- keeps only what is its own in `game`:
--   enter(roomType)  the game's loader enters the table of the room (required)
--   back()           the game's loader goes back to the hall (required)
--   prepare(room)    before the room request: the game's own data (optional)
--   ready(frames)    the game's data is in, `frames` timer ticks on (optional)
-- `m.rooms` counts the buttons shown (nil until the list is in, 0 when the
-- request failed) and `m.roomTypes` names their room types ("1,2").
local F = {}

-- Buttons of the scene's room list: "room_list/room_1" and on.
F.ROOM_BUTTONS = 3

function F.room(m, game)
    if type(game) ~= 'table' or type(game.enter) ~= 'function' or type(game.back) ~= 'function' then
        error('fish_lobby.room: the game gives no enter and back')
    end

    -- 0 waiting, 1 ready, 2 failed (the room logic's own outcome); -1 before
    -- the room logic came.
    function m.roomState()
        return m.room and m.room.m_iRoomInfoOk or -1
    end

    local function dropWatch()
        if m.watch then Utilities.TimerHelper.dropCallback(m.watch) end
        m.watch = nil
    end

    local function showRooms()
        local list = SceneObject.Find("room_list")
        if list == nil then error("room lobby: the scene has no room_list") end
        local shown, types = 0, {}
        for _, info in ipairs(RoomInfo.GetRoomList()) do
            if info.iGameId == AppInfo.iGameId and shown < F.ROOM_BUTTONS then
                shown = shown + 1
                local button = list.transform:Find("room_" .. shown)
                if button == nil then error("room lobby: no room_list/room_" .. shown) end
                local roomType = info.iRoomTypeId
                button.sceneObject:SetActive(true)
                local label = button:Find("Text")
                if label then label.sceneObject:GetComponent("Label").text = "Room " .. roomType end
                button.sceneObject:GetComponent("Button").onClick:AddListener(function()
                    m.enterRoom(roomType)
                end)
                types[#types + 1] = tostring(roomType)
            end
        end
        m.roomTypes = table.concat(types, ",")
        m.rooms = shown
    end

    function m.Initialize(room)
        m.room = room
        m.rooms, m.roomTypes, m.chosen = nil, nil, nil
        if game.prepare then game.prepare(room) end
        room:getRoomInfo()
        -- The timers go with the scene; this one ends once the answer (and
        -- the game's own data) is in.
        local frames = 0
        dropWatch()
        m.watch = Utilities.TimerHelper.addCallback(function()
            frames = frames + 1
            local state = m.roomState()
            if state == 0 or (state == 1 and game.ready and not game.ready(frames)) then return end
            dropWatch()
            if state == 1 then showRooms() else m.rooms = 0 end
            -- The loading screen the way in put up gives way to the room list.
            Bs_LoadUi.Hide()
        end, 0, nil, -1, false)
    end

    -- False while the rooms are not in or once a room was chosen.
    function m.enterRoom(roomType)
        if m.roomState() ~= 1 or m.chosen then return false end
        m.chosen = roomType
        dropWatch()
        AppInfo.iRoomTypeId = roomType
        game.enter(roomType)
        return true
    end

    function m.backToHall()
        dropWatch()
        game.back()
    end

    return m
end

return F
