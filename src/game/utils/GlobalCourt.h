/*
 * Fixes the court's coordinate system and the places where players, officials, ball and camera
 * stand in it. Callers read the points through Global, usually choosing between a Left and a Right
 * table by the end being played; the court helpers take their basket floor points from here. The
 * members are inline statics, so the whole program shares one copy, and all but isAndroid are
 * constant. Several limits in the court helpers repeat these measurements as plain numbers, so
 * moving a line or a basket means changing both places.
 */
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>

namespace fb {

// A minimum corner plus a size; the far edges are not stored and come from adding the two.
struct CourtRect {
    float xMin, yMin, width, height;
};

// Court geometry, spots, speeds, camera settings and period names. Metres, y up, long axis z;
// the left basket is at +z. Tables named Left / Right belong to the +z / -z end.
struct GlobalCourt {
    using Spots5 = std::array<glm::vec3, 5>;

    // The three-point test compares with the square of this as a literal, 52.5625, and the shot
    // areas split at a literal 7.25. A new radius has to be carried into both.
    static constexpr float ThreePointRadius = 7.25f;
    static constexpr int OffenseTime_Max = 15;
    // Here x is the court's long axis z and y is the court's x: -14 + 28 = 14 and -7.5 + 15 = 7.5,
    // the same limits that IsOutside uses.
    static constexpr CourtRect rectCourt{-14, -7.5f, 28, 15};

    // Half a metre behind the end line at 14. The player clamp would pull such a target back to
    // 13.9, so a player can walk here only through one of the exemptions in the player move.
    static inline const glm::vec3 posBaseLineRight{0, 0, -14.5f};
    static inline const glm::vec3 posBaseLineLeft{0, 0, 14.5f};
    // Lies inside the ring formed by the five posQuarterEnd spots of the same side.
    static inline const glm::vec3 posQuarterEndLook_Left{7.98099f, 0, 11.943f};
    static inline const glm::vec3 posQuarterEndLook_Right{7.98099f, 0, -11.943f};
    // The three points of a basket belong together: the rim centre at height 3.05, the floor point
    // straight below it, from which three-point distance is measured, and the backboard 0.675
    // further out at z 13, one metre short of the end line.
    static inline const glm::vec3 posBallIn_Left_Basketry{0, 3.05f, 12.325f};
    static inline const glm::vec3 posBallIn_Left_Ground{0, 0, 12.325f};
    static inline const glm::vec3 posBallIn_Left_Backboard{0, 3.05f, 13};
    static inline const glm::vec3 posBallIn_Right_Basketry{0, 3.05f, -12.325f};
    static inline const glm::vec3 posBallIn_Right_Ground{0, 0, -12.325f};
    static inline const glm::vec3 posBallIn_Right_Backboard{0, 3.05f, -13};

    static constexpr int speed_ball_pass = 13;
    static constexpr float MoveSpeed_Camera = 6;
    // Both cameras stand 7 metres outside the side line at x -7.5 and look from a height of 6;
    // they differ only in the sign of z, 3 metres either side of the middle.
    static inline const glm::vec3 cameraPos_Left{-14.5f, 6, 3};
    static inline const glm::vec3 cameraPos_Right{-14.5f, 6, -3};
    static constexpr int cameraFieldOfView = 35;
    static constexpr float NormalMoveSpeed_Player = 5;
    static constexpr float NormalWalkSpeed_Player = 2.3f;
    static constexpr float HeightOffest_Small = 0.113812f;
    static constexpr float HeightOffest_Big = 0.106485f;
    static constexpr float MaxMoveSpeed_Referee = 4;
    static inline const glm::vec3 pos_JumpBall{0.3568422f, 0, -0.2533908f};
    // Between the backboard at 13 and the end line at 14, about 0.32 behind the board, so the
    // referee is still in bounds.
    static inline const glm::vec3 pos_FreeThrow_Left_Referee{0, 0, 13.31776f};
    static inline const glm::vec3 pos_FreeThrow_Right_Referee{0, 0, -13.31776f};
    // Kept as floats so that a ratio is not cut to a whole number: 800 / 480 gives about 1.67,
    // where integers would give 1.
    static constexpr float SCREEN_WIDTH = 800;
    static constexpr float SCREEN_HEIGHT = 480;

    // Indexed from 0, so the third quarter is entry 2. There is no entry for a fifth period; an
    // index of 4 would read past the end.
    static inline const std::array<std::string, 4> str_quarter{"1st", "2nd", "3rd", "4th"};
    static inline const std::array<std::string, 4> str_quarter_fullname{"First Quarter", "Second Quarter",
                                                                        "Third Quarter", "Fourth Quarter"};

    // 0.8 metres outside the side line at 7.5: past the player clamp of 7.49 but within the ball
    // clamp of 8.49.
    static inline const std::array<glm::vec3, 2> posSideLine{glm::vec3{8.3f, 0, 0}, glm::vec3{-8.3f, 0, 0}};

    // A row one metre outside the side line, spaced 1.5 metres apart. The last two spots, at 14.5
    // and 16, are past the end line as well. StandardPlayerPos would drag the whole row to x 7.49.
    static inline const Spots5 posOpening_Left{
        glm::vec3{8.5f, 0, 10}, {8.5f, 0, 11.5f}, {8.5f, 0, 13}, {8.5f, 0, 14.5f}, {8.5f, 0, 16}};
    static inline const Spots5 posOpening_Right{
        glm::vec3{8.5f, 0, -10}, {8.5f, 0, -11.5f}, {8.5f, 0, -13}, {8.5f, 0, -14.5f}, {8.5f, 0, -16}};

    // The two jump-ball formations are deliberately not mirror images.
    static inline const Spots5 posJumpBall_Left{
        glm::vec3{-0.251f, 0, 8.11f}, {4, 0, -3}, {3, 0, 4.5f}, {-3, 0, 8.066889f}, {0, 0, 0.68f}};
    // Slot 4 is the one pair that does mirror: 0.68 either side of the middle, so the two jumpers
    // face each other 1.36 metres apart. In both tables slot 1 stands in the other team's half, at
    // z 4 here and -3 for the left team.
    static inline const Spots5 posJumpBall_Right{
        glm::vec3{-0.251f, 0, -7.467758f}, {5, 0, 4}, {4, 0, -5.5f}, {-4, 0, -8.066889f}, {0, 0, -0.68f}};

    // A ring of five spots just outside the side line: even the smallest x, 7.564429, is past 7.5.
    // The right-hand table repeats it with z negated, so a change to one spot needs the same
    // change there.
    static inline const Spots5 posQuarterEnd_Left{glm::vec3{8.351885f, 0, 11.48371f},
                                                  {7.583569f, 0, 11.6063f},
                                                  {7.564429f, 0, 12.86497f},
                                                  {8.355144f, 0, 13.22401f},
                                                  {8.732803f, 0, 12.42048f}};
    static inline const Spots5 posQuarterEnd_Right{glm::vec3{8.351885f, 0, -11.48371f},
                                                   {7.583569f, 0, -11.6063f},
                                                   {7.564429f, 0, -12.86497f},
                                                   {8.355144f, 0, -13.22401f},
                                                   {8.732803f, 0, -12.42048f}};

    // Free-throw line-up: entry 2 of the offence tables is the shooter's spot.
    static inline const Spots5 posFreeThrow_Right_Offense{glm::vec3{2.72f, 0, -10.735f},
                                                          {-2.72f, 0, -10.735f},
                                                          {0, 0, -7.6f},
                                                          {-3.52f, 0, -4.81f},
                                                          {3.71f, 0, -5}};
    // Slots 0 and 1 stand at z -12, nearer the end line than the attackers' -10.735, which gives
    // the defenders the inside places on both sides.
    static inline const Spots5 posFreeThrow_Right_Defense{
        glm::vec3{2.68f, 0, -12}, {-2.68f, 0, -12}, {-2.74f, 0, -9.6f}, {-5.38f, 0, -6}, {5.5f, 0, -6.25f}};
    // The right-hand table with z negated. The shooter in entry 2 is 12.325 - 7.6 = 4.725 metres
    // from the basket's floor point, which getShootDistanceArea puts in area 2.
    static inline const Spots5 posFreeThrow_Left_Offense{
        glm::vec3{2.72f, 0, 10.735f}, {-2.72f, 0, 10.735f}, {0, 0, 7.6f}, {-3.52f, 0, 4.81f}, {3.71f, 0, 5}};
    static inline const Spots5 posFreeThrow_Left_Defense{
        glm::vec3{2.68f, 0, 12}, {-2.68f, 0, 12}, {-2.74f, 0, 9.6f}, {-5.38f, 0, 6}, {5.5f, 0, 6.25f}};

    // Entries 0 to 6 lie on the +x side, 7 to 10 on the centre line, and 11 to 17 repeat 0 to 6
    // with x negated, so the mirror of entry i is i + 11. Entry 3 at x 2.044064, for example,
    // pairs with entry 14 at x -2.044064. Keep this order when editing.
    static inline const std::array<glm::vec3, 18> posOffense_Right{glm::vec3{5.524907f, 0, -12.16436f},
                                                                   {2.52308f, 0, -10.91322f},
                                                                   {4.479269f, 0, -9.621336f},
                                                                   {2.044064f, 0, -7.738467f},
                                                                   {3.800197f, 0, -6.352863f},
                                                                   {5.835672f, 0, -6.624856f},
                                                                   {7.396229f, 0, -10.60809f},
                                                                   {0, 0, -11.09316f},
                                                                   {0, 0, -8.746331f},
                                                                   {0, 0, -6.394753f},
                                                                   {0, 0, -4.50599f},
                                                                   {-5.524907f, 0, -12.16436f},
                                                                   {-2.52308f, 0, -10.91322f},
                                                                   {-4.479269f, 0, -9.621336f},
                                                                   {-2.044064f, 0, -7.738467f},
                                                                   {-3.800197f, 0, -6.352863f},
                                                                   {-5.835672f, 0, -6.624856f},
                                                                   {-7.396229f, 0, -10.60809f}};
    // Not a plain reflection of the right-hand table. Entries 0 to 4 and 11 to 15 have both x and
    // z negated, while 5, 6, 16 and 17 keep their x and change only z. The pairing of i with i +
    // 11 across the centre line still holds, but one table cannot be derived from the other by a
    // single sign rule.
    static inline const std::array<glm::vec3, 18> posOffense_Left{glm::vec3{-5.524907f, 0, 12.16436f},
                                                                  {-2.52308f, 0, 10.91322f},
                                                                  {-4.479269f, 0, 9.621336f},
                                                                  {-2.044064f, 0, 7.738467f},
                                                                  {-3.800197f, 0, 6.352863f},
                                                                  {5.835672f, 0, 6.624856f},
                                                                  {7.396229f, 0, 10.60809f},
                                                                  {0, 0, 11.09316f},
                                                                  {0, 0, 8.746331f},
                                                                  {0, 0, 6.394753f},
                                                                  {0, 0, 4.50599f},
                                                                  {5.524907f, 0, 12.16436f},
                                                                  {2.52308f, 0, 10.91322f},
                                                                  {4.479269f, 0, 9.621336f},
                                                                  {2.044064f, 0, 7.738467f},
                                                                  {3.800197f, 0, 6.352863f},
                                                                  {-5.835672f, 0, 6.624856f},
                                                                  {-7.396229f, 0, 10.60809f}};

    // Aim points of missed shots on the rim.
    static inline const std::array<glm::vec3, 4> posBallOut_Left{glm::vec3{0.3f, 3.05f, 12.04f},
                                                                 {-0.3f, 3.05f, 12.04f},
                                                                 {-0.26f, 3.14f, 12.3f},
                                                                 {0.26f, 3.14f, 12.3f}};
    // The left-hand points with z negated. The first two sit at rim height, 0.285 towards
    // mid-court from the rim centre; the other two are 0.09 higher and almost level with the
    // centre in z, off to either side.
    static inline const std::array<glm::vec3, 4> posBallOut_Right{glm::vec3{0.3f, 3.05f, -12.04f},
                                                                  {-0.3f, 3.05f, -12.04f},
                                                                  {-0.26f, 3.14f, -12.3f},
                                                                  {0.26f, 3.14f, -12.3f}};

    // Hair model offsets on the head: [HeightType][style - 1].
    static inline const std::array<std::array<glm::vec3, 6>, 3> posHairOffest{{
        {glm::vec3{0, 1.72f, -0.012f},
         {0, 1.7f, -0.008f},
         {0, 1.69f, -0.01f},
         {0, 1.8f, -0.01f},
         {0, 1.84f, 0},
         {0, 1.82f, -0.01f}},
        {glm::vec3{0, 1.88f, -0.005f},
         {0, 1.871991f, -0.001223707f},
         {0, 1.871991f, -0.001223707f},
         {0, 1.955123f, 0},
         {0, 2.015669f, 0},
         {0, 1.989322f, 0}},
        {glm::vec3{0, 2.05f, -0.006f},
         {0, 2.04f, -0.001223707f},
         {0, 2.04f, -0.001223707f},
         {0, 2.13f, 0},
         {0, 2.18f, 0},
         {0, 2.16f, 0}},
    }};

    // Set once by the screen metrics at start-up.
    static inline bool isAndroid = false;
};

} // namespace fb
