#pragma once
// The source of every random choice the pet makes, injected so tests are deterministic.

#include <cstdint>
#include <random>

namespace pets {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform real in [lo, hi], both ends included.
    virtual double uniform(double lo, double hi) = 0;
    // A uniform integer in [0, count − 1]; count ≥ 1.
    virtual int index(int count) = 0;
    // A fair coin.
    virtual bool coin() = 0;
};

// Random over a Mersenne Twister, seeded as given (the app seeds it from std::random_device).
class StdRandom final : public Random {
  public:
    explicit StdRandom(std::uint64_t seed) : engine_(seed) {}

    double uniform(double lo, double hi) override {
        return std::uniform_real_distribution<double>(lo, std::nextafter(hi, hi + 1.0))(engine_);
    }
    int index(int count) override {
        return std::uniform_int_distribution<int>(0, count - 1)(engine_);
    }
    bool coin() override { return std::bernoulli_distribution(0.5)(engine_); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace pets
