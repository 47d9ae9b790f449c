/*
 * Loads sprite files once per path and makes textures from the kept bytes on demand. Loading
 * settles the picture's size, origin and pivot in picture units; drawing requests then choose a
 * size step, and a raster is made only if that step is not cached yet. Failures are cached like
 * successes, so a bad picture is not read again until the cache is cleared. Clearing destroys the
 * textures and ends the life of references handed out earlier.
 */
#include "backend/sdl/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "io/files.h"
#include "io/log.h"
#include "resources/media_check.h"
#include "resources/resources.h"
#include "resources/sprite_meta.h"

namespace engine {

namespace {

// Raster sizes grow in steps of about 19 %, so resizing the window reuses nearby sizes.
int sizeStep(float pixels) {
    // Not-a-number, infinite and tiny heights all become 4 pixels, which makes 8 the lowest step.
    if (!std::isfinite(pixels) || pixels < 4) pixels = 4;
    // Four steps per doubling, rounded up: 100 pixels gives log2 of about 6.64, times 4 is 26.6,
    // so step 27, which stepPixels() turns back into about 107.6 pixels.
    return static_cast<int>(std::ceil(std::log2(pixels) * 4));
}
float stepPixels(int step) { return std::exp2(static_cast<float>(step) / 4.0f); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The whole text must be a finite number: "12" passes, while "12em", an empty text and "inf" give
// nothing. The copy supplies the terminating zero that strtof needs.
std::optional<float> parseNumber(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The root <svg ...> element's attributes, and where the element's start tag lies in the file.
struct RootTag {
    size_t begin = 0, end = 0;  // [begin, end) is "<svg ... >"
    struct Attribute {
        std::string name, value;
        size_t begin, end;  // the whole `name="value"` text
    };
    std::vector<Attribute> attributes;
    const Attribute* find(std::string_view name) const {
        for (const auto& a : attributes)
            if (a.name == name) return &a;
        return nullptr;
    }
};

// Scans only as far as the end of the root's start tag and records byte offsets, so load() can cut
// attributes out of the text. Anything malformed, such as a name without "=", an unquoted value or
// a missing ">", gives nothing.
std::optional<RootTag> readRootTag(const std::string& text) {
    RootTag tag;
    size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        if (at == std::string::npos) return std::nullopt;
        // The character after "<svg" must end the name, so an element whose name merely starts
        // with svg is passed over.
        if (at + 4 < text.size() && (isSpace(text[at + 4]) || text[at + 4] == '>' || text[at + 4] == '/')) break;
        at += 4;
    }
    tag.begin = at;
    size_t i = at + 4;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '>' || text[i] == '/') {
            size_t close = text.find('>', i);
            if (close == std::string::npos) return std::nullopt;
            tag.end = close + 1;
            return tag;
        }
        size_t nameBegin = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != '=' && text[i] != '>') ++i;
        std::string name = text.substr(nameBegin, i - nameBegin);
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return std::nullopt;
        char quote = text[i];
        size_t valueEnd = text.find(quote, i + 1);
        if (valueEnd == std::string::npos) return std::nullopt;
        // The end offset is one past the closing quote, so erasing [begin, end) removes name,
        // equals sign and value together.
        tag.attributes.push_back({name, text.substr(i + 1, valueEnd - i - 1), nameBegin, valueEnd + 1});
        i = valueEnd + 1;
    }
    return std::nullopt;
}

// "minX minY width height", separated by spaces and/or commas.
std::optional<std::array<float, 4>> parseViewBox(const std::string& text) {
    std::array<float, 4> out{};
    size_t n = 0, i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isSpace(text[i]) || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        size_t b = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != ',') ++i;
        // A fifth value is refused here, before it could be written past the end of the array.
        if (n == 4) return std::nullopt;
        auto v = parseNumber(std::string_view(text).substr(b, i - b));
        if (!v) return std::nullopt;
        out[n++] = *v;
    }
    if (n != 4) return std::nullopt;
    return out;
}

// A length attribute in user units ("120" or "120px"); anything else is not understood.
std::optional<float> parseLength(const RootTag::Attribute* a) {
    if (!a) return std::nullopt;
    std::string_view v = a->value;
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    return parseNumber(v);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resources& resources) : renderer_(renderer), resources_(resources) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A limit of 0 means the renderer names none, so the default cap stays. The smaller of the
        // two sides counts, because one number bounds both width and height.
        if (info.max_texture_width > 0) maxPixels_ = std::min(maxPixels_, info.max_texture_width);
        if (info.max_texture_height > 0) maxPixels_ = std::min(maxPixels_, info.max_texture_height);
    }
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [path, e] : entries_)
        for (auto& [step, p] : e.rasters)
            if (p.texture) SDL_DestroyTexture(p.texture);
    entries_.clear();
    ++generation_;
}

size_t TextureCache::size() const {
    size_t n = 0;
    // Counts rasters, not paths, including those whose texture could not be made.
    for (const auto& [path, e] : entries_) n += e.rasters.size();
    return n;
}

std::vector<int> TextureCache::rasterHeights(const std::string& path) const {
    std::vector<int> out;
    auto it = entries_.find(path);
    if (it == entries_.end()) return out;
    for (const auto& [step, p] : it->second.rasters)
        if (p.texture) out.push_back(p.pixelHeight);
    std::sort(out.begin(), out.end());
    return out;
}

// Reads the file and works out its geometry. Early returns leave ok false, which makes rasterise()
// give a picture without texture; the result still carries a usable size or the defaults.
TextureCache::Source TextureCache::load(const std::string& path) const {
    Source s;
    auto file = resources_.locate(AssetKind::Sprite, path);
    auto bytes = file ? files::readAll(*file) : std::nullopt;
    if (!bytes) {
        log::error("sprites: no picture \"{}\"", path);
        return s;
    }
    s.bytes = std::move(*bytes);
    s.svg = file->extension() == ".svg";
    // SDL_image draws a half-cut picture as far as it goes; it is drawn so, and said once.
    if (auto cut = mediaCutShort(s.bytes, file->extension().string()))
        log::error("sprites: {} is {}; it is drawn as far as it goes", file->string(), *cut);
    if (s.svg) {
        auto root = readRootTag(s.bytes);
        if (!root) {
            log::error("sprites: {} is not an SVG picture", file->string());
            return s;
        }
        const RootTag::Attribute* viewBox = root->find("viewBox");
        auto box = viewBox ? parseViewBox(viewBox->value) : std::nullopt;
        // A zero or negative size is refused because the pivot is divided by it further down.
        if (box && (*box)[2] > 0 && (*box)[3] > 0) {
            s.minX = (*box)[0];
            s.minY = (*box)[1];
            s.viewW = (*box)[2];
            s.viewH = (*box)[3];
            // Without width and height the rasteriser maps the viewBox onto the whole raster.
            std::string tag = s.bytes.substr(root->begin, root->end - root->begin);
            // Backwards, so that erasing one attribute does not shift the offsets of those still
            // to be visited.
            for (auto it = root->attributes.rbegin(); it != root->attributes.rend(); ++it)
                if (it->name == "width" || it->name == "height")
                    tag.erase(it->begin - root->begin, it->end - it->begin);
            s.bytes.replace(root->begin, root->end - root->begin, tag);
        } else {
            if (viewBox) log::error("sprites: {} has a bad viewBox \"{}\"", file->string(), viewBox->value);
            else log::warn("sprites: {} has no viewBox; its pivot is its centre", file->string());
            // These sizes stand in for the viewBox, and the origin is put at the centre to match,
            // so the pivot comes out at 0.5, 0.5.
            s.viewW = parseLength(root->find("width")).value_or(100);
            s.viewH = parseLength(root->find("height")).value_or(100);
            if (s.viewW <= 0 || s.viewH <= 0) {
                log::error("sprites: {} has no size", file->string());
                return s;
            }
            s.minX = -s.viewW / 2;
            s.minY = -s.viewH / 2;
        }
    } else {
        // Decoded here only to learn its size; the pixels are dropped, and rasterise() decodes the
        // kept bytes again.
        SDL_Surface* probe = IMG_Load(file->c_str());
        if (!probe) {
            log::error("sprites: cannot read {}: {}", file->string(), IMG_GetError());
            return s;
        }
        s.viewW = static_cast<float>(probe->w);
        s.viewH = static_cast<float>(probe->h);
        s.minX = -s.viewW / 2;
        s.minY = -s.viewH / 2;
        SDL_FreeSurface(probe);
    }
    s.ok = true;
    // The fraction at which point (0, 0) lies: a viewBox of "-50 -80 100 100" gives 50/100 = 0.5
    // across and 80/100 = 0.8 down.
    s.pivotX = -s.minX / s.viewW;
    s.pivotY = -s.minY / s.viewH;
    SpriteMeta meta;
    std::string err;
    // A bad meta file is logged but does not fail the picture, which keeps the pivot worked out
    // above. A pivot in the file uses the same coordinates: in a 64 by 64 pixel picture, whose
    // origin is its centre, x = 16 gives (16 + 32) / 64 = 0.75.
    if (!loadSpriteMeta(spriteMetaFile(*file), meta, err)) log::error("sprites: {}", err);
    else if (meta.pivot) {
        s.pivotX = (meta.pivot->x - s.minX) / s.viewW;
        s.pivotY = (meta.pivot->y - s.minY) / s.viewH;
    }
    return s;
}

TextureCache::Entry& TextureCache::entry(const std::string& path) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    Entry e;
    e.source = load(path);
    // Stored even when loading failed. References to entries survive later insertions, since an
    // unordered_map does not move its elements.
    return entries_.emplace(path, std::move(e)).first->second;
}

Picture TextureCache::rasterise(const std::string& path, const Source& s, int step) const {
    Picture p;
    p.worldWidth = s.viewW / 100;
    p.worldHeight = s.viewH / 100;
    p.pivotX = s.pivotX;
    p.pivotY = s.pivotY;
    if (!s.ok) return p;
    // The stream reads straight from the source's bytes without copying them, so they must stay in
    // place until it is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
    SDL_Surface* surface = nullptr;
    if (s.svg) {
        int h = static_cast<int>(std::ceil(stepPixels(step)));
        // Width follows the viewBox's proportions: step 27 is 108 pixels tall, so a 200 by 100
        // picture becomes 216 wide. At least 1 keeps very thin pictures valid.
        int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(h) * s.viewW / s.viewH)));
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
    } else {
        // The 0 leaves the stream open, so the one close below serves both branches. Pixel
        // pictures keep their own size and ignore the step.
        surface = IMG_Load_RW(rw, 0);
    }
    SDL_RWclose(rw);
    if (surface) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        p.pixelWidth = surface->w;
        p.pixelHeight = surface->h;
        SDL_FreeSurface(surface);
        if (p.texture) {
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        }
    }
    if (!p.texture) log::error("sprites: cannot draw \"{}\": {}", path, SDL_GetError());
    return p;
}

const Picture& TextureCache::get(const std::string& path, float pixelHeight) {
    Entry& e = entry(path);
    const Source& s = e.source;
    int step = 0;
    if (s.svg) {
        // The largest raster whose both sides fit the limit.
        float maxHeight = std::min(static_cast<float>(maxPixels_), static_cast<float>(maxPixels_) * s.viewH / s.viewW);
        // Rounded down here, whereas sizeStep() rounds up, so the cap does not step over the
        // limit. With a limit of 4096 and a 200 by 100 picture, maxHeight is 2048, log2 is 11 and
        // the cap is step 44, which is 2048 tall and 4096 wide.
        step = std::min(sizeStep(pixelHeight), std::max(8, static_cast<int>(std::floor(std::log2(maxHeight) * 4))));
    }
    auto it = e.rasters.find(step);
    if (it != e.rasters.end()) return it->second;
    // A picture without texture is stored too, so a failed raster is neither retried nor logged on
    // each draw.
    return e.rasters.emplace(step, rasterise(path, s, step)).first->second;
}

Picture TextureCache::outline(const std::string& path) {
    const Source& s = entry(path).source;
    Picture p;
    p.worldWidth = s.ok ? s.viewW / 100 : 0;
    p.worldHeight = s.ok ? s.viewH / 100 : 0;
    p.pivotX = s.pivotX;
    p.pivotY = s.pivotY;
    return p;
}

const Picture& TextureCache::atScale(const std::string& path, float pixelsPerUnit) {
    // A picture that is 2 units tall at 50 pixels per unit asks get() for 100 pixels.
    return get(path, worldHeight(path) * pixelsPerUnit);
}

}  // namespace engine
