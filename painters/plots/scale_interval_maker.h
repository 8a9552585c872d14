// The scale interval a value axis painter starts from, by the axis's scale type.
#pragma once

class ZcAxis;
class ZcAxisPainter;
class ZcScaleInterval;

// A new interval (the caller's reference), or none when out of memory: logarithmic over the axis's base,
// percent over its percent basis, otherwise linear.
ZcScaleInterval* ZcCreateScaleInterval(const ZcAxis& axis);

// Gives the painter a new interval for the axis and answers the painter; none when the painter is none.
ZcAxisPainter* ZcWithInterval(ZcAxisPainter* painter, ZcScaleInterval* interval);
