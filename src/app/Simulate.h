#pragma once

namespace fb::app {

struct Options;

// `--simulate`: plays one match or a series headless and prints the box score (or one line per
// match and the totals). Non-zero when a match got stuck or could not be set up.
int runSimulate(const Options& options);

} // namespace fb::app
