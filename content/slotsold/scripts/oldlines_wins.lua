-- Win presentation driven by a title script: set-up, the show with its
-- callbacks, and a second show started from the end of the first.
trace = {}
shows = 0

function setup(fx, grid, prize, lines)
  fx:initPos(grid, prize)
  fx.linePrefix = "line_"
  fx:initLine(lines)
  fx:initRes("effects/icon_", 10, "effects/remind")
  fx.lastInterval = 0.25
  fx.bShowIconEffect = true
  fx.onOneComplete = function(i, line) trace[#trace + 1] = "one " .. i .. " " .. line end
  fx.onAllComplete = function(self)
    shows = shows + 1
    trace[#trace + 1] = "all " .. shows
    if shows == 1 then self:startPlay(0.5, true) end
  end
  fx.onAllCompleteFinal = function(self) trace[#trace + 1] = "final " .. self.currPrizeIndex end
end
