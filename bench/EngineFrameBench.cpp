// One frame of a busy headless world: the cost every controller of the game pays per frame.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

engine::Event<int> tick;

// Each one updates, keeps a routine alive and listens to a shared event, as a controller does.
class BusyBehaviour : public engine::Behaviour {
public:
    long long work = 0;

protected:
    void Start() override {
        Listen(tick, [this](int value) { work += value; });
        StartRoutine(Pulse());
    }
    void Update() override { ++work; }

private:
    engine::Routine Pulse() {
        for (;;) {
            co_await engine::NextFrame();
            work += 2;
        }
    }
};

class Ticker : public engine::Behaviour {
protected:
    void Update() override { tick.Invoke(1); }
};

void BM_WorldFrame500(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 500; ++i) world.scene().CreateObject("busy").AddComponent<BusyBehaviour>();
    world.scene().CreateObject("ticker").AddComponent<Ticker>();
    world.Frame(1.0f / 60.0f);  // start-up
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(world.time().frameCount);
}
BENCHMARK(BM_WorldFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
