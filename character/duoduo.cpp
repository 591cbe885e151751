// 朵朵: a light, fluffy, angelic little creature with small wings, big clear eyes and a halo.
#include <numbers>

#include "character/builtin_chars.h"
#include "character/sound_table.h"

namespace pets {

namespace {

// The text repeats data from below: 「朵朵」 is .title again, and the sample actions echo labels in
// poses(), so change them together. Adjacent literals join into one string; the line ending in "、"
// has no \n and its bullet runs on into the next literal.
const char* const kWelcome =
    "朵朵会飘在屏幕右下角。\n"
    "\n"
    "• 拖动可以放到屏幕任何地方\n"
    "• 点一下会叫一声、跳或扭，双击会飞一飞\n"
    "• 右键点，或点系统托盘里的「朵朵」图标，可以选各种动作（撒娇、害羞、唱歌、转圈……）、"
    "睡觉（会躺到枕头上盖小被子）、关掉声音\n"
    "• 朵朵的眼睛会一直看着你的鼠标；鼠标离得远，会侧过身来看你";

// Every key except "music" is also in kSoundKeys, so a new pose needs an entry there to get a
// sound under its own key. The list must not be empty: the soak run draws an index from 0 to
// size() - 1.
std::vector<PoseEntry> poses() {
    return {
        {"hop", "跳一下"},       {"wiggle", "扭一扭"},    {"happy", "蹦蹦跳"},
        {"love", "撒娇比心"},    {"surprise", "吓一跳"},  {"think", "歪头想"},
        {"sing", "唱歌"},        {"shy", "害羞"},         {"yawn", "打哈欠"},
        {"spin", "转圈"},        {"flutter", "扇翅膀"},   {"stretch", "伸懒腰"},
        {"look", "四处看看"},    {"eat", "吃饼干"},       {"ball", "玩球"},
        {"hug", "抱玩偶"},       {"blanket", "盖小被子"}, {"dance", "跳舞"},
        {"roll", "打滚"},        {"bubble", "吹泡泡"},    {"butterfly", "抓蝴蝶"},
        {"kiss", "飞吻"},        {"scared", "害怕发抖"},  {"shake", "摇头"},
        {"nod", "点头"},         {"doze", "打瞌睡"},      {"confetti", "撒花庆祝"},
        {"music", "戴耳机听歌"}, {"halo", "光环发亮"},
    };
}

// Besides pose keys this holds events with no menu entry, such as "pickup" and "remindHour". The
// vector is filled during static initialisation, so duoduoChar() must not be called from another
// file's static initialiser.
const std::vector<std::string> kSoundKeys = {
    "annoyed",    "ball",     "blanket", "bubble", "butterfly", "call",   "click",  "confetti",
    "dance",      "doze",     "drop",    "eat",    "flutter",   "halo",   "happy",  "hop",
    "hug",        "kiss",     "look",    "love",   "nod",       "petted", "pickup", "remindHour",
    "remindRest", "roll",     "scared",  "shake",  "shy",       "sing",   "sleep",  "spin",
    "stretch",    "surprise", "think",   "wake",   "walk",      "wiggle", "yawn",
};

}  // namespace

// The pixel numbers depend on one another. At full downward gaze the second pupil patch reaches
// 385 + 23 + 6 = 414, exactly the eye's lower edge 370 + 44, so a larger gazeMY would push it out.
// The side halo is the front one divided by sideRel (130 / 1.59 ≈ 82), which keeps both the same
// size on screen.
Char duoduoChar() {
    // Initialisers must keep Char's declaration order, and omitted fields take its defaults:
    // sideLegs stays empty, so 朵朵 glides. A flap's rootX may exceed farX: in the first one, a
    // strip at 105 has weight (105 − 175) / (35 − 175) = 0.5.
    return Char{
        .id = "duoduo",
        .title = "朵朵",
        .welcome = kWelcome,
        .front = "front_full",
        .side = "side_full",
        .heightPt = 190,
        .sideRel = 1.59,
        .frontAnchor = 0.47,
        .sideAnchor = 0.49,
        .hover = 24,
        .homeFromRight = 120,
        .eyes =
            {
                PupilCfg{.eye = {152, 416, 52, 42},
                         .px = 166,
                         .py = 416,
                         .prx = 24,
                         .pry = 25,
                         .hx = 0,
                         .hy = 0,
                         .hr = 0,
                         .fill = Rect{120, 400, 12, 32}},
                PupilCfg{.eye = {341, 370, 46, 44},
                         .px = 335,
                         .py = 385,
                         .prx = 22,
                         .pry = 23,
                         .hx = 0,
                         .hy = 0,
                         .hr = 0,
                         .fill = Rect{356, 352, 12, 36}},
            },
        .eyeFill = {120, 400, 12, 32},
        .skin = {230, 335, 50, 35},
        .line = {55, 38, 34},
        .frontFlaps =
            {
                Flap{35, 500, 175, 610, 175, 35, 11, 0, 5},
                Flap{395, 425, 521, 540, 395, 521, 11, 0, 5},
            },
        .sideFlaps =
            {
                Flap{150, 245, 277, 340, 150, 277, 12, 0, 5},
            },
        .poses = poses(),
        .gazeMX = 9,
        .gazeMY = 6,
        .sounds = prefixedSoundTable("dd_", kSoundKeys),
        .soundVolume = 0.8,
        .frontLegs =
            {
                Leg{205, 572, 298, 635, 0},
                Leg{300, 572, 388, 635, std::numbers::pi},
            },
        .legLift = 26,
        .legStride = 20,
        .pillow = {255, 252, 246},
        .blanket = {255, 230, 168},
        .heart = {255, 130, 170},
        .bodyW = 0.72,
        .mouthY = 0.37,
        .headTop = 0.8,
        .headW = 0.74,
        .earY = 0.4,
        .headDX = 0,
        .haloPx = Oval{250, 82, 130, 56},
        .sideHaloPx = Oval{131, 70, 82, 35},
        .partnerID = "nuonuo",
        .partnerName = "糯糯",
    };
}

}  // namespace pets
