/*
 * Declares the referee's states as shared objects that keep no data of their own; each works on
 * the Referee passed to it. They override just the steps they need, so some have no enter and one
 * also acts on leaving.
 */
#pragma once
#include "game/utils/State.h"

namespace fb {

class Referee;

class RefereeStateOpening : public State<Referee>, public SharedState<RefereeStateOpening> {
public:
    void enter(Referee& referee) override;
};

class RefereeStateJumpBall : public State<Referee>, public SharedState<RefereeStateJumpBall> {
public:
    void enter(Referee& referee) override;
    void fixedUpdate(Referee& referee) override;
};

class RefereeStatePlaying : public State<Referee>, public SharedState<RefereeStatePlaying> {
public:
    // No enter: he starts walking on the next step from wherever he stands.
    void fixedUpdate(Referee& referee) override;
};

class RefereeStateWhistle : public State<Referee>, public SharedState<RefereeStateWhistle> {
public:
    void enter(Referee& referee) override;
    void fixedUpdate(Referee& referee) override;
};

class RefereeStateFreeThrow : public State<Referee>, public SharedState<RefereeStateFreeThrow> {
public:
    void fixedUpdate(Referee& referee) override;
    void exit(Referee& referee) override;
};

} // namespace fb
