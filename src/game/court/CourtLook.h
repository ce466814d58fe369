#pragma once
#include <glm/glm.hpp>

#include <optional>

namespace fb {

// How the arena is dressed for the home team, as the court decides it: the view paints it, so
// the court holds no materials or textures and a headless match draws the same random numbers.
struct CourtLook {
    // Floor, lines and the key's two parts; unset until the court chooses them.
    std::optional<glm::vec4> ground, line, threeSecondsIn, threeSecondsOut;
    // Texture numbers of the home team's scheme ("Scene/basketry" + n, ...); -1 leaves the one there.
    int basketry = -1, bench = -1, secondFloor = -1, billboard = -1;
    // How far the rolling advert board has turned (its texture's vertical offset).
    float adOffset = 0;
    // The badge painted at centre court (a team's number); -1: none.
    int centreLogo = -1;
    // LOW devices show no centre logo and no crowd; MIDDLE ones no crowd.
    bool showCentreLogo = true;
    bool showPeople = true;
    int changes = 0; // counts every change but the board's turning
};

} // namespace fb
