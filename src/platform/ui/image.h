// Image: a picture stretched over its rect, or, with preserveAspect, drawn as large as it fits in the
// rect with its own proportions, centred (a picture of unknown size is stretched). A filled image
// shows only fillAmount (0..1) of what it covers, growing from the fillOrigin edge: horizontal 0 = left,
// 1 = right; vertical 0 = bottom, 1 = top. The pointer meets the whole rect either way.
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
    bool preserveAspect = false;

    static void describe(TypeBuilder<Image>& t);

    void setPicture(SpritePath p) { picture = std::move(p); }
    void setFillAmount(float amount);
    // The part of the rect that is drawn (all of it unless the image is filled), before preserveAspect.
    Rect visibleRect() const { return filled(rect()); }
    // The largest rect of the proportions of `picture` (width and height, any unit) centred in `r`;
    // `r` itself when either is not positive.
    static Rect fitted(const Rect& r, Vec2 picture);
    void draw(Painter& painter) override;

private:
    Rect filled(Rect r) const;
};

}  // namespace engine
