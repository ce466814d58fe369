/*
 * Serves two separate lookups that both start from the home team's row. Used as an index, the row
 * gives the floor, line and key colours; searched for in the scheme lists, it gives a scheme whose
 * name prefixes the four texture numbers that belong to it. The colour tables stop at row 29 while
 * the lists go on to 38, so a row from 30 up must not be used as an index into the colours.
 * Everything is constant, so nothing has to be set up or called first.
 */
#pragma once
#include <array>
#include <glm/vec4.hpp>

namespace fb {

// Arena dressing tables: floor, line and key colours by home team row (0 to 29), and the eight
// colour schemes that pick the support, bench, upper-stand and billboard textures. Read as
// Global::name.
struct GlobalArena {
    // The alpha shared by every colour here except the line colour of row 23 and Green_LineColor,
    // so a change shows in nearly all of them. It has to stay above the tables, because a static
    // member's initialiser sees only names declared before it.
    static constexpr float kA = 0.863f;

    // The position is the team row: row 6, for instance, is {0.867, 0.71, 0.282}. An entry put in
    // or taken out in the middle shifts every team after it. The compiler rejects a 31st entry but
    // accepts too few, filling the rest with zeros, which is black with alpha 0.
    static inline const std::array<glm::vec4, 30> GroundColor = {{
        {0, 0, 0, kA},
        {0, 0, 0, kA},
        {0.043f, 0.078f, 0.188f, kA},
        {0.043f, 0.078f, 0.188f, kA},
        {0.059f, 0.522f, 0.588f, kA},
        {0.141f, 0.361f, 0.627f, kA},
        {0.867f, 0.71f, 0.282f, kA},
        {0.067f, 0.106f, 0.224f, kA},
        {0, 0, 0, kA},
        {0.11f, 0.373f, 0.243f, kA},
        {0.043f, 0.412f, 0.333f, kA},
        {0.192f, 0.325f, 0.42f, kA},
        {0.227f, 0.412f, 0.686f, kA},
        {0.137f, 0.176f, 0.2f, kA},
        {0.106f, 0.02f, 0.02f, kA},
        {0, 0, 0, kA},
        {0.067f, 0.129f, 0.224f, kA},
        {0.027f, 0.169f, 0.337f, kA},
        {0.784f, 0.635f, 0.408f, kA},
        {0.055f, 0.125f, 0.271f, kA},
        {0.055f, 0.125f, 0.271f, kA},
        {0.055f, 0.125f, 0.271f, kA},
        {0.055f, 0.125f, 0.271f, kA},
        {0.039f, 0.011f, 0.035f, kA},
        {0.102f, 0.459f, 0.718f, kA},
        {0.365f, 0.09f, 0.522f, kA},
        {0.133f, 0.11f, 0.149f, kA},
        {0.859f, 0.663f, 0.129f, kA},
        {0.894f, 0.729f, 0.196f, kA},
        {0.859f, 0.129f, 0.325f, kA},
    }};

    // White is the usual line colour; rows 0, 4, 7, 16, 18, 22, 26, 27 and 28 have their own. The
    // row order is that of GroundColor, and a row's two entries have to be changed with each other
    // in mind, since the lines are seen against that floor.
    static inline const std::array<glm::vec4, 30> LineColor = {{
        {0, 0, 0, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {0.055f, 0.063f, 0.29f, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 0.776f, 0, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {0.651f, 0.686f, 0.71f, kA},
        {1, 1, 1, kA},
        {0.561f, 0.047f, 0.047f, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {0.49f, 0.529f, 0.612f, kA},
        {1, 1, 1, 1.863f}, // as authored; the blend clamps it to opaque
        {1, 1, 1, kA},
        {1, 1, 1, kA},
        {0, 0, 0, kA},
        {0.275f, 0.039f, 0.388f, kA},
        {0, 0.035f, 0.369f, kA},
        {1, 1, 1, kA},
    }};

    // From here two rows share a source line, even rows on the left and odd rows on the right: row
    // 7 is the right-hand entry of the fourth line, {0.365, 0.075, 0.075}.
    static inline const std::array<glm::vec4, 30> ThreeSecondColor_Out = {{
        {0.412f, 0, 0, kA},           {0.114f, 0.216f, 0.529f, kA},
        {0.604f, 0.035f, 0.169f, kA}, {0.604f, 0.035f, 0.169f, kA},
        {0.153f, 0.161f, 0.396f, kA}, {0.718f, 0.055f, 0.235f, kA},
        {0.012f, 0.137f, 0.282f, kA}, {0.365f, 0.075f, 0.075f, kA},
        {0.627f, 0.106f, 0.067f, kA}, {0.145f, 0.42f, 0.282f, kA},
        {0.043f, 0.412f, 0.333f, kA}, {0.569f, 0.098f, 0.098f, kA},
        {0.992f, 0.443f, 0.122f, kA}, {0, 0, 0, kA},
        {0.729f, 0.051f, 0.208f, kA}, {0, 0, 0, kA},
        {0.835f, 0.745f, 0.176f, kA}, {0.075f, 0.443f, 0.663f, kA},
        {0.784f, 0.635f, 0.408f, kA}, {0.58f, 0.514f, 0.278f, kA},
        {0.063f, 0.451f, 0.784f, kA}, {0.251f, 0.553f, 0.769f, kA},
        {0.055f, 0.337f, 0.161f, kA}, {0.843f, 0.231f, 0.188f, kA},
        {0.102f, 0.459f, 0.718f, kA}, {0.365f, 0.09f, 0.522f, kA},
        {0.812f, 0.353f, 0.086f, kA}, {0.392f, 0.078f, 0.47f, kA},
        {0.894f, 0.729f, 0.196f, kA}, {0.145f, 0.376f, 0.651f, kA},
    }};

    // Differs from ThreeSecondColor_Out only in rows 0, 4, 5, 9, 11, 12, 13 and 16, and in row 12
    // by a mere 0.004 of green. The other rows repeat the same colour, so recolouring the whole
    // key of such a team takes the same edit in both tables.
    static inline const std::array<glm::vec4, 30> ThreeSecondColor_In = {{
        {0.918f, 0.682f, 0, kA},      {0.114f, 0.216f, 0.529f, kA},
        {0.604f, 0.035f, 0.169f, kA}, {0.604f, 0.035f, 0.169f, kA},
        {0.149f, 0.722f, 0.808f, kA}, {0.071f, 0.302f, 0.537f, kA},
        {0.012f, 0.137f, 0.282f, kA}, {0.365f, 0.075f, 0.075f, kA},
        {0.627f, 0.106f, 0.067f, kA}, {0.604f, 0.063f, 0.235f, kA},
        {0.043f, 0.412f, 0.333f, kA}, {0.173f, 0.294f, 0.38f, kA},
        {0.992f, 0.447f, 0.122f, kA}, {0.137f, 0.176f, 0.2f, kA},
        {0.729f, 0.051f, 0.208f, kA}, {0, 0, 0, kA},
        {0.043f, 0.098f, 0.231f, kA}, {0.075f, 0.443f, 0.663f, kA},
        {0.784f, 0.635f, 0.408f, kA}, {0.58f, 0.514f, 0.278f, kA},
        {0.063f, 0.451f, 0.784f, kA}, {0.251f, 0.553f, 0.769f, kA},
        {0.055f, 0.337f, 0.161f, kA}, {0.843f, 0.231f, 0.188f, kA},
        {0.102f, 0.459f, 0.718f, kA}, {0.365f, 0.09f, 0.522f, kA},
        {0.812f, 0.353f, 0.086f, kA}, {0.392f, 0.078f, 0.47f, kA},
        {0.894f, 0.729f, 0.196f, kA}, {0.145f, 0.376f, 0.651f, kA},
    }};

    // Every home team in the world cup plays on green.
    static inline const glm::vec4 Green_GroundColor{0.235f, 0.51f, 0.235f, kA};
    // Fully opaque, unlike the other three green values, which use kA.
    static inline const glm::vec4 Green_LineColor{1, 1, 1, 1};
    // Both key colours repeat Green_GroundColor, so only the lines set the key off from the floor;
    // a new green has to be entered three times.
    static inline const glm::vec4 Green_ThreeSecondColor_Out{0.235f, 0.51f, 0.235f, kA};
    static inline const glm::vec4 Green_ThreeSecondColor_in{0.235f, 0.51f, 0.235f, kA};

    // Colour schemes, in the order they are tested; every team row 0 to 38 is in exactly one.
    static constexpr std::array<int, 6> indexColor_RedBlue = {20, 31, 29, 11, 18, 2};
    // Each size must match its entries. A size too large pads the list with 0, which is a real
    // team row: a fourth place here would claim row 0 for this scheme, which is tested before
    // indexColor_BlackYellow, where that row belongs. To move a row, take it out of one list, add
    // it to the other and adjust both sizes; together they come to 39.
    static constexpr std::array<int, 3> indexColor_BlackBlue = {13, 6, 1};
    static constexpr std::array<int, 5> indexColor_BlackRed = {8, 16, 7, 23, 14};
    static constexpr std::array<int, 8> indexColor_BlackYellow = {19, 17, 15, 25, 24, 0, 21, 4};
    static constexpr std::array<int, 3> indexColor_YellowBlue = {3, 30, 5};
    // Rows 32 to 38 have no entry in the 30-row colour tables; nor do 30 and 31, which sit in
    // indexColor_YellowBlue and indexColor_RedBlue.
    static constexpr std::array<int, 10> indexColor_Green = {32, 33, 34, 35, 36, 37, 38, 10, 9, 22};
    static constexpr std::array<int, 2> indexColor_Yellow = {27, 28};
    static constexpr std::array<int, 2> indexColor_Brown = {12, 26};

    // Texture numbers count from 1. The highest in use are 5 for Basketry, 3 for Bench, 2 for
    // SecondFloor and 3 for Billboard.
    static constexpr int RedBlue_Basketry_Index = 5, RedBlue_Bench_Index = 1, RedBlue_SecondFloor_index = 1,
                         RedBlue_Billboard_index = 2;
    static constexpr int BlackBlue_Basketry_Index = 1, BlackBlue_Bench_Index = 2,
                         BlackBlue_SecondFloor_index = 2, BlackBlue_Billboard_index = 3;
    static constexpr int BlackRed_Basketry_Index = 2, BlackRed_Bench_Index = 1,
                         BlackRed_SecondFloor_index = 1, BlackRed_Billboard_index = 1;
    static constexpr int BlackYellow_Basketry_Index = 3, BlackYellow_Bench_Index = 3,
                         BlackYellow_SecondFloor_index = 2, BlackYellow_Billboard_index = 1;
    static constexpr int YellowBlue_Basketry_Index = 4, YellowBlue_Bench_Index = 3,
                         YellowBlue_SecondFloor_index = 2, YellowBlue_Billboard_index = 3;
    // Green, Yellow and Brown carry the same four numbers as BlackYellow (3, 3, 2, 1), so these
    // schemes differ in their team rows but not in their textures.
    static constexpr int Green_Basketry_Index = 3, Green_Bench_Index = 3, Green_SecondFloor_index = 2,
                         Green_Billboard_index = 1;
    static constexpr int Yellow_Basketry_Index = 3, Yellow_Bench_Index = 3, Yellow_SecondFloor_index = 2,
                         Yellow_Billboard_index = 1;
    static constexpr int Brown_Basketry_Index = 3, Brown_Bench_Index = 3, Brown_SecondFloor_index = 2,
                         Brown_Billboard_index = 1;
};

} // namespace fb
