#pragma once
#include "game/host/Host.h"

namespace fb {

// No host at all: every call answers the value the game expects without one, and void calls do
// nothing. Used headless and whenever a host cannot be had.
class NullHost : public Host {
public:
    std::string name() const override { return "null"; }
    HostValue call(const std::string& method, const HostArgs& args) override;
};

} // namespace fb
