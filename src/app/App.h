#pragma once

namespace fb::app {

// Parses the command line and plays in a window or headless. Returns the exit status.
int run(int argc, char** argv);

} // namespace fb::app
