// ZcChart: the 3D view operations, which forward to the plot's view.
#include <cmath>

#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"

namespace {
constexpr float kMaxElevation = 90.0f;
constexpr int32_t kQuarterTurn = 90;
}  // namespace

float ZcChart::GetRotation() const {
    // The rotation is kept in two parts, and only their sum is the angle that was set.
    return plot_ ? plot_->View().rotation + rotationQuadrant_ : rotationQuadrant_;
}

void ZcChart::SetRotation(float degrees) {
    if (!plot_) return;
    // A rotation that is no number would reach every transform of the view.
    if (!std::isfinite(degrees)) degrees = 0.0f;
    const float r = plot_->NormalizeRotation(degrees);
    // The view gets the whole degrees within a quarter turn and rotationQuadrant_ the rest,
    // fraction included: 137.5 is split into 47 and 90.5.
    const auto whole = static_cast<int32_t>(std::trunc(r)) % kQuarterTurn;
    plot_->View().rotation = static_cast<float>(whole);
    rotationQuadrant_ = r - static_cast<float>(whole);
    plot_->Update(plot_, 0, 0);
}

float ZcChart::GetElevation() const {
    return plot_ ? plot_->View().elevation : 0.0f;
}

void ZcChart::SetElevation(float degrees) {
    if (!plot_) return;
    // NaN needs its own test, since it fails every comparison and would slip past the upper limit.
    // Negative values, minus infinity included, become 0.
    if (std::isnan(degrees) || (std::signbit(degrees) && degrees != 0.0f))
        degrees = 0.0f;
    else if (degrees > kMaxElevation)
        degrees = kMaxElevation;
    plot_->View().elevation = degrees;
    plot_->Update(plot_, 0, 0);
}

int32_t ZcChart::GetProjection() const {
    return plot_ ? plot_->projection : 0;
}

void ZcChart::SetProjection(int32_t code) {
    if (!plot_) return;
    plot_->projection = code;
    plot_->Update(plot_, 0, 0);
}
