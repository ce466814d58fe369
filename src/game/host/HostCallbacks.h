#pragma once
#include <string>

namespace fb {

// What the host tells the game back: a finished purchase, a closed rewarded advert, a closed
// small interstitial. The persistent host object implements it and registers with Platform.
// Always called on the main thread.
class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;
    virtual void onPurcaseSuccess(const std::string& sku) = 0;
    virtual void onAdClosed(const std::string& message) = 0;
    virtual void onFullScreenSmallClosed() = 0;
};

} // namespace fb
