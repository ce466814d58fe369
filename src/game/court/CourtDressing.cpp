// The arena dressing of the court: colours and textures by home team, the rolling advert board
// and the camera flashes in the stands.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioController.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchSelections.h"
#include "game/data/GlobalArena.h"
#include "game/utils/MyScreen.h"

#include <algorithm>

namespace fb {

namespace {
// Linear search, so the index lists need no particular order.
template <std::size_t N> bool contains(const std::array<int, N>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
}

} // namespace

// Finds the scheme whose index list holds i and copies its four texture numbers. The lists are
// tried from top to bottom, so an index present in two of them takes the earlier scheme.
bool Court::getSchemeTextures(int i, std::array<int, 4>& out) {
    using A = GlobalArena;
    if (contains(A::indexColor_RedBlue, i)) {
        out = {A::RedBlue_Basketry_Index, A::RedBlue_Bench_Index, A::RedBlue_SecondFloor_index,
               A::RedBlue_Billboard_index};
    } else if (contains(A::indexColor_BlackBlue, i)) {
        out = {A::BlackBlue_Basketry_Index, A::BlackBlue_Bench_Index, A::BlackBlue_SecondFloor_index,
               A::BlackBlue_Billboard_index};
    } else if (contains(A::indexColor_BlackRed, i)) {
        out = {A::BlackRed_Basketry_Index, A::BlackRed_Bench_Index, A::BlackRed_SecondFloor_index,
               A::BlackRed_Billboard_index};
    } else if (contains(A::indexColor_BlackYellow, i)) {
        out = {A::BlackYellow_Basketry_Index, A::BlackYellow_Bench_Index, A::BlackYellow_SecondFloor_index,
               A::BlackYellow_Billboard_index};
    } else if (contains(A::indexColor_YellowBlue, i)) {
        out = {A::YellowBlue_Basketry_Index, A::YellowBlue_Bench_Index, A::YellowBlue_SecondFloor_index,
               A::YellowBlue_Billboard_index};
    } else if (contains(A::indexColor_Green, i)) {
        out = {A::Green_Basketry_Index, A::Green_Bench_Index, A::Green_SecondFloor_index,
               A::Green_Billboard_index};
    } else if (contains(A::indexColor_Yellow, i)) {
        out = {A::Yellow_Basketry_Index, A::Yellow_Bench_Index, A::Yellow_SecondFloor_index,
               A::Yellow_Billboard_index};
    } else if (contains(A::indexColor_Brown, i)) {
        out = {A::Brown_Basketry_Index, A::Brown_Bench_Index, A::Brown_SecondFloor_index,
               A::Brown_Billboard_index};
    } else {
        // out is left as the caller passed it, so its contents mean something only when the result
        // is true.
        return false;
    }
    return true;
}

// Fills look for team row i, then starts the routines that keep the arena moving. An index outside
// 0 to 31 leaves the four colours as they were, except in the World Cup, where i plays no part in
// them.
void Court::setCourtColor(int i) {
    using A = GlobalArena;
    if (UIChooseMode::gameMode == GameMode::WORLDCUP) {
        look.ground = A::Green_GroundColor;
        look.line = A::Green_LineColor;
        look.threeSecondsIn = A::Green_ThreeSecondColor_in;
        look.threeSecondsOut = A::Green_ThreeSecondColor_Out;
    } else if (i >= 0 && i < 30) {
        look.ground = A::GroundColor[i];
        look.line = A::LineColor[i];
        look.threeSecondsIn = A::ThreeSecondColor_In[i];
        look.threeSecondsOut = A::ThreeSecondColor_Out[i];
    } else if (i == 30 || i == 31) {
        // These two clubs have no colours of their own: each part is drawn on its own.
        look.ground = A::GroundColor[engine::Random::range(0, 30)];
        // Each part has its own draw, so the floor may come from row 4 and the lines from row 17.
        // The order of the draws matters wherever a random sequence has to repeat.
        look.line = A::LineColor[engine::Random::range(0, 30)];
        look.threeSecondsIn = A::ThreeSecondColor_In[engine::Random::range(0, 30)];
        look.threeSecondsOut = A::ThreeSecondColor_Out[engine::Random::range(0, 30)];
    }
    std::array<int, 4> tex{};
    // The textures follow i even in the World Cup. With no scheme for i, look keeps the numbers it
    // already had.
    if (getSchemeTextures(i, tex)) {
        look.basketry = tex[0];
        look.secondFloor = tex[2];
        look.billboard = tex[3];
        // On LOW devices look.bench is not touched, so the bench texture already there stays.
        if (MyScreen::phoneType != PhoneType::LOW) {
            look.bench = tex[1];
        }
    }
    // Starts the board on a whole tenth, matching the 0.1 steps in which changeUv rolls it.
    look.adOffset = static_cast<float>(engine::Random::range(0, 10)) * 0.1f;
    // Raised once, after the fields above are set, so a new count stands for a complete look.
    ++look.changes;
    startRoutine("changeUv", changeUv());
    if (MyScreen::phoneType == PhoneType::HIGH) {
        startRoutine("getFlashLight", getFlashLight());
    }
}

// Endless routine: waits 8 to 15 seconds, then rolls the board on by 0.1. At 0.001 a frame that
// takes about 100 frames, so 0.3 reaches 0.4 in under two seconds at 60 frames per second. The
// offset is never wrapped back.
engine::Routine Court::changeUv() {
    while (true) {
        co_await engine::WaitSeconds{engine::Random::range(8.0f, 15.0f)};
        const float target = look.adOffset + 0.1f;
        // Only the whistle depends on Playing; the board rolls in the other phases too.
        if (isInState(CourtStatePlaying::getInstance()) && AudioController::instance) {
            AudioController::instance->play(AudioType::Sound_audience_whistle);
        }
        // Compare with a small margin so float steps do not add a frame.
        while (look.adOffset < target - 1e-5f) {
            look.adOffset += 0.001f;
            co_await engine::NextFrame{};
        }
    }
}

engine::GameObject* Court::makeFlashLight(int index) {
    // index must be 0 to 2, as it is not checked. The object is kept, so later calls return the
    // same one.
    if (!particalFlashLight[index]) {
        particalFlashLight[index] = &gameObject().scene().createObject("Effect/partical_flashlight");
    }
    return particalFlashLight[index];
}

engine::Routine Court::getFlashLight() {
    while (true) {
        co_await engine::WaitSeconds{engine::Random::range(0.0f, 0.8f)};
        engine::GameObject* flash = makeFlashLight(flashIndex_);
        // Cycles 0, 1, 2, 0, so three objects serve all the flashes and the oldest is reused.
        flashIndex_ = (flashIndex_ + 1) % 3;
        // Placed before it is activated, so that it does not light up at its previous spot.
        flash->setPosition(getFlashLightPos());
        flash->setActive(true);
    }
}

// Picks one of twelve strips of the stands, each with equal weight. x and y are fixed by the strip
// and only z varies along it.
glm::vec3 Court::getFlashLightPos() {
    struct Zone {
        float x, y, z0, z1;
    };
    static constexpr Zone zones[12] = {
        {13.56f, 2.6f, 1.5f, 8.3f},    {13.56f, 2.6f, -1.5f, -8.3f}, {13.56f, 2.6f, 11, 17},
        {13.56f, 2.6f, -11, -17},      {8.6f, 2.23f, -15, -10},      {8.6f, 2.23f, 15, 10},
        {8.6f, 2.23f, 7.4f, 1.9f},     {8.6f, 2.23f, -7.4f, -1.9f},  {15.23f, 3.83f, -16.5f, -10.5f},
        {15.23f, 3.83f, 16.5f, 10.5f}, {15.23f, 3.83f, -7.7f, -3},   {15.23f, 3.83f, 7.7f, 3},
    };
    const Zone& z = zones[engine::Random::range(0, 12)];
    // Some strips list the larger z first, so the ends are sorted: -1.5 and -8.3 become a draw
    // from -8.3 to -1.5.
    return {z.x, z.y, engine::Random::range(std::min(z.z0, z.z1), std::max(z.z0, z.z1))};
}

} // namespace fb
