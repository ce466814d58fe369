#pragma once

namespace fb {

// What a player wears as the rules set it: the view dresses the drawn body from it, so the rules
// hold no materials or textures and a headless match plays the same.
struct PlayerLook {
    int clothe = -1;             // kit index ("Clothe/clothe" + index); -1: none yet
    int skin = 0;                // 1 light, 2 brown, 3 dark; 0: none yet
    int number = -1;             // shirt number, the row of the number offset tables; -1: none yet
    int numberSheet = -1;        // the number sheet ("Number/haoma0" + index)
    bool numberShown = true;     // LOW devices draw no number
    bool numberMirrored = false; // the number reads the right way round on a mirrored clip
    int changes = 0;             // counts every change, so the view dresses again only then
};

} // namespace fb
