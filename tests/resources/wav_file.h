#pragma once
// A RIFF WAVE reader for the sound file tests: the format fields and, for 16-bit data, the
// samples.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pets {

struct Wav {
    int format = 0;  // 1: integer PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

inline uint32_t littleEndian(const std::string& b, std::size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// Reads a RIFF WAVE file; none when the container is malformed. Samples are read for 16-bit
// data only.
inline std::optional<Wav> readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0 ||
        littleEndian(b, 4, 4) + 8 != b.size())
        return std::nullopt;
    Wav w;
    bool haveFmt = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = littleEndian(b, at + 4, 4), body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.format = int(littleEndian(b, body, 2));
            w.channels = int(littleEndian(b, body + 2, 2));
            w.rate = int(littleEndian(b, body + 4, 4));
            w.bits = int(littleEndian(b, body + 14, 2));
            haveFmt = littleEndian(b, body + 12, 2) == uint32_t(w.channels * w.bits / 8) &&
                      littleEndian(b, body + 8, 4) == uint32_t(w.rate * w.channels * w.bits / 8);
        } else if (id == "data" && haveFmt && w.bits == 16) {
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                w.samples.push_back(int16_t(littleEndian(b, i, 2)));
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    return haveFmt && haveData ? std::optional(w) : std::nullopt;
}

}  // namespace pets
