#pragma once
#include <array>
#include <cctype>
#include <string>

namespace fb {

// One row of the Team table. A team is named everywhere by its row, from 0.
class TeamData {
public:
    int data_number = 0; // equals the row; the match loads "Logo/" + number
    std::string data_name;
    std::string data_name_abbr;
    std::string data_rate;     // "D", "C", "B", "A" or "S"
    std::string data_location; // one of Global::str_location for club teams
    int data_point1 = 0;       // read, not used
    int data_point2 = 0;
    int data_point3 = 0;
    int data_pass = 0;
    int data_speed = 0;
    int data_rebound = 0;
    int data_steal = 0;
    int data_block = 0;
    int data_physical = 0;
    // By player position, point guard to centre.
    std::array<int, 5> data_player_number{}; // 0 to 53
    std::array<int, 5> data_player_hair{};   // 0 none, k the k-th hair model (1 to 6)
    std::array<int, 5> data_player_skin{};   // 1 to 3
    std::array<int, 5> data_player_height{}; // 1 to 3; HeightType is the value - 1
    int data_star = 0;                       // 1-based position of the star player
    int data_type = 0;                       // 1 offensive, 2 control, 3 balance

    // The name as cards, tips and dialogs show it, in capitals.
    std::string upperName() const {
        std::string s = data_name;
        for (char& c : s) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return s;
    }
};

} // namespace fb
