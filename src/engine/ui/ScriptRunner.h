#pragma once
#include "engine/input/Input.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fb::engine {

class UiRoot;
class Widget;

// Runs an input script (--script FILE): one command per line, '#' starts a comment.
//   wait SECONDS                      wait_until CONDITION [ARGS...] [TIMEOUT]
//   click NAME                        press NAME SECONDS
//   drag NAME DX DY SECONDS           key_down KEY / key_up KEY (SDL key names: S, Space, Escape)
//   drag_toward NAME FROM TO SECONDS  holds NAME and keeps pulling it from its centre the way that
//                                     leads from point FROM to point TO, both looked at again every
//                                     frame (a thumb steering a stick towards something on screen)
//   tap X Y                           a finger down and up at a frame point
//   clock_advance SECONDS             the calendar clock (stamina, bonuses) jumps that many whole
//                                     seconds on and stands still from then on
//   resize WIDTH HEIGHT               the window, as a person dragging its edge
//   screenshot FILE                   quit
// Widgets are found by name in the UI; clicks, presses and drags are synthetic mouse events at
// the widget's centre through Input, so they travel the real path. A widget that is missing,
// hidden or covered is waited for up to kWidgetTimeout seconds. Conditions are predicates: the
// runner knows "scene N" (N a whole number: the active scene), "widget NAME" (found and shown),
// "on_screen NAME" (shown and wholly inside the screen, what it draws beyond itself included),
// "apart NAME NAME" (their boxes do not overlap), "text NAME TEXT" (a label's text, one word) and
// "exited" (the program ends by itself while the script waits: the exit dialog's yes), "file PATH"
// (a file there exists: whatever drives the program from outside has done its part); the game
// registers more, with the number of arguments they take and a check of those arguments, before
// the script is loaded, which checks every line. A wait_until without a timeout gives up after
// kDefaultTimeout seconds. The first failing command stops the run, and error() names it with
// its line; so does a program that ends while its script waits for anything but "exited".
class ScriptRunner {
public:
    using Condition = std::function<bool(const std::vector<std::string>& args)>;
    // Looks at a condition's arguments once, as the script loads: "" when they can mean something,
    // else what is wrong with them.
    using ArgumentCheck = std::function<std::string(const std::vector<std::string>& args)>;
    static constexpr float kDefaultTimeout = 10;
    static constexpr float kWidgetTimeout = 5;
    static constexpr long long kMaxClockAdvance = 400LL * 86400;

    ScriptRunner(Input& input, UiRoot& ui);

    // For argument checks: "" when `s` is a whole number from `least` to `most` written plainly
    // ("7", not "07" or "7.0"), else what is wrong with it, naming it `what`.
    static std::string wholeNumberCheck(const std::string& s, const char* what, int least, int most);

    void registerCondition(const std::string& name, int argumentCount, Condition condition,
                           ArgumentCheck check = {});
    // A named point of the game's for drag_toward: its frame position now (x right, y up), false
    // while it is nowhere. Registered before the script is loaded.
    using Point = std::function<bool(glm::vec2& framePoint)>;
    void registerPoint(const std::string& name, Point point);
    // How far drag_toward pulls from the widget's centre.
    static constexpr float kSteerReach = 60;
    // Saves the current frame to a file; returns false when it could not.
    void setScreenshotHook(std::function<bool(const std::string& path)> hook) {
        screenshot_ = std::move(hook);
    }
    void setResizeHook(std::function<void(int width, int height)> hook) { resize_ = std::move(hook); }
    void setQuitHook(std::function<void()> hook) { quit_ = std::move(hook); }

    // Reads and checks the whole script; false (with error()) on an unreadable file or bad line.
    bool loadFile(const std::string& path);
    bool loadText(const std::string& text, const std::string& sourceName = "script");

    // One frame: runs commands until one has to wait. Call once per frame with real time.
    void update(float realDt);

    bool running() const { return !commands_.empty() && !finished_ && !failed_; }
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }
    bool quitRequested() const { return quitRequested_; }
    const std::string& error() const { return error_; }
    // 0 when the script ran to its end or quit, 1 when it failed.
    int exitCode() const { return failed_ ? 1 : 0; }
    // The program is ending on its own (not by the script's quit): a script still running fails,
    // unless it is waiting for exactly that.
    void programEnded();
    int currentLine() const;

private:
    enum class Kind {
        Wait,
        WaitUntil,
        Click,
        Press,
        Drag,
        DragToward,
        KeyDown,
        KeyUp,
        Tap,
        ClockAdvance,
        Resize,
        Screenshot,
        Quit
    };
    struct Command {
        Kind kind;
        int line;
        std::string text;
        std::vector<std::string> args;
        float seconds = 0;
        glm::vec2 delta{0};
        SDL_Keycode key = SDLK_UNKNOWN;
        long long clockSeconds = 0;
    };
    struct Registered {
        int arity;
        Condition fn;
        ArgumentCheck check;
    };

    bool parseLine(const std::string& line, int number, Command& out, std::string& why) const;
    // A wait_until line against the registered conditions; false (with why) when it cannot run.
    bool checkCondition(const Command& c, std::string& why) const;
    // Runs the current command for this frame; true when it is done.
    bool step(Command& c, float realDt);
    void fail(const Command& c, const std::string& why);
    // The widget a command aims at, or null with the reason it cannot be reached now.
    Widget* target(const Command& c, std::string& why);

    Input& input_;
    UiRoot& ui_;
    std::map<std::string, Registered> conditions_;
    std::map<std::string, Point> points_;
    std::function<bool(const std::string&)> screenshot_;
    std::function<void(int, int)> resize_;
    std::function<void()> quit_;
    std::string source_;
    std::vector<Command> commands_;
    size_t pc_ = 0;
    // Progress of the running command.
    int phase_ = 0;
    float elapsed_ = 0;
    glm::vec2 origin_{0};
    glm::vec2 pull_{0};
    bool finished_ = false, failed_ = false, quitRequested_ = false;
    std::string error_;
};

} // namespace fb::engine
