-- The second fishing game's effect script (demo). The manager offers it most
-- requests; only a boolean true takes one over. This demo takes the arrival
-- banners over (counted) and leaves the coins, props, speech bubbles, lock
-- markers and bombs to the game's own effects.
by_effectui = { root = nil, banners = 0 }
local e = by_effectui

function e.Awake(root)
  e.root = root
end

function e.InitCoinDrop(manager) return false end
function e.InitPropDrop(manager) return false end
function e.InitSpeaker(manager) return false end
function e.InitLocker(manager) return false end
function e.InitBomb(manager) return false end

function e.ShowNewBonusCome()
  e.banners = e.banners + 1
  return true
end

function e.ShowNormalBossCome(fishGold, fishType)
  e.banners = e.banners + 1
  return true
end
