// ZcAxisGeometry: what one layout leaves on an axis: where it lies, its matrices and plane codes, its
// lengths and direction signs, and the marks that steer drawing. Rebuilt at every set-up, never stored.
#pragma once

#include <cstdint>

#include "graphics/geometry/point3d.h"
#include "graphics/geometry/rect.h"
#include "graphics/geometry/transform3d.h"

class ZcAxisElementSink;
class ZcPickTagRecord;

// The pick-tag records of an axis's parts, each naming the part's selection and pick code (line and
// ticks 183, grid 159, labels and title 1543); set by the owner of the selections, none without one.
struct ZcAxisPartTags {
    ZcPickTagRecord* line = nullptr;
    ZcPickTagRecord* grid = nullptr;
    ZcPickTagRecord* label = nullptr;
    ZcPickTagRecord* title = nullptr;
};

struct ZcAxisGeometry {
    static constexpr int32_t kTitleGap = 100;  // twips between labels and title

    int32_t laidOut = 0;        // -1 once set up: guards every drawing operation
    int32_t edgeDirection = 0;  // of the plot-box edge the axis lies on, whatever direction it draws in
    int32_t crossDirection = 1;
    int16_t signs[4] = {1, 1, 1, 1};  // along, across towards the labels, mapping, across the plot
    int32_t wallCode = 2;
    ZcTransform3D axisMatrix;
    int32_t axisPlane = 0;
    ZcTransform3D gridMatrix;
    int32_t gridPlane = 0;
    ZcPoint3D origin;
    float originCoordinate = 0.0f;  // the origin's coordinate along the axis
    float length = 0.0f;
    float divisionLength = 0.0f;
    float labelExtent = 0.0f;
    float labelRoomShort = 0.0f;  // how much less room beside the plot the place gave than asked
    float plotDepth = 0.0f;
    float plotAcross = 0.0f;
    int32_t depthGrid = 0;
    int32_t elementSplit = 0;   // -1: every part is filed as its own element
    int32_t labelsLeftOut = 0;  // -1 in the crossing pass of an axis drawn twice
    int32_t drawnByPartner = 0;
    int32_t shareGridPens = 0;  // -1: the grid takes the pens of the scale-sharing axis
    ZcRectF titleRect;
    ZcAxisElementSink* elements = nullptr;  // plain: the chart's element tree outlives the layout
    ZcAxisPartTags tags;                    // plain: the records outlive the drawing
};
