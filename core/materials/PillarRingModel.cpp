#include "core/materials/PillarRingModel.h"

#include "core/materials/PillarFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quarvex {
namespace {

// The stress-strain curve of one ring: linear up to the peak, linear
// softening down to the residual, then constant.
struct RingCurve {
    double elements;
    double peakStress, peakStrain, residualStress, residualStrain;

    double StressAt(double strain) const
    {
        if (strain <= peakStrain)
            return peakStrain > 0 ? strain * peakStress / peakStrain : 0;
        if (strain <= residualStrain)
            return peakStress - (peakStress - residualStress) / (peakStrain - residualStrain) * (peakStrain - strain);
        return residualStress;
    }
};

RingCurve CurveOf(const PillarRingModel& model, int ring)
{
    const double distance = model.ringDistance(ring);
    const double peakStress = StressGradient(distance, model.height, model.strength);
    const double peakStrain = peakStress / model.modulus;
    RingCurve curve;
    curve.elements = static_cast<double>(model.ringElements(ring));
    curve.peakStress = peakStress;
    curve.peakStrain = peakStrain;
    curve.residualStress = model.strength * model.paramA * std::pow(distance / model.height, model.paramB);
    curve.residualStrain = peakStrain * model.residualStrainFactor;
    return curve;
}

double StrainOf(int step) { return kStrainStep * step; }

// The first step whose strain is above the given one (kStrainSteps when
// none is); NaN is below no step.
int FirstStepAbove(double strain)
{
    if (!(strain >= 0))
        return 0;
    const double estimate = std::floor(strain / kStrainStep);
    int step = estimate >= kStrainSteps ? kStrainSteps : static_cast<int>(estimate);
    while (step > 0 && StrainOf(step - 1) > strain)
        --step;
    while (step < kStrainSteps && StrainOf(step) <= strain)
        ++step;
    return step;
}

// Adds a ring's share to every step, one branch of its curve at a time.
void AddRing(const RingCurve& c, AverageCurve& sum)
{
    const int softening = FirstStepAbove(c.peakStrain);
    const int residual = std::max(softening, FirstStepAbove(c.residualStrain));
    if (c.peakStrain > 0)
        for (int step = 0; step < softening; ++step)
            sum[step] += c.elements * (StrainOf(step) * c.peakStress / c.peakStrain);
    const double slope = (c.peakStress - c.residualStress) / (c.peakStrain - c.residualStrain);
    for (int step = softening; step < residual; ++step)
        sum[step] += c.elements * (c.peakStress - slope * (c.peakStrain - StrainOf(step)));
    for (int step = residual; step < kStrainSteps; ++step)
        sum[step] += c.elements * c.residualStress;
}

}  // namespace

int32_t TruncatedLength(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(value), low, high));
}

int PillarRingModel::elementsAcross() const { return elementSize > 0 ? width / elementSize : 0; }

int PillarRingModel::elementsAlong() const { return elementSize > 0 ? length / elementSize : 0; }

int PillarRingModel::ringCount() const
{
    if (elementSize <= 0)
        return 0;
    const int64_t nw = elementsAcross();
    const int64_t nl = elementsAlong();
    // A square pillar of an even number of elements has a core of four
    // elements, one ring fewer than its half-width suggests.
    const int64_t n = (nw % 2 == 0 && nl == nw) ? nw - 1 : nw;
    // Rings deeper than the yield zones reach are lumped into the last one.
    const int64_t limit = int64_t{10 / elementSize} * 2 * zones + 1;
    const int64_t count = n < limit ? n : limit - 1;
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

double PillarRingModel::ringDistance(int ring) const
{
    if (ring % 2 != 0)
        return ((ring + 1) / 2 - 0.6666666666666666) * elementSize;
    return (ring / 2 - 0.5) * elementSize;
}

int64_t PillarRingModel::ringElements(int ring) const
{
    const int64_t nw = elementsAcross();
    const int64_t nl = elementsAlong();
    const int64_t last = ringCount();
    if (ring < last)
        return ring % 2 != 0 ? 4 : 2 * (nw + nl) - 8 * (ring / 2);
    // The last ring holds whatever the outer rings leave over.
    if (last % 2 == 0) {
        const int64_t j = (last - 1) / 2;
        return nw * nl - 2 * j * nl - 2 * j * (nw - 2 * j) - 4;
    }
    return (nw - (last - 1)) * (nl - (last - 1));
}

double PillarRingModel::ringStress(int ring, double strain) const { return CurveOf(*this, ring).StressAt(strain); }

AverageCurve PillarRingModel::average() const
{
    AverageCurve sum{};
    const double area = static_cast<double>(int64_t{elementsAcross()} * elementsAlong());
    // Without elements or without a height there is no pillar to load.
    if (area <= 0 || height <= 0)
        return sum;
    const int rings = ringCount();
    // Rings outside, steps inside: each step still adds its rings in ring
    // order, and a ring's curve is set up once instead of at every step.
    for (int ring = 1; ring <= rings; ++ring)
        AddRing(CurveOf(*this, ring), sum);
    for (double& value : sum)
        value /= area;
    return sum;
}

PillarResponse PillarRingModel::response() const
{
    const AverageCurve average = this->average();
    PillarResponse response;
    for (int step = 1; step <= kStrainSteps - 2; ++step)
        if (average[step] > average[step - 1] && average[step] > average[step + 1])
            response.peak = average[step];
    response.residual = average[kResidualStep];
    if (response.peak != 0)
        response.drop = (response.peak - response.residual) / response.peak;
    return response;
}

double PillarRingModel::markBieniawskiStrength() const
{
    if (height <= 0 || length <= 0)
        return 0;
    const int64_t widthSquared = int64_t{width} * width;
    const double w = width;
    const double h = height;
    return (0.54 * w / h + 0.64 - 0.18 * static_cast<double>(widthSquared) / (static_cast<double>(length) * h)) *
           MarkBieniawskiInSituStrength(unitSystem);
}

}  // namespace quarvex
