/*
 * Decides how two pets respond to each other and where they stand. Lookup tables turn events,
 * joint actions and commands into texts, with none for an unknown key; the second text of each
 * joint step is itself a key of answer(). The position functions work along x alone and depend
 * only on their arguments.
 */
#include "link/pair.h"

#include <algorithm>
#include <map>
#include <set>

namespace pets::Pair {

namespace {

constexpr double kBeside = 175;  // points from the partner
constexpr double kMargin = 90;   // points kept from the screen limits
constexpr double kHug = 52;      // points from the midpoint

bool nearLimit(double target, double lo, double hi, double margin) {
    return target < lo + margin || target > hi - margin;
}

}  // namespace

// Holds the same keys as the table in reaction(); a change to one needs the other.
bool reactable(const std::string& event) {
    static const std::set<std::string> kReactable = {
        "sing",    "dance",   "music", "hop",  "happy",  "sleep",   "eat",
        "annoyed", "naughty", "love",  "kiss", "scared", "surprise"};
    return kReactable.contains(event);
}

std::optional<std::string> reaction(const std::string& event, const std::string& /*me*/) {
    static const std::map<std::string, std::string> kAnswers = {
        {"sing", "nod"},        {"dance", "nod"},  {"music", "nod"}, {"hop", "hop"},
        {"happy", "hop"},       {"sleep", "yawn"}, {"eat", "think"}, {"annoyed", "scared"},
        {"naughty", "annoyed"}, {"love", "shy"},   {"kiss", "shy"},  {"scared", "surprise"},
        {"surprise", "think"}};
    const auto found = kAnswers.find(event);
    if (found == kAnswers.end()) return std::nullopt;
    return found->second;
}

std::optional<JointStep> jointStep(const std::string& action, bool naughty) {
    // Not static, unlike the other tables: the tease entry depends on naughty, and a static map
    // would keep the first call's choice.
    const std::map<std::string, JointStep> steps = {
        {"greet", {"hop", "greet"}},
        {"dance", {"dance", "dance"}},
        {"music", {"music", "music"}},
        {"tease", {naughty ? "naughty" : "wiggle", "teased"}},
    };
    const auto found = steps.find(action);
    if (found == steps.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> answer(const std::string& command) {
    static const std::map<std::string, std::string> kAnswers = {
        {"greet", "happy"},    {"dance", "dance"},    {"music", "music"},
        {"teased", "annoyed"}, {"reconcile", "love"},
    };
    const auto found = kAnswers.find(command);
    if (found == kAnswers.end()) return std::nullopt;
    return found->second;
}

// Positions at most 1 point apart count as equal; the id then decides, so pets with opposite flags
// part in opposite directions.
double apartDir(double x, double px, bool greaterId) {
    if (x > px + 1) return 1;
    if (x < px - 1) return -1;
    return greaterId ? -1 : 1;
}

double apartTarget(double px, double d, double lo, double hi, Sizes sizes) {
    const double beside = kBeside * sizes.between();
    const double margin = kMargin * sizes.own;
    double target = px + beside * d;
    // With both size factors 1 and limits 0 to 1440, px 1300 and d 1 give 1475, past 1350, so the
    // target flips to 1125.
    if (nearLimit(target, lo, hi, margin)) target = px - beside * d;
    // The flipped side may also be too near a limit, hence the clamp. If the range is narrower
    // than two margins, lo + margin wins.
    return std::max(lo + margin, std::min(target, hi - margin));
}

double callTarget(double x, double cx, double lo, double hi, Sizes sizes) {
    const double beside = kBeside * sizes.between();
    const double s = x >= cx ? beside : -beside;
    const double target = cx + s;
    // Unlike apartTarget(), the flipped spot is returned unclamped.
    return nearLimit(target, lo, hi, kMargin * sizes.own) ? cx - s : target;
}

HugTargets hugTargets(double x, double px, Sizes sizes) {
    const double m = (x + px) / 2;
    const double own = kHug * sizes.own;
    const double partner = kHug * sizes.partner;
    // Each keeps its side, so they never cross: at size 1, x 100 and px 300 give 148 and 252.
    return x <= px ? HugTargets{m - own, m + partner} : HugTargets{m + own, m - partner};
}

}  // namespace pets::Pair
