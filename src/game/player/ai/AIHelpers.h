#pragma once
#include "game/ball/Ball.h"
#include "game/player/Player.h"
#include "game/player/PlayerAI.h"
#include "game/team/Team.h"

#include <glm/glm.hpp>

namespace fb::ai {

// Small queries the AI states share, asked of the player's match. Every one copes with a missing
// ball or team.
float dt();
bool ballIn(const Player& player, const State<Ball>* state);
// Loose: the ball's rebound state.
bool ballLoose(const Player& player);
float ballHeight(const Player& player);
glm::vec3 ballGround(const Player& player);
bool ballWithinReach(const Player& player);
// The first player of the team with isControlBall.
Player* ballHolder(const Team* team);
// A teammate (not the player himself) who controls the ball.
Player* teammateHolder(const Player& player);
Team* opponents(const Player& player);
bool isOpponentsOffense(const Player& player);
Player* nearestOpponent(const Player& player);
bool isSomeoneInFront(const Player& player);
float floorSqr(const glm::vec3& a, const glm::vec3& b);
// Floor squared distance of the player to the basket he attacks.
float sqrToOffenseBasket(const Player& player);
// isLeft argument of the rules for the basket the player defends.
bool defendsLeftBasket(const Player& player);
// The fixed-step move of the players: below sqrDistanceForTurn it stops turning.
bool moveNear(Player& player, const glm::vec3& target, float speed);
// Plays the clip unless it already plays (repeated plays would restart the fade).
void playOnce(Player& player, const char* clip, float speed, float fade);
bool outsideTutorial(const Player& player);

} // namespace fb::ai
