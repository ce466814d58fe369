// Any bytes as the saved progress, with any bytes as its write-ahead log: the store always opens
// (a fresh one when the file is damaged), and whatever it keeps aside holds the input byte for
// byte. Input: a 2-byte length, that many bytes of store file, the rest its log.
#include "engine/core/Log.h"
#include "engine/store/Store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path workDir() {
    static const fs::path dir =
        fs::temp_directory_path() / ("fastbreak-store-fuzz-" + std::to_string(::getpid()));
    return dir;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fb::engine::Log::setEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t dbSize = std::min<std::size_t>(size - 2, data[0] | (std::size_t(data[1]) << 8));
    const std::string db(reinterpret_cast<const char*>(data) + 2, dbSize);
    const std::string wal(reinterpret_cast<const char*>(data) + 2 + dbSize, size - 2 - dbSize);
    const fs::path dir = workDir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "progress.db";
    write(path, db);
    if (!wal.empty()) {
        write(path.string() + "-wal", wal);
    }
    {
        fb::engine::Store store;
        if (!store.open(path.string())) {
            std::abort(); // nothing but damage here: a fresh store must always start
        }
        store.all();
        store.setInt("HeartCount", 7);
        if (!store.writeBatch({{"HeartCount", 8}, {"CardsCount0", 1}}) || store.getInt("HeartCount") != 8) {
            std::abort();
        }
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") == std::string::npos) {
            continue;
        }
        const bool isLog = name.size() > 4 && name.compare(name.size() - 4, 4, "-wal") == 0;
        const bool isIndex = name.size() > 4 && name.compare(name.size() - 4, 4, "-shm") == 0;
        if ((isLog && read(entry.path()) != wal) || (!isLog && !isIndex && read(entry.path()) != db)) {
            std::abort(); // a kept copy lost or changed bytes
        }
    }
    fs::remove_all(dir);
    return 0;
}
