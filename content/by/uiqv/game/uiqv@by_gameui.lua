-- The first fishing game's table screen: the native side calls these by name
-- and the screen keeps a log of what it was told, for its own panels to read.
by_gameui = by_gameui or {}
by_gameui.calls = {}

local function note(name, ...)
    local entry = { name = name, args = { ... } }
    table.insert(by_gameui.calls, entry)
    return entry
end

function by_gameui.Awake(root)
    by_gameui.root = root
    by_gameui.debugClicks = 0
end

function by_gameui.PlayDebugFunc()
    by_gameui.debugClicks = (by_gameui.debugClicks or 0) + 1
end

-- Player-facing updates: bet, gold, diamonds, props, unlocks.
for _, name in ipairs({ "UtBetValue", "UtMy", "UtDiamond", "UtLry", "UtPropNum", "UtUnlockBet", "ShowGunInfo",
                        "ShowCDMask", "CancelAuto", "SelfCancelAuto", "OnLoginRes", "OnShotReq",
                        "OnUdpPlayerLeave", "OnElectricDead", "OnSpecialFishDead", "onSetFishInfo",
                        "setBonusFishDeadPos", "useSkillFaild", "onDisconnect", "onMouseButtonDown",
                        "onMouseButtonUp", "showFishExplain", "showUnlockUI" }) do
    by_gameui[name] = function(...) note(name, ...) end
end

-- The guide's bet-unlock tip comes after its first-catch tip: the screen asks
-- for it as the player's gold changes until the guide told it (the guide
-- itself holds it while another tip is up, and for a player past the first bet).
function by_gameui.UtMy(...)
    note("UtMy", ...)
    if By_GuideUI == nil or not By_GuideUI.isShowedCatchTip() or By_GuideUI.isShowedUnlock() then return end
    local guide = By_GuideUI.Instance
    if guide ~= nil then guide:CallFunc("showUnlock", {}) end
end

function by_gameui.CheckAtByWheelActTime()
    return false
end

function by_gameui.getUnlockAwardPos()
    return nil
end
