#pragma once

namespace fb::engine {
class ScriptRunner;
}

namespace fb::app {

// What a script can wait for in the menus, beside the runner's own scene, widget and text:
//   wider NAME N      the widget NAME is shown and wider than N frame units (the loading line)
//   tip N             the loading scene shows tip N (0 is the first)
void registerMenuScriptConditions(engine::ScriptRunner& script);

} // namespace fb::app
