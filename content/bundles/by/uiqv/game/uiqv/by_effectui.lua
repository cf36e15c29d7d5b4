-- The table's effect hooks: every family stays native (each hook answers
-- false), the lock marks over the fish a seat's guns lock too. Calls are
-- counted by name for the run's report.
by_effectui = by_effectui or {}
by_effectui.counts = {}

local function count(name)
    by_effectui.counts[name] = (by_effectui.counts[name] or 0) + 1
end

function by_effectui.Awake(root)
    by_effectui.root = root
    count("Awake")
end

local native = {
    "InitLocker", "InitCoinDrop", "InitPropDrop", "InitSpeaker", "InitBomb", "PreInitEff", "Ut50Millic", "NotifyFishOutBoard",
    "ShowElectricCome", "ShowWheelFishCome", "ShowNormalBossCome", "ShowBonusFishCome", "ShowByWhaleCome",
    "ShowByPolarBearCome", "ShowByBigFlameCome",
}
for _, name in ipairs(native) do
    by_effectui[name] = function()
        count(name)
        return false
    end
end
