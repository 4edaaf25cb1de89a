#pragma once

// Where the sound switch is kept between launches (the game keeps it in its progress record and installs
// the store when the record is made). Without a store the switch is held in memory only.
class SoundSwitchStore {
  public:
    virtual ~SoundSwitchStore() = default;
    // The stored switch: negative when never set, 0 off, above 0 on.
    virtual int storedSwitch() const = 0;
    virtual void storeSwitch(int on) = 0;
};
