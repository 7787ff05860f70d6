/*
 * Ties the three sound player classes to their registry names, which must stay unchanged for
 * content that uses them.
 */
#include "game/audio/SoundTypes.h"

#include "game/audio/MusicControl.h"
#include "game/audio/NorixSounds.h"
#include "game/audio/SoundControl.h"

namespace Sounds {

void RegisterSoundTypes(engine::ComponentRegistry& registry) {
    registry.Register<NorixSounds>("NorixSounds");
    registry.Register<SoundControl>("SoundControl");
    registry.Register<MusicControl>("MusicControl");
}

} // namespace Sounds
