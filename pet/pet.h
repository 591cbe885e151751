#pragma once
// The one mutable pet: where it stands, what it is doing and for how long. The frame tick
// writes the pointer-derived inputs, calls step() and clamps the position; the renderer
// only reads (the fields and motion()), so whether a frame is drawn never changes what the
// pet does. Everything else changes the pet through the commands.
// Main thread only; no locks.
//
// Units: positions are global points (origin at the primary screen's bottom-left, y up),
// times are seconds, angles radians.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/char.h"
#include "pet/motion.h"
#include "pet/random.h"

namespace pets {

enum class Mode { idle, walk, pose, drag, sleep };

class Pet {
  public:
    // `rng` makes every random choice (the first `nextIdle` among them); never null.
    Pet(Char c, std::shared_ptr<Random> rng);

    double x = 300;  // ground point
    double y = 0;
    Mode mode = Mode::idle;
    double t = 0;     // simulated time: the sum of every dt
    double turn = 0;  // -1 facing left … 0 front … +1 facing right
    double turnTarget = 0;
    double lastSide = -1;
    double gazeX = 0;  // -1 … 1, +1 = right
    double gazeY = 0;  // -1 … 1, +1 = up
    std::string poseName = "hop";
    double poseT = 0;
    double poseDur = 1;
    double walkDir = -1;
    double walkLeft = 0;  // remaining walking budget
    double phase = 0;     // walk cycle
    double amp = 0;       // walk intensity 0 … 1
    double blinkT = -1;   // time into the blink; -1 = not blinking
    double nextBlink = 2.5;
    double nextIdle;  // countdown to a self-chosen pose
    double vx = 0;    // drag velocity, points per second
    double screenMin = 0;
    double screenMax = 2000;
    // How big the pet stands on screen: screen points per point of its own drawing (the
    // window, the character's height, the motion record's offsets), 1 at the medium size.
    // Global positions and speeds are screen points.
    double size = 1;
    // What the pet did that others may hear of, oldest first, until its owner takes them: a
    // pose played for the user, a walk, falling asleep, waking, a bite, a zap, a song ending.
    std::vector<std::string> events;
    double bed = 0;  // 0 … 1
    bool autoSlept = false;
    int bites = 0;  // 0 … 3
    double typingA = 0;
    double kick = 0;
    double lastKeyT = -99;  // on the `t` clock
    double typingTotal = 0;
    int keyIdx = 0;  // 0 … 29
    std::array<double, 2> pawPress = {0, 0};
    int pawSide = 0;
    double faceDir = 0;  // facing imposed on the current pose from outside; 0 = none
    std::optional<double> walkTarget;
    bool arrived =
        false;  // a walk to a target reached it (or had no way to go); the owner clears it
    std::optional<Vec2> gazeOverride;
    double gainS = 1;     // the flaps' swing gain, eased towards gainTarget each step
    bool gainOn = false;  // set by the first step
    bool chinNow = false;
    double gainTarget = 1;  // gainAsked() when the last step began

    // The front artwork's pixel height, where the artwork loads; set from the artwork store
    // (attachArtwork). None: the image counts as not loadable.
    std::optional<double> frontPixels;

    // The character, shared by every copy of the pet (the look-ahead's copies cost no copy
    // of it).
    const Char& c() const { return *char_; }
    bool isDragging() const { return mode == Mode::drag; }
    // Screen points per second.
    double walkSpeed() const;

    void setIdle();
    // Walks to `targetX`; within four points of it the pet has arrived at once.
    void startWalkTo(double targetX);
    void startPose(std::string name, bool user = true);
    void startWalk(double dir, double duration = 3.5);
    void toggleSleep();
    void autoSleep();
    void keystroke();
    // Pointer offset from the pet in points; the third argument is not used.
    void updateTurn(double dx, double dy, double dt);
    // Where the eyes look for a pointer `dx`, `dy` points from the pet's eyes: each -1 … 1.
    static Vec2 gazeTowards(double dx, double dy);
    // Eases the eyes towards `target` over `dt` seconds, as every frame does before step();
    // the pose's own gaze comes first, then straight ahead while the pet types at rest.
    void lookTowards(Vec2 target, double dt);
    // dt: seconds, positive.
    void step(double dt);
    // The animation record of this instant. Before the first step its gain is the one the
    // state asks for; after it, the smoothed `gainS`.
    Motion motion() const;
    // The swing gain the current mode and pose ask for; `gainS` eases towards it.
    double gainAsked() const;

    // Position of the butterfly prop at pose time s, in the prop's own units.
    static Vec2 butterfly(double s);

    // Alike to the last bit, with the same character and random source: a copy stepped alike
    // from an alike state.
    bool operator==(const Pet&) const = default;

  private:
    void report(const std::string& name) { events.push_back(name); }
    void stepPose(double dt);
    void stepWalk(double dt);
    void stepIdleScheduler(double dt);

    std::shared_ptr<const Char> char_;
    std::shared_ptr<Random> rng_;
};

}  // namespace pets
