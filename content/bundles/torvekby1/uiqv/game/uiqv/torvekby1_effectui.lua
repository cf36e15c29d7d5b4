-- The table's effects as the game draws them natively: the script keeps no
-- handler of its own, so coin drops, prop drops and the locker run as built.
torvekby1_effectui = {}
