/*
 * Finds resources in a cache first and asks the registered generators on a miss; text files are
 * read from the asset root and not cached. Both maps are keyed by type and string, which lets the
 * load template cast the untyped pointer back to the type it asked for. The cache shares ownership
 * with its callers, so clearing it leaves the resources they hold alive.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace fb::engine {
namespace {
std::string& root() {
    static std::string r = FB_ASSET_DIR;
    return r;
}
// A shared_ptr<void> made from a typed one keeps the original deleter, so entries are destroyed as
// their real type.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}
} // namespace

std::map<std::pair<std::type_index, std::string>, Resources::Erased>& Resources::generators() {
    static std::map<std::pair<std::type_index, std::string>, Erased> g;
    return g;
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, const std::string& path) {
    auto key = std::make_pair(type, path);
    if (auto it = cache().find(key); it != cache().end()) {
        return it->second;
    }
    // Longest registered prefix wins.
    const Erased* best = nullptr;
    std::size_t bestLen = 0;
    bool anyOfType = false;
    for (auto& [k, gen] : generators()) {
        anyOfType |= k.first == type;
        // With "Ball/" and "Ball/ball" registered, "Ball/ball1" matches both and takes the second,
        // 9 characters against 5.
        if (k.first == type && path.compare(0, k.second.size(), k.second) == 0 &&
            k.second.size() >= bestLen) {
            best = &gen;
            bestLen = k.second.size();
        }
    }
    if (!best) {
        // A run that draws nothing registers no pictures at all: asking is then no fault.
        if (anyOfType) {
            Log::warning("no resource at path: " + path);
        }
        return nullptr;
    }
    std::shared_ptr<void> r = (*best)(path);
    if (!r) {
        Log::warning("resource generator made nothing for: " + path);
        return nullptr;
    }
    // Stored only on success, so a path whose generator returned null is tried again at the next
    // load.
    cache()[key] = r;
    return r;
}

// Returns the bytes unchanged. A file that cannot be opened gives nullopt without a log line,
// while a refused path logs an error; ".." is refused even inside a name such as "a..b".
std::optional<std::string> Resources::loadText(const std::string& relativePath) {
    // Asset paths are ours; refuse anything that climbs out of the asset root.
    if (relativePath.find("..") != std::string::npos || (!relativePath.empty() && relativePath[0] == '/')) {
        Log::error("refused asset path: " + relativePath);
        return std::nullopt;
    }
    std::ifstream in(root() + "/" + relativePath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Resources::setAssetRoot(std::string r) {
    root() = std::move(r);
}
const std::string& Resources::assetRoot() {
    return root();
}
void Resources::clearCache() {
    cache().clear();
}
int Resources::unloadUnused() {
    int dropped = 0;
    for (auto it = cache().begin(); it != cache().end();) {
        // A count of 1 means the cache is the sole owner. A resource freed by a later erase in
        // this same pass, but visited earlier, stays until the next call.
        if (it->second.use_count() == 1) {
            it = cache().erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void Resources::clearAll() {
    cache().clear();
    generators().clear();
}

} // namespace fb::engine
