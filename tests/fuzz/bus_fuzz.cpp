// Fuzz target: whatever arrives on the pet bus (any mix of types, senders, addressees, keys
// and values, numbers not finite or huge), interleaved with frames, delayed steps and the
// partner commands, keeps the pet sane.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "fakes/invariants.h"
#include "tests/app/pair_fixture.h"
#include "tests/fuzz/fuzz_input.h"

namespace pets::fuzz {
namespace {

// The first four must stay the message types: message() draws its type with choice(4) from the
// front of this table.
const char* const kTexts[] = {"state",  "evt",       "cmd",   "bye",    "nuonuo",
                              "duoduo", "xixi",      "greet", "dance",  "music",
                              "teased", "reconcile", "call",  "walkTo", "annoyed",
                              "hop",    "sleep",     "",      "love"};
const char* const kKeys[] = {"type", "from", "to", "x", "y", "sleep", "name", "cmd"};

// Selectors 4 and 5 both reach the default, so ordinary numbers come up more often than any one
// odd kind. Once the input has run out, choice() gives 0 and the result is NaN.
double number(FuzzInput& in) {
    switch (in.choice(6)) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return in.choice(2) ? std::numeric_limits<double>::infinity()
                                : -std::numeric_limits<double>::infinity();
        case 2:
            return in.range(-1e300, 1e300);
        case 3:
            return std::numeric_limits<double>::denorm_min();
        default:
            return in.range(-3000, 3000);
    }
}

BusValue value(FuzzInput& in) {
    switch (in.choice(3)) {
        case 0:
            return std::string(kTexts[in.choice(std::size(kTexts))]);
        case 1:
            return number(in);
        default:
            return in.choice(2) == 1;
    }
}

// Mostly well-formed messages from the partner to us, with any part of them wrong.
BusMessage message(FuzzInput& in) {
    // Sender and addressee are right for three remainders in four; a byte of 8 gives 8 % 4 = 0 and
    // draws any text instead. Braced initialisers are evaluated left to right, so the bytes are
    // used in the order written.
    BusMessage m{
        {"type", std::string(kTexts[in.choice(4)])},
        {"from", std::string(in.choice(4) ? "nuonuo" : kTexts[in.choice(std::size(kTexts))])},
        {"to", std::string(in.choice(4) ? "duoduo" : kTexts[in.choice(std::size(kTexts))])}};
    for (int extra = in.choice(5); extra > 0; --extra) {
        // Assignment replaces an entry that is already there, so one of these up to four extras
        // can turn the type, sender or addressee into a number or a boolean.
        m[kKeys[in.choice(std::size(kKeys))]] = value(in);
    }
    return m;
}

// The loop below draws from this table with a literal choice(7), so the two have to change
// together.
const MenuAction kPartnerActions[] = {MenuAction::doCallPartner, MenuAction::doPairGreet,
                                      MenuAction::doPairDance,   MenuAction::doPairMusic,
                                      MenuAction::doPairHug,     MenuAction::doPairTease,
                                      MenuAction::doSleep};

}  // namespace
}  // namespace pets::fuzz

// Called by the fuzzer once per input. Bus, clock and pet are built anew each time, so a result
// depends on that input alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pets;
    fuzz::FuzzInput in(data, size);
    testing::InMemoryBus bus;
    auto clock = std::make_shared<testing::FakeClock>();
    testing::PairSide me(duoduoChar(), clock, bus.endpoint());
    // Each turn reads at least the selector byte, so the loop ends when the input does.
    while (in.more()) {
        switch (in.choice(5)) {
            case 0:
            case 1:
                bus.inject(fuzz::message(in));
                break;
            case 2:
                clock->advance(in.range(0, 0.5));
                me.app->tick();
                break;
            case 3:
                me.app->perform(fuzz::kPartnerActions[in.choice(7)], "");
                break;
            case 4:
                // Time passes here without a frame: delayed steps fall due in runDue() below, and
                // the next tick meets a gap far longer than the half second of case 2.
                clock->advance(in.range(0, 10));
                break;
        }
        // Messages are delivered and due steps run before the checks, so a bad state shows up in
        // the turn that caused it.
        bus.deliver();
        me.scheduler->runDue();
        testing::checkPet(me.pet());
        testing::requireFinite(me.window->asked.x, "window x is not finite");
        testing::requireFinite(me.window->asked.y, "window y is not finite");
    }
    return 0;
}
