/*
 * Answers each call from the no-host table, ignoring the arguments.
 */
#include "game/host/NullHost.h"

namespace fb {

HostValue NullHost::call(const std::string& method, const HostArgs&) {
    return noHostValue(method);
}

} // namespace fb
