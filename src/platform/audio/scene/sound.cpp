/*
 * Keeps one sound engine in each world's state, built on that world's sound devices and updated
 * whenever `networkInput` is raised.
 */
#include "platform/audio/scene/sound.h"

#include "platform/scene/world.h"

namespace velmo {
namespace {

struct WorldSound : Referable {
    WorldSound()
    {
        World::Current().networkInput.Subscribe(this, [this] { engine.Update(World::Current().DeltaTime()); });
    }

    audio::SoundEngine engine{World::Current().Service<audio::SoundDevices>()};
};

} // namespace

audio::SoundEngine& Sound()
{
    return World::Current().State<WorldSound>().engine;
}

} // namespace velmo
