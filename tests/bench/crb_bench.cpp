#include <benchmark/benchmark.h>

#include "panel/panel.h"

// One КРБ-126 logic pass over an open window, with the supply on and KP toggling so that the
// relays really move.
static void CrbLogic(benchmark::State& state) {
    Panel panel;
    panel.start();
    panel.crb.picAV_Click(0);
    bool kp = false;
    for (auto _ : state) {
        panel.crb.blnKP = kp = !kp;
        panel.crb.Logic();
        benchmark::DoNotOptimize(panel.crb.blnK1);
    }
}
BENCHMARK(CrbLogic);

// The idle pass: nothing changes, so nothing is marked for the view.
static void CrbLogicIdle(benchmark::State& state) {
    Panel panel;
    panel.start();
    panel.crb.picAV_Click(0);
    for (auto _ : state) {
        panel.crb.Logic();
        benchmark::DoNotOptimize(panel.crb.blnK1);
    }
}
BENCHMARK(CrbLogicIdle);
