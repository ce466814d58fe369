#pragma once
#include "game/team/Team.h"

namespace fb {

// The opponent side: each court event sets all five AIs.
class TeamComputer : public Team {
public:
    void OnJumpBall() override;
    void OnBaseLine(const glm::vec3& pos) override;
    void OnParaBaseLine() override;
    void OnGetBall(Player* player) override;
    void OnParaGetBall() override;
    void OnShoot(Player* player) override;
    void OnParaShoot() override;
    void OnBallIn() override;
    void OnParaBallIn() override;
    void setIsOffense(bool isOffense) override;

    void doSingleCrossover(Player* player);
    void invokeJumpBall();
};

} // namespace fb
