/*
 * Plays the test advert in a window, frame by frame, and checks what the game is told when it
 * closes. `useWindowHost` gives the host a user interface for its sheet and registers `receiver`;
 * closing the sheet, by its button or the back key, then reports "watched" after the full run or
 * "skipped" before it.
 */
#include "../menu/MenuFixture.h"
#include "game/host/DesktopAdvertSheet.h"

namespace fb::test {
namespace {

struct AdvertReceiver : HostCallbacks {
    std::vector<std::string> closed;
    void onPurcaseSuccess(const std::string&) override {}
    void onAdClosed(const std::string& message) override { closed.push_back(message); }
    void onFullScreenSmallClosed() override {}
};

class DesktopAdvert : public MenuFixture {
protected:
    DesktopHost& useWindowHost() {
        auto h = std::make_unique<DesktopHost>(engine::Store::main(), dir.file("analytics.jsonl"));
        // Taken before ownership moves to Platform; it is good until another host is installed.
        DesktopHost& ref = *h;
        ref.useSheets(ui());
        Platform::setHost(std::move(h));
        Platform::setCallbacks(&receiver);
        return ref;
    }
    AdvertReceiver receiver;
};

TEST_F(DesktopAdvert, ATestAdvertRunsItsSecondsAndReportsItselfClosedOnTheNextFrame) {
    DesktopHost& host = useWindowHost();
    ASSERT_TRUE(Platform::isAdReadyToDisplay());
    Platform::displayAd();
    frames();
    ASSERT_TRUE(host.advertSheet()->isOpen());
    EXPECT_FALSE(Platform::isAdReadyToDisplay()) << "one advert at a time";
    EXPECT_TRUE(log.contains("TEST ADVERT"));
    EXPECT_EQ(text("testAdvertCloseCaption"), "SKIP");
    // Counts 60 frames to the second, with five more to carry the countdown past its end.
    frames(static_cast<int>(DesktopAdvertSheet::kSeconds * 60) + 5);
    EXPECT_EQ(text("testAdvertCloseCaption"), "CLOSE");
    EXPECT_EQ(text("testAdvertStatus"), "The advert is over");
    // An advert that has run out is not yet closed: the game hears nothing until the player taps
    // the button.
    EXPECT_TRUE(receiver.closed.empty());
    tap("TEST_ADVERT_CLOSE");
    EXPECT_FALSE(host.advertSheet()->isOpen());
    EXPECT_EQ(receiver.closed, std::vector<std::string>{"watched"});
    EXPECT_TRUE(Platform::isAdReadyToDisplay());
}

TEST_F(DesktopAdvert, ASkippedAdvertIsClosedAllTheSameAndTheBackKeySkipsIt) {
    useWindowHost();
    Platform::displayAd();
    frames();
    tap("TEST_ADVERT_CLOSE");
    Platform::displayAd();
    frames();
    ClickListener::handleBack(); // what a screen's back key sends
    frames();
    EXPECT_EQ(receiver.closed, (std::vector<std::string>{"skipped", "skipped"}));
}

// No `useWindowHost` here, so there is no sheet to show and the callback comes from within
// `displayAd`, with no frame run.
TEST_F(DesktopAdvert, WithoutAWindowTheAdvertClosesAtOnce) {
    Platform::setCallbacks(&receiver);
    Platform::displayAd();
    EXPECT_EQ(receiver.closed, std::vector<std::string>{"watched"});
}

} // namespace
} // namespace fb::test
