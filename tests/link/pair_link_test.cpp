// PairLink on an in-memory bus: what it sends, what it keeps, what it passes on and drops.
#include <gtest/gtest.h>

#include <limits>

#include "fakes/fake_bus.h"
#include "link/pair_link.h"

namespace pets {
namespace {

using testing::InMemoryBus;

// A link for nuonuo whose partner is duoduo, with a clock the test moves by hand. Whatever the
// link hands to onMessage is collected in passedOn, so a test can tell a message that was kept or
// dropped from one passed on.
struct LinkFixture {
    LinkFixture() {
        link.onMessage = [this](const BusMessage& m) { passedOn.push_back(m); };
    }
    // Posts `message` as a foreign process and delivers it.
    void hear(const BusMessage& message) {
        bus.inject(message);
        bus.deliver();
    }
    BusMessage fromPartner(BusMessage extra) const {
        // insert leaves existing entries alone, so a sender or addressee already in `extra` would
        // win over these.
        extra.insert({{"from", std::string("duoduo")}, {"to", std::string("nuonuo")}});
        return extra;
    }

    // Starts at 100 rather than 0, so a time stamped by the receiver differs from an unset one and
    // from the sender's own.
    double now = 100;
    InMemoryBus bus;
    // Declared after `now` and `bus` because it uses both: they exist before the link is built and
    // outlive it.
    PairLink link{"nuonuo", "duoduo", bus.endpoint(), [this] { return now; }};
    std::vector<BusMessage> passedOn;
};

TEST(PairLinkSend, AddressesEveryMessageAndAddsTheExtraEntries) {
    LinkFixture f;
    f.link.send("state", {{"x", 12.5}, {"y", 80.0}, {"sleep", true}});
    f.link.send("bye");
    ASSERT_EQ(f.bus.log().size(), 2u);
    // Whole messages are compared, so an entry too many fails as surely as one missing. A plain
    // send carries the three address entries and nothing more.
    EXPECT_EQ(f.bus.log()[0], (BusMessage{{"type", std::string("state")},
                                          {"from", std::string("nuonuo")},
                                          {"to", std::string("duoduo")},
                                          {"x", 12.5},
                                          {"y", 80.0},
                                          {"sleep", true}}));
    EXPECT_EQ(f.bus.log()[1], (BusMessage{{"type", std::string("bye")},
                                          {"from", std::string("nuonuo")},
                                          {"to", std::string("duoduo")}}));
}

TEST(PairLinkRecv, KeepsTheStateOnTheReceiversClock) {
    LinkFixture f;
    // The message brings an `at` of 1 from the sender, but the position must be stamped 100, the
    // receiver's time. Ages are then measured on one clock, whatever the other process's clock
    // says.
    f.hear(f.fromPartner(
        {{"type", std::string("state")}, {"x", 500.0}, {"y", 80.0}, {"sleep", true}, {"at", 1.0}}));
    ASSERT_TRUE(f.link.partnerPos);
    EXPECT_EQ(f.link.partnerPos->x, 500);
    EXPECT_EQ(f.link.partnerPos->y, 80);
    EXPECT_EQ(f.link.partnerPos->at, 100);
    EXPECT_TRUE(f.link.partnerSleeping);
    // A state that can be used is taken in by the link and does not reach onMessage.
    EXPECT_TRUE(f.passedOn.empty());

    // The state before this one said asleep, so an awake result shows that the flag is set anew by
    // each state and not carried over.
    f.hear(f.fromPartner({{"type", std::string("state")}, {"x", 510.0}, {"y", 80.0}}));
    EXPECT_FALSE(f.link.partnerSleeping) << "a missing sleep flag reads as awake";
    f.hear(f.fromPartner({{"type", std::string("state")},
                          {"x", 510.0},
                          {"y", 80.0},
                          {"sleep", std::string("yes")}}));
    EXPECT_FALSE(f.link.partnerSleeping) << "a sleep flag that is not a boolean reads as awake";
}

// The size a partner stands at comes with its position; one that says none, or no size a pet
// can have, stands at 1.
TEST(PairLinkRecv, KeepsThePartnersSize) {
    LinkFixture f;
    // Sends a state with the given size, or without the entry for nullopt, and returns the size
    // kept. The -1 for a missing position matches none of the expected values, so a lost state
    // cannot pass.
    const auto sizeHeard = [&f](std::optional<BusValue> size) {
        BusMessage state = {{"type", std::string("state")}, {"x", 500.0}, {"y", 80.0}};
        if (size) state["size"] = *size;
        f.hear(f.fromPartner(state));
        return f.link.partnerPos ? f.link.partnerPos->size : -1;
    };
    EXPECT_EQ(sizeHeard(1.5), 1.5);
    EXPECT_EQ(sizeHeard(0.75), 0.75);
    // The same link has just kept 0.75, so getting 1 shows that a missing size resets the old one.
    EXPECT_EQ(sizeHeard(std::nullopt), 1);
    EXPECT_EQ(sizeHeard(std::string("large")), 1);
    EXPECT_EQ(sizeHeard(-2.0), 1);
    EXPECT_EQ(sizeHeard(1e9), 1);
}

TEST(PairLinkRecv, AStateWithoutTwoFiniteNumbersIsPassedOnAndKeepsThePosition) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case spoils just one coordinate: text, missing, a boolean, infinite either way, or not
    // a number.
    const std::vector<BusMessage> odd = {
        {{"type", std::string("state")}, {"x", std::string("500")}, {"y", 80.0}},
        {{"type", std::string("state")}, {"y", 80.0}},
        {{"type", std::string("state")}, {"x", 500.0}, {"y", true}},
        {{"type", std::string("state")}, {"x", inf}, {"y", 80.0}},
        {{"type", std::string("state")}, {"x", 500.0}, {"y", -inf}},
        {{"type", std::string("state")}, {"x", nan}, {"y", 80.0}},
    };
    for (const BusMessage& extra : odd) {
        LinkFixture f;
        // A good state comes first, so there is a position to keep. It is not passed on itself,
        // which is why the count below is 1 and not 2.
        f.hear(f.fromPartner({{"type", std::string("state")}, {"x", 1.0}, {"y", 2.0}}));
        f.hear(f.fromPartner(extra));
        ASSERT_TRUE(f.link.partnerPos);
        EXPECT_EQ(f.link.partnerPos->x, 1);
        EXPECT_EQ(f.passedOn.size(), 1u);
    }
}

TEST(PairLinkRecv, DropsWhatIsNotFromThePartnerToThisApp) {
    // Written out in full, since fromPartner would fill in the missing addresses. The cases are a
    // strange sender, a strange addressee, the app's own address pair, entries missing or not
    // text, a state from a stranger and an empty message.
    const std::vector<BusMessage> foreign = {
        {{"type", std::string("evt")},
         {"from", std::string("lanlan")},
         {"to", std::string("nuonuo")}},
        {{"type", std::string("evt")},
         {"from", std::string("duoduo")},
         {"to", std::string("xixi")}},
        {{"type", std::string("evt")},
         {"from", std::string("nuonuo")},
         {"to", std::string("duoduo")}},
        {{"type", std::string("evt")}, {"to", std::string("nuonuo")}},
        {{"type", std::string("evt")}, {"from", std::string("duoduo")}},
        {{"type", std::string("evt")}, {"from", 1.0}, {"to", std::string("nuonuo")}},
        {{"type", std::string("evt")}, {"from", std::string("duoduo")}, {"to", true}},
        {{"from", std::string("duoduo")}, {"to", std::string("nuonuo")}},
        {{"type", 3.0}, {"from", std::string("duoduo")}, {"to", std::string("nuonuo")}},
        {{"type", std::string("state")},
         {"from", std::string("lanlan")},
         {"to", std::string("nuonuo")},
         {"x", 1.0},
         {"y", 2.0}},
        {},
    };
    for (const BusMessage& message : foreign) {
        LinkFixture f;
        // A fresh link for each case, so nothing heard earlier can hide or cause a result.
        f.hear(message);
        EXPECT_TRUE(f.passedOn.empty());
        EXPECT_FALSE(f.link.partnerPos);
    }
}

TEST(PairLinkRecv, HearsNothingOfItsOwn) {
    LinkFixture f;
    // Two kinds are sent because they would show in different places: a state heard back would set
    // partnerPos, a command would land in passedOn.
    f.link.send("state", {{"x", 1.0}, {"y", 2.0}});
    f.link.send("cmd", {{"cmd", std::string("greet")}});
    f.bus.deliver();
    EXPECT_FALSE(f.link.partnerPos);
    EXPECT_TRUE(f.passedOn.empty());
}

TEST(PairLinkRecv, PassesOnEveryOtherMessageWhole) {
    LinkFixture f;
    const BusMessage evt =
        f.fromPartner({{"type", std::string("evt")}, {"name", std::string("hop")}});
    const BusMessage cmd =
        f.fromPartner({{"type", std::string("cmd")}, {"cmd", std::string("call")}, {"x", 3.0}});
    // A type that no other test here uses: it is passed on like the rest, not dropped.
    const BusMessage other = f.fromPartner({{"type", std::string("hello")}});
    for (const BusMessage& m : {evt, cmd, other})
        f.hear(m);
    // Equality covers the order of arrival and every entry, the sender and addressee included.
    EXPECT_EQ(f.passedOn, (std::vector<BusMessage>{evt, cmd, other}));
}

TEST(PairLinkAlive, LastsJustUnderThreeSecondsAndEndsAtOnceOnBye) {
    LinkFixture f;
    // Before the first state there is no partner, so the link does not start out alive.
    EXPECT_FALSE(f.link.alive());
    f.hear(
        f.fromPartner({{"type", std::string("state")}, {"x", 1.0}, {"y", 2.0}, {"sleep", true}}));
    EXPECT_TRUE(f.link.alive());
    // The state came at 100, so its age is now 2.999 and still counts; the next step brings it to
    // 3, where the limit itself is already too old.
    f.now += 2.999;
    EXPECT_TRUE(f.link.alive());
    f.now += 0.001;
    EXPECT_FALSE(f.link.alive()) << "stale at 3 s";
    // Growing stale only ends alive(); the last position stays until a bye clears it.
    EXPECT_TRUE(f.link.partnerPos);

    f.hear(
        f.fromPartner({{"type", std::string("state")}, {"x", 1.0}, {"y", 2.0}, {"sleep", true}}));
    EXPECT_TRUE(f.link.alive());
    // The clock has not moved since the fresh state above, so only the bye can have ended it.
    f.hear(f.fromPartner({{"type", std::string("bye")}}));
    EXPECT_FALSE(f.link.alive());
    EXPECT_FALSE(f.link.partnerPos);
    EXPECT_TRUE(f.link.partnerSleeping) << "bye keeps the last sleep flag";
    // Both kinds used here, state and bye, are handled within the link and never reach onMessage.
    EXPECT_TRUE(f.passedOn.empty());
}

TEST(PairLinkLifetime, ListensFromCreationUntilDestroyed) {
    // Keeps only the receiver it was last given. Posts are ignored because this test looks at
    // nothing but who is listening.
    struct Transport final : BusTransport {
        void post(const BusMessage&) override {}
        void listen(Receiver r) override { receiver = std::move(r); }
        Receiver receiver;
    };
    // The test holds its own share of the transport, so the receiver can still be looked at once
    // the link is gone.
    const auto transport = std::make_shared<Transport>();
    {
        PairLink link("nuonuo", "duoduo", transport, [] { return 0.0; });
        EXPECT_TRUE(transport->receiver);
    }
    // Only listen() sets the receiver, so an empty one means the link called it again with nothing
    // when it was destroyed. Otherwise the transport would keep a callback into a link that no
    // longer exists.
    EXPECT_FALSE(transport->receiver);
}

}  // namespace
}  // namespace pets
