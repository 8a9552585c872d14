// ZcChart: the chart document and the chart window in one object: its sections (title, footnote,
// legend, plot), its series, its data grid and the data source over it, the drivers it draws through,
// the chart-wide settings and the 26 event slots. Every model change reaches it as a change notice,
// which it turns into dropped layouts, invalidated window areas and event 0 to the host.
#pragma once

#include <array>
#include <cstdint>

#include "framework/objects/array.h"
#include "framework/objects/btree.h"
#include "framework/objects/list.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/rect.h"
#include "graphics/window/bitmap.h"
#include "graphics/window/window.h"
#include "model/chart/print_info.h"
#include "support/constants.h"

class ZcChartDataSource;
class ZcChartFootnote;
class ZcChartItemSelection;
class ZcChartLegend;
class ZcChartPlot;
class ZcChartSection;
class ZcChartTitle;
class ZcChSsLink;
class ZcDataGrid;
class ZcPict;
class ZcPickRenderDriver;
class ZcRenderDriverBase;
class ZcRenderDriver;
class ZcSeries;
class ZcString;

enum ZcChartTypeCode : int32_t {
    ZcChartBar2D = 1,
    ZcChartTypeCount = 27,  // also the type of a chart whose load failed
};

// Change codes that sections and the chart send to the chart.
enum ZcChartChange : int32_t {
    ZcChangeInvalidate = 1,
    ZcChangeLayout = 2,
    ZcChangePlot = 4,
    ZcChangeLegend = 8,
    ZcChangeWholeLayout = 60,
    ZcChangeSilent = 64,
    ZcChangeChartType = 61,
};

class CWnd;
class ZcChart;
// A host event handler as the chart calls it: (chart, event code, argument, slot data).
using ZcChartEventProc = int32_t (*)(ZcChart* chart, int32_t code, void* argument, int32_t data);

struct ZcChartEventSlot {
    ZcChartEventProc handler = nullptr;
    int32_t data = 0;
};

class ZcChart : public ZcWindow {
    ZC_DECLARE_CLASS(ZcChart)

  public:
    static constexpr int32_t kEventSlots = 26;
    static constexpr int32_t kLinkUpdateMessage = 0x0400 + 100;
    static constexpr int32_t kRotationCursor = 2225;
    static constexpr auto kTwipsPerInch = static_cast<float>(kZcTwipsPerInch);
    static constexpr int32_t kTextAsCurves = 2;  // picture option: text drawn as filled glyph outlines

    ZcChart();
    ~ZcChart() override;
    ZcChart(const ZcChart&) = delete;
    ZcChart& operator=(const ZcChart&) = delete;

    // ZcObject
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CloneMembers() override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override;
    using ZcWindow::Update;
    // Into the existing chart: on failure it becomes a default chart over the grid it had before.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    // Reads the chart as the archive's root object and answers the archive's error: a failure in the root's
    // head leaves the chart as it was, one in its body leaves the default chart.
    int32_t Load(ZcArchive& ar);

    // ZcWindow
    ZcMouseManager* GetDefaultMouseManager() override;
    void Invalidate() override;
    void InvalidateRect(const ZcRect& r) override;
    void OnSize(const ZcPoint& size) override;
    void OnKey(int32_t key) override;
    void LoadCursors(ZcApplication* application) override;
    // The current selection when its own test takes the point, else the part picked within 6 device
    // units (not a copy; the chart's own selection where no section is drawn).
    ZcSelection* GetSelectionAt(const ZcPoint& point) override;
    // A new copy of what GetSelectionAt finds, its hit code set by its own test; none when nothing is.
    ZcSelection* CloneSelectionAt(const ZcPoint& point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The whole chart as a metafile on the clipboard, whatever part is selected; 1500 when the clipboard
    // cannot take it.
    [[nodiscard]] int32_t Copy() override;

    [[nodiscard]] int32_t Draw(const ZcRect& update) override;
    // The focus frame, drawn in the not-xor mode: drawing it again removes it.
    void RequestUpdate() override { DrawFocusFrame(); }

    // Added slots.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChart& other) const { return 0; }
    // The whole chart through a driver; the rectangle goes to the selection feedback.
    [[nodiscard]] virtual int32_t DrawWith(ZcRenderDriverBase& driver, ZcDsGdi2* second, const ZcRectF& r);
    // Onto a display driver bound to a host device context, whose resolution and device rectangle are
    // given: at the chart's size, stretched to the rectangle, or laid out anew at its size.
    [[nodiscard]] virtual int32_t DrawToDC(ZcDsGdi2& display, const ZcPoint& resolution, const ZcRect& r,
                                           int32_t layout, int32_t stretch);
    [[nodiscard]] virtual int32_t InvalidateChartRect(const ZcRectF& r);
    [[nodiscard]] virtual int32_t LayoutWith(ZcRenderDriverBase& driver, ZcDsGdi2* second);
    [[nodiscard]] virtual int32_t Layout();
    virtual void PrepareDriver(ZcRenderDriverBase& driver);

    // Onto another display driver through a render driver of its own; picture kinds 1-4.
    [[nodiscard]] int32_t DrawToDriver(ZcDsGdi2& display, int32_t kind, int32_t options);
    // A new bitmap (kinds 1, 3) or metafile (2, 4) picture of the chart; 1004 for another kind.
    [[nodiscard]] int32_t RenderPicture(ZcPict** out, int32_t kind, int32_t options);
    [[nodiscard]] int32_t WritePicture(const char* path, int32_t kind, int32_t options);
    // One page on the default printer, placed by the print record.
    [[nodiscard]] int32_t Print(int32_t copies);
    // The print tab dialog through the formatting-dialog bridge; prints when the user asks to.
    [[nodiscard]] int32_t OnPrintSetup();
    // The chart file at `path` read into this chart (1111, the chart unchanged, when it cannot be opened),
    // or this chart written there (the file replaced only when the whole chart was written).
    [[nodiscard]] int32_t ReadFile(const char* path);
    [[nodiscard]] int32_t WriteFile(const char* path);
    // Load and Save As through the file dialogs; 0 when cancelled, else the result, shown in a message box
    // with its number when it is an error.
    [[nodiscard]] int32_t OnFileOpen();
    [[nodiscard]] int32_t OnFileSaveAs();
    // The message `messageId` followed by the status number, over the chart's window.
    void ReportFileError(int32_t messageId, int32_t status);
    void SetPictureView(const ZcPoint& resolution, ZcRenderDriverBase* driver = nullptr);
    void DrawFocusFrame();
    // A chart point in window device units.
    ZcPoint ChartToWindowPoint(const ZcPointF& p) const;

    // Parts.
    [[nodiscard]] int32_t CreateSections();
    [[nodiscard]] int32_t CreateDrivers();
    void ReleaseParts();
    [[nodiscard]] int32_t SetToDefaults();
    void SetDataGrid(ZcDataGrid* grid);
    [[nodiscard]] int32_t BuildDataSource();
    void SetBounds(const ZcRectF& r);
    [[nodiscard]] int32_t CopyFrom(ZcChart& other);

    // The spreadsheet link: without one, empty texts and 0, 0.
    [[nodiscard]] int32_t GetSsLinkProperties(const ZcString*& first, const ZcString*& second, int32_t& mode,
                                              int32_t& linked) const;
    // Makes the link when there is none, takes the texts and the mode, and links it.
    [[nodiscard]] int32_t SetSsLinkProperties(const char* first, const char* second, int32_t mode);
    // The library's update to the link; 1000 without one.
    [[nodiscard]] int32_t UpdateSsLink(int32_t code, const void* request);
    ZcChSsLink* GetSsLink() const { return link_; }

    // Chart type: the painter switch installs the plot painter of the type.
    void CreatePlotPainter(int32_t code);
    void SetChartType(int32_t code);

    // Change notices, series and events.
    [[nodiscard]] int32_t SyncSeries();
    // After a label change at index along the columns (or rows): the series whose names it reaches.
    void RefreshSeriesNames(bool columnLabel, int32_t index);
    // Renumbers positions and stack orders into stack groups, in series order.
    ZcArray& AssignSeriesPositions();
    [[nodiscard]] int32_t FireEvent(int32_t code, void* argument);
    void SetEventSlot(int32_t code, ZcChartEventProc handler, int32_t data);
    const ZcChartEventSlot& GetEventSlot(int32_t code) const { return events_[code]; }

    // Counted driver attachment: only the outermost attach binds a device context.
    [[nodiscard]] int32_t AttachDisplayDriver();
    [[nodiscard]] int32_t AttachTextDriver();
    [[nodiscard]] int32_t AttachDrivers();
    void DetachDisplayDriver();
    void DetachTextDriver();
    void DetachDrivers();

    // The 3D view, kept by the plot: the plot holds the whole degrees of the rotation modulo 90 and the
    // chart the rest (quarter turns and fractions).
    float GetRotation() const;
    void SetRotation(float degrees);
    float GetElevation() const;
    void SetElevation(float degrees);
    [[nodiscard]] int32_t GetProjection() const;
    void SetProjection(int32_t code);

    [[nodiscard]] int32_t GetHandle() const { return handle_; }
    void SetHandle(int32_t handle) { handle_ = handle; }
    const ZcRectF& GetBounds() const { return bounds_; }
    ZcChartTitle* GetTitle() const { return title_; }
    ZcChartFootnote* GetFootnote() const { return footnote_; }
    ZcChartLegend* GetLegend() const { return legend_; }
    ZcChartPlot* GetPlot() const { return plot_; }
    ZcArray& Series() { return series_; }
    // The drawable series of the last grouping, in drawing order.
    ZcBtree& DrawableSeries() { return drawableSeries_; }
    // The element tree, rebuilt at every layout.
    ZcBtree& Elements() { return elements_; }
    // The series at a 0-based index, or none.
    ZcSeries* GetSeries(int32_t index) const;
    ZcDataGrid* GetDataGrid() const { return grid_; }
    ZcChartDataSource* GetDataSource() const { return dataSource_; }
    [[nodiscard]] int32_t GetChartType() const { return chartType_; }
    ZcBackdrop& Backdrop() { return backdrop_; }
    ZcRenderDriver* GetRenderDriver() const { return render_; }
    ZcDsGdi2* GetDisplayDriver() const { return display_; }
    ZcCursor* GetRotationCursor() const { return rotationCursor_; }
    // The part selection drawn within 6 device units of the point, its bounds updated; none when the
    // chart cannot draw.
    ZcChartItemSelection* PickSelectionAt(const ZcPoint& point);
    // Part selections (part codes of ZcChartPartCode, indices 0-based, -1 where one does not apply).
    // Makes the part's selection and selects it; 1100 when it cannot be made.
    [[nodiscard]] int32_t SelectPart(int32_t code, int32_t first, int32_t second, int32_t third,
                                     int32_t fourth);
    // 1102 when nothing is selected.
    [[nodiscard]] int32_t GetSelectedPart(int32_t* code, int32_t indices[4]);
    // The exact part under a window point; 1102 when there is none.
    [[nodiscard]] int32_t GetPartAt(const ZcPoint& point, int32_t* code, int32_t indices[4]);
    // The current selection when its handles take the point, else the part picked there (not a copy).
    ZcSelection* FindSelectionAt(const ZcPoint& point);
    // A copy of the part under the point with its sub-part filled in by a second pass; none when none.
    ZcChartItemSelection* SelectionAt(const ZcPoint& point);
    // The Format commands: an open selection of the part, completed, selected and activated.
    void SelectChart();
    void SelectTitle();
    void SelectFootnote();
    void SelectLegend();
    void SelectPlot();
    void SelectSeries();
    void SelectSeriesLabels();
    void SelectDataPoint();
    void SelectPointLabel();
    void SelectAxis();
    void SelectAxisLabels();
    void SelectAxisTitle();
    // Completes the selection, then selects and activates it; releases it in every case.
    void ActivateSelection(ZcChartItemSelection* selection);
    // The format pop-up menu at a window point; (-1, y) or (x, -1) opens it in the middle of the window.
    void TrackFormatMenu(const ZcPoint& point);
    // The hidden window that receives the menu's commands; none without the interaction layer.
    HWND GetCommandWindow() const;
    // The hit-testing driver, which works in the render driver's view.
    ZcPickRenderDriver* GetPickDriver() const { return pick_; }
    ZcChartItemSelection* GetChartSelection() const { return chartSelection_; }
    ZcPrintInfo& PrintInfo() { return printInfo_; }
    float GetRotationQuadrant() const { return rotationQuadrant_; }
    [[nodiscard]] int32_t GetDisplayAttachCount() const { return displayCount_; }
    [[nodiscard]] int32_t GetTextAttachCount() const { return textCount_; }

    // Plain settings read and written by the exports.
    int32_t allowDynamicRotation = kZcTrue;
    int32_t allowSelections = kZcTrue;
    int32_t allowSeriesSelection = kZcTrue;
    int32_t allowUserChanges = kZcTrue;
    int32_t repaint = kZcTrue;
    int32_t textLengthType = 0;
    int32_t drawMode = 0;
    int32_t seriesInRows = 0;
    int32_t reservedWord = 1;
    int32_t layoutValid = 0;
    int32_t positionsValid = 0;
    int32_t invalidationEnabled = kZcTrue;
    int32_t noticesEnabled = kZcTrue;
    int32_t clusterCount = -1;
    int32_t clusteredGroupCount = -1;

  private:
    void ReadFields(ZcArchive& ar, int32_t schema, int32_t& storedType);
    // The link, when there is one, to this window and grid.
    [[nodiscard]] int32_t ConnectSsLink();
    // Releases what a failed load read and makes the default chart over the kept grid (chart type 27 when
    // the sections cannot be made).
    void RecoverFromLoad(ZcDataGrid* kept);
    void PrepareSeriesLayout();
    // Backdrop (or, for a hit test, the chart part's rectangle) and the sections, plot first.
    void PaintParts(ZcRenderDriverBase& driver);
    void FillClientWhite(ZcDsGdi2& driver);
    [[nodiscard]] int32_t DrawOffscreen();
    ZcPoint WindowResolution() const;
    // The bounds of a drawing whose last device unit lies `last` units from its first, at the resolution:
    // the window and a host's device context of one size get the same bounds, and so the same layout.
    static ZcRectF BoundsToLastUnit(const ZcPoint& last, const ZcPoint& resolution);
    void ResetBackdrop();
    void DeleteDrivers();
    // The sections in the order title, footnote, legend, plot; none where there is none.
    std::array<ZcChartSection*, 4> Sections() const;
    void UnplaceSections();
    // Lets go of the window's current and pressed selections, any click waiting on one of them and the
    // manager tracking one, while the parts they stand for still exist.
    void DropSelections();

    int32_t handle_ = 0;
    int32_t textCount_ = 0;
    int32_t displayCount_ = 0;
    ZcDsGdi2* display_ = nullptr;
    ZcRenderDriver* render_ = nullptr;
    ZcTxGdi2* text_ = nullptr;
    ZcPickRenderDriver* pick_ = nullptr;
    ZcRectF bounds_;
    ZcBackdrop backdrop_;
    ZcChartFootnote* footnote_ = nullptr;
    ZcChartLegend* legend_ = nullptr;
    ZcChartPlot* plot_ = nullptr;
    ZcArray series_;
    ZcBtree drawableSeries_;
    ZcBtree elements_;
    ZcChartTitle* title_ = nullptr;
    ZcList list_;
    int32_t chartType_ = ZcChartBar2D;
    ZcDataGrid* grid_ = nullptr;
    ZcChartDataSource* dataSource_ = nullptr;
    float rotationQuadrant_ = 0.0f;
    ZcChartItemSelection* chartSelection_ = nullptr;
    ZcPoint hitPoint_;
    ZcSelection* hitSelection_ = nullptr;  // not counted
    ZcChartEventSlot events_[kEventSlots];
    bool deliveringChange_ = false;  // event 0 is with the host
    ZcBitmap offscreen_;
    ZcPrintInfo printInfo_;
    ZcChSsLink* link_ = nullptr;  // the spreadsheet link, none until one is made
    ZcCursor* rotationCursor_ = nullptr;
    CWnd* commandWnd_ = nullptr;
    int32_t feedbackAside_ = 0;  // set while drawing elsewhere than into the window
};
