#pragma once
// A pet bus in memory. Every endpoint hears every message posted by any endpoint (its own too)
// when deliver() runs, as each process on a real bus does; a test may also post as a process
// of its own. `log` keeps every message posted, in order.

#include <deque>
#include <memory>
#include <vector>

#include "link/bus_transport.h"

namespace pets::testing {

class InMemoryBus {
  public:
    // A new process on the bus.
    std::shared_ptr<BusTransport> endpoint() {
        auto end = std::make_shared<Endpoint>(state_);
        state_->endpoints.push_back(end);
        return end;
    }
    // Posts as a process without an endpoint.
    void inject(const BusMessage& message) { state_->post(message); }
    // Hands every queued message to every endpoint, also those posted meanwhile.
    void deliver() {
        while (!state_->queue.empty()) {
            const BusMessage message = state_->queue.front();
            state_->queue.pop_front();
            for (const auto& weak : state_->endpoints) {
                if (const auto end = weak.lock(); end && end->receiver) end->receiver(message);
            }
        }
    }
    const std::vector<BusMessage>& log() const { return state_->log; }
    void clearLog() { state_->log.clear(); }

  private:
    struct Endpoint;
    struct State {
        void post(const BusMessage& message) {
            queue.push_back(message);
            log.push_back(message);
        }
        std::vector<std::weak_ptr<Endpoint>> endpoints;
        std::deque<BusMessage> queue;
        std::vector<BusMessage> log;
    };
    struct Endpoint final : BusTransport {
        explicit Endpoint(std::shared_ptr<State> s) : state(std::move(s)) {}
        void post(const BusMessage& message) override { state->post(message); }
        void listen(Receiver r) override { receiver = std::move(r); }
        std::shared_ptr<State> state;
        Receiver receiver;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pets::testing
