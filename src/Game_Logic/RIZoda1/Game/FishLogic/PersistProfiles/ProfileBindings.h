#pragma once
// The script surface of the profile tables and their records; also hands the
// staged configuration load to the tables (once per process).
void registerRiZoda1ProfileBindings();
