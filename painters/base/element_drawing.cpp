/*
 * Keeps the one shared table of element operations, made on first use.
 */
#include "painters/base/element_drawing.h"

ZcElementDrawing& ZcTheElementDrawing() {
    static ZcElementDrawing drawing;
    return drawing;
}
