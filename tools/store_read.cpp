// Prints saved integers of a data folder's store, one "key value" line each, absent keys as the
// given default: what a test reads back after the game has gone.
#include "engine/store/Store.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_read STORE_FILE KEY... (absent keys print as 0)\n");
        return 2;
    }
    fb::engine::Store store;
    if (!store.open(argv[1])) {
        std::fprintf(stderr, "store_read: %s: %s\n", argv[1], store.openError().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::printf("%s %d\n", argv[i], store.getInt(argv[i], 0));
    }
    return 0;
}
