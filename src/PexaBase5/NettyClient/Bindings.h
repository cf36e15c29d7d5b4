#pragma once
// Registers the chat connection's script surface once per process; hosts
// created afterwards see it.
void registerNettyClientBindings();
