#pragma once
#include <string>

namespace fb::engine {

// Where the player's files live: $XDG_DATA_HOME/fastbreak, else ~/.local/share/fastbreak, unless
// --data-dir chose another folder. Created on first use with owner-only permissions.
class Paths {
public:
    static void setDataDir(std::string dir);
    static std::string dataDir();
    // Creates the folder (and parents) owner-only; false, with the reason in `why`, when it cannot
    // or the name is taken by something that is not a folder.
    static bool ensureDataDir(std::string* why = nullptr);
    static std::string dataFile(const std::string& name);

    // Creates every missing folder of `dir` with mode 0700, whatever the umask: the parents hold
    // the player's files too. False, with the reason, when one cannot be made.
    static bool createPrivateFolders(const std::string& dir, std::string& why);
};

} // namespace fb::engine
