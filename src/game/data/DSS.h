#pragma once
#include <glm/glm.hpp>

namespace fb {

namespace engine {
class GameObject;
}
class Player;
enum class DunkType : int;
enum class LayupType : int;

// The rule book of a match: shot chances, dunk and lay-up areas, defence tests, the defensive
// spot, threat, and the pass, steal, block and block-foul chances. Squared distances are to the
// floor point of the basket the player attacks.
class DSS {
public:
    static constexpr float ReboundDistance = 1;
    static constexpr float DefenseArea_Angle = 50;

    static constexpr float NPC_Dunk_SqrDistance_Min = 2.975625f;
    static constexpr float NPC_Dunk_SqrDistance_Max = 9;
    static constexpr float NPC_Dunk_CloseTwoHand_SqrDistance_Min = 1.265625f;
    static constexpr float NPC_Dunk_CloseTwoHand_SqrDistance_Max = 4.84f;
    static constexpr float NPC_Dunk_CloseOneHand_SqrDistance_Min = 1.21f;
    static constexpr float NPC_Dunk_CloseOneHand_SqrDistance_Max = 4.41f;
    static constexpr float NPC_Dunk_CrossLeg_SqrDistance_Min = 15.21f;
    static constexpr float NPC_Dunk_CrossLeg_SqrDistance_Max = 24.01f;
    static constexpr float NPC_Dunk_TurnAround_SqrDistance_Min = 11.730625f;
    static constexpr float NPC_Dunk_TurnAround_SqrDistance_Max = 19.580625f;
    static constexpr float NPC_Dunk_Back_SqrDistance_Min = 22.325625f;
    static constexpr float NPC_Dunk_BACK_SqrDistance_Max = 27.300625f;
    static constexpr float NPC_Dunk_CrossLeg2_SqrDistance_Min = 15.405625f;
    static constexpr float NPC_Dunk_CrossLeg2_SqrDistance_Max = 20.25f;
    static constexpr float NPC_Dunk_FarOneHand_SqrDistance_Min = 11.055625f;
    static constexpr float NPC_Dunk_FarOneHand_SqrDistance_Max = 16;

    static constexpr float NPC_LayUp_SqrDistance_Stand = 24.01f;
    static constexpr float NPC_LayUp_SqrtDistance_Min = 15.21f;
    static constexpr float NPC_LayUp_SqrtDistance_Max = 34.81f;
    static constexpr float NPC_LayUp_Back_SqrDistance_Stand = 16;
    static constexpr float NPC_LayUp_Back_SqrDistance_Min = 10.24f;
    static constexpr float NPC_LayUp_Back_SqrDistance_Max = 23.04f;
    static constexpr float NPC_LayUp_EuroStep_SqrDistance_Stand = 9;
    static constexpr float NPC_LayUp_EuroStep_SqrDistance_Min = 7.29f;
    static constexpr float NPC_LayUp_EuroStep_SqrDistance_Max = 14.44f;
    static constexpr float NPC_LayUp_TurnAround_SqrDistance_Stand = 16;
    static constexpr float NPC_LayUp_TurnAround_SqrDistance_Min = 12.25f;
    static constexpr float NPC_LayUp_TurnAround_SqrDistance_Max = 20.25f;
    static constexpr float NPC_LayUp_Throw_SqrDistance_Stand = 30.25f;
    static constexpr float NPC_LayUp_Throw_SqrDistance_Min = 25;
    static constexpr float NPC_LayUp_Throw_SqrDistance_Max = 36;

    static constexpr float NPC_RotateCrossing_Min = 30;
    static constexpr float NPC_RotateCrossing_Max = 89;
    static constexpr float NPC_WaitStealTime = 1;
    static constexpr float NPC_BlockSqrtDistance = 2.25f;
    static constexpr float NPC_BallToJumpHeight = 2.5f;
    static constexpr float NPC_ChangeOffensePosSqrtDistance = 4;
    static constexpr float NPC_DefenseHandUpStopTime = 0.8f;
    static constexpr float sqrDistanceForTurn = 4;

    // Reach of the "in front" test (used squared).
    static inline float distance_sqrt_judge_someone_front = 1;

    // Asked once when the ball leaves the shooter's hand; also sets the ball's shootPercent.
    static bool IsWillScore(Player* player, bool isLayUp, bool isFreeThrow);
    // The chance IsWillScore draws against, before the draw (also what the ball shows).
    static float getScoreChance(Player* player, bool isLayUp, bool isFreeThrow);
    static bool IsSomeOneFront(const engine::GameObject* own, const glm::vec3& target);
    static bool IsCanShoot(const Player* player);
    static bool IsCanDunk(Player* player);
    static bool IsInDunkArea(const Player* player, DunkType dunkType);
    static bool IsCanLayUp(Player* player);
    static bool IsInLayupArea(const Player* player, LayupType layupType);
    static bool IsBeingDefense(const Player* player, const glm::vec3& defensePos);
    static glm::vec3 GetDefensePos(const glm::vec3& target, bool isLeft);
    static float GetThreaten(const glm::vec3& position, bool isLeft);
    static bool IsPassSuccess(float distance, float passAbility);
    static bool IsStealSuccess(Player* player, float steal, bool isGrabSteal);
    static bool IsBlockSuccess(Player* player);
    static bool IsBlockFoul(Player* offense, Player* defense);

    // The chances behind the last three, in percent (what isInPercent is asked).
    static float getPassChance(float distance, float passAbility);
    static float getStealChance(Player* player, float steal, bool isGrabSteal);
    static float getBlockChance(Player* player);
    static float getBlockFoulChance(Player* offense, Player* defense);

    // The tutorial is unfinished and not in its real-game step: the rules bend for it.
};

} // namespace fb
