#pragma once
// Registers the shared widgets' script surface (players, buttons, scratch and
// scroll parts, UI extensions, the layout helpers, the sound bridge), once per
// process. The hall frame's templates place these widgets, so whoever loads
// them registers this beside the hall frame's own registrar.
void registerUtilsBindings();
