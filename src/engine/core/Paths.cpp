#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/fastbreak";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/fastbreak";
    }
    return "./fastbreak-data";
}

bool Paths::ensureDataDir() {
    namespace fs = std::filesystem;
    const fs::path dir = dataDir();
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            Log::error("cannot create data folder " + dir.string() + ": " + ec.message());
            return false;
        }
        ::chmod(dir.c_str(), 0700);
    }
    return fs::is_directory(dir, ec);
}

std::string Paths::dataFile(const std::string& name) {
    return dataDir() + "/" + name;
}

} // namespace fb::engine
