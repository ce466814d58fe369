#pragma once
#include "engine/core/Engine.h"
#include "game/ball/Ball.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/PlayerAIStates.h"
#include "game/player/ai/AIFixture.h"

namespace fb::test {

// Two real teams on the court, every player's and both teams' view of the match the stand-in.
// The computer team attacks the basket at z = +12.325 and defends the one at z = -12.325; the
// players start in two rows either side of the centre line, the user's at z = +2.
class TeamFixture : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        for (int i = 0; i < 5; ++i) {
            c[i]->setPositon({2.0f * i - 4, 0, -2});
            u[i]->setPositon({2.0f * i - 4, 0, 2});
        }
    }
    Ball& addBall() {
        Ball& b = scene->createObject("Ball").addComponent<Ball>();
        standIn.theBall = &b;
        engine::Engine::tick(0);
        return b;
    }
    template <class S> static bool inAI(const Player& p) { return p.AI->isInState(S::getInstance()); }
    template <class S> static bool acting(const Player& p) { return p.isInState(S::getInstance()); }
};

} // namespace fb::test
