/*
 * Turns a host name into a new host owned by the caller, with NullHost as the fallback, so the
 * result is never null.
 */
#include "game/host/HostFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/store/Store.h"
#include "game/host/DesktopHost.h"
#include "game/host/NullHost.h"

namespace fb {

std::unique_ptr<Host> makeHost(const std::string& name) {
    if (name == "desktop") {
        return std::make_unique<DesktopHost>(engine::Store::main(),
                                             engine::Paths::dataFile("analytics.jsonl"));
    }
    // Names match exactly, so "Desktop" is logged as unknown too.
    if (name != "null") {
        engine::Log::error("unknown host '" + name + "' (null or desktop); playing without a host");
    }
    return std::make_unique<NullHost>();
}

} // namespace fb
