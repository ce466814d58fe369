#pragma once
#include <string>

namespace fb {

namespace engine {
class Button;
class Scene;
} // namespace engine

class MenuPanel;
class UITimeLimitedOffer;

// The limited offer's panel: what it holds, the time left and its buy button. Made the first time
// the offer is opened.
class LimitedOfferView {
public:
    explicit LimitedOfferView(engine::Scene& scene);

    MenuPanel* widgetLimitedTimeOffer = nullptr;
    UITimeLimitedOffer* labelTime = nullptr;
    engine::Button* btnBuy = nullptr;
    engine::Button* btnBack = nullptr;

    void show();
    void close();
    bool isShowing() const;

    // The offer's goods, as the host delivers them.
    static constexpr int kCards = 50, kPackages = 3, kCoins = 2000;
    static constexpr int kTeam = 7;
    // The team whose cards it holds, by name.
    static std::string teamName();
    // What the thank-you dialog says once it is bought.
    static std::string boughtText();
};

} // namespace fb
