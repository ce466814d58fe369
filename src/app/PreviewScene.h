#pragma once

namespace fb::app {

// Until the menus exist, the window opens on this scene: the arena with both teams lined up, the
// menu music, and two buttons: PLAY (a match against the computer) and WATCH (the computer
// plays both sides). Registered as the main-menu scene so the real menu replaces it in place.
void registerPreviewScene();

// The match scene (4), drawn. With `watch`, the input bot plays the user side.
void registerMatchScene();
void setWatchMode(bool watch);

} // namespace fb::app
