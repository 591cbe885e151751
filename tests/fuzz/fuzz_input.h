#pragma once
// Reads a fuzzer's bytes as a stream of small choices and numbers; past the end every read
// yields zero.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pets::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool more() const { return pos_ < size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // One of `count` choices.
    int choice(int count) { return byte() % count; }
    // A number from lo to hi in 65536 steps.
    double range(double lo, double hi) {
        const unsigned v = static_cast<unsigned>(byte()) << 8 | byte();
        return lo + (hi - lo) * v / 65535.0;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace pets::fuzz
