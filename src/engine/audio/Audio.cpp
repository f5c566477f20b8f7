/*
 * Keeps a list of playing voices, each with its source's id, its final volume and the seconds it
 * has left, and mirrors every change to an output when one is attached. AudioSource holds only
 * settings and passes its calls to the engine's Audio, which looks up the clip's length before it
 * starts a voice. Update then counts the voices down once a frame. An ended voice gets id 0 and is
 * erased after the loop that ended it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/base/Log.h"

namespace lullwick {

namespace {

uint32_t Le32(const unsigned char* p) {
    // Least significant byte first: 80 BB 00 00 (hex) gives 0xBB80, or 48000. Each byte is widened
    // to unsigned before the shift, so a high top byte cannot overflow a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Le64(const unsigned char* p) {
    // The high half is widened first, because shifting a 32-bit value by 32 is undefined.
    return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32;
}

// Ogg Vorbis: the sample rate is in the identification header on the first page, the total
// sample count is the granule position of the last page.
double OggLength(std::ifstream& in, std::streamoff size) {
    std::vector<unsigned char> head(std::min<std::streamoff>(size, 4096));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    static const unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto id = std::search(head.begin(), head.end(), std::begin(kId), std::end(kId));
    // The rate sits 12 bytes after the start of the match, behind the 7-byte marker, a 4-byte
    // version and a channel byte, so 16 bytes must remain.
    if (id == head.end() || head.end() - id < 16) return -1;
    uint32_t rate = Le32(&*(id + 12));
    if (rate == 0) return -1;

    std::streamoff tailSize = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    in.seekg(size - tailSize);
    in.read(reinterpret_cast<char*>(tail.data()), tailSize);
    // Searches backwards, so the first hit is the last page. It starts 14 bytes from the end
    // because the granule occupies bytes 6 to 13 of a page header.
    for (size_t i = tail.size() >= 14 ? tail.size() - 14 : 0;; --i) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            uint64_t granule = Le64(&tail[i + 6]);
            // All ones means that no packet ends on this page, so it carries no sample count.
            if (granule == ~uint64_t(0)) return -1;
            // For example, granule 96000 at 48000 samples per second gives 2 seconds.
            return double(granule) / rate;
        }
        if (i == 0) return -1;
    }
}

// RIFF WAVE: the data chunk's size over the format's bytes per second.
double WavLength(std::ifstream& in, std::streamoff size) {
    unsigned char h[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(h), 12) || std::memcmp(h + 8, "WAVE", 4) != 0)
        return -1;
    uint32_t byteRate = 0;
    std::streamoff at = 12;
    while (at + 8 <= size) {
        unsigned char c[8];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(c), 8)) return -1;
        uint32_t len = Le32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16) {
            unsigned char f[16];
            if (!in.read(reinterpret_cast<char*>(f), 16)) return -1;
            byteRate = Le32(f + 8);
        } else if (std::memcmp(c, "data", 4) == 0) {
            // The format chunk has to come before the data chunk; without its byte rate there is
            // no length.
            if (byteRate == 0) return -1;
            // A header may claim more data than the file holds. With 1044 bytes in the file and
            // the chunk at 36, at most 1000 bytes count, which is 1 second at 1000 bytes per
            // second.
            uint64_t bytes = std::min<uint64_t>(len, uint64_t(size - at - 8));
            return double(bytes) / byteRate;
        }
        at += 8 + len + (len & 1);
    }
    return -1;
}

}  // namespace

double ReadClipLength(const std::filesystem::path& file) {
    // Opened at the end, so that tellg gives the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return -1;
    std::streamoff size = in.tellg();
    if (size < 16) return -1;
    char magic[4];
    in.seekg(0);
    in.read(magic, 4);
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in, size);
    if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in, size);
    return -1;
}

void Audio::SetClipFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Lengths are cached by clip name alone, so they would be wrong for another folder.
    lengths_.clear();
}

void Audio::SetOutput(AudioOutput* output) {
    // The old output is silenced before it is let go. The new one learns the pause state first and
    // then starts every voice still in the list, so an output can be attached in the middle of a
    // game.
    if (output_ != nullptr)
        for (auto& v : voices_) output_->Stop(v.id);
    output_ = output;
    if (output_ == nullptr) return;
    output_->SetPaused(paused_);
    for (auto& v : voices_) output_->Start(v.id, folder_ / v.clip, v.loop, v.volume);
}

double Audio::ClipLength(std::string_view clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    double length = 0;
    if (IsContentName(clip)) length = ReadClipLength(folder_ / clip);
    if (length <= 0) {
        Log::Warning("sound clip '{}' cannot be read from {}; it stays silent", clip,
                     folder_.string());
        length = 0;
    }
    // Failures are cached as 0 too, which keeps the warning to one per name and avoids reading the
    // file again.
    lengths_.emplace(std::string(clip), length);
    return length;
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (auto& v : voices_) Resend(v);
}

void Audio::Resend(Voice& v) {
    float now = FinalVolume(v.source);
    if (now != v.volume && output_) output_->SetVolume(v.id, now);
    // Stored even without an output, so that one attached later starts the voice at the right
    // volume.
    v.volume = now;
}

void Audio::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (output_) output_->SetPaused(paused);
}

float Audio::FinalVolume(SlotId source) const {
    // The cast relies on Play, which takes the id from an AudioSource. A source that is gone
    // counts as silent.
    auto* s = static_cast<AudioSource*>(engine_.ResolveComponent(source));
    if (s == nullptr || s->mute) return 0;
    // Only the source's volume needs clamping here. A source at 1.5 under a listener at 0.4 gives
    // 0.4.
    return std::clamp(s->volume, 0.0f, 1.0f) * listenerVolume_;
}

void Audio::Play(AudioSource& source, const std::string& clip, bool loop, bool oneShot) {
    double length = ClipLength(clip);
    // Leaves before the main voice is ended, so an unusable clip does not cut off what is playing.
    if (length <= 0) return;
    if (!oneShot) {
        for (auto& v : voices_)
            if (v.source == source.Id() && !v.oneShot) End(v);
        std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
    }
    // A one-shot never loops, whatever the caller passed; a looping one would not run out by
    // itself.
    Voice v{nextVoice_++, source.Id(), clip, loop && !oneShot, oneShot, length,
            FinalVolume(source.Id())};
    if (output_) output_->Start(v.id, folder_ / clip, v.loop, v.volume);
    voices_.push_back(std::move(v));
}

void Audio::End(Voice& v) {
    if (output_) output_->Stop(v.id);
    // Ids start at 1, so 0 can mark an ended voice. Callers erase it after their loop, since
    // erasing inside would invalidate the iteration.
    v.id = 0;
}

void Audio::Stop(const AudioSource& source) {
    for (auto& v : voices_)
        if (v.source == source.Id()) End(v);
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    // One-shots do not count, and a paused voice still does because it stays in the list.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source == source.Id() && !v.oneShot; });
}

void Audio::Refresh(const AudioSource& source) {
    for (auto& v : voices_)
        if (v.source == source.Id()) Resend(v);
}

void Audio::Update() {
    // Sound runs in real time, whatever the game's time scale; pause-all holds it.
    double now = engine_.GetClock().RealTime();
    double elapsed = paused_ ? 0 : now - lastRealTime_;
    // Moves on during a pause as well, so the paused time is not charged to the voices in the
    // first frame after it.
    lastRealTime_ = now;
    for (auto& v : voices_) {
        // Checked before Resend, which would otherwise send volume 0 for a voice about to be
        // stopped.
        if (engine_.ResolveComponent(v.source) == nullptr) {
            End(v);
            continue;
        }
        // A volume or mute set straight on the source is heard from this frame on.
        Resend(v);
        if (v.loop) continue;
        v.remaining -= elapsed;
        // A voice with 0.05 seconds left and frames of 0.02 goes to 0.03, 0.01 and -0.01, and ends
        // in the third frame.
        if (v.remaining <= Clock::kEpsilon) End(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Names("audio", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("PlayOneShot", &AudioSource::PlayOneShot)
        .Op("SetClip", &AudioSource::SetClip);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        // The static Describe of this class hides the inherited one, so the base has to be named.
        Log::Warning("{} cannot play while it is inactive", Component::Describe());
        return;
    }
    GetEngine().GetAudio().Play(*this, clip, loop, false);
}

void AudioSource::Stop() {
    GetEngine().GetAudio().Stop(*this);
}

void AudioSource::PlayOneShot(std::string clipName) {
    if (!IsActiveAndEnabled()) return;
    GetEngine().GetAudio().Play(*this, clipName, false, true);
}

bool AudioSource::IsPlaying() const {
    return GetEngine().GetAudio().IsPlaying(*this);
}

void AudioSource::SetVolume(float v) {
    // Kept unclamped; FinalVolume limits it whenever it is used. Refresh makes the change heard
    // now instead of at the next Update.
    volume = v;
    GetEngine().GetAudio().Refresh(*this);
}

void AudioSource::SetMute(bool m) {
    mute = m;
    GetEngine().GetAudio().Refresh(*this);
}

void AudioSource::OnEnable() {
    // Play checks IsActiveAndEnabled itself, so the source must already count as enabled when this
    // runs.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    // Ends the one-shots along with the main voice.
    Stop();
}

}  // namespace lullwick
