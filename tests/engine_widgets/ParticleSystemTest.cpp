/*
 * Tests particle systems from the settings in their files to the quads and pixels they draw.
 * Settings go from a map through plist() into a file, and load() builds a system from it; burst()
 * supplies a working set that tests add to or alter. Other tests skip the file and create a system
 * from a particle count alone. Systems are stepped by adding them to the scene and running frames,
 * 60 to the second, so counts and removal times can be worked out beforehand. Seeds and rates are
 * set before the first frame.
 */
#include <filesystem>
#include <map>
#include <string>

#include "WidgetFixture.h"
#include "engine/ParticleSystemFile.h"

using namespace engine;

namespace {

std::string plist(const std::map<std::string, std::string>& values) {
    std::string body;
    for (const auto& [key, value] : values) {
        // The first character picks the element: dot.png becomes a string, -30 and 0.5 become
        // reals, and nan goes in as a string. The cast is needed because isalpha is undefined for
        // negative char values.
        bool text = !value.empty() && (std::isalpha(static_cast<unsigned char>(value[0])) || value[0] == '/');
        body += "<key>" + key + "</key>" +
                (text ? "<string>" + value + "</string>" : "<real>" + value + "</real>") + "\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + body +
           "</dict></plist>\n";
}

// A burst like the game's flower: 20 particles over a 1 s life, so 20 per second, for 0.5 s.
std::map<std::string, std::string> burst() {
    return {{"maxParticles", "20"},
            {"duration", "0.5"},
            {"emitterType", "0"},
            {"particleLifespan", "1.0"},
            {"angle", "90"},
            {"angleVariance", "360"},
            {"speed", "160"},
            {"speedVariance", "20"},
            {"startParticleSize", "30"},
            {"finishParticleSize", "10"},
            {"textureFileName", "dot.png"}};
}

class ParticleSystemTest : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        writePng("dot.png", 8, 8, {255, 255, 255, 255});
    }

    ParticleSystemQuad* load(const std::map<std::string, std::string>& values,
                             const std::string& name = "p.plist") {
        // Replaces any earlier file of that name. The result can be null and is not yet in the
        // scene, so the caller checks it and adds it.
        write(name, plist(values));
        return ParticleSystemQuad::create(file(name));
    }

    // Frames until the system leaves the scene, with the largest count seen (-1: still there after `limit`).
    static int framesUntilRemoved(ParticleSystem* system, int limit, int* mostParticles) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The system may leave the scene during this call and is read right after it, so the
            // caller must hold a reference, as the burst test does with its RefPtr.
            frames(1);
            *mostParticles = std::max(*mostParticles, system->getParticleCount());
            if (!system->getParent()) return frame;
        }
        return -1;
    }
};

TEST_F(ParticleSystemTest, FileKeysBecomeSettings) {
    std::map<std::string, std::string> values = burst();
    values.insert({{"gravityx", "10"},
                   {"gravityy", "-30"},
                   {"radialAcceleration", "-60"},
                   {"radialAccelVariance", "2"},
                   {"tangentialAcceleration", "15"},
                   {"tangentialAccelVariance", "3"},
                   {"particleLifespanVariance", "0.5"},
                   {"startParticleSizeVariance", "20"},
                   {"finishParticleSizeVariance", "4"},
                   {"rotationStart", "180"},
                   {"rotationStartVariance", "5"},
                   {"rotationEnd", "90"},
                   {"rotationEndVariance", "300"},
                   {"startColorRed", "0.6"},
                   {"startColorGreen", "1"},
                   {"startColorBlue", "0"},
                   {"startColorAlpha", "1"},
                   {"startColorVarianceRed", "0.5"},
                   {"finishColorAlpha", "0.2"},
                   {"finishColorVarianceAlpha", "0.1"},
                   {"sourcePositionx", "160"},
                   {"sourcePositiony", "240"},
                   {"sourcePositionVariancex", "320"},
                   {"sourcePositionVariancey", "16"},
                   {"blendFuncSource", "770"},
                   {"blendFuncDestination", "1"}});
    ParticleSystemQuad* system = load(values);
    ASSERT_NE(system, nullptr);
    // A value and its variance get different numbers throughout, such as 30 and 20 for the start
    // size, so a key read into the wrong one of the two would fail.
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20);  // not in the file: count over life
    EXPECT_EQ(system->getGravity(), Vec2(10, -30));
    EXPECT_FLOAT_EQ(system->getAngle(), 90);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 360);
    EXPECT_FLOAT_EQ(system->getSpeed(), 160);
    EXPECT_FLOAT_EQ(system->getSpeedVar(), 20);
    EXPECT_FLOAT_EQ(system->getRadialAccel(), -60);
    EXPECT_FLOAT_EQ(system->getRadialAccelVar(), 2);
    EXPECT_FLOAT_EQ(system->getTangentialAccel(), 15);
    EXPECT_FLOAT_EQ(system->getTangentialAccelVar(), 3);
    EXPECT_FLOAT_EQ(system->getLife(), 1.0f);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(system->getStartSize(), 30);
    EXPECT_FLOAT_EQ(system->getStartSizeVar(), 20);
    EXPECT_FLOAT_EQ(system->getEndSize(), 10);
    EXPECT_FLOAT_EQ(system->getEndSizeVar(), 4);
    EXPECT_FLOAT_EQ(system->getStartSpin(), 180);
    EXPECT_FLOAT_EQ(system->getStartSpinVar(), 5);
    EXPECT_FLOAT_EQ(system->getEndSpin(), 90);
    EXPECT_FLOAT_EQ(system->getEndSpinVar(), 300);
    EXPECT_EQ(system->getStartColor(), Color4F(0.6f, 1, 0, 1));
    EXPECT_FLOAT_EQ(system->getStartColorVar().r, 0.5f);
    EXPECT_FLOAT_EQ(system->getEndColor().a, 0.2f);
    EXPECT_FLOAT_EQ(system->getEndColorVar().a, 0.1f);
    EXPECT_EQ(system->getPosition(), Vec2(160, 240));
    EXPECT_EQ(system->getPosVar(), Vec2(320, 16));
    EXPECT_TRUE(system->isBlendAdditive());
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
}

TEST_F(ParticleSystemTest, RadiusModeKeysAndBlendFactors) {
    std::map<std::string, std::string> values = burst();
    // Assigned rather than inserted, because burst() already has this key and insert would keep
    // its 0.
    values["emitterType"] = "1";
    values.insert({{"maxRadius", "100"},
                   {"maxRadiusVariance", "10"},
                   {"minRadius", "5"},
                   {"rotatePerSecond", "90"},
                   {"rotatePerSecondVariance", "45"},
                   {"emissionRate", "7"}});
    ParticleSystemQuad* system = load(values);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_FLOAT_EQ(system->getStartRadius(), 100);
    EXPECT_FLOAT_EQ(system->getStartRadiusVar(), 10);
    EXPECT_FLOAT_EQ(system->getEndRadius(), 5);
    EXPECT_FLOAT_EQ(system->getRotatePerSecond(), 90);
    EXPECT_FLOAT_EQ(system->getRotatePerSecondVar(), 45);
    // A rate given in the file wins over the one worked out from count and life, which would be 20
    // / 1.0 = 20.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 7);

    struct Factors {
        int source, destination;
        BlendFunc expected;
    } factors[] = {{1, 771, BlendFunc::ALPHA_PREMULTIPLIED},
                   {770, 771, BlendFunc::ALPHA_NON_PREMULTIPLIED},
                   {770, 1, BlendFunc::ADDITIVE},
                   {1, 1, BlendFunc::ADDITIVE},
                   {1, 0, BlendFunc::DISABLE}};
    for (const Factors& f : factors) {
        EXPECT_EQ(blendFuncForGLFactors(f.source, f.destination), f.expected)
            << f.source << "/" << f.destination;
    }
}

TEST_F(ParticleSystemTest, BurstEmitsItsCountThenRemovesItselfTheSameWayEachRun) {
    int removedAt[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        RefPtr<ParticleSystemQuad> system = load(burst());
        ASSERT_NE(system, nullptr);
        system->setRandomSeed(42);
        system->setAutoRemoveOnFinish(true);
        scene_->addChild(system);
        int most = 0;
        // Removal is due near frame 90, (0.5 s + 1 s) x 60, so 200 leaves ample room. A system
        // still there by then gives -1, which the range check below rejects.
        removedAt[run] = framesUntilRemoved(system, 200, &most);
        // 20 per second for 0.5 s: one every third frame up to and including t = 0.5.
        EXPECT_EQ(most, 10);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getParticleCount(), 0);
    }
    // The last particle is born at 0.5 s and lives 1 s.
    EXPECT_GE(removedAt[0], 89);
    EXPECT_LE(removedAt[0], 91);
    EXPECT_EQ(removedAt[0], removedAt[1]);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    ParticleSystemQuad* a = load(burst());
    ParticleSystemQuad* b = load(burst());
    // Both systems step in the same frames, so each needs a random sequence of its own. If they
    // drew from a shared one, equal seeds would not give equal particles.
    a->setRandomSeed(7);
    b->setRandomSeed(7);
    scene_->addChild(a);
    scene_->addChild(b);
    frames(20);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (int i = 0; i < a->getParticleCount(); ++i) {
        const Particle& pa = a->getEmitter().particles()[i];
        const Particle& pb = b->getEmitter().particles()[i];
        EXPECT_EQ(pa.pos, pb.pos);
        EXPECT_EQ(pa.size, pb.size);
    }
}

TEST_F(ParticleSystemTest, InfiniteDurationStopAndReset) {
    ParticleSystemQuad* leaves = ParticleSystemQuad::createWithTotalParticles(10);
    ASSERT_NE(leaves, nullptr);
    EXPECT_FLOAT_EQ(leaves->getDuration(), ParticleSystem::DURATION_INFINITY);
    leaves->setLife(10);
    leaves->setEmissionRate(1);
    scene_->addChild(leaves);
    // The extra frame carries the clock past the 5 s mark, in case 300 steps of a sixtieth add up
    // to slightly less.
    frames(60 * 5 + 1);
    EXPECT_EQ(leaves->getParticleCount(), 5);  // one a second
    // Twenty more seconds is twice a particle's life, so births and deaths have had time to
    // balance: one birth a second times 10 s of life makes ten.
    frames(60 * 20);
    EXPECT_TRUE(leaves->isActive());
    // Full at ten; while the oldest has just died and the next is not due yet, nine.
    EXPECT_GE(leaves->getParticleCount(), 9);
    EXPECT_LE(leaves->getParticleCount(), 10);

    leaves->stopSystem();
    frames(60);
    EXPECT_FALSE(leaves->isActive());
    EXPECT_GT(leaves->getParticleCount(), 0);  // the living ones finish their lives
    EXPECT_EQ(leaves->getParent(), scene_);    // no auto-remove asked for

    leaves->resetSystem();
    EXPECT_TRUE(leaves->isActive());
    // Unlike stopping, a reset drops the living particles at once, before another frame runs, and
    // emission starts over: two seconds later there are two.
    EXPECT_EQ(leaves->getParticleCount(), 0);
    frames(60 * 2 + 1);
    EXPECT_EQ(leaves->getParticleCount(), 2);
}

TEST_F(ParticleSystemTest, BadCountsAndFilesGiveNoSystem) {
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(0), nullptr);
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(-3), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(file("missing.plist")), nullptr);
    write("garbage.plist", "not a plist");
    EXPECT_EQ(ParticleSystemQuad::create(file("garbage.plist")), nullptr);
    EXPECT_EQ(load({{"duration", "1"}}), nullptr);
    // Counts a file can state but no system can hold.
    for (const char* count : {"1e300", "-1e300", "3e9", "nan"}) {
        // 3e9 is above the 32-bit int maximum of 2147483647, and converting a double that does not
        // fit to int is undefined in C++. A nan fails every ordered comparison, so testing only
        // for too small or too large would let it through.
        std::map<std::string, std::string> values = burst();
        values["maxParticles"] = count;
        EXPECT_EQ(load(values), nullptr) << count;
    }
    // A texture that is not there leaves the particles untextured.
    std::map<std::string, std::string> values = burst();
    std::filesystem::create_directories(file("sub"));
    // Both names lead up out of the plist's own folder: the second enters sub and then climbs two
    // levels. The system still loads, but without a texture.
    for (const char* outside : {"../dot.png", "sub/../../dot.png"}) {
        values["textureFileName"] = outside;
        ParticleSystemQuad* beside = load(values, "sub/p.plist");
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(beside->getTexture(), nullptr) << outside;
    }
    values["textureFileName"] = "absent.png";
    ParticleSystemQuad* plain = load(values);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTexture(), nullptr);
    // No expectation follows; the test passes if particles without a texture can be stepped and
    // drawn.
    scene_->addChild(plain);
    frames(10);
    capture();
}

// Every living particle is one quad of the frame, past the 16384 quads one command's indices reach, and
// as the count grows and shrinks between frames.
TEST_F(ParticleSystemTest, EachLivingParticleIsDrawnAsOneQuad) {
    ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
    // At 60 frames a second this rate makes about 166,666 particles due per frame, above the
    // largest count of 40000, so one frame fills any count in the list. The long life lets none
    // die in between.
    system->setEmissionRate(1e7f);
    system->setLife(100);
    system->setStartSize(4);
    scene_->addChild(system);
    for (int count : {3, 16384, 16385, 40000, 7, 1}) {
        // Going from 40000 to 7 puts the limit below the number alive, and the surplus has to be
        // gone after one frame.
        system->setTotalParticles(count);
        frames(1);
        ASSERT_EQ(system->getParticleCount(), count);
        // A new renderer starts with an empty queue and is drawn to directly, so it holds this
        // system's vertices alone. At four per quad, 16384 quads make 65536 vertices, as many as a
        // 16-bit index can tell apart; 16385 quads make 65540.
        Renderer renderer;
        system->draw(&renderer, AffineTransform::IDENTITY);
        EXPECT_EQ(renderer.getQueuedVertexCount(), std::size_t(count) * 4) << count;
    }
}

// One still, long-lived white square; where it is drawn after the emitter (or its parent) moves.
TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    // The emitter ends at x 440 in every case, by its own move from 200 or by its parent's shift
    // of 240. A particle that followed is expected at 440, one that stayed behind at 200. RELATIVE
    // is tried both ways because it ignores the emitter's own move but follows the parent's.
    struct Case {
        ParticleSystem::PositionType type;
        bool moveParent;
        float expectedX;
    } cases[] = {
        {ParticleSystem::PositionType::FREE, false, 200},
        {ParticleSystem::PositionType::GROUPED, false, 440},
        {ParticleSystem::PositionType::RELATIVE, false, 200},
        {ParticleSystem::PositionType::RELATIVE, true, 440},
        {ParticleSystem::PositionType::FREE, true, 200},
    };
    addBlackBackdrop();
    for (const Case& c : cases) {
        Node* holder = Node::create();
        scene_->addChild(holder);
        // With room for one long-lived particle, no second one can be born at the new position and
        // light it up.
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
        system->setEmissionRate(60);
        system->setLife(100);
        system->setStartSize(40);
        system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        system->setPositionType(c.type);
        system->setPosition(200, 480);
        holder->addChild(system);
        // At one birth per frame, two frames let the particle be born at x 200 before anything
        // moves. Moving sooner could place its birth at 440 and prove nothing.
        frames(2);
        ASSERT_EQ(system->getParticleCount(), 1);
        if (c.moveParent) {
            holder->setPosition(240, 0);
        } else {
            system->setPosition(440, 480);
        }
        frames(1);
        Pixels frame = capture();
        ASSERT_TRUE(frame);
        // The place not expected is sampled too, so a particle drawn at both would fail.
        float otherX = c.expectedX == 200 ? 440 : 200;
        EXPECT_TRUE(isBright(designPixel(frame.get(), c.expectedX, 480))) << int(c.type) << c.moveParent;
        EXPECT_FALSE(isBright(designPixel(frame.get(), otherX, 480))) << int(c.type) << c.moveParent;
        holder->removeFromParent();
    }
}

}  // namespace
