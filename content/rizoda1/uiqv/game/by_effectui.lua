-- The second fishing game's effect script (demo). The manager offers it most
-- requests; only a boolean true takes one over, anything else leaves the
-- native effect to run. This demo keeps every native effect and only counts
-- the banners the manager has no native drawing for.
by_effectui = { root = nil, banners = 0 }

function by_effectui.Awake(root)
  by_effectui.root = root
end

-- Whole kinds handed over at start: none here.
function by_effectui.InitCoinDrop(manager) return false end
function by_effectui.InitPropDrop(manager) return false end
function by_effectui.InitSpeaker(manager) return false end
function by_effectui.InitLocker(manager) return false end
function by_effectui.InitBomb(manager) return false end

-- The 50 ms tick: nothing to add, the native tick runs.
function by_effectui.Ut50Millic() end

function by_effectui.ShowNewBonusCome()
  by_effectui.banners = by_effectui.banners + 1
  return true
end

function by_effectui.ShowNormalBossCome(fishGold, fishType)
  by_effectui.banners = by_effectui.banners + 1
  return true
end
