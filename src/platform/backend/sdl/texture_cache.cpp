#include "backend/sdl/texture_cache.h"

#include <SDL_image.h>

#include <cmath>
#include <regex>

#include "io/files.h"
#include "io/log.h"
#include "resources/resources.h"

namespace engine {

namespace {
// Raster sizes grow in steps of about 19 %, so resizing the window reuses nearby sizes.
int sizeStep(float pixels) { return static_cast<int>(std::ceil(std::log2(std::max(pixels, 4.0f)) * 4)); }
float stepPixels(int step) { return std::exp2(step / 4.0f); }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resources& resources) : renderer_(renderer), resources_(resources) {}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [k, p] : textures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    textures_.clear();
}

const TextureCache::Source& TextureCache::source(const std::string& path) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    Source s;
    if (auto file = resources_.locate(AssetKind::Sprite, path)) {
        if (auto bytes = files::readAll(*file)) {
            s.ok = true;
            s.bytes = std::move(*bytes);
            s.svg = file->extension() == ".svg";
            if (s.svg) {
                static const std::regex viewBox(R"re(viewBox\s*=\s*"\s*([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)[\s,]+([-\d.eE]+)\s*")re");
                std::smatch m;
                if (std::regex_search(s.bytes, m, viewBox)) {
                    s.minX = std::stof(m[1]);
                    s.minY = std::stof(m[2]);
                    s.viewW = std::stof(m[3]);
                    s.viewH = std::stof(m[4]);
                } else {
                    log::warn("sprites: {} has no viewBox; its pivot is its centre", file->string());
                    s.minX = -s.viewW / 2;
                    s.minY = -s.viewH / 2;
                }
            } else {
                SDL_Surface* probe = IMG_Load(file->c_str());
                if (probe) {
                    s.viewW = static_cast<float>(probe->w);
                    s.viewH = static_cast<float>(probe->h);
                    s.minX = -s.viewW / 2;
                    s.minY = -s.viewH / 2;
                    SDL_FreeSurface(probe);
                } else {
                    s.ok = false;
                }
            }
            s.pivotX = -s.minX / s.viewW;
            s.pivotY = -s.minY / s.viewH;
            std::filesystem::path meta = *file;
            meta.replace_extension(".meta.json");
            if (auto text = files::readAll(meta)) {
                std::string err;
                auto j = Resources::parseJson(*text, meta.string(), err);
                if (j && j->contains("pivot") && (*j)["pivot"].is_array() && (*j)["pivot"].size() == 2) {
                    s.pivotX = ((*j)["pivot"][0].get<float>() - s.minX) / s.viewW;
                    s.pivotY = ((*j)["pivot"][1].get<float>() - s.minY) / s.viewH;
                } else if (!j) {
                    log::error("sprites: {}", err);
                }
            }
        }
    }
    if (!s.ok) log::error("sprites: no picture \"{}\"", path);
    return sources_.emplace(path, std::move(s)).first->second;
}

const Picture& TextureCache::get(const std::string& path, float pixelHeight) {
    const Source& s = source(path);
    int step = s.svg ? sizeStep(pixelHeight) : 0;
    auto key = std::make_pair(path, step);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Picture p;
    p.worldWidth = s.viewW / 100;
    p.worldHeight = s.viewH / 100;
    p.pivotX = s.pivotX;
    p.pivotY = s.pivotY;
    if (s.ok) {
        SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
        SDL_Surface* surface = nullptr;
        if (s.svg) {
            int h = static_cast<int>(std::ceil(stepPixels(step)));
            int w = std::max(1, static_cast<int>(std::ceil(h * s.viewW / s.viewH)));
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
        } else {
            surface = IMG_Load_RW(rw, 0);
        }
        SDL_RWclose(rw);
        if (surface) {
            p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        }
        if (!p.texture) log::error("sprites: cannot draw \"{}\": {}", path, SDL_GetError());
    }
    return textures_.emplace(key, p).first->second;
}

}  // namespace engine
