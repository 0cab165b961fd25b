/*
 * Instantiates the WAV reader with the RemoveSlack policy here, once, matching the extern
 * declarations in the header.
 */
#include "sound_devices/WAVSound.h"

namespace SoundDevicesConcrete_ns {

template class WAVSoundSlackRemovePolicyRelatedLayer<RemoveSlack>;
template class WAVSound<RemoveSlack>;

} // namespace SoundDevicesConcrete_ns
