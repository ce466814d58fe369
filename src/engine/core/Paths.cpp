/*
 * Chooses the data folder, joins file names onto it and creates the folder chain on request. The
 * choice is made anew at each call, with the override ahead of the environment, so setDataDir has
 * to run before paths are handed out. dataFile touches no disk; ensureDataDir does the creating
 * and logs a failure.
 */
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace fb::engine {
namespace {
std::string gOverride;
}

void Paths::setDataDir(std::string dir) {
    gOverride = std::move(dir);
}

std::string Paths::dataDir() {
    if (!gOverride.empty()) {
        return gOverride;
    }
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/fastbreak";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/fastbreak";
    }
    return "./fastbreak-data";
}

bool Paths::createPrivateFolders(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    fs::path built;
    for (const fs::path& part : fs::path(dir)) {
        built /= part;
        // For "/home/a" the parts are "/", "home" and "a": the root is skipped, then "/home" and
        // "/home/a" are checked in turn. A trailing slash yields an empty part, skipped too.
        if (part.empty() || part == built.root_path()) {
            continue;
        }
        std::error_code ec;
        const fs::file_status st = fs::status(built, ec);
        if (fs::is_directory(st)) {
            continue;
        }
        if (fs::exists(st)) {
            why = built.string() + " is a file, not a folder";
            return false;
        }
        // If another process creates the folder after the check above, mkdir fails with EEXIST and
        // the folder is accepted.
        if (::mkdir(built.c_str(), 0700) == 0) {
            ::chmod(built.c_str(), 0700); // the umask may have taken the owner's own bits
        } else if (errno != EEXIST || !fs::is_directory(built, ec)) {
            why = "cannot create folder " + built.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

bool Paths::ensureDataDir(std::string* why) {
    std::string reason;
    if (!createPrivateFolders(dataDir(), reason)) {
        Log::error("cannot use data folder " + dataDir() + ": " + reason);
        if (why) {
            *why = reason;
        }
        return false;
    }
    return true;
}

std::string Paths::dataFile(const std::string& name) {
    return dataDir() + "/" + name;
}

} // namespace fb::engine
