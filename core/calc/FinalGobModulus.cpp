#include "core/calc/FinalGobModulus.h"

#include "core/calc/CalibrationFormulas.h"

#include <algorithm>
#include <cmath>

namespace quarvex {
namespace {

// Away from Ef = E0 the scan's formula and the smooth law below agree to a
// few parts in 1e10; a widened band of 1e-9 relative therefore holds every
// scan point that can fit.
constexpr double kRelativeTolerance = 1e-9;
// Near Ef = E0 the scan's e^(b ε) − 1 loses digits to cancellation and may
// fit or miss by round-off alone; there every point is checked as the scan
// checks it. Points are taken until |b ε| reaches 1e-6 (at least 16, at most
// a million each side).
constexpr double kCancellationReach = 1e-6;
constexpr std::int64_t kMinNearPoints = 16;
constexpr std::int64_t kMaxNearPoints = 1000000;

// The same law written without the cancellation: E0 (e^(b ε) − 1) / b, with
// its limit E0 ε at b = 0. It is monotonic in Ef: rising when E0 / σu > 0.
double SmoothStress(const GobCalibrationPsi& g, double finalModulus)
{
    if (g.initialModulus == 0 || g.strain == 0)
        return 0;
    const double b = (finalModulus - g.initialModulus) / g.stressLimit;
    if (!std::isfinite(b))
        return StrainHardeningGobStress(g, finalModulus);  // no hardening range: constant on each side
    if (b == 0)
        return g.initialModulus * g.strain;
    return g.initialModulus * (std::expm1(b * g.strain) / b);
}

class ScanSearch {
public:
    explicit ScanSearch(const GobCalibrationPsi& gob)
        : gob_(gob), rising_(gob.initialModulus / gob.stressLimit > 0),
          tolerance_(kRelativeTolerance * std::max(1.0, std::fabs(gob.overburdenStress))),
          low_(gob.overburdenStress - kGobScanBandPsi - tolerance_),
          high_(gob.overburdenStress + kGobScanBandPsi + tolerance_)
    {
    }

    // First fitting point of [first, last] where the smooth law is monotonic
    // and close to the scan's formula.
    std::optional<std::int64_t> searchSmooth(std::int64_t first, std::int64_t last) const
    {
        if (first > last || shortOfBand(last))
            return std::nullopt;
        // Bisection for the first point that is not short of the band.
        std::int64_t low = first;
        std::int64_t high = last;
        while (low < high) {
            const std::int64_t middle = low + (high - low) / 2;
            if (shortOfBand(middle))
                low = middle + 1;
            else
                high = middle;
        }
        for (std::int64_t k = low; k <= last && !pastBand(k); ++k)
            if (GobScanPointFits(gob_, k))
                return k;
        return std::nullopt;
    }

    std::optional<std::int64_t> searchEachPoint(std::int64_t first, std::int64_t last) const
    {
        for (std::int64_t k = first; k <= last; ++k)
            if (GobScanPointFits(gob_, k))
                return k;
        return std::nullopt;
    }

private:
    double smooth(std::int64_t k) const { return SmoothStress(gob_, GobScanModulus(k)); }
    // Written so that a stress that is not a number counts as short of the band.
    bool shortOfBand(std::int64_t k) const { return rising_ ? !(smooth(k) >= low_) : !(smooth(k) <= high_); }
    bool pastBand(std::int64_t k) const { return rising_ ? smooth(k) > high_ : smooth(k) < low_; }

    const GobCalibrationPsi& gob_;
    bool rising_;
    double tolerance_;
    double low_;
    double high_;
};

// Scan points within reach of the cancellation around Ef = E0, clipped to
// the scan; empty (first > last) when E0 lies far outside it.
struct PointRange {
    std::int64_t first;
    std::int64_t last;
};

PointRange PointsNearInitialModulus(const GobCalibrationPsi& g)
{
    std::int64_t reach = kMinNearPoints;
    if (g.strain != 0 && g.initialModulus != 0) {
        const double points = kCancellationReach * std::fabs(g.stressLimit / g.strain) / kGobScanStepPsi;
        reach = static_cast<std::int64_t>(std::clamp(points, 0.0, double(kMaxNearPoints))) + kMinNearPoints;
    }
    const double centre = (g.initialModulus - kGobScanStartPsi) / kGobScanStepPsi;
    const double last = double(GobScanPointCount() - 1);
    const double from = std::floor(centre) - double(reach);
    const double to = std::ceil(centre) + double(reach);
    if (to < 0 || from > last)
        return {1, 0};
    return {static_cast<std::int64_t>(std::max(from, 0.0)), static_cast<std::int64_t>(std::min(to, last))};
}

}  // namespace

double GobScanModulus(std::int64_t point) { return kGobScanStartPsi + kGobScanStepPsi * double(point); }

std::int64_t GobScanPointCount()
{
    return static_cast<std::int64_t>((kGobScanEndPsi - kGobScanStartPsi) / kGobScanStepPsi) + 1;
}

double StrainHardeningGobStress(const GobCalibrationPsi& g, double finalModulus)
{
    const double b = (finalModulus - g.initialModulus) / g.stressLimit;
    return g.initialModulus / b * (std::exp(b * g.strain) - 1.0);
}

bool GobScanPointFits(const GobCalibrationPsi& g, std::int64_t point)
{
    return std::fabs(g.overburdenStress - StrainHardeningGobStress(g, GobScanModulus(point))) <= kGobScanBandPsi;
}

std::optional<std::int64_t> FirstFittingGobScanPoint(const GobCalibrationPsi& gob)
{
    // With any of these not finite no residual of the scan is a finite
    // number within the band.
    if (!std::isfinite(gob.overburdenStress) || !std::isfinite(gob.initialModulus) || !std::isfinite(gob.stressLimit) ||
        std::isnan(gob.strain))
        return std::nullopt;
    const ScanSearch search(gob);
    const PointRange near = PointsNearInitialModulus(gob);
    const std::int64_t last = GobScanPointCount() - 1;
    if (near.first > near.last)
        return search.searchSmooth(0, last);
    if (auto k = search.searchSmooth(0, near.first - 1))
        return k;
    if (auto k = search.searchEachPoint(near.first, near.last))
        return k;
    return search.searchSmooth(near.last + 1, last);
}

std::optional<double> CalibratedFinalGobModulus(const GobCalibrationInputs& in)
{
    GobCalibrationPsi gob;
    gob.overburdenStress = ToPsi(in.overburdenStress, in.unitSystem);
    gob.initialModulus = ToPsi(in.initialModulus, in.unitSystem);
    gob.stressLimit = ToPsi(in.stressLimit, in.unitSystem);
    gob.strain = in.subsidenceFactor / in.heightFactor;
    const std::optional<std::int64_t> point = FirstFittingGobScanPoint(gob);
    if (!point)
        return std::nullopt;
    return PsiToDisplay(GobScanModulus(*point), in.unitSystem);
}

}  // namespace quarvex
