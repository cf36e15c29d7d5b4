-- The table's screen without a screen: it starts play and, once the table
-- login is answered, plays the player as a person would, on game time: auto
-- fire at once, one bet change a second later. The notices and result
-- panels it is asked to show are counted.
torvekby1_gameui = { awake = 0, logins = 0, bulls = 0, results = 0, betChanged = 0 }
local ui = torvekby1_gameui

local BET_AFTER = 1.0

local function me()
    local main = QARV_FishMainLogic.sharedInst()
    return main and main:getPlayerNodeByClientIndex(0)
end

local function later(seconds, fn)
    Utilities.TimerHelper.addCallback2(function()
        local ok, err = pcall(fn)
        if not ok then LogManager.getInst():LogError('torvekby1_gameui: ' .. tostring(err), 'torvekby1_gameui', 0) end
    end, seconds)
end

function ui.Awake(root)
    ui.awake = ui.awake + 1
    -- The table's tuning the real screen sets: at most 20 shots of a seat in the air.
    QARV_FishParam.m_globalParam.m_iShotMaxNum = 20
    QARV_GlobalMethod.SetFishGameState(1)
end

function ui.OnLoginRes()
    ui.logins = ui.logins + 1
    local node = me()
    if node then node:SetAutoFireTimes(-1) end
    later(BET_AFTER, function()
        local node = me()
        if node then
            node:ChangeBetReq(node.NextBetValue)
            ui.betChanged = ui.betChanged + 1
        end
    end)
end

by_bullui = { shown = {} }
function by_bullui.showGameBull(text)
    by_bullui.shown[#by_bullui.shown + 1] = text
    ui.bulls = ui.bulls + 1
end

torvekby1_fish_result_panel = {}
function torvekby1_fish_result_panel.show(fishType, prize, bet) ui.results = ui.results + 1 end
function torvekby1_fish_result_panel.getTotalDuration() return 0 end
