/*
 * Keeps what the pages know about one series, and arranges an array of such records into stacks
 * and column groups. Records compare by order, stack order and series number alone, which lets
 * RenumberStacks sort them in a tree before giving out new numbers. It then walks the array
 * itself, in index order, to point the extra columns of a series at their head record. Names are
 * counted references, taken through SetName and released by the destructor.
 */
#include "formatting/pages/series_data.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "formatting/pages/series_type_info_p.h"
#include "framework/objects/btree.h"
#include "framework/objects/string.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSeriesData, 1, ZcMakeDefault<ZcSeriesData>, &ZcObject::ClassInfo)

ZcSeriesData::~ZcSeriesData() {
    ZcReleaseAndNull(name_);
}

int32_t ZcSeriesData::CompareOrder(const ZcSeriesData* other) const {
    // The sign gives the direction and 0 means a tie: orders 2 and 5 give -3, whatever the later
    // fields hold.
    if (order != other->order) return order - other->order;
    if (stackOrder != other->stackOrder) return stackOrder - other->stackOrder;
    return seriesNumber - other->seriesNumber;
}

int32_t ZcSeriesData::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    // Settling the class first is what makes the cast below valid.
    if (byClass != 0) return byClass;
    return CompareOrder(static_cast<const ZcSeriesData*>(other));
}

int32_t ZcSeriesData::IsEqual(const ZcObject* other) const {
    if (!other || other->GetClass() != GetClass()) return 0;
    // True is -1 here. Names, types and axis are not compared, so two records that differ in those
    // can still be equal.
    return CompareOrder(static_cast<const ZcSeriesData*>(other)) == 0 ? -1 : 0;
}

ZcObject* ZcSeriesData::Clone() const {
    auto* copy = new (std::nothrow) ZcSeriesData();
    if (!copy) return nullptr;
    // The copy's destructor releases its name, so it needs a reference of its own and not just the
    // pointer.
    copy->SetName(name_);
    copy->seriesNumber = seriesNumber;
    std::copy(std::begin(types), std::end(types), copy->types);
    // The pointer is copied as it is, so a cloned member still points at the original head until
    // owners are set again.
    copy->owner = owner;
    copy->order = order;
    copy->stackOrder = stackOrder;
    copy->showLines = showLines;
    copy->showMarkers = showMarkers;
    copy->secondaryAxis = secondaryAxis;
    return copy;
}

void ZcSeriesData::SetName(ZcString* name) {
    ZcReplaceRef(name_, name);
}

const char* ZcSeriesData::GetNameText() const {
    return name_ ? name_->CStr() : "";
}

int32_t ZcSeriesData::GetType(int32_t chartType) const {
    // An index outside the table reads as type 0, which is also an ordinary type, so callers
    // cannot tell the two apart.
    return chartType >= 0 && chartType < kChartTypes ? types[chartType] : 0;
}

void ZcSeriesData::SetType(int32_t chartType, int32_t seriesType) {
    if (chartType >= 0 && chartType < kChartTypes) types[chartType] = seriesType;
}

ZcSeriesData* ZcSeriesRecordAt(const ZcArray& series, int32_t index) {
    ZcObject* item = series.GetAtIndex(index);
    return item && item->IsKindOf(&ZcSeriesData::ClassInfo) ? static_cast<ZcSeriesData*>(item) : nullptr;
}

int32_t ZcSeriesGroupColumns(int32_t chartType, const ZcSeriesData& record) {
    // The floor of 1 keeps the owner walk in RenumberStacks moving forward.
    return std::max<int32_t>(1, ZcSeriesTypeColumns(chartType, record.GetType(chartType)));
}

int32_t ZcSeriesData::RenumberStacks(ZcArray& series, int32_t mode, int32_t chartType) {
    const int32_t count = series.GetSize();
    {
        // The tree orders by the old order, stack order and series number; the walk rewrites those
        // fields, which is safe because nothing is looked up in the tree once it is filled.
        ZcBtree byOrder;
        for (int32_t i = 0; i < count; ++i) {
            ZcSeriesData* record = ZcSeriesRecordAt(series, i);
            // This return comes before any record has been renumbered, so running out of memory
            // leaves the series unchanged.
            if (record && byOrder.Add(record, nullptr) == ZC_E_NOMEMORY) return ZcError(ZC_E_NOMEMORY);
        }
        // Starting at -1 with a step of 1 gives the first stack order 0.
        int32_t current = -1;
        int32_t step = 1;
        int32_t primaryLayer = 0;
        int32_t secondaryLayer = 0;
        bool previousStackable = false;
        bool first = true;
        int32_t stackOldOrder = 0;
        bool stackSecondary = false;
        ZcPosition pos = nullptr;
        for (ZcObject* item = byOrder.GetHead(&pos); item; item = byOrder.GetNext(&pos)) {
            auto* r = static_cast<ZcSeriesData*>(item);
            const int32_t oldOrder = r->order;
            const bool stackable = ZcSeriesTypeCanStack(chartType, r->GetType(chartType)) != 0;
            const bool secondary = r->secondaryAxis != 0;
            // Stacking needs two stackable neighbours in sorted order. With kKeepStacks they must
            // also have shared an old order, while kUnstackAll gives each series a stack of its
            // own.
            const bool startsStack = mode == kUnstackAll || first ||
                                     (mode == kKeepStacks && oldOrder != stackOldOrder) || !stackable ||
                                     !previousStackable;
            if (startsStack) {
                current += step;
                step = 1;
                primaryLayer = secondaryLayer = 0;
                r->order = current;
                r->stackOrder = 0;
                // The old order is remembered because r->order has just been overwritten and later
                // records are compared with the former value.
                stackOldOrder = oldOrder;
                stackSecondary = secondary;
                first = false;
            } else if (secondary == stackSecondary) {
                r->order = current;
                r->stackOrder = ++primaryLayer;
            } else {
                // The other axis's series of this stack form the stack beside it; the next stack skips
                // that number.
                r->order = current + 1;
                // Take a stack of A and B on one axis and C on the other, followed by a new stack
                // D. As order/stack order, A gets 0/0, B 0/1 and C 1/1; the step of 2 then puts D
                // at 2/0.
                r->stackOrder = ++secondaryLayer;
                step = 2;
            }
            previousStackable = stackable;
        }
        // The tree drops its references here, before the owners are set.
    }
    for (int32_t i = 0; i < count;) {
        ZcSeriesData* head = ZcSeriesRecordAt(series, i);
        if (!head) {
            ++i;
            continue;
        }
        // A head has no owner, so any link from an earlier grouping is cleared here.
        head->owner = nullptr;
        const int32_t columns = ZcSeriesGroupColumns(chartType, *head);
        // A head at index 4 with three columns owns 5 and 6, and the next head is 7. The second
        // test stops a group that the end of the array cuts short.
        for (int32_t k = 1; k < columns && i + k < count; ++k)
            if (ZcSeriesData* member = ZcSeriesRecordAt(series, i + k)) member->owner = head;
        i += columns;
    }
    return 0;
}
