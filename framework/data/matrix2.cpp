/*
 * Holds a matrix whose rows may differ in length, as an array of row arrays, and also lets callers
 * address its cells by one flat index that runs through the rows in order. rows_ holds the row
 * arrays, while total_ and count_ cache the sums of their lengths and filled cells. Methods that
 * change a row finish with Recount; the two exchanges do not, as they leave both sums unchanged.
 * Split, PositionOf and IndexOf translate between flat index, cell and position. A position is
 * derived from the index, so it names a place and not an object, and it means another cell once an
 * earlier row changes length.
 */
#include "framework/data/matrix2.h"

#include <vector>

#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

ZC_IMPLEMENT_CLASS(ZcMatrix2, 1, &ZcMakeDefault<ZcMatrix2>, &ZcCollection::ClassInfo)

ZcMatrix2::~ZcMatrix2() {
    ZcWaive(rows_.SetSize(0), "emptying frees and cannot fail for want of memory");
}

ZcObject* ZcMatrix2::NewInstance() const {
    return new (std::nothrow) ZcMatrix2();
}

// ---- rows and flat indices -------------------------------------------------------------------------

ZcArray* ZcMatrix2::Row(int32_t row) const {
    // Null stands both for a row number out of range and for a row slot without an array, so
    // callers need one test. The cast holds because InsertRow and SetRowCount store nothing but
    // ZcArray rows, and ReadBody checks the rows it has read.
    if (row < 0 || row >= rows_.GetSize()) return nullptr;
    return static_cast<ZcArray*>(rows_.GetAtIndex(row));
}

bool ZcMatrix2::Split(int32_t index, int32_t* row, int32_t* column) const {
    // Walks the rows, taking off each length until the index falls inside one. With rows of 3 and
    // 2 cells, index 4 passes row 0, becomes 1 and gives row 1, column 1. A missing row counts as
    // length 0.
    if (index < 0 || index >= total_) return false;
    for (int32_t r = 0; r < rows_.GetSize(); ++r) {
        const ZcArray* a = Row(r);
        const int32_t size = a ? a->GetSize() : 0;
        if (index < size) {
            *row = r;
            *column = index;
            return true;
        }
        index -= size;
    }
    return false;
}

ZcPosition ZcMatrix2::PositionOf(int32_t index) const {
    // One is added so that index 0 does not become the null position, which means no place.
    return reinterpret_cast<ZcPosition>(static_cast<intptr_t>(index) + 1);
}

int32_t ZcMatrix2::IndexOf(ZcPosition pos) const {
    const intptr_t index = reinterpret_cast<intptr_t>(pos) - 1;
    // The position is a number in pointer form and is never dereferenced; one that is null or lies
    // beyond the present total gives -1.
    return (pos && index >= 0 && index < total_) ? static_cast<int32_t>(index) : -1;
}

// Both sums are built anew from the rows, so this also puts them right after a change that failed
// halfway.
void ZcMatrix2::Recount() {
    total_ = 0;
    count_ = 0;
    for (int32_t r = 0; r < rows_.GetSize(); ++r)
        if (const ZcArray* a = Row(r)) {
            total_ += a->GetSize();
            count_ += a->GetCount();
        }
}

bool ZcMatrix2::RowsAreArrays() const {
    for (int32_t r = 0; r < rows_.GetSize(); ++r) {
        const ZcObject* o = rows_.GetAtIndex(r);
        // Classes derived from ZcArray pass, and so does an empty slot, since Row and its callers
        // cope with null.
        if (o && !o->IsKindOf(&ZcArray::ClassInfo)) return false;
    }
    return true;
}

ZcObject* ZcMatrix2::LocateIndex(int32_t index, ZcPosition* pos) const {
    int32_t r = 0, c = 0;
    if (!Split(index, &r, &c)) {
        if (pos) *pos = nullptr;
        OutputDebugStringA("ZcMatrix2::GetAt");
        return nullptr;
    }
    if (pos) *pos = PositionOf(index);
    // Row(r) cannot be null here: Split succeeds only on a row with at least one cell.
    return Row(r)->GetAtIndex(c);
}

ZcObject* ZcMatrix2::GetAtIndex(int32_t index) const {
    return LocateIndex(index, nullptr);
}

ZcObject* ZcMatrix2::Locate(int32_t row, int32_t column, ZcPosition* pos) const {
    const ZcArray* a = Row(row);
    // Cleared before the tests, so a failed lookup leaves no stale position behind.
    if (pos) *pos = nullptr;
    if (!a || column < 0 || column >= a->GetSize()) return nullptr;
    int32_t before = 0;
    for (int32_t r = 0; r < row; ++r)
        if (const ZcArray* p = Row(r)) before += p->GetSize();
    // With rows of 3 and 2 cells, cell (1, 1) has 3 cells before its row and so flat index 4.
    if (pos) *pos = PositionOf(before + column);
    return a->GetAtIndex(column);
}

ZcObject* ZcMatrix2::GetAt(int32_t row, int32_t column) const {
    return Locate(row, column, nullptr);
}

int32_t ZcMatrix2::GetColumns(int32_t row) const {
    if (row >= rows_.GetSize()) {
        OutputDebugStringA("GetColumns called with invalid row");
        return 0;
    }
    // A negative row also ends in 0, through Row, but without the debug message.
    const ZcArray* a = Row(row);
    return a ? a->GetSize() : 0;
}

// ---- collection slots ------------------------------------------------------------------------------

int32_t ZcMatrix2::Add(ZcObject* object, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);
    // A matrix without cells and a full one are refused alike, with the same status.
    if (total_ <= 0 || count_ >= total_) return ZcError(ZC_E_INTEGRITY);
    int32_t before = 0;
    for (int32_t r = 0; r < rows_.GetSize(); ++r) {
        ZcArray* a = Row(r);
        if (!a) continue;
        if (a->GetCount() < a->GetSize()) {
            ZcPosition rowPos = nullptr;
            const int32_t status = a->Add(object, &rowPos);
            if (status != ZC_OK) return status;
            // The row's own position means nothing to the matrix, so it is turned into a column
            // and then into a flat index: column 1 after a first row of 3 gives 3 + 1 = 4.
            if (pos) *pos = PositionOf(before + a->IndexOf(rowPos));
            Recount();
            return ZC_OK;
        }
        before += a->GetSize();
    }
    // Reached when the cached sums promised a free cell but no row had one.
    if (total_ != count_) OutputDebugStringA("array count incorrect");
    return ZcError(ZC_E_INTEGRITY);
}

ZcObject* ZcMatrix2::GetAt(ZcPosition pos) const {
    const int32_t index = IndexOf(pos);
    return index < 0 ? nullptr : GetAtIndex(index);
}

ZcObject* ZcMatrix2::GetHead(ZcPosition* pos) const {
    // Answered here because LocateIndex would write a debug message for what is an ordinary case.
    if (total_ == 0) {
        if (pos) *pos = nullptr;
        return nullptr;
    }
    return LocateIndex(0, pos);
}

ZcObject* ZcMatrix2::GetTail(ZcPosition* pos) const {
    if (total_ == 0) {
        if (pos) *pos = nullptr;
        return nullptr;
    }
    return LocateIndex(total_ - 1, pos);
}

ZcObject* ZcMatrix2::GetNext(ZcPosition* pos) const {
    if (!pos) return nullptr;
    const int32_t index = IndexOf(*pos);
    // The end is marked by a null position. A null result alone does not mean the end, since an
    // empty cell also gives null while the position stays valid; a loop must test the position.
    if (index < 0 || index + 1 >= total_) {
        *pos = nullptr;
        return nullptr;
    }
    return LocateIndex(index + 1, pos);
}

ZcObject* ZcMatrix2::GetPrev(ZcPosition* pos) const {
    if (!pos) return nullptr;
    const int32_t index = IndexOf(*pos);
    // Takes in both the first cell, which has nothing before it, and an invalid position, which
    // gives -1.
    if (index <= 0) {
        *pos = nullptr;
        return nullptr;
    }
    return LocateIndex(index - 1, pos);
}

int32_t ZcMatrix2::Remove(ZcObject* object, ZcObject** out) {
    if (rows_.GetSize() == 0) return ZcError(ZC_E_NOTFOUND);
    int32_t status = ZcError(ZC_E_NOTFOUND);
    for (int32_t r = 0; r < rows_.GetSize(); ++r) {
        ZcArray* a = Row(r);
        if (!a) continue;
        status = a->Remove(object, out);
        // Stops at the first row that removes the object, so later rows that hold it too are left
        // alone.
        if (status == ZC_OK) {
            Recount();
            return ZC_OK;
        }
    }
    return status;
}

void ZcMatrix2::RemoveAll() {
    // Zero rows is the one shape SetShape accepts without a list of sizes.
    ZcWaive(SetShape(0, nullptr), "emptying takes no memory");
}

int32_t ZcMatrix2::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (rows_.GetSize() == 0) return ZcError(ZC_E_NOTFOUND);
    int32_t r = 0, c = 0;
    // An invalid position becomes index -1, which Split refuses, so no separate test is needed.
    if (!Split(IndexOf(pos), &r, &c)) return ZcError(ZC_E_NOTFOUND);
    const int32_t status = Row(r)->RemoveAtIndex(c, out);
    Recount();
    return status;
}

// ---- own slots -------------------------------------------------------------------------------------

int32_t ZcMatrix2::TakeAt(int32_t row, int32_t column, ZcObject** out) {
    if (out) *out = nullptr;
    ZcArray* a = Row(row);
    if (!a) return ZcError(ZC_E_RANGE);
    // The row keeps its length; a caller that wants it shorter follows with SetRowSize, as
    // ZcLmdArray::RemoveAt does.
    const int32_t status = a->RemoveAtIndex(column, out);
    Recount();
    return status;
}

int32_t ZcMatrix2::InsertAt(int32_t row, int32_t column, ZcObject* object, ZcPosition* pos) {
    ZcArray* a = Row(row);
    if (!a) return ZcError(ZC_E_RANGE);
    const int32_t status = a->InsertAtIndex(column, object, nullptr);
    Recount();
    // Found only now because the position depends on the lengths of the earlier rows, which the
    // row array does not know.
    if (status == ZC_OK && pos) Locate(row, column, pos);
    return status;
}

int32_t ZcMatrix2::InsertGap(int32_t row, int32_t column) {
    // A null object makes the new cell an empty one, and the row grows by one.
    return InsertAt(row, column, nullptr, nullptr);
}

int32_t ZcMatrix2::InsertRow(int32_t row, int32_t columns) {
    auto* a = new (std::nothrow) ZcArray();
    if (!a) return ZcError(ZC_E_NOMEMORY);
    int32_t status = rows_.InsertAtIndex(row, a, nullptr);
    a->Release();  // the rows array holds the row now, or nothing does
    if (status != ZC_OK) return status;
    // The row is sized once it is in place, so a failure here must take out both the row and the
    // slot it used.
    status = a->SetSize(columns);
    if (status != ZC_OK) {
        ZcObject* out = nullptr;
        ZcWaive(rows_.RemoveAtIndex(row, &out), "the row is known to exist; removing it only shrinks");
        ZcWaive(rows_.SetSize(rows_.GetSize() - 1), "the array only shrinks");
        if (out) out->Release();
    }
    Recount();
    return status;
}

int32_t ZcMatrix2::RemoveRow(int32_t row) {
    if (row < 0 || row >= rows_.GetSize()) return ZcError(ZC_E_RANGE);
    ZcObject* out = nullptr;
    const int32_t status = rows_.RemoveAtIndex(row, &out);
    // RemoveAtIndex leaves the array's length as it was; without this cut, a slot with no row
    // would remain at the end.
    if (status == ZC_OK) ZcWaive(rows_.SetSize(rows_.GetSize() - 1), "the array only shrinks");
    if (out) out->Release();
    Recount();
    return status;
}

int32_t ZcMatrix2::SetAtIndex(int32_t index, ZcObject* object) {
    int32_t r = 0, c = 0;
    if (!Split(index, &r, &c)) return ZcError(ZC_E_RANGE);
    const int32_t status = Row(r)->SetAtIndex(c, object);
    Recount();
    return status;
}

int32_t ZcMatrix2::SetAt(int32_t row, int32_t column, ZcObject* object) {
    ZcArray* a = Row(row);
    if (!a) return ZcError(ZC_E_RANGE);
    const int32_t status = a->SetAtIndex(column, object);
    Recount();
    return status;
}

int32_t ZcMatrix2::SetRowCount(int32_t rows) {
    if (rows < 0) return ZcError(ZC_E_RANGE);
    int32_t status = rows_.SetSize(rows);
    for (int32_t r = 0; status == ZC_OK && r < rows; ++r) {
        // Rows that already exist are kept; slots gained by growing are empty and receive a new
        // row array of their own.
        if (Row(r)) continue;
        auto* a = new (std::nothrow) ZcArray();
        if (!a) {
            status = ZcError(ZC_E_NOMEMORY);
            break;
        }
        status = rows_.SetAtIndex(r, a);
        // The rows array holds its own reference, so ours is given up whether or not the store
        // succeeded.
        a->Release();
    }
    Recount();
    return status;
}

int32_t ZcMatrix2::SetShape(int32_t rows, const int32_t* sizes) {
    if (rows < 0 || (rows > 0 && !sizes)) return ZcError(ZC_E_RANGE);
    // The sizes are checked before anything changes, so a bad one leaves the matrix as it was.
    for (int32_t r = 0; r < rows; ++r)
        if (sizes[r] < 1) return ZcError(ZC_E_RANGE);
    int32_t status = SetRowCount(rows);
    // A failure partway leaves some rows at the new size and others not; ZcLmdArray::SetShape
    // answers that by emptying everything.
    for (int32_t r = 0; status == ZC_OK && r < rows; ++r) status = Row(r)->SetSize(sizes[r]);
    Recount();
    return status;
}

int32_t ZcMatrix2::SetRowSize(int32_t row, int32_t size) {
    ZcArray* a = Row(row);
    if (!a || size < 1) return ZcError(ZC_E_RANGE);
    const int32_t status = a->SetSize(size);
    Recount();
    return status;
}

namespace {
// Exchanges two slots' objects through references of our own, so neither is released on the way.
template <class Holder>
void Exchange(Holder* h1, int32_t i1, Holder* h2, int32_t i2) {
    ZcObject* a = ZcAddRef(h1->GetAtIndex(i1));
    ZcObject* b = ZcAddRef(h2->GetAtIndex(i2));
    ZcWaive(h1->SetAtIndex(i1, b), "the callers exchange slots they hold");
    ZcWaive(h2->SetAtIndex(i2, a), "the callers exchange slots they hold");
    if (a) a->Release();
    if (b) b->Release();
}
}  // namespace

int32_t ZcMatrix2::SwapItems(int32_t row1, int32_t column1, int32_t row2, int32_t column2) {
    ZcArray* a = Row(row1);
    ZcArray* b = Row(row2);
    if (!a || !b || column1 < 0 || column1 >= a->GetSize() || column2 < 0 || column2 >= b->GetSize())
        return ZcError(ZC_E_RANGE);
    Exchange(a, column1, b, column2);
    return ZC_OK;
}

int32_t ZcMatrix2::SwapRows(int32_t row1, int32_t row2) {
    if (!Row(row1) || !Row(row2)) return ZcError(ZC_E_RANGE);
    // The row arrays change places whole, so their lengths go with them and flat indices shift.
    // With rows of 3 and 2 cells, index 2 named cell (0, 2) and names cell (1, 0) afterwards.
    Exchange(&rows_, row1, &rows_, row2);
    return ZC_OK;
}

// Every object of `from`, also those after an empty slot, goes into `into`; merging a row into
// itself changes nothing.
int32_t ZcMatrix2::MergeRow(int32_t from, int32_t into) {
    ZcArray* source = Row(from);
    ZcArray* target = Row(into);
    if (!source || !target) return ZcError(ZC_E_RANGE);
    // Without this return, the SetSize(0) below would empty the very row the objects were added
    // to.
    if (source == target) return ZC_OK;
    int32_t status = ZC_OK;
    for (int32_t i = 0; i < source->GetSize() && status == ZC_OK; ++i)
        if (ZcObject* o = source->GetAtIndex(i)) status = target->Add(o, nullptr);
    // The source is emptied only after every object has been added. If an Add fails, the source
    // keeps all its objects, and those already added are in both rows. After success the source
    // row still exists, with length 0.
    if (status == ZC_OK) status = source->SetSize(0);
    Recount();
    return status;
}

// ---- comparing, copying, storing -------------------------------------------------------------------

int32_t ZcMatrix2::CompareRows(const ZcMatrix2* other) const {
    return other ? rows_.CompareContents(&other->rows_) : 1;
}

int32_t ZcMatrix2::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t c = GetClass()->Compare(other->GetClass())) return c;
    return CompareRows(static_cast<const ZcMatrix2*>(other));
}

int32_t ZcMatrix2::IsEqual(const ZcObject* other) const {
    if (!other || GetClass() != other->GetClass()) return 0;
    return rows_.IsEqual(&static_cast<const ZcMatrix2*>(other)->rows_) ? 1 : 0;
}

ZcObject* ZcMatrix2::Clone() const {
    auto* copy = new (std::nothrow) ZcMatrix2();
    if (!copy) return nullptr;
    int32_t status = ZC_OK;
    for (int32_t r = 0; r < rows_.GetSize() && status == ZC_OK; ++r) {
        // A missing row reports 0 columns and so becomes an empty row array in the copy. The copy
        // has row arrays of its own, while the objects in the cells are shared.
        const int32_t columns = GetColumns(r);
        status = copy->InsertRow(r, columns);
        for (int32_t c = 0; c < columns && status == ZC_OK; ++c)
            if (ZcObject* o = GetAt(r, c)) status = copy->SetAt(r, c, o);
    }
    if (status != ZC_OK) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t ZcMatrix2::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcCollection::Write(ar);
    if (status != ZC_OK) return status;
    // The total could be worked out from the rows; storing it gives ReadBody a figure to check
    // them against.
    ar.WriteInt16(total_);
    ar.WriteObject(&rows_);
    return ar.CheckStream();
}

int32_t ZcMatrix2::ReadBody(ZcArchive& ar, int32_t) {
    const int32_t status = ZcCollection::Read(ar);
    if (status != ZC_OK) return ar.SetError(status);
    // Recount below overwrites count_, so the stored number is kept for the comparison.
    const int32_t storedCount = count_;
    int32_t storedTotal = 0;
    ar.ReadInt16(storedTotal);
    if (ar.IsHealthy()) ar.ReadObject(&rows_, &ZcArray::ClassInfo);
    // Rows that are not arrays, or counts that disagree with the rows, make the matrix unusable.
    if (ar.IsHealthy() && !RowsAreArrays()) ar.SetError(ZC_E_WRONGCLASS);
    // Only rows known to be arrays are counted.
    if (ar.IsHealthy()) {
        Recount();
        // Rows of 3 and 2 cells with four of them filled must come with a stored total of 5 and a
        // stored count of 4.
        if (total_ != storedTotal || count_ != storedCount) ar.SetError(ZC_E_INTEGRITY);
    }
    if (!ar.IsHealthy()) {
        // The rows go before Recount runs, because Recount treats them as arrays and they may have
        // been refused for not being that. Both sums then end at zero.
        ZcWaive(rows_.SetSize(0), "emptying frees and cannot fail for want of memory");
        Recount();
    }
    return ar.CheckStream();
}

int32_t ZcMatrix2::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcMatrix2::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
