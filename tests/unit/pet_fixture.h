#pragma once
// A pet on a fake random source with its events recorded, and a 60 Hz driver.

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_random.h"
#include "pet/pet.h"
#include "tests/unit/test_chars.h"

namespace pets::testing {

constexpr double kFrame = 1.0 / 60;

struct PetFixture {
    explicit PetFixture(Char c = plainChar(), double randomFraction = 0.5)
        : pet(std::move(c), std::make_shared<FakeRandom>(randomFraction)) {}

    // Steps at 60 Hz for about `seconds`.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            pet.step(kFrame);
    }

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& e : events)
            n += e == name;
        return n;
    }

    Pet pet;
    const std::vector<std::string>& events = pet.events;  // every event, none taken
};

}  // namespace pets::testing
