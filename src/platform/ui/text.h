// Text: a string drawn in its rect. It does not catch the pointer unless raycastTarget is set.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/graphic.h"
#include "ui/named_enum.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

template <>
struct Codec<TextAlignment> : CodecBase<TextAlignment> {
    static constexpr std::array<std::string_view, 3> kNames{"Left", "Center", "Right"};
    static bool read(const Json& j, TextAlignment& v, const ReadContext&, std::string& err) { return readEnumName(j, v, kNames, err); }
    static Json write(TextAlignment v) { return writeEnumName(v, kNames); }
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::Left;

    Text() { raycastTarget = false; }
    static void describe(TypeBuilder<Text>& t);

    void setText(std::string s) { text = std::move(s); }
    void draw(Painter& painter) override;
};

}  // namespace engine
