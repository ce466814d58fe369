// Any text as each of the data tables: a fault is a TableError naming its place, never a crash,
// a hang or a table filled from a text that was refused.
#include "engine/core/Log.h"
#include "game/data/LoadData.h"
#include "game/data/TableError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class Parse> void expectCleanRefusal(Parse parse) {
    try {
        parse();
    } catch (const fb::TableError& e) {
        if (e.line() < 1 || e.column() < 1) {
            std::abort(); // every refusal of a text names a place in it
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fb::engine::Log::setEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fb::LoadData;
    const std::string text(reinterpret_cast<const char*>(data), size);
    expectCleanRefusal([&] { LoadData::parseTeam("Team.csv", text); });
    expectCleanRefusal([&] {
        LoadData::AITable ai{};
        LoadData::parseAI("AIOffense.csv", text, ai);
    });
    expectCleanRefusal([&] { LoadData::parseLevel("Level.csv", text); });
    expectCleanRefusal([&] { LoadData::parseLevel("Level.csv", text, LoadData::LevelCount); });
    expectCleanRefusal([&] { LoadData::parseNumberLocation("NumberLocation.csv", text); });
    return 0;
}
