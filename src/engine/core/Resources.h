#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace fb::engine {

// Resources by path ("Logo/3", "Ball/ball1"). Every path prefix is served by a registered
// generator (our art and sound are made by code); results are cached per type and path.
// Text assets (the data tables) are files under the asset root.
class Resources {
public:
    template <class T> using Generator = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <class T> static void provide(const std::string& prefix, Generator<T> generator) {
        generators()[{std::type_index(typeid(T)), prefix}] = [generator](const std::string& path) {
            return std::static_pointer_cast<void>(generator(path));
        };
    }

    // The resource at `path`, or null when no generator serves it: with a warning when others
    // of its type are registered (a run without any, such as a headless one, asks quietly).
    template <class T> static std::shared_ptr<T> load(const std::string& path) {
        return std::static_pointer_cast<T>(loadErased(std::type_index(typeid(T)), path));
    }

    static std::optional<std::string> loadText(const std::string& relativePath);
    static void setAssetRoot(std::string root);
    static const std::string& assetRoot();
    static void clearCache();
    // Drops the cached resources nobody else holds any more; returns how many went.
    static int unloadUnused();
    static void clearAll();

private:
    using Erased = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::pair<std::type_index, std::string>, Erased>& generators();
    static std::shared_ptr<void> loadErased(std::type_index type, const std::string& path);
};

} // namespace fb::engine
