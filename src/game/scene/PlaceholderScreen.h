#pragma once
#include "engine/core/Component.h"
#include "game/input/ButtonID.h"

#include <string>

namespace fb {

namespace engine {
class Scene;
}

// The screen of a scene whose real screen is still to come: its title, a short note and a back
// button (and the back key) that go where that screen's back would.
class PlaceholderScreen : public engine::Component {
public:
    struct Spec {
        int scene;
        std::string title;
        ButtonID back;
        // Where back goes; -1: the previous scene.
        int backTo;
    };
    static void build(engine::Scene& scene, const Spec& spec);

    void onDestroy() override;

private:
    void goBack() const;
    Spec spec_{};
};

} // namespace fb
