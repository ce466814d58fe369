#pragma once
#include "game/host/Host.h"

#include <memory>
#include <string>

namespace fb {

// The host chosen by `--host`: "desktop" (balances in the game's store, analytics beside it) or
// "null". Anything else logs an error and gives the null host.
std::unique_ptr<Host> makeHost(const std::string& name);

} // namespace fb
