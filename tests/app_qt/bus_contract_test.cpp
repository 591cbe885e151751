// What every pet bus promises its users (link/bus_transport.h), held against the one in memory
// that the controller's tests run on and the D-Bus one the apps run on: a message posted reaches
// every endpoint, its poster too, in order and with its values; never from inside post(); and
// an empty receiver hears nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fakes/fake_bus.h"
#include "shell/dbus_bus_transport.h"
#include "tests/app_qt/private_bus.h"

namespace pets {
namespace {

struct InMemory {
    std::shared_ptr<BusTransport> endpoint() { return bus.endpoint(); }
    // Runs the delivery, then says whether `done` holds.
    bool deliverUntil(const std::function<bool()>& done) {
        bus.deliver();
        return done();
    }
    testing::InMemoryBus bus;
};

// Each endpoint a connection of its own, hearing every sender.
struct OnDBus {
    std::shared_ptr<BusTransport> endpoint() {
        return std::make_shared<DBusBusTransport>(
            daemon.connect("endpoint" + QString::number(++endpoints)), QString());
    }
    bool deliverUntil(const std::function<bool()>& done) { return spinUntil(done); }
    PrivateDaemon daemon;
    int endpoints = 0;
};

template <typename Bus>
class BusContract : public ::testing::Test {
  protected:
    Bus bus;
};
using Buses = ::testing::Types<InMemory, OnDBus>;
TYPED_TEST_SUITE(BusContract, Buses);

const BusMessage kFirst = {
    {"type", std::string("state")}, {"from", std::string("糯糯")}, {"x", 1290.5}, {"sleep", false}};
const BusMessage kSecond = {{"type", std::string("evt")}, {"name", std::string("hop")}};

TYPED_TEST(BusContract, EveryEndpointHearsEachMessageInOrderWithItsValues) {
    const auto poster = this->bus.endpoint();
    const auto other = this->bus.endpoint();
    std::vector<BusMessage> heardByPoster;
    std::vector<BusMessage> heardByOther;
    poster->listen([&](const BusMessage& m) { heardByPoster.push_back(m); });
    other->listen([&](const BusMessage& m) { heardByOther.push_back(m); });
    poster->post(kFirst);
    poster->post(kSecond);
    EXPECT_TRUE(heardByPoster.empty() && heardByOther.empty()) << "delivered from inside post()";
    ASSERT_TRUE(this->bus.deliverUntil(
        [&] { return heardByPoster.size() == 2 && heardByOther.size() == 2; }));
    EXPECT_EQ(heardByPoster, (std::vector<BusMessage>{kFirst, kSecond}));
    EXPECT_EQ(heardByOther, heardByPoster);
}

TYPED_TEST(BusContract, AnEmptyReceiverHearsNothingMore) {
    const auto quiet = this->bus.endpoint();
    const auto probe = this->bus.endpoint();
    int heardByQuiet = 0;
    bool probed = false;
    quiet->listen([&](const BusMessage&) { ++heardByQuiet; });
    quiet->listen({});
    probe->listen([&](const BusMessage&) { probed = true; });
    quiet->post(kFirst);
    probe->post(kSecond);
    ASSERT_TRUE(this->bus.deliverUntil([&] { return probed; }));
    EXPECT_EQ(heardByQuiet, 0);
}

}  // namespace
}  // namespace pets
