#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Back = 1.70158;
constexpr double BackInOut = Back * 1.525;

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The in-out form of the power curves: the in curve to the middle, the out curve after it.
double InOutPower(double t, double power) {
    return t < 0.5 ? std::pow(2.0, power - 1.0) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

// `t` is strictly between 0 and 1.
double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * Pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0);
        case Ease::InQuart:
            return std::pow(t, 4.0);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0);
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return InOutPower(t, 5.0);
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * Pi / 3.0));
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * Pi / 3.0)) + 1.0;
        case Ease::InOutElastic: {
            const double s = std::sin((20.0 * t - 11.125) * (2.0 * Pi / 4.5));
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * s) / 2.0 + 1.0;
        }
        case Ease::InBack:
            return (Back + 1.0) * t * t * t - Back * t * t;
        case Ease::OutBack:
            return 1.0 + (Back + 1.0) * std::pow(t - 1.0, 3.0) + Back * std::pow(t - 1.0, 2.0);
        case Ease::InOutBack:
            return t < 0.5
                       ? (std::pow(2.0 * t, 2.0) * ((BackInOut + 1.0) * 2.0 * t - BackInOut)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2.0) *
                              ((BackInOut + 1.0) * (t * 2.0 - 2.0) + BackInOut) +
                          2.0) /
                             2.0;
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The curves end exactly on their end points, whatever the rounding inside.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, t));
}

}  // namespace platform
