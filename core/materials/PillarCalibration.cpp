#include "core/materials/PillarCalibration.h"

#include "core/model/NumberText.h"

#include <cmath>
#include <limits>

namespace quarvex {
namespace {

constexpr double kDropTolerance = 0.0001;
constexpr double kStrengthTolerance = 0.0000001;
// Iterations without coming closer to the target drop after which the
// residual search gives up: the parameters have changed by a factor of
// about 0.6 (or 1.6) by then.
constexpr int kStallIterations = 5000;

CalibrationOutcome Failure(int iterations, std::string message) { return {false, iterations, std::move(message)}; }

CalibrationOutcome NoPeak(int iterations)
{
    return Failure(iterations,
                   "The pillar model shows no peak stress, so it cannot be calibrated. The pillar needs at least "
                   "two elements across, an extraction thickness of at least 1 and an element width from 1 to 10 "
                   "length units.");
}

CalibrationOutcome NotConverged(const char* what, int iterations)
{
    return Failure(iterations, std::string("The ") + what + " calibration did not converge within " +
                                   std::to_string(iterations) + " iterations.");
}

CalibrationOutcome RunsAway(double targetDrop, int iterations)
{
    return Failure(iterations, "The strength drop calibration cannot reach a drop of " +
                                   FormatNumber("%g", 100 * targetDrop) +
                                   " %: changing the residual parameters does not bring the drop of this pillar any "
                                   "closer to it.");
}

bool WithinDrop(double drop, double target) { return target - kDropTolerance < drop && drop < target + kDropTolerance; }

bool WithinStrength(double peak, double target)
{
    return target - kStrengthTolerance <= peak && peak <= target + kStrengthTolerance;
}

}  // namespace

CalibrationOutcome CalibrateResidual(PillarRingModel& model, int maxIterations)
{
    if (model.targetDrop + kDropTolerance >= 1)
        return Failure(0, "A strength drop of 100 % or more cannot be reached: the residual stress would have to "
                          "vanish.");
    const PillarRingModel start = model;
    PillarResponse response = model.response();
    double closest = std::numeric_limits<double>::infinity();
    int closestIteration = 0;
    for (int iteration = 0;; ++iteration) {
        if (response.peak == 0) {
            model = start;
            return NoPeak(iteration);
        }
        if (WithinDrop(response.drop, model.targetDrop))
            return {true, iteration, {}};
        if (iteration == maxIterations) {
            model = start;
            return NotConverged("strength drop", iteration);
        }
        // The drop need not follow the parameters monotonically. When it has
        // stopped coming closer, the search either runs away from the target
        // or steps back and forth over it for good (a single step can change
        // the drop by more than the tolerance; small drifts sometimes land it
        // inside after hundreds of reversals, so those alone do not stop it).
        const double distance = std::abs(response.drop - model.targetDrop);
        if (distance < closest) {
            closest = distance;
            closestIteration = iteration;
        } else if (iteration - closestIteration >= kStallIterations) {
            model = start;
            return RunsAway(model.targetDrop, iteration);
        }
        // A lower residual law gives a larger drop.
        const double factor = model.targetDrop > response.drop ? 0.9999 : 1.0001;
        model.paramA *= factor;
        model.paramB *= factor;
        response = model.response();
    }
}

CalibrationOutcome CalibrateStrength(PillarRingModel& model, int maxIterations)
{
    const PillarRingModel start = model;
    const double target = model.markBieniawskiStrength();
    if (!(target > 0))
        return Failure(0, "The Mark-Bieniawski strength of this pillar is not positive, so the coal strength "
                          "cannot be calibrated.");
    PillarResponse response = model.response();
    for (int iteration = 0;; ++iteration) {
        if (response.peak == 0) {
            model = start;
            return NoPeak(iteration);
        }
        if (WithinStrength(response.peak, target))
            return {true, iteration, {}};
        if (iteration == maxIterations) {
            model = start;
            return NotConverged("pillar strength", iteration);
        }
        model.strength = target / response.peak * model.strength;
        response = model.response();
    }
}

CalibrationOutcome CalibratePillar(PillarRingModel& model, int residualCap, int strengthCap)
{
    const PillarRingModel start = model;
    CalibrationOutcome residual = CalibrateResidual(model, residualCap);
    if (!residual.converged)
        return residual;
    CalibrationOutcome strength = CalibrateStrength(model, strengthCap);
    if (!strength.converged)
        model = start;
    strength.iterations += residual.iterations;
    return strength;
}

}  // namespace quarvex
