// ZcChOrderTabDlg: the "Order" page of Format Plot: the plot order of the series as a list of stacks,
// where a series or a whole stack moves up or down, joins the stack before it or leaves its stack. The
// page keeps its own stacks of entries and writes each move into the manager's records at once.
#pragma once

#include <cstdint>

#include "formatting/pages/series_data.h"
#include "framework/data/matrix2.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcSeriesOrderInfo;

class ZcChOrderTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 154;
    enum : int { kIdList = 2115, kIdUp = 2116, kIdDown = 2117, kIdStack = 2118, kIdUnstack = 2119 };

    ZcChOrderTabDlg(CTabDlgMgr* manager, ZcArray& series, int32_t chartType, int32_t canStack);
    ~ZcChOrderTabDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;
    // The records of further value columns follow their group's first record; then the stacks are
    // renumbered for the chart type the manager holds now.
    virtual void CommitOrder(int32_t chartType);

    const ZcMatrix2& GetStacks() const { return stacks_; }

  private:
    // A list line's place: the stack, and the entry within it or -1 for the stack's heading.
    struct Place {
        int32_t row = -1;
        int32_t column = -1;
    };
    static intptr_t Pack(Place p);
    static Place Unpack(intptr_t data);

    void BuildStacks(int32_t chartType);
    void FillList(Place select);
    void WriteOrder();
    bool SelectedPlace(Place* place) const;
    // The selection stands for its whole stack: a heading, or the entry of a stack of one.
    bool StandsForStack(Place p) const;
    // Takes an entry out and shortens its stack; a stack left empty goes.
    int32_t TakeOut(int32_t row, int32_t column, ZcObject** out);
    ZcSeriesOrderInfo* Entry(int32_t row, int32_t column) const;
    ZcSeriesData* RecordOf(const ZcSeriesOrderInfo* entry) const;

    void OnButton(int id, void (ZcChOrderTabDlg::*move)(Place));
    void MoveDown(Place p);
    void MoveUp(Place p);
    void Stack(Place p);
    void Unstack(Place p);

    int32_t canStack_;
    int32_t selectedLine_ = -1;
    ZcMatrix2 stacks_;
    ZcArray& series_;
    int handlingButton_ = 0;
};
