// The "Calculated Value" calibration of the strain-softening coal page: the
// residual law fitted to a 30 % strength drop, then the coal strength to the
// Mark-Bieniawski strength. A 60 x 60 pillar of 5-unit elements with 4 yield
// zones (11 rings, feet and psi, 7 ft seam) is the usual case; a 300 x 300
// pillar of 1-unit elements with 12 zones (240 rings, the most the page
// allows; inches and psi, 84 in seam) is the heaviest. Both run under the
// wait cursor of "Define Set", so each should stay well under half a second.
#include "core/materials/PillarCalibration.h"

#include <benchmark/benchmark.h>

namespace {

quarvex::PillarRingModel Pillar(int size, int height, int elementSize, int zones, int unitSystem)
{
    quarvex::PillarRingModel m;
    m.width = m.length = size;
    m.height = height;
    m.elementSize = elementSize;
    m.zones = zones;
    m.modulus = 300000;
    m.strength = 900;
    m.residualStrainFactor = 4;
    m.paramA = 1.457;
    m.paramB = 1.2799;
    m.targetDrop = 0.3;
    m.unitSystem = unitSystem;
    return m;
}

void Calibrate(benchmark::State& state, const quarvex::PillarRingModel& start)
{
    int iterations = 0;
    for (auto _ : state) {
        quarvex::PillarRingModel m = start;
        const quarvex::CalibrationOutcome outcome = quarvex::CalibratePillar(m);
        if (!outcome.converged)
            state.SkipWithError(outcome.message.c_str());
        iterations = outcome.iterations;
        benchmark::DoNotOptimize(m.strength);
    }
    state.counters["modelEvaluations"] = iterations;
    state.counters["rings"] = start.ringCount();
}

void BM_Calibrate60x60Width5Zones4(benchmark::State& state) { Calibrate(state, Pillar(60, 7, 5, 4, 1)); }
BENCHMARK(BM_Calibrate60x60Width5Zones4)->Unit(benchmark::kMillisecond);

void BM_Calibrate300x300Width1Zones12(benchmark::State& state) { Calibrate(state, Pillar(300, 84, 1, 12, 0)); }
BENCHMARK(BM_Calibrate300x300Width1Zones12)->Unit(benchmark::kMillisecond);

void BM_Response300x300Width1Zones12(benchmark::State& state)
{
    const quarvex::PillarRingModel m = Pillar(300, 84, 1, 12, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.response());
}
BENCHMARK(BM_Response300x300Width1Zones12)->Unit(benchmark::kMicrosecond);

}  // namespace
