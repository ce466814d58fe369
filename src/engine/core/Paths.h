#pragma once
#include <string>

namespace fb::engine {

// Where the player's files live: $XDG_DATA_HOME/fastbreak, else ~/.local/share/fastbreak, unless
// --data-dir chose another folder. Created on first use with owner-only permissions.
class Paths {
public:
    static void setDataDir(std::string dir);
    static std::string dataDir();
    // Creates the folder (and parents) with mode 0700; false when it cannot.
    static bool ensureDataDir();
    static std::string dataFile(const std::string& name);
};

} // namespace fb::engine
