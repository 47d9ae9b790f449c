// The input as a picture or sound file whose wholeness is checked: the first byte picks the kind
// (SVG, PNG, WAV, OGG), the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/media_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static constexpr std::string_view kKinds[] = {".svg", ".png", ".wav", ".ogg"};
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::mediaCutShort(bytes, kKinds[data[0] % 4]);
    return 0;
}
