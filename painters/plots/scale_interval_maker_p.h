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

// A new date painter over a new date interval that skips weekends as the axis does (none without the axis);
// none when the painter cannot be made, a painter without interval when only the interval cannot.
ZcAxisPainter* ZcNewDateAxisPainter(const ZcAxis* axis);
