/*
 * Runs the binding registration of the shared roller and of the slot title folders, one call after
 * another, so one call from outside sets up the whole group.
 */
#include "SlotTitleBindings.h"

#include "Game_Logic/AnProgress/Bindings.h"
#include "Game_Logic/Brak/Bindings.h"
#include "Game_Logic/Grelb/Bindings.h"
#include "Game_Logic/Horse/Bindings.h"
#include "Game_Logic/Olvo/Bindings.h"
#include "Game_Logic/QZ/Bindings.h"
#include "Game_Logic/Quiv7/Bindings.h"
#include "Game_Logic/Quolvanth/Bindings.h"
#include "Game_Logic/Ruvo/Bindings.h"
#include "Game_Logic/Ruvo2/Bindings.h"
#include "Game_Logic/TROM/Bindings.h"
#include "Game_Logic/Tramvel/Bindings.h"
#include "Game_Logic/Tramzel/Bindings.h"
#include "Game_Logic/Utils/ZRollerBindings.h"

// A new title needs both its include above and its call here. Nothing guards against a repeat: a
// second call runs the whole list again.
void registerSlotTitleBindings() {
    registerZRollerBindings();
    registerTramvelBindings();
    registerQuolvanthBindings();
    registerBrakBindings();
    registerGrelbBindings();
    registerOlvoBindings();
    registerTramzelBindings();
    registerQuiv7Bindings();
    registerQZBindings();
    registerTROMBindings();
    registerAnProgressBindings();
    registerHorseBindings();
    registerRuvoBindings();
    registerRuvo2Bindings();
}
