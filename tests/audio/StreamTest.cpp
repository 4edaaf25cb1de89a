#include <AL/al.h>

#include <algorithm>
#include <set>

#include "AudioFixture.h"
#include "audio/AudioDevice.h"
#include "audio/SoundDecoder.h"
#include "audio/StreamedSound.h"

namespace {

constexpr int FRAME = AudioDevice::LOOPBACK_FREQUENCY / 60;  // the mix of one game frame

// A stereo MP3 sweeping from 200 Hz to 2 kHz, so that no part of it looks like another.
void writeSweep(const std::string& path, double seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SF_INFO info = {};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path;
    size_t frames = static_cast<size_t>(seconds * info.samplerate);
    std::vector<short> samples(frames * 2);
    double phase = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        phase += 2 * M_PI * (200 + 1800 * frame / double(frames)) / info.samplerate;
        samples[2 * frame] = static_cast<short>(16000 * std::sin(phase));
        samples[2 * frame + 1] = static_cast<short>(16000 * std::cos(phase));
    }
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

size_t wholeLength(const std::string& path) {
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder::open(path);
    std::vector<int16_t> chunk(4096 * 2);
    size_t frames = 0;
    for (size_t got; decoder && (got = decoder->read(chunk.data(), 4096)) > 0;) frames += got;
    return frames;
}

std::vector<float> mixOf(int frames) {
    std::vector<float> samples;
    EXPECT_TRUE(AudioManager::renderMix(frames, &samples));
    return samples;
}

// Where two mixes differ first, or -1.
long firstDifference(const std::vector<float>& heard, const std::vector<float>& expected) {
    if (heard.size() != expected.size()) return 0;
    auto differ = std::mismatch(heard.begin(), heard.end(), expected.begin(),
                                [](float a, float b) { return std::fabs(a - b) < 1e-6f; });
    return differ.first == heard.end() ? -1 : static_cast<long>(differ.first - heard.begin()) / 2;
}

class StreamTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        writeSweep(packageFile("audio/sweep.mp3"), 1.2);
        writeSweep(packageFile("audio/long.mp3"), 3.0);
    }

    static const StreamedPcm& pcmOf(const std::string& name) {
        return dynamic_cast<const StreamedSound&>(*AudioManager::find(name)->sound).pcm();
    }

    // The mix of the file decoded whole, looping, for `frames` frames.
    std::vector<float> wholeMix(const std::string& name, int frames) {
        AudioManager::destroy();
        AudioManager::init();
        std::unique_ptr<Sound> whole = Sound::fromFile(writableFile(name));
        EXPECT_NE(whole, nullptr);
        if (!whole) return {};
        whole->setLooping(true);
        whole->start();
        return mixOf(frames);
    }
};

// Three plays of the piece: its head, the slices decoded while it plays and two loops, as the whole file.
TEST_F(StreamTest, StreamedMusicSoundsAsTheWholeFileAcrossTheLoop) {
    ASSERT_EQ(AudioManager::playBgm("audio/sweep.mp3"), 0);
    const int frames = static_cast<int>(3.2 * AudioDevice::LOOPBACK_FREQUENCY);
    std::vector<float> streamed = mixOf(frames);
    EXPECT_GT(*std::max_element(streamed.begin(), streamed.end()), 0.3f);
    EXPECT_EQ(firstDifference(streamed, wholeMix("audio/sweep.mp3", frames)), -1);
}

// The menu music stopped mid-stream for the level's and started again goes on where it was, on every sample.
TEST_F(StreamTest, MusicSwitchedAwayMidStreamGoesOnWhereItWas) {
    ASSERT_EQ(AudioManager::playBgm("audio/long.mp3"), 0);
    std::vector<float> heard = mixOf(50 * FRAME);
    ASSERT_EQ(AudioManager::playBgm("audio/sweep.mp3"), 1);
    mixOf(30 * FRAME);
    ASSERT_EQ(AudioManager::playBgm("audio/long.mp3"), 0);
    std::vector<float> after = mixOf(100 * FRAME);
    heard.insert(heard.end(), after.begin(), after.end());
    EXPECT_EQ(AudioManager::find("audio/long.mp3")->sound->positionFrames(), 150 * FRAME);
    EXPECT_EQ(firstDifference(heard, wholeMix("audio/long.mp3", 150 * FRAME)), -1);
}

// Starting the music decodes its head only; every frame after decodes at most one slice, and only while
// the queue has room.
TEST_F(StreamTest, EveryFrameDecodesAtMostOneSlice) {
    ASSERT_EQ(AudioManager::playBgm("audio/long.mp3"), 0);
    const StreamedPcm& pcm = pcmOf("audio/long.mp3");
    EXPECT_EQ(pcm.decodedFrames(), StreamedPcm::HEAD_FRAMES);
    frames(1);
    EXPECT_EQ(pcm.decodedFrames(), StreamedPcm::HEAD_FRAMES + StreamedPcm::SLICE_FRAMES);
    frames(10);
    const size_t queued = StreamedSound::QUEUE_BUFFERS * StreamedSound::BUFFER_FRAMES;
    EXPECT_EQ(pcm.decodedFrames(), queued);

    size_t decoded = pcm.decodedFrames();
    int ticks = 0;
    for (; !pcm.complete() && ticks < 1000; ++ticks) {
        mixOf(FRAME);
        ASSERT_LE(pcm.decodedFrames() - decoded, StreamedPcm::SLICE_FRAMES) << "tick " << ticks;
        decoded = pcm.decodedFrames();
    }
    EXPECT_TRUE(pcm.complete());
    EXPECT_EQ(pcm.decodedFrames(), wholeLength(writableFile("audio/long.mp3")));
    EXPECT_LT(ticks * FRAME, static_cast<int>(pcm.decodedFrames()));
}

// A frame so long that the voice plays out all it had queued is a gap, after which it goes on in step.
TEST_F(StreamTest, AVoiceThatRanDryGoesOnWhereItStopped) {
    ASSERT_TRUE(AudioManager::init());
    std::unique_ptr<Sound> voice = Sound::streamFromFile(packageFile("audio/long.mp3"));
    ASSERT_NE(voice, nullptr);
    voice->start();
    mixOf(StreamedPcm::HEAD_FRAMES + 2000);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->positionFrames(), static_cast<int>(StreamedPcm::HEAD_FRAMES));
    EXPECT_EQ(peakOfNext(FRAME), 0.0f);

    voice->refill(0);
    EXPECT_GT(peakOfNext(FRAME), 0.3f);
    EXPECT_EQ(voice->positionFrames(), static_cast<int>(StreamedPcm::HEAD_FRAMES) + FRAME);
}

std::set<ALuint> freshBuffers() {
    std::vector<ALuint> ids(64);
    alGenBuffers(64, ids.data());
    alDeleteBuffers(64, ids.data());
    return {ids.begin(), ids.end()};
}

std::set<ALuint> freshSources() {
    std::vector<ALuint> ids(16);
    alGenSources(16, ids.data());
    alDeleteSources(16, ids.data());
    return {ids.begin(), ids.end()};
}

// Voices stopped, rewound or dropped at any point of the stream give back every OpenAL object (and, under
// the sanitizer, every byte).
TEST_F(StreamTest, VoicesDroppedMidStreamLeaveNothing) {
    ASSERT_TRUE(AudioManager::init());
    const std::set<ALuint> buffers = freshBuffers();
    const std::set<ALuint> sources = freshSources();
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<Sound> music = Sound::streamFromFile(packageFile("audio/long.mp3"));
        ASSERT_NE(music, nullptr);
        std::unique_ptr<Sound> companion = music->copy();
        music->setLooping(true);
        music->start();
        companion->start();
        for (int frame = 0; frame < 20 * round; ++frame) {
            music->refill(frame);
            companion->refill(frame);
            mixOf(FRAME);
        }
        if (round == 1) music->seekToStart();
        if (round == 2) companion->stop();
    }
    EXPECT_EQ(freshBuffers(), buffers);
    EXPECT_EQ(freshSources(), sources);

    AudioManager::playBgm("audio/long.mp3");
    mixOf(40 * FRAME);
    AudioManager::playBgm("audio/sweep.mp3");
    mixOf(20 * FRAME);
    AudioManager::stopBgm();
}

}  // namespace
