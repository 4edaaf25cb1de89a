#pragma once

// Where the audio engine mixes to.
enum class AudioOutput {
    Device,      // the system's default sound device
    NullDriver,  // OpenAL's null backend: mixes in real time and discards, for runs without sound hardware
    Loopback,    // mixed only on request (AudioManager::renderMix), deterministic
};
