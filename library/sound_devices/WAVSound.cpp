#include "sound_devices/WAVSound.h"

namespace SoundDevicesConcrete_ns {

template class WAVSoundSlackRemovePolicyRelatedLayer<RemoveSlack>;
template class WAVSoundSlackRemovePolicyRelatedLayer<KeepSlack>;
template class WAVSound<RemoveSlack>;
template class WAVSound<KeepSlack>;

} // namespace SoundDevicesConcrete_ns
