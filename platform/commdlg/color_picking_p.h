// Where the colour dialog's picking surfaces put their colours: the grid of 48 basic colours, the
// spectrum (hue across, saturation up, drawn at the middle luminosity) and the luminosity bar (its
// arrow in a margin on the right). Points are client pixels of the surface; a point outside is held to
// the nearest edge, so a drag that leaves the surface keeps picking along it.
#pragma once

#include "platform/commdlg/hls_p.h"
#include "zcwin/controls.h"

namespace pl::commdlg {

constexpr int kBasicColumns = 8;
constexpr int kBasicRows = 6;
constexpr int kBasicCount = kBasicColumns * kBasicRows;
COLORREF BasicColor(int index);
// The cell of a basic colour; the basic colour under a point.
RECT BasicCell(const RECT& client, int index);
int BasicAt(const RECT& client, POINT p);
// The basic colour an arrow key moves to from `index` (none chosen: the first); it stays in the grid.
int BasicStep(int index, WPARAM key);

Hls SpectrumAt(const RECT& client, POINT p, int lum);
POINT SpectrumSpot(const RECT& client, const Hls& hls);
int LumAt(const RECT& client, POINT p);

// The surfaces as their dialog draws them for WM_DRAWITEM; `chosen` is the chosen basic colour or -1.
void DrawBasicColors(const DRAWITEMSTRUCT& item, int chosen);
void DrawSpectrum(const DRAWITEMSTRUCT& item, const Hls& hls);
void DrawLumBar(const DRAWITEMSTRUCT& item, const Hls& hls);

}  // namespace pl::commdlg
