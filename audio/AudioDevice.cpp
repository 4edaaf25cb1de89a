/*
 * Opens an OpenAL device with a current context and owns both until destruction. open() chooses
 * between a loopback device and a normal one, and both routes end in withContext(). A normal
 * device mixes by itself and is paused through an extension; a loopback device mixes only when
 * render() asks, so its pause is just a flag that render() checks.
 */
#include "audio/AudioDevice.h"

#include <AL/alext.h>

#include <cmath>
#include <cstdlib>

namespace {

// Gives null when the extension is missing, so test the result before calling it. `Function` must
// be the pointer type that belongs to `name`.
template <typename Function>
Function extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

// Takes over `device`: on failure it is closed here and the caller must not use it again.
std::unique_ptr<AudioDevice> withContext(ALCdevice* device, const ALCint* attributes, bool loopback) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(device, context, loopback);
}

std::unique_ptr<AudioDevice> openLoopback() {
    // Looked up with a null device because none is open yet.
    auto openDevice = extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    if (!openDevice) return nullptr;
    ALCdevice* device = openDevice(nullptr);
    if (!device) return nullptr;
    // Pairs of name and value, ended by 0. Stereo floats must stay in step with render(), which
    // reserves two floats for each frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioDevice::LOOPBACK_FREQUENCY,
                                 0};
    return withContext(device, attributes, true);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioOutput output) {
    if (output == AudioOutput::Loopback) return openLoopback();
    // Read by OpenAL when it first starts, so it must be set before anything opens.
    if (output == AudioOutput::NullDriver) setenv("ALSOFT_DRIVERS", "null", 1);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    return withContext(device, nullptr, false);
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

AudioDevice::~AudioDevice() {
    // The context is released before it is destroyed, and the device closes last because it can
    // not close while it still has a context.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool AudioDevice::pause() {
    if (loopback_) return paused_ = true;
    auto pauseDevice = extension<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT");
    if (!pauseDevice) return false;
    // Clears any older error, so the check after the call reports on the pause alone.
    alcGetError(device_);
    pauseDevice(device_);
    return alcGetError(device_) == ALC_NO_ERROR;
}

bool AudioDevice::resume() {
    if (loopback_) {
        paused_ = false;
        return true;
    }
    auto resumeDevice = extension<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT");
    if (!resumeDevice) return false;
    alcGetError(device_);
    resumeDevice(device_);
    return alcGetError(device_) == ALC_NO_ERROR;
}

int64_t AudioDevice::clockFrames() const {
    auto getInteger64 = extension<LPALCGETINTEGER64VSOFT>(device_, "alcGetInteger64vSOFT");
    if (!getInteger64) return 0;
    ALCint64SOFT nanoseconds = 0;
    getInteger64(device_, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    ALCint frequency = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency);
    // Half a second, 500000000 ns at 44100 Hz, gives 22050 frames. The product is taken in double
    // because in 64-bit integers it would overflow after about 58 hours.
    return std::llround(static_cast<double>(nanoseconds) * frequency / 1e9);
}

bool AudioDevice::render(int frames, std::vector<float>* samples) {
    if (!loopback_ || frames < 0) return false;
    // Filled with zeros first, so a paused device returns silence of the full length; 512 frames
    // take 1024 floats.
    samples->assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (paused_ || frames == 0) return true;
    auto renderSamples = extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
    if (!renderSamples) return false;
    renderSamples(device_, samples->data(), frames);
    return true;
}
