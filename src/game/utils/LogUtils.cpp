/*
 * Hands the message on unchanged to the engine's error log.
 */
#include "game/utils/LogUtils.h"

#include "engine/core/Log.h"

namespace fb {

void LogUtils::Error(std::string_view message) {
    engine::Log::error(message);
}

} // namespace fb
