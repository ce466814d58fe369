/*
 * Splits a match into phases, one class per phase, which the court runs as its states. Each class
 * overrides enter, and a few add per-frame work in update. The classes declare no fields, and the
 * court is passed into every call, so what a phase must remember between frames belongs in Court.
 * LiveMatch asks which phase holds by handing a state's getInstance() to Court::isInState.
 */
#pragma once
#include "game/utils/State.h"

namespace fb {

class Court;

class AbstractCourtState : public State<Court> {};

class CourtStateOpening : public AbstractCourtState, public SharedState<CourtStateOpening> {
public:
    void enter(Court& court) override;
    void update(Court& court, float dt) override;
};

class CourtStateJumpBall : public AbstractCourtState, public SharedState<CourtStateJumpBall> {
public:
    void enter(Court& court) override;
};

class CourtStatePlaying : public AbstractCourtState, public SharedState<CourtStatePlaying> {
public:
    void enter(Court& court) override;
    void update(Court& court, float dt) override;
};

class CourtStateFoul : public AbstractCourtState, public SharedState<CourtStateFoul> {
public:
    void enter(Court& court) override;
};

class CourtStateBaseLine : public AbstractCourtState, public SharedState<CourtStateBaseLine> {
public:
    void enter(Court& court) override;
};

class CourtStateFreeThrow : public AbstractCourtState, public SharedState<CourtStateFreeThrow> {
public:
    void enter(Court& court) override;
    void update(Court& court, float dt) override;
};

// The one phase here that overrides exit, so it also has work to do when the court leaves it.
class CourtStateQuarterEnd : public AbstractCourtState, public SharedState<CourtStateQuarterEnd> {
public:
    void enter(Court& court) override;
    void update(Court& court, float dt) override;
    void exit(Court& court) override;
};

class CourtStateOver : public AbstractCourtState, public SharedState<CourtStateOver> {
public:
    void enter(Court& court) override;
};

} // namespace fb
