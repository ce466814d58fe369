/*
 * Turns button identifiers into names and back through one table expanded from the header's list;
 * a compile-time check on the table's order lets the id-to-name direction index it directly.
 */
#include "game/input/ButtonID.h"

#include <array>

namespace fb {
namespace {

struct Entry {
    const char* name;
    ButtonID id;
};

constexpr std::array<Entry, kButtonIDCount> kEntries{{
#define FB_BUTTON_ID_ENTRY(name, value) {#name, ButtonID::name},
    FB_BUTTON_IDS(FB_BUTTON_ID_ENTRY)
#undef FB_BUTTON_ID_ENTRY
}};

// Lookups index the table by value, so the values must run 1, 2, 3, ... without a gap.
constexpr bool isDense() {
    for (size_t i = 0; i < kEntries.size(); ++i) {
        // A short list also fails here: unfilled entries have id 0.
        if (static_cast<int>(kEntries[i].id) != kButtonIDFirst + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(isDense());

} // namespace

const char* buttonIDName(ButtonID id) {
    const int i = static_cast<int>(id) - kButtonIDFirst;
    // Checked before indexing, since an enum value can hold any int; 140 gives index 139, the last
    // entry.
    if (i < 0 || i >= kButtonIDCount) {
        return "";
    }
    return kEntries[static_cast<size_t>(i)].name;
}

std::string toString(ButtonID id) {
    const char* name = buttonIDName(id);
    return *name ? std::string(name) : std::to_string(static_cast<int>(id));
}

std::optional<ButtonID> buttonIDFromName(std::string_view name) {
    for (const Entry& e : kEntries) {
        if (name == e.name) {
            return e.id;
        }
    }
    return std::nullopt;
}

} // namespace fb
