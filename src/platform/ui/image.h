// Image: a picture stretched over its rect. A filled image shows only fillAmount (0..1) of the rect,
// growing from the fillOrigin edge: horizontal 0 = left, 1 = right; vertical 0 = bottom, 1 = top.
#pragma once

#include <array>
#include <string_view>

#include "core/asset_path.h"
#include "ui/graphic.h"
#include "ui/named_enum.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct Codec<ImageType> : CodecBase<ImageType> {
    static constexpr std::array<std::string_view, 2> kNames{"Simple", "Filled"};
    static bool read(const Json& j, ImageType& v, const ReadContext&, std::string& err) { return readEnumName(j, v, kNames, err); }
    static Json write(ImageType v) { return writeEnumName(v, kNames); }
};

template <>
struct Codec<FillMethod> : CodecBase<FillMethod> {
    static constexpr std::array<std::string_view, 2> kNames{"Horizontal", "Vertical"};
    static bool read(const Json& j, FillMethod& v, const ReadContext&, std::string& err) { return readEnumName(j, v, kNames, err); }
    static Json write(FillMethod v) { return writeEnumName(v, kNames); }
};

class Image : public Graphic {
public:
    SpritePath picture;
    ImageType imageType = ImageType::Simple;  // "type" names the component class in files
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;

    static void describe(TypeBuilder<Image>& t);

    void setPicture(SpritePath p) { picture = std::move(p); }
    void setFillAmount(float amount);
    // The part of the rect that is drawn (all of it unless the image is filled).
    Rect visibleRect() const;
    void draw(Painter& painter) override;
};

}  // namespace engine
