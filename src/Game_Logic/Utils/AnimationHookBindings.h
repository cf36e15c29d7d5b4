/*
 * Declares a registration function without parameters or result, callable from other units.
 */
#pragma once
void registerAnimationHookBindings();
