// ZcChCommandWnd: the hidden window every chart makes for the commands of its format pop-up menu, which
// it hands on to the chart, whoever owns the chart's own window.
#pragma once

#include <cstdint>

#include "platform/mfc/wnd.h"

class ZcChart;

class ZcChCommandWnd : public CWnd {
  public:
    explicit ZcChCommandWnd(ZcChart* chart) : chart_(chart) {}
    // Destroys the window.
    ~ZcChCommandWnd() override;

    // A hidden pop-up of class "AfxWnd"; non-zero when the window was made.
    BOOL Create();
    // One menu command to its chart operation; false for a command not in the map.
    bool OnCommand(uint32_t command);
    using CWnd::OnCommand;

    void OnFormatGeneral();
    void OnFormatPlot();
    void OnFormatSeries();
    void OnFormatSeriesLabel();
    void OnFormatDataPoint();
    void OnFormatDataPointLabel();
    void OnFormatAxis();
    void OnFormatAxisLabels();
    void OnFormatAxisTitle();
    void OnFormatLegend();
    void OnFormatTitle();
    void OnFormatFootnote();
    void OnEditCopy();
    void OnEditPaste();
    void OnFilePrint();
    void OnFileSaveAs();
    void OnFileLoad();

  private:
    ZcChart* chart_;  // not counted: the chart owns this window
};

// Makes ZcChCommandWnd the window the chart model makes for a chart's format commands.
void ZcInstallCommandWindowMaker();
