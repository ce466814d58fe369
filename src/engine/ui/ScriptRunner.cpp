#include "engine/ui/ScriptRunner.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace fb::engine {
namespace {

bool number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Well clear of the ids SDL gives real fingers.
constexpr std::int64_t kScriptFinger = 0x5c417;

} // namespace

ScriptRunner::ScriptRunner(Input& input, UiRoot& ui) : input_(input), ui_(ui) {
    registerCondition("scene", 1, [](const std::vector<std::string>& a) {
        return a[0] == std::to_string(SceneManager::activeIndex());
    });
    registerCondition("widget", 1, [this](const std::vector<std::string>& a) {
        const Widget* w = ui_.find(a[0]);
        return w && w->visibleInTree();
    });
    registerCondition("text", 2, [this](const std::vector<std::string>& a) {
        const auto* label = dynamic_cast<const Label*>(ui_.find(a[0]));
        return label && label->text() == a[1];
    });
}

void ScriptRunner::registerCondition(const std::string& name, int argumentCount, Condition condition) {
    conditions_[name] = {argumentCount, std::move(condition)};
}

bool ScriptRunner::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        failed_ = true;
        error_ = "cannot read script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return loadText(ss.str(), path);
}

bool ScriptRunner::loadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    commands_.clear();
    pc_ = 0;
    phase_ = 0;
    finished_ = failed_ = quitRequested_ = false;
    error_.clear();
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        if (words(line).empty()) {
            continue;
        }
        Command c;
        std::string why;
        if (!parseLine(line, number, c, why)) {
            failed_ = true;
            error_ = source_ + ":" + std::to_string(number) + ": " + why + " in \"" + words(line)[0] +
                     "\" (" + line.substr(line.find_first_not_of(" \t")) + ")";
            commands_.clear();
            return false;
        }
        if (c.kind == Kind::WaitUntil && !checkCondition(c, why)) {
            failed_ = true;
            error_ = source_ + ":" + std::to_string(number) + ": " + c.text + ": " + why;
            commands_.clear();
            return false;
        }
        commands_.push_back(std::move(c));
    }
    if (commands_.empty()) {
        finished_ = true;
    }
    return true;
}

bool ScriptRunner::parseLine(const std::string& line, int lineNumber, Command& c, std::string& why) const {
    const std::vector<std::string> w = words(line);
    const std::string& cmd = w[0];
    c.line = lineNumber;
    c.text = line.substr(line.find_first_not_of(" \t"));
    c.args.assign(w.begin() + 1, w.end());
    const size_t n = c.args.size();
    auto need = [&](size_t count) {
        if (n != count) {
            why = "expected " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") + ", got " +
                  std::to_string(n);
            return false;
        }
        return true;
    };
    auto seconds = [&](const std::string& s, float& out) {
        if (!number(s, out) || out < 0) {
            why = "\"" + s + "\" is not a number of seconds";
            return false;
        }
        return true;
    };
    if (cmd == "wait") {
        c.kind = Kind::Wait;
        return need(1) && seconds(c.args[0], c.seconds);
    }
    if (cmd == "wait_until") {
        c.kind = Kind::WaitUntil;
        if (n == 0) {
            why = "missing condition";
            return false;
        }
        return true; // its arity is known only once the game has registered it
    }
    if (cmd == "click") {
        c.kind = Kind::Click;
        return need(1);
    }
    if (cmd == "press") {
        c.kind = Kind::Press;
        return need(2) && seconds(c.args[1], c.seconds);
    }
    if (cmd == "drag") {
        c.kind = Kind::Drag;
        if (!need(4)) {
            return false;
        }
        if (!number(c.args[1], c.delta.x) || !number(c.args[2], c.delta.y)) {
            why = "DX and DY must be numbers";
            return false;
        }
        return seconds(c.args[3], c.seconds);
    }
    if (cmd == "key_down" || cmd == "key_up") {
        c.kind = cmd == "key_down" ? Kind::KeyDown : Kind::KeyUp;
        if (!need(1)) {
            return false;
        }
        c.key = SDL_GetKeyFromName(c.args[0].c_str());
        if (c.key == SDLK_UNKNOWN) {
            why = "unknown key \"" + c.args[0] + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "tap") {
        c.kind = Kind::Tap;
        if (!need(2)) {
            return false;
        }
        if (!number(c.args[0], c.delta.x) || !number(c.args[1], c.delta.y)) {
            why = "X and Y must be numbers";
            return false;
        }
        return true;
    }
    if (cmd == "screenshot") {
        c.kind = Kind::Screenshot;
        return need(1);
    }
    if (cmd == "quit") {
        c.kind = Kind::Quit;
        return need(0);
    }
    why = "unknown command";
    return false;
}

int ScriptRunner::currentLine() const {
    return pc_ < commands_.size() ? commands_[pc_].line : 0;
}

bool ScriptRunner::checkCondition(const Command& c, std::string& why) const {
    auto it = conditions_.find(c.args[0]);
    if (it == conditions_.end()) {
        why = "unknown condition \"" + c.args[0] + "\"";
        return false;
    }
    const int arity = it->second.arity;
    const int extra = static_cast<int>(c.args.size()) - 1 - arity;
    float timeout = 0;
    if (extra < 0 || extra > 1 || (extra == 1 && (!number(c.args.back(), timeout) || timeout < 0))) {
        why = "condition \"" + c.args[0] + "\" takes " + std::to_string(arity) +
              " argument(s) and an optional timeout";
        return false;
    }
    return true;
}

void ScriptRunner::fail(const Command& c, const std::string& why) {
    failed_ = true;
    error_ = source_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + why;
    if (input_.pointer(0)) {
        input_.injectMouseButton(input_.mousePosition(), false); // never leave a finger down
    }
}

Widget* ScriptRunner::target(const Command& c, std::string& why) {
    Widget* w = ui_.findShown(c.args[0]);
    if (!w) {
        w = ui_.find(c.args[0]);
    }
    if (!w) {
        why = "no widget named \"" + c.args[0] + "\"";
        return nullptr;
    }
    if (!w->visibleInTree()) {
        why = "widget \"" + c.args[0] + "\" is hidden";
        return nullptr;
    }
    // Something drawn above it would take the press instead.
    Widget* hit = ui_.hitTest(w->worldCentre());
    bool reaches = false;
    for (Widget* h = hit; h; h = h->parent()) {
        reaches |= h == w;
    }
    for (Widget* p = w; p && !reaches; p = p->parent()) {
        reaches |= p == hit; // a plain widget inside a button or scroll view
    }
    if (!reaches) {
        why = "widget \"" + c.args[0] + "\" is covered by \"" + (hit ? hit->name() : std::string("nothing")) +
              "\"";
        return nullptr;
    }
    return w;
}

void ScriptRunner::update(float realDt) {
    // Instant commands run back to back; the first that waits ends the frame.
    int guard = 0;
    while (running() && guard++ < 1000) {
        Command& c = commands_[pc_];
        const bool done = step(c, realDt);
        if (failed_) {
            return;
        }
        if (!done) {
            return;
        }
        ++pc_;
        phase_ = 0;
        elapsed_ = 0;
        realDt = 0; // later commands start this frame without its time
        if (quitRequested_) {
            finished_ = true;
            return;
        }
        if (pc_ >= commands_.size()) {
            finished_ = true;
        }
    }
}

bool ScriptRunner::step(Command& c, float dt) {
    switch (c.kind) {
    case Kind::Wait:
        elapsed_ += dt;
        return elapsed_ >= c.seconds;
    case Kind::WaitUntil: {
        std::string why;
        if (!checkCondition(c, why)) {
            fail(c, why); // registered away after the script was loaded
            return false;
        }
        auto it = conditions_.find(c.args[0]);
        const int arity = it->second.arity;
        float timeout = kDefaultTimeout;
        if (static_cast<int>(c.args.size()) - 1 > arity) {
            number(c.args.back(), timeout);
        }
        const std::vector<std::string> args(c.args.begin() + 1, c.args.begin() + 1 + arity);
        if (it->second.fn(args)) {
            return true;
        }
        elapsed_ += dt;
        if (elapsed_ >= timeout) {
            fail(c, "timed out after " + std::to_string(static_cast<int>(timeout)) + " s");
        }
        return false;
    }
    case Kind::Click:
    case Kind::Press:
    case Kind::Drag: {
        if (phase_ == 0) {
            std::string why;
            Widget* w = target(c, why);
            if (!w) {
                // Screens build and slide in over a few frames: give the widget a moment.
                elapsed_ += dt;
                if (elapsed_ >= kWidgetTimeout) {
                    fail(c, why);
                }
                return false;
            }
            origin_ = w->worldCentre();
            input_.injectMouseMove(origin_);
            input_.injectMouseButton(origin_, true);
            phase_ = 1;
            elapsed_ = 0;
            return false; // the release comes on a later frame, as from a finger
        }
        elapsed_ += dt;
        const float t = c.seconds > 0 ? std::min(1.0f, elapsed_ / c.seconds) : 1.0f;
        if (c.kind == Kind::Drag) {
            input_.injectMouseMove(origin_ + c.delta * t);
        }
        if (c.kind != Kind::Click && elapsed_ < c.seconds) {
            return false;
        }
        input_.injectMouseButton(origin_ + (c.kind == Kind::Drag ? c.delta : glm::vec2(0)), false);
        return true;
    }
    case Kind::Tap:
        input_.injectTouch(kScriptFinger, c.delta, phase_ == 0 ? PointerPhase::Down : PointerPhase::Up);
        if (phase_ == 0) {
            phase_ = 1;
            return false; // lifted on the next frame
        }
        return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
        input_.injectKey(c.key, c.kind == Kind::KeyDown);
        return true;
    case Kind::Screenshot:
        if (!screenshot_) {
            fail(c, "the program takes no screenshots here");
            return false;
        }
        if (!screenshot_(c.args[0])) {
            fail(c, "could not save \"" + c.args[0] + "\"");
            return false;
        }
        return true;
    case Kind::Quit:
        quitRequested_ = true;
        if (quit_) {
            quit_();
        }
        return true;
    }
    return true;
}

} // namespace fb::engine
