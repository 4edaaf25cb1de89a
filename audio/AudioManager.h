#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioOutput.h"
#include "audio/SoundSwitchStore.h"
#include "audio/SoundTable.h"

class AudioDevice;

// The game's sound effects and its one looping piece of background music. All static; main thread only.
// The engine starts with the first call that needs it. A start that fails is not tried again until destroy():
// every call then returns its failure value and the game plays silently.
class AudioManager {
  public:
    static bool initialized();
    static bool init();
    static void destroy();
    static bool isValid(int id);

    static bool preload(const std::string& name, AudioType type);
    // Copies the packaged file `name` into the writable directory.
    static void copyFromPreset(const std::string& name);
    // Makes the copies that playing these pieces of music needs and decodes their heads on a worker, so
    // that the frame that first plays one waits for neither the disk nor the decoder; playing waits for
    // the worker.
    static void prepareMusicAhead(const std::vector<std::string>& names);
    // The entry's id, or -1.
    static int playEffect(const std::string& name);

    // 1.0 or 0.0 by the stored sound switch.
    static float getGlobalVolume();
    // Stores the sound switch and applies it to the music.
    static void setGlobalVolume(float volume);
    // Where the switch is kept; not owned, null keeps it in memory.
    static void setSwitchStore(SoundSwitchStore* store);

    // The entry's id, or -1. The piece that already plays goes on undisturbed.
    static int playBgm(const std::string& name);
    // The same, with a companion for setBgmSpeed loaded from its own file.
    static int playBgm(const std::string& name, const std::string& companionName);
    static void stopBgm();
    static void pauseBgm();
    static void resumeBgm();
    static void rewindBgm();
    static void setBgmSpeed(float speed);
    // Cross-fades `primary` into `companion`, pitch rising with `value` between `low` and `high`.
    static void update_bgm(Sound* companion, Sound* primary, float value, float low, float high);
    // Stops the primary voice of the entry with `id`.
    static void stop(int id);
    // Queues what the streamed voices play next, decoding at most one slice of each file; every frame.
    static void update();

    // Pause and restart the running engine's device for interruptions.
    static void startEngine();
    static void stopEngine();

    // Where the next start mixes to: the system's device unless set.
    static void setOutput(AudioOutput output);
    // Loopback only: mixes the next `frames` stereo frames into `samples` (interleaved floats), as a device
    // would play them while the game runs: the music is fed (update) before every 1/60 s of the mix.
    static bool renderMix(int frames, std::vector<float>* samples);
    // Loopback only: mixes one game frame (1/60 s) and drops it, as a device would play it meanwhile, so
    // that played sounds end and their voices serve again instead of piling up. False without a loopback.
    static bool mixOneFrame();
    // The entry of a file, or nullptr.
    static const SoundData* find(const std::string& name);
    static int bgmId() { return _bgmId; }

  private:
    static bool startIfNeeded();
    static int playBgmWith(const std::string& name, const std::string* companionName);
    static SoundData* currentMusic();
    static std::string writablePathFor(const std::string& name);
    // The file, copied from the package first when the writable directory lacks it; music is streamed.
    static std::unique_ptr<Sound> loadSound(const std::string& name, AudioType type);
    // Has the engine call update() every frame.
    static void feedEveryFrame();

    static std::unique_ptr<AudioDevice> _engine;
    static SoundTable _sounds;
    static int _bgmId;
    static int _globalId;
    static long _ticks;
    static AudioOutput _output;
    static bool _startFailed;
};
