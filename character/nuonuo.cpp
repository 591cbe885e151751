// 糯糯: a soft, round, floating little creature with small wings and a tail tuft.
#include <numbers>

#include "character/builtin_chars.h"
#include "character/sound_table.h"

namespace pets {

namespace {

// The sample actions echo labels in poses(), including 坏笑, which 朵朵 does not have; change both
// together.
const char* const kWelcome =
    "糯糯会飘在屏幕右下角。\n"
    "\n"
    "• 拖动可以放到屏幕任何地方\n"
    "• 点一下会叫一声、跳或扭，双击会飞一飞\n"
    "• 右键点，或点系统托盘里的「糯糯」图标，可以选各种动作（坏笑、撒娇、害羞、唱歌……）、"
    "睡觉（会躺到枕头上盖小被子）、关掉声音\n"
    "• 糯糯的眼睛会一直看着你的鼠标；鼠标离得远，会侧过身来看你";

// Unlike 朵朵's list, this one has "naughty" and "tailwag" but no "halo", and haloPx is left unset
// below. The unnamed namespace lets both character files use the names poses, kSoundKeys and
// kWelcome without clashing when a program links both.
std::vector<PoseEntry> poses() {
    return {
        {"hop", "跳一下"},       {"wiggle", "扭一扭"},     {"happy", "蹦蹦跳"},
        {"naughty", "坏笑"},     {"love", "撒娇比心"},     {"surprise", "吓一跳"},
        {"think", "歪头想"},     {"sing", "唱歌"},         {"shy", "害羞"},
        {"yawn", "打哈欠"},      {"spin", "转圈"},         {"flutter", "拍翅膀"},
        {"tailwag", "摇尾巴"},   {"stretch", "伸懒腰"},    {"look", "四处看看"},
        {"eat", "吃饼干"},       {"ball", "玩球"},         {"hug", "抱玩偶"},
        {"blanket", "盖小被子"}, {"dance", "跳舞"},        {"roll", "打滚"},
        {"bubble", "吹泡泡"},    {"butterfly", "抓蝴蝶"},  {"kiss", "飞吻"},
        {"scared", "害怕发抖"},  {"shake", "摇头"},        {"nod", "点头"},
        {"doze", "打瞌睡"},      {"confetti", "撒花庆祝"}, {"music", "戴耳机听歌"},
    };
}

// Each key becomes a file name with the prefix "nn_", so "tailwag" gives nn_tailwag. A key left
// out gets no table entry at all, as with the pose "music".
const std::vector<std::string> kSoundKeys = {
    "annoyed",    "ball",     "blanket", "bubble",  "butterfly", "call",   "click",  "confetti",
    "dance",      "doze",     "drop",    "eat",     "flutter",   "happy",  "hop",    "hug",
    "kiss",       "look",     "love",    "naughty", "nod",       "petted", "pickup", "remindHour",
    "remindRest", "roll",     "scared",  "shake",   "shy",       "sing",   "sleep",  "spin",
    "stretch",    "surprise", "tailwag", "think",   "wake",      "walk",   "wiggle", "yawn",
};

}  // namespace

// The characters refer to each other by id: partnerID here must equal .id in duoduoChar(), and the
// reverse. Their homes, 310 and 120 points from the right edge, are 190 apart, more than half of
// both body widths together (0.84 × 170 / 2 ≈ 71 and 0.72 × 190 / 2 ≈ 68).
Char nuonuoChar() {
    // Shared by both eyes. A pupil's fillColor takes precedence over patches, so eyeFill below
    // covers neither pupil.
    const RGBc pupilDark{38, 28, 26};
    // Both pupil patches just fit their eyes at full downward gaze: 320 + 27 + 6 = 353 = 316 + 37,
    // and 346 + 27 + 6 = 379 = 342 + 37. Raising gazeMY or pry therefore needs a new check. The
    // last flap in each list has its own phase and speed, so it drifts against the others, which
    // beat together. The front legs are π apart in phase, so one is half a cycle ahead of the
    // other.
    return Char{
        .id = "nuonuo",
        .title = "糯糯",
        .welcome = kWelcome,
        .front = "front_full",
        .side = "side_full",
        .heightPt = 170,
        .sideRel = 1.75,
        .frontAnchor = 0.54,
        .sideAnchor = 0.5,
        .hover = 14,
        .homeFromRight = 310,
        .eyes =
            {
                PupilCfg{.eye = {177, 316, 30, 37},
                         .px = 177,
                         .py = 320,
                         .prx = 20,
                         .pry = 27,
                         .hx = 0,
                         .hy = 0,
                         .hr = 0,
                         .fillColor = pupilDark},
                PupilCfg{.eye = {357, 342, 29, 37},
                         .px = 358,
                         .py = 346,
                         .prx = 20,
                         .pry = 27,
                         .hx = 0,
                         .hy = 0,
                         .hr = 0,
                         .fillColor = pupilDark},
            },
        .eyeFill = {225, 280, 70, 18},
        .skin = {225, 280, 70, 18},
        .line = {55, 38, 34},
        .frontFlaps =
            {
                Flap{5, 372, 170, 468, 170, 5, 12, 0, 5},
                Flap{430, 405, 548, 495, 430, 548, 12, 0, 5},
                Flap{370, 498, 530, 560, 370, 530, 14, 0.8, 4},
            },
        .sideFlaps =
            {
                Flap{205, 240, 299, 305, 205, 299, 12, 0, 5},
                Flap{175, 308, 299, 352, 175, 299, 13, 0.8, 4},
            },
        .poses = poses(),
        .gazeMX = 7,
        .gazeMY = 6,
        .sounds = prefixedSoundTable("nn_", kSoundKeys),
        .soundVolume = 0.8,
        .frontLegs =
            {
                Leg{172, 505, 266, 581, 0},
                Leg{268, 505, 368, 581, std::numbers::pi},
            },
        .legLift = 26,
        .legStride = 20,
        .pillow = {255, 238, 220},
        .blanket = {222, 132, 112},
        .heart = {240, 90, 110},
        .bodyW = 0.84,
        .mouthY = 0.4,
        .headTop = 0.84,
        .headW = 0.8,
        .earY = 0.45,
        .headDX = -0.03,
        .partnerID = "duoduo",
        .partnerName = "朵朵",
    };
}

}  // namespace pets
