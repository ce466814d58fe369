/*
 * Gives the game one static front to whichever host is installed, and carries the host's messages
 * back. Outgoing wrappers pass a method name and boxed arguments to the current host; those with a
 * result check its kind and fall back to the no-host value. Incoming messages either go straight
 * to the registered receiver through receiveMessage, or wait in a locked queue until deliverQueued
 * hands them on from its caller's thread. The host slot, the receiver and the queue are shared by
 * the whole program.
 */
#include "game/host/Platform.h"

#include "engine/core/Log.h"
#include "game/host/NullHost.h"

#include <mutex>
#include <utility>
#include <vector>

namespace fb {
namespace {

using engine::Log;

// Starts with a NullHost, so calls made before setHost still get an answer.
std::unique_ptr<Host>& hostSlot() {
    static std::unique_ptr<Host> host = std::make_unique<NullHost>();
    return host;
}

// Not owned: the receiver must be unregistered with setCallbacks(nullptr) before it is destroyed.
HostCallbacks* gReceiver = nullptr;

// The mutex guards messages, which host threads append to and deliverQueued empties.
struct Queue {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> messages;
};
Queue& queue() {
    static Queue q;
    return q;
}

// A host that answers the wrong kind is a host bug; the game goes on as if there were no host.
HostValue typed(const char* method, const HostArgs& args, bool (HostValue::*is)() const) {
    HostValue r = Platform::host().call(method, args);
    if ((r.*is)()) {
        return r;
    }
    // The fallback is not checked again. For a method outside the table it is empty, and the
    // caller's asInt or asBool then gives 0 or false.
    const HostValue fallback = noHostValue(method);
    Log::error(std::string("host method \"") + method + "\" answered " + r.describe() + "; using " +
               fallback.describe());
    return fallback;
}

} // namespace

Host& Platform::host() {
    return *hostSlot();
}

// Goes by the type of the host, not its name.
bool Platform::hasHost() {
    return dynamic_cast<const NullHost*>(&host()) == nullptr;
}

// Null means no host, so the slot is never empty and host() can always be dereferenced. The old
// host is destroyed here, so references taken from host() earlier must not be used afterwards.
void Platform::setHost(std::unique_ptr<Host> host) {
    hostSlot() = host ? std::move(host) : std::make_unique<NullHost>();
    Log::info("host: " + hostSlot()->name());
}

void Platform::setCallbacks(HostCallbacks* receiver) {
    gReceiver = receiver;
}
HostCallbacks* Platform::callbacks() {
    return gReceiver;
}

void Platform::receiveMessage(const std::string& message, const std::string& argument) {
    // Tested before the receiver, so a misspelt message is an error even when nobody listens. The
    // host must send exactly these spellings.
    const bool known =
        message == "onPurcaseSuccess" || message == "onAdClosed" || message == "onFullScreenSmallClosed";
    if (!known) {
        Log::error("unknown host message \"" + message + "\"");
        return;
    }
    // The message is dropped, not kept for a receiver that registers later.
    if (!gReceiver) {
        Log::warning("host message \"" + message + "\" (" + argument + ") arrived with no receiver");
        return;
    }
    if (message == "onPurcaseSuccess") {
        gReceiver->onPurcaseSuccess(argument);
    } else if (message == "onAdClosed") {
        gReceiver->onAdClosed(argument);
    } else {
        // Only the third known name can reach this branch; its argument is ignored.
        gReceiver->onFullScreenSmallClosed();
    }
}

// Only stores the message; no game code runs on the calling thread.
void Platform::queueFromHostThread(const std::string& message, const std::string& argument) {
    std::lock_guard lock(queue().mutex);
    queue().messages.emplace_back(message, argument);
}

void Platform::deliverQueued() {
    std::vector<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard lock(queue().mutex);
        // Taken out under the lock but delivered after it is released, so a receiver may queue
        // another message without deadlocking on the mutex. Such a message waits for the next
        // deliverQueued; the rest keep their order.
        pending.swap(queue().messages);
    }
    for (const auto& [message, argument] : pending) {
        receiveMessage(message, argument);
    }
}

HostValue Platform::call(const std::string& method, const HostArgs& args) {
    return host().call(method, args);
}

bool Platform::callBool(const char* method, const HostArgs& args) {
    return typed(method, args, &HostValue::isBool).asBool();
}
int Platform::callInt(const char* method, const HostArgs& args) {
    // Strict about the kind: a coin count answered as 5L is logged and read as 0, although asInt
    // could convert it.
    return typed(method, args, &HostValue::isInt).asInt();
}
// The answer is discarded unchecked, so a host may return anything here.
void Platform::callVoid(const char* method, const HostArgs& args) {
    host().call(method, args);
}

int Platform::getCoinCount() {
    return callInt("getCoinCount");
}
int Platform::getGemCount() {
    return callInt("getGemCount");
}
void Platform::addCoinCount(int delta) {
    // The braces make a list holding one boxed int, not a list of delta empty values.
    callVoid("addCoinCount", {delta});
}
void Platform::addGemCount(int delta) {
    callVoid("addGemCount", {delta});
}

void Platform::callBilling(int id) {
    callVoid("callBilling", {id});
}
bool Platform::getIsAdFree() {
    return callBool("getIsAdFree");
}
int Platform::getCardCount() {
    return callInt("getCardCount");
}
int Platform::getPackageCount() {
    return callInt("getPackageCount");
}
bool Platform::isAdReadyToDisplay() {
    return callBool("isAdReadyToDisplay");
}
void Platform::displayAd() {
    callVoid("displayAd");
}
bool Platform::IsLowSDK() {
    return callBool("IsLowSDK");
}
void Platform::showFullScreen(bool value) {
    callVoid("showFullScreen", {value});
}
void Platform::closeFullScreen() {
    callVoid("closeFullScreen");
}
bool Platform::isFullScreenReady() {
    return callBool("isFullScreenReady");
}
bool Platform::isFullScreenShowing() {
    return callBool("isFullScreenShowing");
}
void Platform::showFeatureView() {
    callVoid("showFeatureView");
}
void Platform::closeFeatureView() {
    callVoid("closeFeatureView");
}

// Only closes the adverts now on show; getIsAdFree still goes by what the host answers.
void Platform::setAdFree() {
    closeFeatureView();
    closeFullScreen();
}

std::int64_t Platform::internalGetTimeLeft() {
    // The host must box a 64-bit value; an int is refused. With no host the answer is -1.
    return typed("internalGetTimeLeft", {}, &HostValue::isLong).asLong();
}
void Platform::hideFakeLoading() {
    callVoid("hideFakeLoading");
}
float Platform::internalGetSafeWidthRatio() {
    // Needs a float: a host that answers an int 1 is logged, and the table's 1.0 is used.
    return typed("internalGetSafeWidthRatio", {}, &HostValue::isFloat).asFloat();
}
float Platform::GetSafeWidthRatio() {
    return internalGetSafeWidthRatio();
}

bool Platform::isNetworkAccess() {
    return callBool("isNetworkAccess");
}
bool Platform::isNewMonth() {
    return callBool("isNewMonth");
}
bool Platform::isNextDayBonus() {
    return callBool("isNextDayBonus");
}

void Platform::SetNotification(int id, const std::string& text) {
    callVoid("SetNotification", {id, text});
}
void Platform::CancelNotification(int id) {
    callVoid("CancelNotification", {id});
}
void Platform::Rate() {
    callVoid("Rate");
}
void Platform::MoreGame() {
    callVoid("MoreGame");
}

bool Platform::IsEnterRealGame() {
    return callBool("IsEnterRealGame");
}
bool Platform::IsShowedRate() {
    return callBool("IsShowedRate");
}
void Platform::setEnterRealGame() {
    callVoid("setEnterRealGame");
}
void Platform::setShowedRate() {
    callVoid("setShowedRate");
}

// The prefix test keeps other host methods, such as addCoinCount, from being called through here
// by mistake. The event goes out with an empty argument list.
void Platform::flurryEvent(const std::string& event) {
    if (!isAnalyticsEvent(event)) {
        Log::error("not an analytics event: \"" + event + "\"");
        return;
    }
    host().call(event, {});
}

void Platform::flurryEvent(const std::string& event, int value) {
    if (!isAnalyticsEvent(event)) {
        Log::error("not an analytics event: \"" + event + "\"");
        return;
    }
    // The value travels as the only argument: flurryLevel_Win with 7 reaches the host as a list
    // holding the int 7.
    host().call(event, {value});
}

} // namespace fb
