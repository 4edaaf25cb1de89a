// One frame of a busy screen drawn through the engine (scene graph -> renderer queue -> SDL), beside a bare
// SDL loop issuing the same geometry calls for the same textures and transforms. The screen stands still,
// so the bare loop works out each sprite's corners once, as a hand-written game would, and each frame only
// maps them to pixels; the engine keeps its transforms likewise. Timed twice: rasterised by SDL's software
// renderer, and up to the geometry calls only (traversal, transforms, vertex building), which is the
// engine's own cost. The commands are timed once more with every sprite turned a little each frame, as
// bodies and rope links are: the bare loop then works their corners out afresh too. Prints the ratios of the
// median frame times.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/ResourceRoot.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Both the design size and the size of the headless window.
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 300;
// The last 100 of the 300, sprites 200 to 299.
constexpr int kSpritesInScaledLayer = 100;
constexpr float kLayerScale = 0.9f;
constexpr int kTextures = 3;
constexpr int kTextureSize = 64;
constexpr int kLabels = 20;
constexpr int kStripTriangles = 96;
constexpr float kPi = 3.14159265358979f;

// The position is in design units and the rotation in degrees. For a sprite in the scaled layer
// both are meant before the layer's scale is applied.
struct Placement {
    Vec2 position;
    float rotation;
    float scale;
    int texture;
    bool inScaledLayer;
};

// Deterministic spread over the window; the last ones sit in the 0.9-scaled layer.
std::vector<Placement> placements() {
    std::vector<Placement> list;
    for (int i = 0; i < kSprites; ++i) {
        // Sprite 10 lands at x = 970 % 640 = 330 and y = 610, turned by 370 % 360 = 10 degrees, at
        // scale 0.6 + 3 * 0.1 = 0.9.
        Vec2 position(float((i * 97) % kWidth), float((i * 61) % kHeight));
        // Multiplying before dividing gives each texture one unbroken run of 100 sprites: 0 to 99
        // take texture 0, and 200 to 299 take texture 2, the very ones in the scaled layer.
        // Drawing texture by texture therefore keeps the order of the list.
        list.push_back({position, float((i * 37) % 360), 0.6f + float(i % 7) * 0.1f, i * kTextures / kSprites,
                        i >= kSprites - kSpritesInScaledLayer});
    }
    return list;
}

Texture2D* makeTexture(int index) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kTextureSize, kTextureSize, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Red and green rise to 63 * 4 = 252, which still fits a byte. Blue tells the textures
            // apart (0, 80, 160), and alpha alternates from pixel to pixel like a checkerboard.
            Uint32 pixel = SDL_MapRGBA(surface->format, Uint8(x * 4), Uint8(y * 4), Uint8(80 * index),
                                       Uint8((x + y) % 2 ? 255 : 160));
            // The pitch is in bytes and may include padding, so it is divided by 4 to step through
            // rows of 32-bit pixels.
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = pixel;
        }
    }
    return Texture2D::createWithSurface(surface, 1);
}

// A textured band of kStripTriangles triangles across the window (a rope or a swipe trail).
void stripGeometry(std::vector<V3F_C4B_T2F>* vertices, std::vector<uint16_t>* indices) {
    // Two triangles fill the gap between neighbouring columns: 96 triangles need 49 columns, which
    // makes 98 vertices and 288 indices.
    int columns = kStripTriangles / 2 + 1;
    for (int i = 0; i < columns; ++i) {
        float t = float(i) / float(columns - 1);
        float x = 20 + t * 600;
        float y = 300 + 80 * std::sin(t * 2 * kPi);
        vertices->push_back({{x, y + 12, 0}, Color4B::WHITE, {t, 0}});
        vertices->push_back({{x, y - 12, 0}, Color4B::WHITE, {t, 1}});
    }
    for (int i = 0; i + 1 < columns; ++i) {
        // Column i has vertex 2i above and 2i + 1 below, so the first gap is covered by the
        // triangles 0 1 2 and 2 1 3.
        uint16_t a = uint16_t(2 * i);
        for (uint16_t index :
             {a, uint16_t(a + 1), uint16_t(a + 2), uint16_t(a + 2), uint16_t(a + 1), uint16_t(a + 3)})
            indices->push_back(index);
    }
}

// Builds its geometry once and passes the same arrays to the renderer on each draw, with only the
// transform coming from the scene graph. The arrays are not changed after construction, so the
// pointers stay valid as long as the node lives.
class StripNode : public Node {
  public:
    explicit StripNode(Texture2D* texture) : texture_(texture) { stripGeometry(&vertices_, &indices_); }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override {
        renderer->addTriangles(texture_.get(), BlendFunc::ALPHA_PREMULTIPLIED, vertices_.data(),
                               vertices_.size(), indices_.data(), indices_.size(), nodeToWorld);
    }

  private:
    RefPtr<Texture2D> texture_;
    std::vector<V3F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
};

// Prefers the game's font and falls back to a system one. The choice changes the size of the label
// textures, but for both ways of drawing alike, since they share the labels.
std::string fontPath() {
    std::string game =
        app::findResourceRoot("", nullptr, executableDirectory()).root + "/ipad/fonts/minijianhupo.ttf";
    if (FileUtils::getInstance()->isFileExist(game)) return game;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// The screen, built once and drawn both ways.
struct Frame {
    // The member initialisers have already filled placed and spriteCorners when this body runs;
    // they need neither a window nor a renderer.
    Frame() {
        director->setDesignSize(Size(kWidth, kHeight));
        director->initHeadless(kWidth, kHeight);
        sdl = director->getOpenGLView()->getRenderer();
        toPixels = director->getOpenGLView()->getDesignToPixels();
        for (int i = 0; i < kTextures; ++i) textures.emplace_back(makeTexture(i));
        scene = Scene::create();
        Layer* scaled = Layer::create();
        scaled->setScale(kLayerScale);
        scene->addChild(scaled, 1);
        for (const Placement& p : placements()) {
            Sprite* sprite = Sprite::createWithTexture(textures[p.texture].get());
            sprite->setPosition(p.position);
            sprite->setRotation(p.rotation);
            sprite->setScale(p.scale);
            // Kept in the order of placed, because turnEngine matches the two by index.
            sprites.emplace_back(sprite);
            (p.inScaledLayer ? static_cast<Node*>(scaled) : scene.get())->addChild(sprite);
        }
        for (int i = 0; i < kLabels; ++i) {
            Label* label = Label::createWithTTF("SCORE " + std::to_string(i * 111), fontPath(), 26);
            // Five rows of four: label 7 stands at x = 120 + 3 * 130 = 510 and y = 200 + 1 * 140 =
            // 340.
            label->setPosition(120 + (i % 4) * 130, 200 + (i / 4) * 140);
            scene->addChild(label, 2);
            labels.emplace_back(label);
        }
        scene->addChild(makeAutoreleased<StripNode>(textures[0].get()), 3);
        director->runWithScene(scene);
        director->stepFrame();
        // The bare loop's own copy of the band that StripNode builds for itself.
        stripGeometry(&strip, &stripIndices);
    }

    // Visiting the scene builds the commands and render passes them on to SDL; without
    // rasterising, the frame ends between the two.
    void drawEngine(bool rasterise) {
        Renderer* renderer = director->getRenderer();
        renderer->clear();
        renderer->setViewTransform(toPixels);
        scene->visit(renderer, AffineTransform::IDENTITY);
        if (!rasterise) {
            // Counts as a read of all memory for the compiler, so it cannot drop the writes made
            // by the visit.
            benchmark::ClobberMemory();
            return;
        }
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer->render(sdl);
    }

    // Follows the scene's order from back to front: sprites, labels, band. That takes one geometry
    // call per texture, one per label and one for the band, 3 + 20 + 1 = 24 in all.
    void drawBare(bool rasterise) {
        // Read by flush, which leaves out the SDL calls when it is false.
        issue = rasterise;
        if (rasterise) {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
        }
        for (int texture = 0; texture < kTextures; ++texture) {
            begin();
            for (const Corners& corners : spriteCorners[texture]) addQuad(corners.data());
            flush(textures[texture].get());
        }
        for (const RefPtr<Label>& label : labels) addLabel(label.get());
        begin();
        vertices.resize(strip.size());
        for (std::size_t i = 0; i < strip.size(); ++i)
            pixelVertex(Vec2(strip[i].vertices.x, strip[i].vertices.y), strip[i].texCoords, vertices[i]);
        // Widens the 16-bit indices to int, the type of the shared index list given to SDL.
        indices.assign(stripIndices.begin(), stripIndices.end());
        flush(textures[0].get());
    }

    // Every sprite turned `degrees` further than placed.
    void turnEngine(float degrees) {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setRotation(placed[i].rotation + degrees);
    }

    void turnBare(float degrees) {
        // Counts the sprites already written for each texture. Walking placed in the same order as
        // cornersByTexture did brings each sprite back to its own slot, so the corners are
        // overwritten in place.
        std::array<std::size_t, kTextures> next{};
        for (const Placement& p : placed) {
            Placement turned = p;
            turned.rotation += degrees;
            spriteCorners[std::size_t(p.texture)][next[std::size_t(p.texture)]++] = cornersOf(turned);
        }
    }

    void begin() {
        // Clearing keeps the capacity, so later batches reuse the memory instead of allocating it
        // again.
        vertices.clear();
        indices.clear();
    }

    void pixelVertex(const Vec2& design, const Tex2F& uv, SDL_Vertex& out) const {
        Vec2 p = toPixels.apply(design);
        out.position = {p.x, p.y};
        // White leaves the texture's own colours as they are.
        out.color = {255, 255, 255, 255};
        out.tex_coord = {uv.u, uv.v};
    }

    // Expects the corners in the order of the texture coordinates below: the first two along the
    // left edge, the last two along the right, each pair beginning with the top row of the image.
    void addQuad(const Vec2 corners[4]) {
        int first = int(vertices.size());
        const Tex2F uvs[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        vertices.resize(vertices.size() + 4);
        for (int i = 0; i < 4; ++i) pixelVertex(corners[i], uvs[i], vertices[std::size_t(first + i)]);
        // The indices count from the start of the batch: the second quad begins at vertex 4 and
        // uses 4 5 6 and 6 5 7.
        for (int offset : {0, 1, 2, 2, 1, 3}) indices.push_back(first + offset);
    }

    using Corners = std::array<Vec2, 4>;

    // The corners of a sprite in design units.
    static Corners cornersOf(const Placement& p) {
        float half = kTextureSize * 0.5f * p.scale;
        float radians = p.rotation * kPi / 180;
        // At 90 degrees c is 0 and s is 1, which takes the corner (-half, half) to (half, half).
        float c = std::cos(radians), s = std::sin(radians);
        const Vec2 local[4] = {{-half, half}, {-half, -half}, {half, half}, {half, -half}};
        Corners corners;
        Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
        for (int i = 0; i < 4; ++i) {
            // Clockwise rotation, then the layer's scale about the window's centre.
            Vec2 q = p.position + Vec2(local[i].x * c + local[i].y * s, -local[i].x * s + local[i].y * c);
            // The centre is (320, 480), so a corner at x = 420 in the layer moves to 320 + 100 *
            // 0.9 = 410.
            corners[std::size_t(i)] = p.inScaledLayer ? centre + (q - centre) * kLayerScale : q;
        }
        return corners;
    }

    // The corners of each sprite, by texture.
    static std::vector<std::vector<Corners>> cornersByTexture(const std::vector<Placement>& placements) {
        std::vector<std::vector<Corners>> byTexture(kTextures);
        for (const Placement& p : placements) byTexture[std::size_t(p.texture)].push_back(cornersOf(p));
        return byTexture;
    }

    void addLabel(Label* label) {
        Size size = label->getTexture()->getContentSize();
        // Takes the position as the centre of the label's texture. Rotation and scale are left
        // out, which holds as long as the constructor sets only positions.
        Vec2 origin = label->getPosition() - Vec2(size.width / 2, size.height / 2);
        const Vec2 corners[4] = {origin + Vec2(0, size.height), origin,
                                 origin + Vec2(size.width, size.height), origin + Vec2(size.width, 0)};
        // Each label is a batch of its own, because each brings its own texture.
        begin();
        addQuad(corners);
        flush(label->getTexture());
    }

    void flush(Texture2D* texture) {
        if (!issue) {
            // Lets the address of the vertices escape, so that the memory barrier after it counts
            // as reading them and the work of building them is kept.
            benchmark::DoNotOptimize(vertices.data());
            benchmark::ClobberMemory();
            return;
        }
        SDL_Texture* sdlTexture = texture->getSDLTexture(sdl);
        SDL_RenderGeometry(sdl, sdlTexture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
    }

    Director* director = Director::getInstance();
    SDL_Renderer* sdl = nullptr;
    AffineTransform toPixels;
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<RefPtr<Label>> labels;
    std::vector<RefPtr<Sprite>> sprites;
    RefPtr<Scene> scene;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool issue = true;
    // Has to be declared before spriteCorners, which is computed from it: members are initialised
    // in the order of their declaration.
    const std::vector<Placement> placed = placements();
    // What the bare loop knows beforehand, as a hand-written game would.
    std::vector<std::vector<Corners>> spriteCorners = cornersByTexture(placed);
    std::vector<V3F_C4B_T2F> strip;
    std::vector<uint16_t> stripIndices;
};

Frame& frame() {
    // Built on first use, which is the pixel comparison in main, so the set-up stays out of the
    // timed loops. All benchmarks share this one instance.
    static Frame instance;
    return instance;
}

void BM_EngineFrame(benchmark::State& state) {
    for (auto _ : state) frame().drawEngine(true);
}

void BM_BareSdlFrame(benchmark::State& state) {
    for (auto _ : state) frame().drawBare(true);
}

void BM_EngineCommands(benchmark::State& state) {
    for (auto _ : state) frame().drawEngine(false);
}

void BM_BareCommands(benchmark::State& state) {
    for (auto _ : state) frame().drawBare(false);
}

// Every frame turns every sprite further than placed, by one and two tenths of a degree alternately, then
// builds the commands.
template <class Turn, class Draw>
void turningFrames(benchmark::State& state, Turn turn, Draw draw) {
    long index = 0;
    for (auto _ : state) {
        // The two angles differ from each other and from 0, so each iteration changes every
        // rotation and transforms kept from the frame before do not help. Both are offsets from
        // the placed angle, so the turning does not add up.
        turn(index++ % 2 ? 0.1f : 0.2f);
        draw();
    }
    // Puts the sprites back as placed, since the other benchmarks and further repetitions draw the
    // same Frame.
    turn(0);
}

// The turning itself is timed together with the drawing, here and in the bare counterpart.
void BM_EngineTurning(benchmark::State& state) {
    turningFrames(
        state, [](float degrees) { frame().turnEngine(degrees); }, [] { frame().drawEngine(false); });
}

void BM_BareTurning(benchmark::State& state) {
    turningFrames(
        state, [](float degrees) { frame().turnBare(degrees); }, [] { frame().drawBare(false); });
}

// The repetitions are what gives the library a median to report; MedianReporter relies on it.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Both benchmarks of a pair need the same unit, because the stored medians are in that unit and
// are divided by each other.
BENCHMARK(BM_EngineCommands)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCommands)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineTurning)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareTurning)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the median of each benchmark for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        // Still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

// Pixels that differ between the two ways of drawing: the same picture, up to rounding in the sampling of
// the checkered test textures.
int differingPixels() {
    SDL_Surface* target = frame().director->getOpenGLView()->getFrameSurface();
    // Without a surface to read there is nothing to compare, and -1 is printed as the count.
    if (!target) return -1;
    frame().drawBare(true);
    // A copy is needed because the engine frame drawn next overwrites the same surface.
    std::vector<Uint32> bare(static_cast<Uint32*>(target->pixels),
                             static_cast<Uint32*>(target->pixels) + target->h * target->pitch / 4);
    frame().drawEngine(true);
    int differing = 0;
    // Whole 32-bit pixels are compared, so a difference of 1 in a single channel counts as much as
    // a wrong colour.
    for (size_t i = 0; i < bare.size(); ++i) differing += bare[i] != static_cast<Uint32*>(target->pixels)[i];
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of the arguments, such as a filter that picks
    // benchmarks.
    benchmark::Initialize(&argc, argv);
    std::printf("pixels differing between engine and bare SDL frames: %d of %d\n", differingPixels(),
                kWidth * kHeight);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looking up a benchmark that did not run, for instance because of a filter, yields 0; the
    // checks before each division then leave its ratio out.
    double engine = reporter.medians["BM_EngineFrame"];
    double bare = reporter.medians["BM_BareSdlFrame"];
    // Above 1 the engine is the slower one: medians of 3.0 and 2.5 ms print 1.200.
    if (engine > 0 && bare > 0) std::printf("engine / bare SDL frame time (median): %.3f\n", engine / bare);
    double commands = reporter.medians["BM_EngineCommands"];
    double bareCommands = reporter.medians["BM_BareCommands"];
    if (commands > 0 && bareCommands > 0)
        std::printf("engine / bare work without rasterising (median): %.3f\n", commands / bareCommands);
    double turning = reporter.medians["BM_EngineTurning"];
    double bareTurning = reporter.medians["BM_BareTurning"];
    if (turning > 0 && bareTurning > 0)
        std::printf("engine / bare work with every sprite turning (median): %.3f\n", turning / bareTurning);
    benchmark::Shutdown();
    return 0;
}
