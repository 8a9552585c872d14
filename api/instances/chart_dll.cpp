// ZcChartDLL: making, registering, attaching and deleting chart instances.
#include "api/instances/chart_dll.h"

#include <cstdlib>
#include <ctime>

#include "api/instances/handle_table.h"
#include "api/instances/window_class.h"
#include "framework/data/data_grid.h"
#include "framework/objects/array.h"
#include "model/chart/chart.h"
#include "platform/mfc/win_app.h"
#include "support/boundary.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartDLL, 1, &ZcMakeDefault<ZcChartDLL>, &ZcObject::ClassInfo)

ZcChartDLL::ZcChartDLL() : serial_(ZcChNextSerial()) {}

ZcChartDLL::~ZcChartDLL() {
    ZcReleaseAndNull(chart_);
}

ZcObject* ZcChartDLL::NewInstance() const {
    return new (std::nothrow) ZcChartDLL;
}

int32_t ZcChartDLL::IsEqual(const ZcObject* other) const {
    // Classes are compared first, because the cast holds only for an object of the same class.
    return other && GetClass() == other->GetClass() &&
                   CompareMembers(*static_cast<const ZcChartDLL*>(other)) == 0
               ? kZcTrue
               : kZcFalse;
}

int32_t ZcChartDLL::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareMembers(*static_cast<const ZcChartDLL*>(other));
}

// The copy takes its own serial in the constructor and keeps handle 0 until Register gives it one.
ZcObject* ZcChartDLL::Clone() const {
    auto* copy = new (std::nothrow) ZcChartDLL;
    if (!copy) return nullptr;
    copy->chart_ = chart_ ? static_cast<ZcChart*>(chart_->Clone()) : nullptr;
    // A chart that could not be cloned fails the whole copy, while an instance without a chart is
    // cloned without one.
    if (chart_ && !copy->chart_) {
        copy->Release();
        return nullptr;
    }
    copy->defWndProc = defWndProc;
    for (int32_t i = 0; i < kEventEntries; ++i) copy->events[i] = events[i];
    return copy;
}

int32_t ZcChartDLL::CloneMembers() {
    return chart_ ? chart_->CloneMembers() : ZC_OK;
}

int32_t ZcChartDLL::Register(ZcChartDLL* instance, ZcChHandle* out) {
    ZcArray& table = ZcChHandleTable();
    // Read before Add, which makes the count non-zero.
    const bool wasEmpty = table.GetCount() == 0;
    if (table.GetSize() == 0) {
        const int32_t status = table.SetSize(kZcHandleTableFirstSize);
        if (status != ZC_OK) return status;
    }
    ZcPosition pos = nullptr;
    const int32_t status = table.Add(instance, &pos);
    if (status != ZC_OK) return status;
    // Slot 2 and serial 1000 give 2 * 65536 + 1000 = 132072, or 0x000203E8.
    const ZcChHandle handle = ZcChMakeHandle(table.IndexOf(pos), instance->serial_);
    instance->handle_ = handle;
    if (instance->chart_) instance->chart_->SetHandle(static_cast<int32_t>(handle));
    if (instance->ownsWindow) SetWindowLongA(instance->hwnd, 0, static_cast<LONG>(handle));
    if (out) *out = handle;
    // Charts are released at unload before the static objects made while they lived go.
    if (wasEmpty) AfxRearmLibraryDetach();
    return ZC_OK;
}

int32_t ZcChartDLL::Unregister(ZcChartDLL* instance) {
    ZcObject* removed = nullptr;
    const int32_t status = ZcChHandleTable().Remove(instance, &removed);
    // Drops the table's reference, which destroys the instance unless someone else holds one.
    if (removed) removed->Release();
    return status;
}

// Expects an instance without a chart, since chart_ is overwritten without a release.
int32_t ZcChartDLL::AttachChart(ZcChartDLL* instance, HWND hwnd) {
    constexpr int32_t kFirstRows = 5, kFirstColumns = 4, kLowValue = 0, kHighValue = 100;
    auto* chart = new (std::nothrow) ZcChart;
    auto* grid = new (std::nothrow) ZcDataGrid;
    if (!chart || !grid) {
        // One of the two allocations may have worked, so that one is given back.
        if (chart) chart->Release();
        if (grid) grid->Release();
        return ZcError(ZC_E_NOMEMORY);
    }
    instance->chart_ = chart;
    // A throw on the way (a standard container short of memory) fails the attach like a status does, so
    // that the window is let go with the chart.
    int32_t status = ZcGuard<int32_t>(ZC_E_NOMEMORY, [&]() -> int32_t {
        // Each step runs only when the one before it succeeded, and the first failing status is
        // the one returned. The layout comes last, once the grid and the defaults are in.
        int32_t s = grid->SetDimensions(1, 1, kFirstRows, kFirstColumns);
        if (s == ZC_OK) s = chart->AttachHwnd(hwnd);
        if (s == ZC_OK) s = chart->CreateSections();
        if (s == ZC_OK) {
            chart->SetDataGrid(grid);
            s = chart->SetToDefaults();
        }
        return s == ZC_OK ? chart->Layout() : s;
    });
    if (status == ZC_OK) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        ZcWaive(grid->RandomFill(kLowValue, kHighValue), "drawing goes on past a piece that failed");
        // Set only on success, so a failed attach leaves the instance's window as it was.
        instance->hwnd = hwnd;
    } else {
        // Nulled as well as released, so that the destructor does not release the chart again.
        ZcReleaseAndNull(instance->chart_);
    }
    grid->Release();
    return status;
}

int32_t ZcChartDLL::Delete(ZcChartDLL* instance) {
    // Unregister may drop the last other reference, so this one keeps the instance alive while its
    // window is dealt with.
    instance->AddRef();
    // Goes before DestroyWindow, so that messages sent during the destruction no longer find the
    // instance by its handle.
    ZcWaive(Unregister(instance), "an instance already gone from the table needs no unregistering");
    if (instance->ownsWindow) {
        // The window the instance made, even when a host window was bound since; one the host destroyed
        // already is refused quietly.
        if (instance->madeWindow_) DestroyWindow(instance->madeWindow_);
        instance->madeWindow_ = nullptr;
        instance->hwnd = nullptr;
        // Comes after DestroyWindow, because a window class cannot be unregistered while it still
        // has windows.
        ZcChReleaseWindowClass();
    }
    instance->Release();
    return ZC_OK;
}
