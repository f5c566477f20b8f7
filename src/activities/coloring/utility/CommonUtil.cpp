/*
 * Plays a sound by giving it an object of its own, which is removed once the clip has run out, so
 * the caller has nothing to keep or stop.
 */
#include "activities/coloring/utility/CommonUtil.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/object/GameObject.h"

namespace lullwick::coloring::utility {

void CommonUtil::PlayOneShotClipAt(Engine& engine, std::string_view audioClip, Vec3 position,
                                   float volume) {
    if (audioClip.empty() || volume == 0) return;
    double length = engine.GetAudio().ClipLength(audioClip);
    if (length <= 0) return;
    GameObject& o = engine.CreateObject("one shot audio");
    o.SetPosition(position);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = std::string(audioClip);
    source.loop = false;
    source.volume = volume;
    source.Play();
    // Only schedules the removal; an immediate one would cut the sound.
    engine.Destroy(o, static_cast<float>(length));
}

}  // namespace lullwick::coloring::utility
