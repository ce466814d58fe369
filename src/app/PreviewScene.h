#pragma once

namespace fb::app {

// Until the menus exist, the window opens on this scene: the arena with both teams lined up and
// the menu music. Registered as the main-menu scene so the real menu replaces it in place.
void registerPreviewScene();

} // namespace fb::app
