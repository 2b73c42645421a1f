#pragma once
// Timed pointer actions read from a text file, fed into the input system as if a player
// touched the screen. One command per line, '#' starts a comment:
//
//   <seconds> press   <target> [finger N]
//   <seconds> move    <target> [finger N]
//   <seconds> release [<target>] [finger N]
//   <seconds> cancel  [finger N]
//   <seconds> tap     <target> [finger N]                    press, release on the next frame
//   <seconds> drag    <target> <target> <duration> [finger N] press, move each frame, release
//   <seconds> wheel   <amount> [<target>]                    mouse wheel notches (+ = up)
//   <seconds> pinch   <amount>                               touchpad pinch (+ = apart)
//   <seconds> wait    <target> [<timeout>]                   hold until the object is shown
//   <seconds> gone    <target> [<timeout>]                   hold until it is hidden or gone
//   <seconds> shot    <name>                                 ask for a screenshot "name.png"
//   <seconds> quit                                           ask the program to end
//
// A target is a screen point "X Y" (pixels from the bottom-left; "X% Y%" in hundredths of the
// screen's width and height, the same place at any size) or "@Path/To/Object": the
// centre of a UI element, or a scene object's position (a collider's middle) seen through the
// main camera. The path starts at a root or at any object by name
// ("@Win_BuildWindow/Root/btnBuild"), a shown object before a hidden one of the same path;
// "Name[N]" is the (N+1)th shown child of that name (rows copied from one template). A target
// that is missing or hidden is logged and the command skipped. Seconds count real time from the
// moment the script is loaded; while a wait holds, the script's clock stands still, so the times
// after it count from when it was met. A wait gives up after its timeout (default 60 s): it logs,
// the script stops and asks to quit. A press on an object whose point another UI element covers
// (or, for a scene object, any UI element or a nearer collider) is still made, and logged as
// landing on what it hit.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class GameObject;
class InputSystem;

class InputScript {
  public:
    enum class Verb {
        Press,
        Move,
        Release,
        Cancel,
        Tap,
        Drag,
        Wheel,
        Pinch,
        Wait,
        Gone,
        Shot,
        Quit
    };
    struct Target {
        bool set = false;
        bool isObject = false;
        bool relative = false;  // point in percent of the screen
        glm::vec2 point{0.0f};
        std::string path;  // an object's path, or a shot's name
    };
    struct Command {
        double time = 0;
        Verb verb = Verb::Press;
        Target a, b;
        float duration = 0;
        float amount = 0;
        int finger = 0;
        int line = 0;
    };

    // Bad lines are logged with their number and skipped; false when nothing usable remains.
    bool Parse(std::string_view text, const std::string& source);
    bool LoadFile(const std::string& path);

    // Moves the script clock on by dt real seconds and feeds whatever is due.
    void Advance(double dt, InputSystem& input);
    bool Finished() const { return m_next >= m_commands.size() && m_drags.empty(); }
    // A quit command ran (or a wait gave up): the program should end.
    bool QuitRequested() const { return m_quit; }
    // The name of a screenshot a shot command asked for since the last call, else "".
    std::string TakeShotRequest() { return std::exchange(m_shot, {}); }
    const std::vector<Command>& Commands() const { return m_commands; }
    const std::string& Source() const { return m_source; }
    // The object a target path names (a shown one first), or nullptr.
    static GameObject* FindTarget(const std::string& path);

  private:
    struct ActiveDrag {
        int finger;
        glm::vec2 from, to;
        double start;
        float duration;
    };
    void Run(const Command& c, InputSystem& input);
    bool Resolve(const Command& c, const Target& t, InputSystem& input, glm::vec2& out) const;
    // Whether a wait's condition holds now.
    static bool WaitMet(const Command& c);
    // Logs a press at point that would not reach the target's object.
    void CheckLanding(const Command& c, const Target& t, glm::vec2 point, InputSystem& input) const;

    std::vector<Command> m_commands;
    std::vector<ActiveDrag> m_drags;
    std::string m_source;
    size_t m_next = 0;
    double m_time = 0;      // the commands' clock: held while a wait holds
    double m_realTime = 0;  // the drags' clock
    double m_waited = 0;    // how long the current wait has held
    bool m_quit = false;
    std::string m_shot;
};

}  // namespace eng
