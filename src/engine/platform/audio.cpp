#include "engine/platform/audio.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/platform/sdl.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 32000;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
/// Far above the longest sound of the pack, which is read whole.
constexpr size_t kLargestSound = size_t{16} << 20;

struct Mixer {
    bool open = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::string currentMusic;
    sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::function<void(const std::string&)> observer;
};

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

/// Sound libraries fill stderr with their attempts when there is no device.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStderr() {
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

bool openDevice() {
    const QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

/// A missing file, or one that is no regular file, is reported even when nothing could be heard; neither is opened.
bool canPlay(const std::string& name) {
    std::error_code error;
    const auto status = std::filesystem::status(assets::path(name), error);
    if (!std::filesystem::is_regular_file(status)) {
        assets::reportMissed(name, std::filesystem::exists(status) ? "not a regular file" : "no such file");
        return false;
    }
    return mixer().open;
}

/// A sound's whole file, read by the pack's one reader, which never opens what is no regular file: SDL would open a
/// FIFO that has taken the file's place since `canPlay` looked, and wait there for ever.
std::optional<std::string> readSound(const std::string& name) {
    try {
        return readFile(assets::path(name), kLargestSound);
    } catch (const FileError& error) {
        assets::reportMissed(name, error.what());
        return std::nullopt;
    }
}

/// The tune's file, open for SDL to stream it from as it plays, or null when it cannot be used, which is reported.
/// Like the pack's reader it opens without waiting, and refuses a FIFO that has taken the file's place since
/// `canPlay` looked.
SDL_RWops* openTune(const std::string& name) {
    const std::filesystem::path file = assets::path(name);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const std::string reason = descriptor < 0 ? std::strerror(errno) : "not a regular file";
    struct stat status {};
    std::FILE* stream = nullptr;
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        stream = fdopen(descriptor, "rb");
    }
    if (!stream) {
        if (descriptor >= 0) ::close(descriptor);
        assets::reportMissed(name, reason);
        return nullptr;
    }
    return SDL_RWFromFP(stream, SDL_TRUE);
}

SDL_RWops* fromMemory(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void open() {
    if (mixer().open) return;
    mixer().open = openDevice();
    if (!mixer().open) return log::warn("No audio device: the game plays silently.");
    Mix_AllocateChannels(kEffectChannels);
    setMusicVolume(musicVolume());
    setEffectsVolume(effectsVolume());
}

void close() {
    const bool wasOpen = mixer().open;
    mixer() = {};
    if (!wasOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& name, bool loop) {
    stopMusic(true);
    mixer().currentMusic = name;
    if (!canPlay(name)) return;
    SDL_RWops* tune = openTune(name);
    if (!tune) return;
    mixer().music.reset(Mix_LoadMUS_RW(tune, 1));
    if (!mixer().music) return assets::reportMissed(name, SDL_GetError());
    Mix_PlayMusic(mixer().music.get(), loop ? kLoopForever : 1);
}

void stopMusic(bool release) {
    mixer().currentMusic.clear();
    if (mixer().open) Mix_HaltMusic();
    if (release) mixer().music.reset();
}

void pauseMusic() {
    if (mixer().open) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer().open) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return mixer().currentMusic;
}

void playEffect(const std::string& name) {
    if (mixer().observer) mixer().observer(name);
    if (!canPlay(name)) return;
    auto& chunk = mixer().effects[name];
    if (!chunk) {
        const std::optional<std::string> bytes = readSound(name);
        if (!bytes) return;
        chunk.reset(Mix_LoadWAV_RW(fromMemory(*bytes), 1));
    }
    if (!chunk) return assets::reportMissed(name, SDL_GetError());
    Mix_PlayChannel(kAnyChannel, chunk.get(), 0);
}

void pauseEffects() {
    if (mixer().open) Mix_Pause(kAllChannels);
}

void resumeEffects() {
    if (mixer().open) Mix_Resume(kAllChannels);
}

void setMusicVolume(float volume) {
    mixer().musicVolume = volume;
    if (mixer().open) Mix_VolumeMusic(mixerVolume(volume));
}

void setEffectsVolume(float volume) {
    mixer().effectsVolume = volume;
    if (mixer().open) Mix_Volume(kAllChannels, mixerVolume(volume));
}

float musicVolume() {
    return mixer().musicVolume;
}

float effectsVolume() {
    return mixer().effectsVolume;
}

void vibrate(float seconds) {
    constexpr float kStrength = 0.6f;
    static SDL_Haptic* const device = [] {
        const bool usable =
            SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
        SDL_Haptic* haptic = usable ? SDL_HapticOpen(0) : nullptr;
        return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
    }();
    if (device) SDL_HapticRumblePlay(device, kStrength, static_cast<Uint32>(seconds * 1000));
}

void observeEffects(std::function<void(const std::string& name)> observer) {
    mixer().observer = std::move(observer);
}

}  // namespace engine::audio
