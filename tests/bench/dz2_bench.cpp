#include <benchmark/benchmark.h>

#include "panel/panel.h"

namespace {

// A panel in a busy state: supply on, the bus jumpers 28-35 and 28-32 and the links closed, so
// that most relays of the chain have something to compute.
struct BusyPanel {
    Panel p;
    BusyPanel() {
        p.menu("mnuComDZ2");
        p.menu("mnuRezNalPer");
        FrmChildDZ2& w = p.dz2.frm();
        p.input.click(w.Check5);
        p.input.click(w.Check2);
        p.input.click(w.che1719);
        p.input.click(w.picN1);
        p.input.click(w.picN4);
        p.input.click(w.picAV[0]);
    }
};

// One full pass of the ДЗ-2 set with its four КРБ-126 passes.
void BM_Log1(benchmark::State& state) {
    BusyPanel b;
    for (auto _ : state) {
        b.p.dz2.Log1();
        benchmark::DoNotOptimize(b.p.dz2.bln4RP);
    }
}
BENCHMARK(BM_Log1);

// The idle cycle: one tick of tim1RP on a panel at rest.
void BM_IdleTick(benchmark::State& state) {
    Panel p;
    p.menu("mnuComDZ2");
    for (auto _ : state) {
        p.dz2.tim1RP_Timer();
        benchmark::DoNotOptimize(p.dz2.bln1RP2);
    }
}
BENCHMARK(BM_IdleTick);

// The idle cycle through the timer queue, one period at a time.
void BM_IdlePeriod(benchmark::State& state) {
    Panel p;
    p.menu("mnuComDZ2");
    for (auto _ : state) p.timers.wait(140);
}
BENCHMARK(BM_IdlePeriod);

}  // namespace
