#pragma once
#include "content/sound/Dsp.h"

// The game's sound effects, each made from scratch in mono at dsp::kRate. Levels are set by
// the bank; these only shape the sound.
namespace fb::content::effects {

using dsp::Buffer;

// Court.
Buffer ballDribble();
Buffer rimHit();
Buffer netSwish();
Buffer dunk();
Buffer shotRelease();
Buffer shoeSqueak();
Buffer catchBall();
Buffer refereeWhistle();
Buffer countdownBeep();
Buffer timeUpBuzzer();

// Crowd. The bed is a seamless loop; the rest are reactions.
Buffer crowdBed();
Buffer crowdIntense();
Buffer crowdMen();
Buffer crowdWomen();
Buffer cheerScore();
Buffer crowdWhistle();
Buffer defenseChant();
Buffer crowdWeak();

// Menus and rewards.
Buffer buttonTap();
Buffer tabTap();
Buffer dialogPop();
Buffer changeSlide();
Buffer winSting();
Buffer loseSting();
Buffer coinChime();
Buffer gemChime();
Buffer costCoin();
Buffer costGem();
Buffer normalCard();
Buffer specialCard();
Buffer sCard();
Buffer unlock();
Buffer levelUp();
Buffer achieveStar();

} // namespace fb::content::effects
