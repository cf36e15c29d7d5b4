-- The table's effect hooks: the lock marks are the script's own (InitLocker
-- answers true and every lock request is taken here), every other family
-- stays native. Calls are counted by name for the run's report.
by_effectui = by_effectui or {}
by_effectui.counts = {}
by_effectui.locks = {}

local function count(name)
    by_effectui.counts[name] = (by_effectui.counts[name] or 0) + 1
end

function by_effectui.Awake(root)
    by_effectui.root = root
    count("Awake")
end

function by_effectui.InitLocker()
    count("InitLocker")
    return true
end

function by_effectui.ShowLock(seat, fish, gunPos)
    count("ShowLock")
    by_effectui.locks[#by_effectui.locks + 1] = seat
    return true
end

function by_effectui.RemoveLockEffect(seat)
    count("RemoveLockEffect")
    return true
end

local native = {
    "InitCoinDrop", "InitPropDrop", "InitSpeaker", "InitBomb", "PreInitEff", "Ut50Millic", "NotifyFishOutBoard",
    "ShowElectricCome", "ShowWheelFishCome", "ShowNormalBossCome", "ShowBonusFishCome", "ShowByWhaleCome",
    "ShowByPolarBearCome", "ShowByBigFlameCome",
}
for _, name in ipairs(native) do
    by_effectui[name] = function()
        count(name)
        return false
    end
end
