#pragma once
// The character record: everything that differs between two pets (artwork names and
// geometry, eyes, appendages, legs, colours, pose menu, sound table, partner). Plain,
// immutable values; nothing changes them after start-up.
//
// Units: sprite pixels are pixels of an artwork image, origin at its top-left, y down.
// The front artwork is drawn `heightPt` points tall; fields documented "in heightPt" are
// fractions of that height. Colours are 0-255 triples. Angles are radians.

#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace pets {

// A colour with components 0-255. The renderer converts it to a drawing colour.
struct RGBc {
    double r;
    double g;
    double b;
};

// An axis-aligned rectangle in sprite pixels: origin (x, y) at its top-left, y down.
struct Rect {
    double x;
    double y;
    double w;
    double h;
};

// A point or offset, in the units of the field that holds it.
struct Vec2 {
    double x;
    double y;
    bool operator==(const Vec2&) const = default;
};

// An ellipse by centre and radii, sprite pixels.
struct Oval {
    double cx;
    double cy;
    double rx;
    double ry;
};

// The ellipse an eye occupies in the artwork. The eye's stroke scale is ry / 116, at
// least 0.2.
struct EyeShape {
    double cx;
    double cy;
    double rx;
    double ry;
};

// One animated eye. The pupil patch (px ± prx, py ± pry) is cut from the artwork and drawn
// again displaced by the gaze, after its painted place was covered: with `fillColor` when
// present, else with the `fill` patch, else with `Char::eyeFill`.
struct PupilCfg {
    EyeShape eye;
    double px;
    double py;
    double prx;
    double pry;
    double hx;  // carried for highlight placement; nothing reads it
    double hy;
    double hr;
    std::optional<Rect> fill = std::nullopt;
    std::optional<RGBc> fillColor = std::nullopt;
};

// An appendage band that waves. "Along the band" is x for a vertical-moving band
// (`horizontal` false, cut into columns) and y otherwise: `rootX` and `farX` are
// then y coordinates. A strip centred at u moves by
// amp × gain × sin(t × speed + phase) × w^1.5 with w = clamp((u − rootX) / (farX − rootX)).
// Invariant: farX ≠ rootX.
struct Flap {
    double x0;
    double y0;
    double x1;
    double y1;
    double rootX;  // weight 0: the attached end
    double farX;   // weight 1: the free end
    double amp;    // sprite pixels at the free end
    double phase;  // radians
    double speed;  // radians per second of pet time
    bool horizontal = false;
};

// A leg that steps when the pet walks; its rectangle is cut from the body. x0 < x1, y0 < y1.
struct Leg {
    double x0;
    double y0;  // where the leg meets the body
    double x1;
    double y1;                                        // the foot
    double phase;                                     // radians added to the walk-cycle phase
    double cloneDX = 0;                               // carried; nothing reads it
    std::optional<std::string> piece = std::nullopt;  // separate artwork for the leg
};

// The chin-rest prop of the "ponder" pose: a paw that travels from (ox, oy) to (tx, ty)
// and turns by rot × k as the chin amount k goes from 0 to 1.
struct ChinRest {
    std::string piece;  // artwork name of the paw
    std::string base;   // artwork name drawn instead of `front` while the chin rests
    double ox;
    double oy;
    double tx;
    double ty;
    double armW = 165;  // sprite pixels; the outline is 13 pixels wider
    double rot = 2.6;   // radians at full chin rest
};

// One entry of the pose menu: the pose's key and its menu label, shown as it is.
struct PoseEntry {
    std::string key;
    std::string label;
};

// The complete character definition, fields in declaration order.
struct Char {
    std::string id;              // machine identifier; the partner link's own name
    std::string title;           // display name
    std::string welcome;         // body of the one-time welcome message
    std::string front;           // artwork name of the front view
    std::string side;            // artwork name of the side view
    double heightPt;             // points; the front artwork's on-screen height, > 0
    double sideRel;              // side artwork scale relative to the front's
    double frontAnchor;          // 0-1 fraction of the front artwork's width under the ground point
    double sideAnchor;           // the same for the side artwork
    double hover;                // points above the ground; > 0 makes a floating character
    double homeFromRight;        // points from the visible area's right edge; < 0: from the left
    std::vector<PupilCfg> eyes;  // drawing order; empty means no eye animation
    Rect eyeFill;                // default patch over a pupil's painted place
    Rect skin;                   // plain skin stretched over a closing eye
    RGBc line;                   // outline colour
    std::vector<Flap> frontFlaps;
    std::vector<Flap> sideFlaps;   // side-artwork pixels
    std::vector<PoseEntry> poses;  // menu order; also the self-chosen pose candidates
    double gazeMX;                 // sprite pixels of pupil travel at full horizontal gaze
    double gazeMY;                 // sprite pixels at full vertical gaze
    std::map<std::string, std::vector<std::string>> sounds = {};  // event key → files
    double soundVolume = 0.8;
    std::vector<Leg> frontLegs = {};  // the first two are also the typing paws
    std::vector<Leg> sideLegs = {};   // empty: the character glides when it walks
    std::optional<std::string> sideWalkBase = std::nullopt;
    std::optional<std::string> frontWalkBase = std::nullopt;
    double legLift = 26;    // sprite pixels
    double legStride = 20;  // sprite pixels
    RGBc pillow = {252, 244, 238};
    RGBc blanket = {190, 212, 245};
    RGBc heart = {255, 120, 160};
    double bodyW = 0.85;                        // in heightPt
    double mouthY = 0.5;                        // in heightPt
    double headTop = 0.8;                       // in heightPt
    double headW = 0.7;                         // in heightPt
    double earY = 0.5;                          // in heightPt
    double headDX = 0;                          // in heightPt
    std::vector<Vec2> tipsPx = {};              // sprite pixels where sparks start
    std::optional<Oval> haloPx = std::nullopt;  // sprite pixels; absent: no halo
    // The halo over the side view's head, in side-artwork pixels; absent: none there.
    std::optional<Oval> sideHaloPx = std::nullopt;
    std::optional<ChinRest> chinRest = std::nullopt;
    std::optional<std::string> partnerID = std::nullopt;  // absent: no partner link
    std::string partnerName = {};
};

}  // namespace pets
