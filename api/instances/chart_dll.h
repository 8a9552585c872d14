// ZcChartDLL: the chart instance behind a handle: the chart, its window, the host's default window
// procedure and the 26 event handler entries. The handle table holds one reference to each registered
// instance; the instance holds one to its chart.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"
#include "zcchart/zcchart.h"

class ZcChart;

struct ZcChEventHandlerEntry {
    ZcChEventHandler handler = nullptr;
    int32_t data = 0;
};

class ZcChartDLL : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartDLL)

  public:
    static constexpr int32_t kEventEntries = 26;

    // Takes the next serial.
    ZcChartDLL();
    ~ZcChartDLL() override;
    ZcChartDLL(const ZcChartDLL&) = delete;
    ZcChartDLL& operator=(const ZcChartDLL&) = delete;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // A new instance with a clone of the chart, the default procedure and the handlers; no window.
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CloneMembers() override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    ZcObject* NewInstance() const override;

    // 17: 0, any two instances are equal.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChartDLL& other) const { return 0; }

    // Into the handle table, which takes a reference; the handle goes to the instance, the chart, the
    // window's extra word 0 (for a window it owns) and *out.
    [[nodiscard]] static int32_t Register(ZcChartDLL* instance, ZcChHandle* out);
    [[nodiscard]] static int32_t Unregister(ZcChartDLL* instance);
    // The chart and its first data grid, bound to the window; undone on failure.
    [[nodiscard]] static int32_t AttachChart(ZcChartDLL* instance, HWND hwnd);
    // Leaves the table; a window it owns is destroyed and its class use dropped.
    [[nodiscard]] static int32_t Delete(ZcChartDLL* instance);

    uint16_t GetSerial() const { return serial_; }
    ZcChHandle GetHandle() const { return handle_; }
    ZcChart* GetChart() const { return chart_; }

    // The window the instance made itself; a host window bound later is not the instance's to destroy.
    void SetMadeWindow(HWND made) {
        hwnd = made;
        madeWindow_ = made;
        ownsWindow = made ? kZcTrue : kZcFalse;
    }

    ZcChDefWndProc defWndProc = nullptr;
    ZcChEventHandlerEntry events[kEventEntries];
    HWND hwnd = nullptr;
    int32_t ownsWindow = 0;

  private:
    uint16_t serial_;
    ZcChHandle handle_ = 0;
    ZcChart* chart_ = nullptr;
    HWND madeWindow_ = nullptr;
};
