-- The first fishing game's effect hooks: every family stays native (no Init
-- answers true) and no request is taken over; each hook only counts its calls
-- by name, so a run can be checked without the list growing every tick.
by_effectui = by_effectui or {}
by_effectui.counts = {}

local function count(name)
    by_effectui.counts[name] = (by_effectui.counts[name] or 0) + 1
end

function by_effectui.Awake(root)
    by_effectui.root = root
    count("Awake")
end

local hooks = {
    "InitCoinDrop", "InitPropDrop", "InitSpeaker", "InitLocker", "InitBomb", "PreInitEff", "Ut50Millic",
    "ShowElectricCome", "ShowWheelFishCome", "ShowNormalBossCome", "ShowBonusFishCome", "ShowByWhaleCome",
    "ShowByPolarBearCome", "ShowByBigFlameCome",
}
for _, name in ipairs(hooks) do
    by_effectui[name] = function()
        count(name)
        return false
    end
end
