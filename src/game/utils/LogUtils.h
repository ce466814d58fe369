/*
 * Declares the error call that game code such as StateMachine logs through.
 */
#pragma once
#include <string_view>

namespace fb {

class LogUtils {
public:
    static void Error(std::string_view message);
};

} // namespace fb
