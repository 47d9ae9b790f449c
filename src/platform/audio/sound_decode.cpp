/*
 * Two ways to the float stereo the mixer sums. decodeWav() runs a whole file through SDL, which
 * resamples where needed; openVorbis() gives a libvorbisfile stream that decodes on each read()
 * and does not resample.
 */
#include "audio/sound_decode.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

std::shared_ptr<const DecodedSound> decodeWav(const std::filesystem::path& file, std::string& why) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &length)) {
        why = SDL_GetError();
        return nullptr;
    }
    // SDL's converter does format, channels and rate in one pass; for our own files (16-bit mono at
    // kMixRate) it only widens and doubles each sample, exactly.
    SDL_AudioStream* convert = SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, kMixRate);
    if (!convert) {
        why = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // The flush pushes out samples the converter holds back while resampling; without it the
    // clip's tail could be missing. The converter keeps its own data, so the WAV buffer can be
    // freed straight after.
    bool ok = SDL_AudioStreamPut(convert, buffer, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(convert) == 0;
    SDL_FreeWAV(buffer);
    auto sound = std::make_shared<DecodedSound>();
    if (ok) {
        sound->samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(convert)) / sizeof(float));
        int got = SDL_AudioStreamGet(convert, sound->samples.data(), static_cast<int>(sound->samples.size() * sizeof(float)));
        ok = got >= 0;
        // SDL counts in bytes. Dividing and multiplying by 2 drops an odd last sample, so that
        // only whole frames remain: 28 bytes are 7 floats, cut to 6, which is 3 frames.
        if (ok) sound->samples.resize(static_cast<size_t>(got) / sizeof(float) / 2 * 2);
    }
    // Read before the stream is freed, as a later SDL call could replace the message.
    if (!ok) why = SDL_GetError();
    SDL_FreeAudioStream(convert);
    if (!ok) return nullptr;
    if (sound->samples.empty()) {
        why = "it holds no sound";
        return nullptr;
    }
    return sound;
}

namespace {

class VorbisStream : public SoundStream {
public:
    ~VorbisStream() override {
        if (open_) ov_clear(&file_);
    }

    bool open(const std::filesystem::path& path, std::string& why) {
        int r = ov_fopen(path.c_str(), &file_);
        if (r != 0) {
            why = r == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "cannot read its Ogg Vorbis headers";
            return false;
        }
        // Set before the checks below, so that a file refused for its channels or rate is still
        // closed by the destructor. When ov_fopen() itself fails there is nothing to clear.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels < 1) return why = "no channels", false;
        // read() passes samples on at the rate they come, so a 48000 Hz file would play at about
        // 92 % of its speed, and lower in pitch.
        if (info->rate != kMixRate) return why = "sampled at " + std::to_string(info->rate) + " Hz, not " + std::to_string(kMixRate), false;
        channels_ = info->channels;
        return true;
    }

    size_t read(float* out, size_t frames) override {
        size_t done = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int section = 0;
            // One call may give fewer frames than asked, hence the loop. The limit of 4096 also
            // keeps the count within an int. The buffers belong to the library and last until its
            // next call, so they are copied out at once.
            long got = ov_read_float(&file_, &pcm, static_cast<int>(std::min<size_t>(frames - done, 4096)), &section);
            if (got <= 0) break;  // the end, or a hole in the file: what was read stands
            for (long i = 0; i < got; ++i, ++done) {
                out[2 * done] = pcm[0][i];
                // Mono goes to both sides; of more than two channels, the first two are used.
                out[2 * done + 1] = channels_ > 1 ? pcm[1][i] : pcm[0][i];
            }
        }
        return done;
    }

    bool rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 1;
};

}  // namespace

std::unique_ptr<SoundStream> openVorbis(const std::filesystem::path& file, std::string& why) {
    auto s = std::make_unique<VorbisStream>();
    if (!s->open(file, why)) return nullptr;
    return s;
}

}  // namespace engine
