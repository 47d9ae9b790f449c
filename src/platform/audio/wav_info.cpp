/*
 * Finds how long a WAV plays by walking its chunk headers, and builds a 16-bit PCM WAV in memory.
 * The reader seeks from chunk to chunk and divides the data chunk's size by the byte rate taken
 * from the format chunk, so the format chunk has to come first. The writer lays out a 44-byte
 * header and then the samples, low byte first.
 */
#include "audio/wav_info.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// The top byte is widened before its shift: as an int, a byte of 0x80 or more shifted by 24 would
// not fit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

}  // namespace

std::optional<double> wavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
        return std::nullopt;

    uint32_t byteRate = 0;
    uint64_t offset = 12;
    // A tail too short for a chunk's id and size ends the walk without a duration.
    while (offset + 8 <= fileSize) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
        uint64_t size = le32(chunk + 4);
        uint64_t body = offset + 8;
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = le32(fmt + 8);
        } else if (!std::memcmp(chunk, "data", 4)) {
            if (byteRate == 0) return std::nullopt;
            // Writers that stream sometimes leave the size unset: the data then runs to the end.
            uint64_t available = fileSize - body;
            if (size > available) size = available;
            return static_cast<double>(size) / byteRate;
        }
        // For example, a 5-byte chunk at offset 12 has its body at 20, and the next chunk starts
        // at 26.
        offset = body + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::string encodeWav16(const std::vector<int16_t>& samples, int channels, int rate) {
    auto put = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<uint32_t>(samples.size() * 2);
    const auto ch = static_cast<uint32_t>(channels), hz = static_cast<uint32_t>(rate);
    std::string f = "RIFF";
    // The RIFF size leaves out its own field and the id before it: 44 - 8 = 36 header bytes, plus
    // the samples.
    put(f, 36 + data, 4);
    f += "WAVEfmt ";
    put(f, 16, 4);
    put(f, 1, 2);  // PCM
    put(f, ch, 2);
    put(f, hz, 4);
    put(f, hz * ch * 2, 4);  // bytes a second
    put(f, ch * 2, 2);       // bytes a frame
    put(f, 16, 2);
    f += "data";
    put(f, data, 4);
    f.reserve(f.size() + data);
    for (int16_t v : samples) put(f, static_cast<uint16_t>(v), 2);
    return f;
}

}  // namespace engine
