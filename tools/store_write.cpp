// Writes saved integers into a data folder's store, "KEY=VALUE" each: the saved state a window
// test starts from when no sequence of screens leads there yet.
#include "engine/store/Store.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_write STORE_FILE KEY=VALUE...\n");
        return 2;
    }
    std::vector<std::pair<std::string, int>> pairs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        int value = 0;
        const char* end = arg.data() + arg.size();
        if (eq == std::string::npos || eq == 0 ||
            std::from_chars(arg.data() + eq + 1, end, value).ptr != end) {
            std::fprintf(stderr, "store_write: \"%s\" is not KEY=VALUE with a whole number\n", argv[i]);
            return 2;
        }
        pairs.emplace_back(arg.substr(0, eq), value);
    }
    fb::engine::Store store;
    if (!store.open(argv[1])) {
        std::fprintf(stderr, "store_write: %s: %s\n", argv[1], store.openError().c_str());
        return 1;
    }
    if (!store.writeBatch(pairs)) {
        std::fprintf(stderr, "store_write: %s: the values could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
