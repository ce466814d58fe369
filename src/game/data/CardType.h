#pragma once

namespace fb {

// Team type; the Team table stores it plus 1 in data_type.
enum class CardType { OFFENSIVE = 0, CONTROL = 1, BALANCE = 2 };

} // namespace fb
