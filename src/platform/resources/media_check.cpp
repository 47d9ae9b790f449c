/*
 * Walks the container structure of a picture or sound held in memory and reports where it stops
 * early, without decoding anything. The extension picks one checker. Each checker first looks for
 * its format's own marker and returns nothing when it is missing, so a wrong kind of file is not
 * called cut short. From there it steps by the lengths stored in the file and compares each with
 * the bytes left before reading on. The file variant reads all the bytes, runs the same check and
 * puts the file name before the reason.
 */
#include "resources/media_check.h"

#include <cstdint>
#include <set>

#include "io/files.h"

namespace engine {

namespace {

using Reason = std::optional<std::string>;

// The caller must have checked that four bytes exist at `at`. Going through unsigned char keeps a
// byte of 0x80 or more from being sign-extended where char is signed.
uint32_t le32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
uint32_t be32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Works from the back: the last "</svg" must be completed by ">" and followed by nothing but white
// space and comments.
Reason svg(std::string_view b) {
    if (b.find("<svg") == std::string_view::npos) return std::nullopt;  // no SVG at all
    size_t close = b.rfind("</svg");
    if (close == std::string_view::npos) return "cut short: it does not end with the closing </svg>";
    // 5 is the length of "</svg"; white space may stand before the ">".
    size_t i = close + 5;
    while (i < b.size() && isSpace(b[i])) ++i;
    if (i >= b.size() || b[i] != '>') return "cut short: it does not end with the closing </svg>";
    for (++i; i < b.size();) {
        if (isSpace(b[i])) {
            ++i;
        } else if (b.substr(i).starts_with("<!--")) {
            // The search starts after the four characters of "<!--", so the opener's own dashes
            // cannot serve as the end.
            size_t end = b.find("-->", i + 4);
            if (end == std::string_view::npos) return "cut short: it ends inside a comment";
            i = end + 3;
        } else {
            // In "<svg><svg></svg><g>" the last closing tag belongs to the inner picture, and the
            // "<g>" after it shows that the outer one was never closed.
            return "cut short: it does not end with the closing </svg>";  // a nested picture's end
        }
    }
    return std::nullopt;
}

// Hops from chunk to chunk until IEND; whatever follows IEND is not looked at.
Reason png(std::string_view b) {
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (!b.starts_with(kSignature)) return std::nullopt;
    for (size_t at = kSignature.size(); at < b.size();) {
        // 12 bytes are the least a chunk takes: length, type and check sum with no data. This also
        // keeps the reads of length and type below in range.
        if (b.size() - at < 12) return "cut short: its last chunk is not whole";
        uint64_t length = be32(b, at);
        std::string_view type = b.substr(at + 4, 4);
        // Summed in 64 bits, so a huge stored length cannot wrap round and pass the test. A first
        // chunk at 8 with 13 bytes of data ends at 8 + 12 + 13 = 33.
        uint64_t end = at + 12 + length;  // length, type, data, check sum
        if (end > b.size()) return "cut short: its " + std::string(type) + " chunk is not whole";
        if (type == "IEND") return std::nullopt;
        at = static_cast<size_t>(end);
    }
    return "cut short: it ends before its IEND chunk";
}

// Skips whole chunks until the sound data and judges the file there; chunks after the data are not
// checked.
Reason wav(std::string_view b) {
    if (b.size() < 12 || !b.starts_with("RIFF") || b.substr(8, 4) != "WAVE") return std::nullopt;
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = le32(b, at + 4), body = at + 8, available = b.size() - body;
        if (id == "data") {
            if (!format) return std::nullopt;  // not readable at all
            if (size == 0xFFFFFFFFu) size = available;  // left unset by a streaming writer
            // With 1000 bytes announced and 400 left, the message says "400 of 1000 bytes".
            if (size > available)
                return "cut short: its sound data holds " + std::to_string(available) + " of " + std::to_string(size) + " bytes";
            return std::nullopt;
        }
        if (size > available) return "cut short: its \"" + std::string(id) + "\" chunk is not whole";
        format = format || id == "fmt ";
        // A chunk at 36 with 5 bytes of data has its body at 44, so the next one starts at 44 + 5
        // + 1 = 50.
        at = static_cast<size_t>(body + size + (size & 1));  // chunks are padded to an even size
    }
    return "cut short: it ends before its sound data";
}

// Follows the pages by their computed sizes and keeps the serial numbers of unfinished streams,
// since one file may carry several.
Reason ogg(std::string_view b) {
    if (!b.starts_with("OggS")) return std::nullopt;
    constexpr uint8_t kFirst = 0x02, kLast = 0x04;
    std::set<uint32_t> open;  // streams begun and not yet ended
    size_t at = 0;
    while (at < b.size()) {
        if (b.size() - at < 27) return "cut short: its last page is not whole";
        if (b.substr(at, 4) != "OggS") return "cut short: no page where one should begin at byte " + std::to_string(at);
        const auto flags = static_cast<uint8_t>(b[at + 5]);
        const uint32_t serial = le32(b, at + 14);
        const size_t segments = static_cast<unsigned char>(b[at + 26]);
        size_t end = at + 27 + segments;
        // The segment table must lie inside the file before the loop below reads it.
        if (end > b.size()) return "cut short: its last page is not whole";
        // The body's length is the sum of the table's bytes: two segments of 255 and 10 end the
        // page at `at` + 27 + 2 + 265.
        for (size_t s = 0; s < segments; ++s) end += static_cast<unsigned char>(b[at + 27 + s]);
        if (end > b.size()) return "cut short: its last page is not whole";
        // Begin is handled before end, so a stream whose single page carries both flags does not
        // stay open.
        if (flags & kFirst) open.insert(serial);
        if (flags & kLast) open.erase(serial);
        at = end;
    }
    if (!open.empty()) return "cut short: its last page does not end the stream";
    return std::nullopt;
}

}  // namespace

// The extension is compared with its dot, and one not listed here yields no finding.
std::optional<std::string> mediaCutShort(std::string_view bytes, std::string_view extension) {
    if (extension == ".svg") return svg(bytes);
    if (extension == ".png") return png(bytes);
    if (extension == ".wav") return wav(bytes);
    if (extension == ".ogg") return ogg(bytes);
    return std::nullopt;
}

std::optional<std::string> mediaFileCutShort(const std::filesystem::path& file) {
    std::optional<std::string> bytes = files::readAll(file);
    if (!bytes) return file.string() + " cannot be read";
    if (auto why = mediaCutShort(*bytes, file.extension().string())) return file.string() + " is " + *why;
    return std::nullopt;
}

}  // namespace engine
