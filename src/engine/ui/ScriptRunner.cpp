/*
 * Plays a text script against the live UI, one command after another. Loading turns the whole text
 * into checked commands, so a malformed line is reported before any input is sent; update() then
 * steps through them each frame, injecting mouse, touch and key input or calling the hooks for
 * resizing, screenshots and quitting. pc_ marks the current command, while phase_ and elapsed_
 * carry its progress from frame to frame and are cleared when it completes. The first failure
 * stops the script and leaves its source, line and reason in error_. Points and extra conditions
 * must be registered before loading, because their names are checked there.
 */
#include "engine/ui/ScriptRunner.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fb::engine {
namespace {

// Finite plain decimals only: "inf" and "nan" parse as floats but are no time and no place.
bool number(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // from_chars stops at the first character it cannot use, so p != end turns down trailing text
    // as in "5s". On failure out keeps its old value.
    if (ec != std::errc() || p != end || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

// Waits, presses and timeouts: up to a day. Drags and taps: a few screens' worth of units.
constexpr float kMaxSeconds = 86400;
constexpr float kMaxDistance = 10000;

// out may be written even when the answer is false: "-1" parses, is stored, and then fails the
// range. Callers have to go by the result.
bool seconds(const std::string& s, float& out) {
    return number(s, out) && out >= 0 && out <= kMaxSeconds;
}

bool distance(const std::string& s, float& out) {
    return number(s, out) && std::abs(out) <= kMaxDistance;
}

// A line or a name as the messages quote it: a huge one would otherwise be echoed whole.
std::string excerpt(const std::string& text) {
    constexpr std::size_t kMax = 80;
    // Counted in bytes: 80 pass unchanged, 81 become the first 80 plus the dots.
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// Lines end in "\n", "\r\n" or a lone "\r"; a byte-order mark before the first is no command.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the very start, so this is a prefix test; the mark
    // is three bytes long.
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    std::string line;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n' || ch == '\r') {
            out.push_back(std::move(line));
            // A moved-from string has no guaranteed content, so it is emptied before the next line
            // is gathered.
            line.clear();
            // The pair counts as one line end. Blank lines are kept as empty entries, so
            // "a\r\n\r\nb" gives "a", "" and "b", and the line numbers in messages match the file.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += ch;
        }
    }
    // Picks up a last line without a line end; text that does end in one gains no extra empty
    // line.
    if (!line.empty()) {
        out.push_back(std::move(line));
    }
    return out;
}

// Splits at white space and knows no quoting, so no single argument, such as a widget name, a path
// or a text to compare, can contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The box round all a widget draws: itself and its shown children (a button's caption below it).
void growByChildren(const Widget& w, Rect& r) {
    for (const auto& c : w.children()) {
        // A hidden child is skipped with its whole subtree.
        if (!c->visible) {
            continue;
        }
        const Rect inner = c->worldRect();
        // A child without area would stretch the box to a spot where it covers nothing. Its own
        // children are still visited below, as they may have a size.
        if (inner.size().x > 0 && inner.size().y > 0) {
            r.min = glm::min(r.min, inner.min);
            r.max = glm::max(r.max, inner.max);
        }
        growByChildren(*c, r);
    }
}
Rect drawnBounds(const Widget& w) {
    Rect r = w.worldRect();
    growByChildren(w, r);
    return r;
}

// Well clear of the ids SDL gives real fingers.
constexpr std::int64_t kScriptFinger = 0x5c417;

} // namespace

// Returns an empty string when s is acceptable, otherwise the message. Comparing with to_string(v)
// admits only the plain spelling: "07" parses as 7 but is refused, which matters because the
// "scene" condition compares text and "07" would never equal "7".
std::string ScriptRunner::wholeNumberCheck(const std::string& s, const char* what, int least, int most) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec == std::errc() && p == end && v >= least && v <= most && std::to_string(v) == s) {
        return "";
    }
    return std::string(what) + " must be a whole number from " + std::to_string(least) + " to " +
           std::to_string(most) + ", not \"" + s.substr(0, 40) + "\"";
}

// Several of these conditions capture this, so they are tied to this very object and would not
// follow a copy or a move. They look widgets up by name at each call, so a widget may appear or
// vanish while the script waits.
ScriptRunner::ScriptRunner(Input& input, UiRoot& ui) : input_(input), ui_(ui) {
    registerCondition(
        "scene", 1,
        [](const std::vector<std::string>& a) { return a[0] == std::to_string(SceneManager::activeIndex()); },
        [](const std::vector<std::string>& a) { return wholeNumberCheck(a[0], "the scene", 0, 999); });
    // Never true while the program runs: programEnded() ends the wait.
    registerCondition("exited", 0, [](const std::vector<std::string>&) { return false; });
    // Something outside the program got somewhere (a test has read the store): counted in frames
    // like every wait, so a busy machine makes the program wait longer, never miss it.
    registerCondition("file", 1, [](const std::vector<std::string>& a) {
        // With the error code exists() does not throw; a path that cannot be examined counts as
        // not there yet.
        std::error_code ec;
        return std::filesystem::exists(a[0], ec);
    });
    // Of several widgets of one name (the buttons of two dialogs), the one on screen counts.
    registerCondition("widget", 1,
                      [this](const std::vector<std::string>& a) { return ui_.findShown(a[0]) != nullptr; });
    // True when the widget is visible and its box, shown children included, lies wholly inside the
    // top widget's rectangle. Touching the edge is allowed: on a screen from 0 to 1280 a right
    // edge at 1280 passes and 1281 does not.
    registerCondition("on_screen", 1, [this](const std::vector<std::string>& a) {
        const Widget* w = ui_.find(a[0]);
        if (!w || !w->visibleInTree()) {
            return false;
        }
        const Rect r = drawnBounds(*w);
        const Rect screen = ui_.top().worldRect();
        return r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x &&
               r.max.y <= screen.max.y;
    });
    registerCondition("apart", 2, [this](const std::vector<std::string>& a) {
        const Widget* p = ui_.find(a[0]);
        const Widget* q = ui_.find(a[1]);
        if (!p || !q) {
            return false;
        }
        const Rect r = p->worldRect(), s = q->worldRect();
        // A gap along one axis is enough, and touching counts as apart: r ending at x = 100 and s
        // starting at 100 gives true. Only the two widgets' own rectangles are compared, not their
        // children.
        return r.max.x <= s.min.x || s.max.x <= r.min.x || r.max.y <= s.min.y || s.max.y <= r.min.y;
    });
    registerCondition("text", 2, [this](const std::vector<std::string>& a) {
        const Widget* w = ui_.findShown(a[0]);
        // Falls back to any widget of that name, so a hidden label can be compared too. The cast
        // gives null for a missing widget or one that is no Label, and the condition is then
        // false.
        const auto* label = dynamic_cast<const Label*>(w ? w : ui_.find(a[0]));
        return label && label->text() == a[1];
    });
}

void ScriptRunner::registerPoint(const std::string& name, Point point) {
    points_[name] = std::move(point);
}

void ScriptRunner::registerCondition(const std::string& name, int argumentCount, Condition condition,
                                     ArgumentCheck check) {
    // Registering a name again replaces the earlier entry, the built-in ones included. Without a
    // check only the number of arguments is tested.
    conditions_[name] = {argumentCount, std::move(condition), std::move(check)};
}

bool ScriptRunner::loadFile(const std::string& path) {
    std::error_code ec;
    // Some systems let a folder be opened as a stream, so opening alone would not tell it from a
    // file.
    const bool folder = std::filesystem::is_directory(path, ec);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    if (!folder && in) {
        // For an empty file this sets the fail bit on ss, not on in, so the file still loads as a
        // script with no commands.
        ss << in.rdbuf();
    }
    if (folder || !in || in.bad()) {
        failed_ = true;
        error_ = folder ? "script " + path + " is a folder, not a file" : "cannot read script " + path;
        return false;
    }
    return loadText(ss.str(), path);
}

bool ScriptRunner::loadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    commands_.clear();
    pc_ = 0;
    phase_ = 0;
    finished_ = failed_ = quitRequested_ = false;
    error_.clear();
    int number = 0;
    for (std::string& line : lines(text)) {
        // Blank and comment lines are counted too, so the number is the one an editor shows.
        ++number;
        // A '#' starts a comment anywhere in the line, even inside a word, so no argument can
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        // parseLine() reads the first word without checking that there is one, so blank lines must
        // stop here.
        if (words(line).empty()) {
            continue;
        }
        Command c;
        std::string why;
        if (!parseLine(line, number, c, why)) {
            failed_ = true;
            error_ = source_ + ":" + std::to_string(number) + ": " + why + " in \"" +
                     excerpt(words(line)[0]) + "\" (" + excerpt(line.substr(line.find_first_not_of(" \t"))) +
                     ")";
            commands_.clear();
            return false;
        }
        // parseLine() only requires that some condition is named; its name, argument count and
        // timeout are checked here against the registered ones.
        if (c.kind == Kind::WaitUntil && !checkCondition(c, why)) {
            failed_ = true;
            error_ = source_ + ":" + std::to_string(number) + ": " + c.text + ": " + why;
            commands_.clear();
            return false;
        }
        commands_.push_back(std::move(c));
    }
    // A script of nothing but comments is a success that is already finished, with no command for
    // pc_ to point at.
    if (commands_.empty()) {
        finished_ = true;
    }
    return true;
}

bool ScriptRunner::parseLine(const std::string& line, int lineNumber, Command& c, std::string& why) const {
    const std::vector<std::string> w = words(line);
    const std::string& cmd = w[0];
    c.line = lineNumber;
    c.text = excerpt(line.substr(line.find_first_not_of(" \t")));
    // The arguments leave out the command word, so args[0] is the first thing after it.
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
    auto time = [&](const std::string& s, float& out) {
        if (!seconds(s, out)) {
            why = "\"" + excerpt(s) + "\" is not a number of seconds from 0 to 86400";
            return false;
        }
        return true;
    };
    if (cmd == "wait") {
        c.kind = Kind::Wait;
        // need() has to come first: it guarantees that args[0] exists before time() reads it. The
        // other commands keep the same order.
        return need(1) && time(c.args[0], c.seconds);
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
        return need(2) && time(c.args[1], c.seconds);
    }
    if (cmd == "drag") {
        c.kind = Kind::Drag;
        if (!need(4)) {
            return false;
        }
        if (!distance(c.args[1], c.delta.x) || !distance(c.args[2], c.delta.y)) {
            why = "DX and DY must be numbers from -10000 to 10000";
            return false;
        }
        return time(c.args[3], c.seconds);
    }
    if (cmd == "drag_toward") {
        c.kind = Kind::DragToward;
        if (!need(4)) {
            return false;
        }
        // Both names must be known by now, because step() calls points_[name] directly and an
        // unknown name would yield an empty function, which throws when called.
        for (int i : {1, 2}) {
            if (!points_.count(c.args[i])) {
                std::string known;
                for (const auto& [name, fn] : points_) {
                    known += (known.empty() ? "" : ", ") + name;
                }
                why = "unknown point \"" + excerpt(c.args[i]) +
                      "\" (known: " + (known.empty() ? "none" : known) + ")";
                return false;
            }
        }
        return time(c.args[3], c.seconds);
    }
    if (cmd == "key_down" || cmd == "key_up") {
        c.kind = cmd == "key_down" ? Kind::KeyDown : Kind::KeyUp;
        if (!need(1)) {
            return false;
        }
        c.key = SDL_GetKeyFromName(c.args[0].c_str());
        if (c.key == SDLK_UNKNOWN) {
            why = "unknown key \"" + excerpt(c.args[0]) + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "tap") {
        c.kind = Kind::Tap;
        if (!need(2)) {
            return false;
        }
        // For a tap, delta holds the position itself and not an offset.
        if (!distance(c.args[0], c.delta.x) || !distance(c.args[1], c.delta.y)) {
            why = "X and Y must be numbers from -10000 to 10000";
            return false;
        }
        return true;
    }
    if (cmd == "clock_advance") {
        c.kind = Kind::ClockAdvance;
        if (!need(1)) {
            return false;
        }
        const std::string& a = c.args[0];
        auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), c.clockSeconds);
        // A number too large for clockSeconds sets ec, so it is refused and does not wrap round.
        if (ec != std::errc() || p != a.data() + a.size() || c.clockSeconds < 0 ||
            c.clockSeconds > kMaxClockAdvance) {
            why = "\"" + excerpt(a) + "\" is not a whole number of seconds from 0 to " +
                  std::to_string(kMaxClockAdvance);
            return false;
        }
        return true;
    }
    if (cmd == "resize") {
        c.kind = Kind::Resize;
        if (!need(2)) {
            return false;
        }
        // distance() also sets the upper limit of 10000 for each side. Fractions are accepted here
        // and cut off when the command runs: 800.7 becomes 800.
        if (!distance(c.args[0], c.delta.x) || !distance(c.args[1], c.delta.y) || c.delta.x < 160 ||
            c.delta.y < 120) {
            why = "WIDTH and HEIGHT must be pixels from 160 x 120";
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
    // Script lines count from 1, so 0 can stand for no current command.
    return pc_ < commands_.size() ? commands_[pc_].line : 0;
}

bool ScriptRunner::checkCondition(const Command& c, std::string& why) const {
    auto it = conditions_.find(c.args[0]);
    if (it == conditions_.end()) {
        why = "unknown condition \"" + excerpt(c.args[0]) + "\"";
        return false;
    }
    const int arity = it->second.arity;
    // What remains after the condition's name and its own arguments. For "wait_until text title
    // Play 5" that is 4 - 1 - 2 = 1, so the 5 is read as the timeout; 0 means the default timeout
    // applies.
    const int extra = static_cast<int>(c.args.size()) - 1 - arity;
    float timeout = 0;
    if (extra < 0 || extra > 1 || (extra == 1 && !seconds(c.args.back(), timeout))) {
        why = "condition \"" + excerpt(c.args[0]) + "\" takes " + std::to_string(arity) +
              " argument(s) and an optional timeout of 0 to 86400 seconds";
        return false;
    }
    if (it->second.check) {
        // The check sees only the condition's own arguments, without its name or the timeout.
        why = it->second.check({c.args.begin() + 1, c.args.begin() + 1 + arity});
        if (!why.empty()) {
            why = "condition \"" + excerpt(c.args[0]) + "\": " + why;
            return false;
        }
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

// Finds the widget a pointer command names and makes sure that a press at its centre would reach
// it. On null, why holds the reason; step() keeps trying for a while before it reports that
// reason.
Widget* ScriptRunner::target(const Command& c, std::string& why) {
    Widget* w = ui_.findShown(c.args[0]);
    if (!w) {
        // A hidden widget is looked up as well, so that the message can say it is hidden and not
        // that it does not exist.
        w = ui_.find(c.args[0]);
    }
    if (!w) {
        why = "no widget named \"" + excerpt(c.args[0]) + "\"";
        return nullptr;
    }
    if (!w->visibleInTree()) {
        why = "widget \"" + excerpt(c.args[0]) + "\" is hidden";
        return nullptr;
    }
    // Something drawn above it would take the press instead.
    Widget* hit = ui_.hitTest(w->worldCentre());
    bool reaches = false;
    // A hit on something inside w counts, such as a caption on a button. With no hit at all
    // neither loop finds a match, and the message says covered by "nothing".
    for (Widget* h = hit; h; h = h->parent()) {
        reaches |= h == w;
    }
    for (Widget* p = w; p && !reaches; p = p->parent()) {
        reaches |= p == hit; // a plain widget inside a button or scroll view
    }
    if (!reaches) {
        why = "widget \"" + excerpt(c.args[0]) + "\" is covered by \"" +
              (hit ? hit->name() : std::string("nothing")) + "\"";
        return nullptr;
    }
    return w;
}

void ScriptRunner::programEnded() {
    if (!running()) {
        return;
    }
    const Command& c = commands_[pc_];
    // The end of the program is what this wait was for, so it counts as met. If it was the last
    // command the script has succeeded; anything after it can no longer run and fails below.
    if (c.kind == Kind::WaitUntil && c.args[0] == "exited") {
        ++pc_;
        finished_ = pc_ >= commands_.size();
        if (finished_) {
            return;
        }
    }
    // pc_ may have moved on, so the command is fetched again; c could still be the wait that was
    // just met.
    fail(commands_[pc_], "the program ended before the script did");
}

void ScriptRunner::update(float realDt) {
    // Instant commands run back to back; the first that waits ends the frame.
    int guard = 0;
    // At most 1000 commands run in one frame, so a long run of instant ones cannot hold it up for
    // ever; the rest continue on the next frame.
    while (running() && guard++ < 1000) {
        Command& c = commands_[pc_];
        const bool done = step(c, realDt);
        // pc_ stays on the failed command, so currentLine() still gives its line.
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
        // Commands after a quit are never run.
        if (quitRequested_) {
            finished_ = true;
            return;
        }
        if (pc_ >= commands_.size()) {
            finished_ = true;
        }
    }
}

// Advances one command by dt and returns true once it is complete. False means it is called again
// next frame, or that fail() has stopped the script.
bool ScriptRunner::step(Command& c, float dt) {
    switch (c.kind) {
    case Kind::Wait:
        // With frames of 0.02 s, "wait 0.05" reaches 0.02, 0.04 and 0.06 and ends on the third. If
        // it follows another command in the same frame, its first step adds 0 and it ends one
        // frame later.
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
            // checkCondition() has just accepted this argument as a timeout, so the result needs
            // no test.
            number(c.args.back(), timeout);
        }
        const std::vector<std::string> args(c.args.begin() + 1, c.args.begin() + 1 + arity);
        // Tested before the time is added, so a condition that comes true on the very frame of the
        // timeout still passes, and a timeout of 0 gives it exactly one try.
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
    case Kind::Drag:
    case Kind::DragToward: {
        // Phase 0 looks for the widget and presses at its centre; phase 1, on later frames, moves,
        // holds and releases.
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
            pull_ = glm::vec2(0);
            input_.injectMouseMove(origin_);
            input_.injectMouseButton(origin_, true);
            phase_ = 1;
            // The same counter timed the search for the widget; without the reset that time would
            // be taken off the hold or drag.
            elapsed_ = 0;
            return false; // the release comes on a later frame, as from a finger
        }
        elapsed_ += dt;
        // A duration of 0 would divide by zero, so it counts as complete at once. The cap makes a
        // drag end exactly at its offset: 100 units over 0.5 s stand at 25 after 0.125 s, and at
        // 100 after a late frame at 0.6 s.
        const float t = c.seconds > 0 ? std::min(1.0f, elapsed_ / c.seconds) : 1.0f;
        if (c.kind == Kind::Drag) {
            input_.injectMouseMove(origin_ + c.delta * t);
        }
        if (c.kind == Kind::DragToward) {
            // Where the two points are not both to be seen, the thumb stays where it was.
            glm::vec2 from, to;
            // Asked anew each frame, so the pull follows points that move. Only the direction
            // counts: from (0, 0) to (30, 40) gives (0.6, 0.8) times kSteerReach. Points that
            // almost coincide are left out, as a zero vector cannot be normalised.
            if (points_[c.args[1]](from) && points_[c.args[2]](to) && glm::length(to - from) > 1e-3f) {
                pull_ = glm::normalize(to - from) * kSteerReach;
            }
            input_.injectMouseMove(origin_ + pull_);
        }
        // A click has no duration and is released on the first frame after its press.
        if (c.kind != Kind::Click && elapsed_ < c.seconds) {
            return false;
        }
        const glm::vec2 end = c.kind == Kind::Drag         ? c.delta
                              : c.kind == Kind::DragToward ? pull_
                                                           : glm::vec2(0);
        // Released where the last move left the pointer, so letting go adds no jump; a click or
        // press ends where it began.
        input_.injectMouseButton(origin_ + end, false);
        return true;
    }
    case Kind::Tap:
        // Sent as a touch at a fixed position, with no widget looked up and no test for what lies
        // there.
        input_.injectTouch(kScriptFinger, c.delta, phase_ == 0 ? PointerPhase::Down : PointerPhase::Up);
        if (phase_ == 0) {
            phase_ = 1;
            return false; // lifted on the next frame
        }
        return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
        // A key stays down until a key_up names it. Both commands are instant, so without a wait
        // between them press and release fall in the same frame.
        input_.injectKey(c.key, c.kind == Kind::KeyDown);
        return true;
    case Kind::ClockAdvance:
        Clock::advance(c.clockSeconds);
        return true;
    case Kind::Resize:
        if (!resize_) {
            fail(c, "the program has no window to resize here");
            return false;
        }
        resize_(static_cast<int>(c.delta.x), static_cast<int>(c.delta.y));
        return true;
    case Kind::Screenshot:
        if (!screenshot_) {
            fail(c, "the program takes no screenshots here");
            return false;
        }
        if (!screenshot_(c.args[0])) {
            fail(c, "could not save \"" + excerpt(c.args[0]) + "\"");
            return false;
        }
        return true;
    case Kind::Quit:
        // Set before the hook runs; update() sees it after this step and marks the script
        // finished, with or without a hook.
        quitRequested_ = true;
        if (quit_) {
            quit_();
        }
        return true;
    }
    return true;
}

} // namespace fb::engine
