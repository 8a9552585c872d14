// ZcLmdArray: the labelled multi-dimensional array; its dimension and index objects follow every
// shape change of the ZcMdArray level.
#include <vector>

#include "framework/data/md_array.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// Keeps two label stores in step with the shape of a multi-dimensional array: dimensionObjects_
// has one slot per dimension, and indexObjects_ has one row per dimension with a column for each
// index. Adding a dimension or an index grows the labels first and the base after them, so a base
// failure is undone by shrinking the labels. Removing and reshaping change the base first and let
// the labels follow. The stored form is the base level, then the two stores, and reading ends with
// a check by LabelsMatchShape.
ZC_IMPLEMENT_CLASS(ZcLmdArray, 1, &ZcMakeDefault<ZcLmdArray>, &ZcMdArray::ClassInfo)

ZcLmdArray::~ZcLmdArray() {
    ZcLmdArray::RemoveAll();
}

ZcObject* ZcLmdArray::NewInstance() const {
    return new (std::nothrow) ZcLmdArray();
}

// The array and both label stores go together; emptying one alone would leave label counts that
// differ from the shape.
void ZcLmdArray::RemoveAll() {
    ZcMdArray::RemoveAll();
    dimensionObjects_.RemoveAll();
    indexObjects_.RemoveAll();
}

bool ZcLmdArray::LabelsMatchShape() const {
    const int32_t n = GetDimensionCount();
    // Extents 3 and 2 need two dimension slots and two index rows, of 3 and 2 columns. The counts
    // are tested first, so the loop asks only for rows that exist.
    if (dimensionObjects_.GetSize() != n || indexObjects_.GetRowCount() != n) return false;
    for (int32_t d = 0; d < n; ++d)
        if (indexObjects_.GetColumns(d) != GetExtent(d)) return false;
    return true;
}

int32_t ZcLmdArray::AddDimension(int32_t extent) {
    // Refused before any store has changed; InsertRow below passes its column count on without a
    // check of its own.
    if (extent < 1) return ZcError(ZC_E_RANGE);
    const int32_t n = GetDimensionCount();
    // Index n is one past the last dimension, so this appends an empty label slot.
    int32_t status = dimensionObjects_.InsertAtIndex(n, nullptr, nullptr);
    if (status != ZC_OK) return status;
    status = indexObjects_.InsertRow(n, extent);
    if (status == ZC_OK) {
        status = ZcMdArray::AddDimension(extent);
        if (status != ZC_OK) ZcWaive(indexObjects_.RemoveRow(n), "undoing a failed growth only shrinks");
    }
    // Covers both failures: a failed InsertRow has already taken its own row out, and a failed
    // base call had it removed above, so the dimension slot is what remains to undo.
    if (status != ZC_OK) ZcWaive(dimensionObjects_.SetSize(n), "undoing a failed growth only shrinks");
    return status;
}

int32_t ZcLmdArray::InsertAt(int32_t dimension, int32_t index) {
    // An index equal to the extent is accepted and appends.
    if (dimension < 0 || dimension >= GetDimensionCount() || index < 0 || index > GetExtent(dimension))
        return ZcError(ZC_E_RANGE);
    int32_t status = indexObjects_.InsertGap(dimension, index);
    if (status != ZC_OK) return status;
    status = ZcMdArray::InsertAt(dimension, index);
    if (status != ZC_OK) {
        ZcWaive(indexObjects_.TakeAt(dimension, index, nullptr),
                "the slot is known to exist; taking it only shrinks");
        // TakeAt closes the gap but leaves the row's length, so the row is cut to the extent in a
        // second step.
        ZcWaive(indexObjects_.SetRowSize(dimension, GetExtent(dimension)), "the row only shrinks");
    }
    return status;
}

int32_t ZcLmdArray::SetShape(int32_t dimensions, const int32_t* extents) {
    int32_t status = ZcMdArray::SetShape(dimensions, extents);
    if (status != ZC_OK) return status;
    status = dimensionObjects_.SetSize(dimensions);
    if (status == ZC_OK) status = indexObjects_.SetShape(dimensions, extents);
    // The base already has the new shape here, so labels that could not follow are not kept beside
    // it: everything is emptied.
    if (status != ZC_OK) RemoveAll();
    return status;
}

int32_t ZcLmdArray::RemoveDimension(int32_t dimension) {
    const int32_t status = ZcMdArray::RemoveDimension(dimension);
    if (status != ZC_OK) return status;
    ZcObject* out = nullptr;
    ZcWaive(dimensionObjects_.RemoveAtIndex(dimension, &out),
            "the slot is known to exist; removing it only shrinks");
    ZcWaive(dimensionObjects_.SetSize(dimensionObjects_.GetSize() - 1), "the array only shrinks");
    // The removed label was handed over with its reference, which is given up here.
    if (out) out->Release();
    return indexObjects_.RemoveRow(dimension);
}

int32_t ZcLmdArray::RemoveAt(int32_t dimension, int32_t index) {
    const int32_t status = ZcMdArray::RemoveAt(dimension, index);
    if (status != ZC_OK) return status;
    ZcWaive(indexObjects_.TakeAt(dimension, index, nullptr),
            "the slot is known to exist; taking it only shrinks");  // the taken object is released
    // Taking the label moved the later ones up and left a spare slot at the end of the row; this
    // cuts it off.
    return indexObjects_.SetRowSize(dimension, GetExtent(dimension));
}

int32_t ZcLmdArray::Resize(int32_t dimension, int32_t extent) {
    int32_t status = ZcMdArray::Resize(dimension, extent);
    if (status == ZC_OK) status = indexObjects_.SetRowSize(dimension, extent);
    // A range error counts as refused arguments and keeps the contents. After any other failure
    // the array and its labels may differ in length, so both are emptied.
    if (status != ZC_OK && status != ZC_E_RANGE) RemoveAll();
    return status;
}

ZcObject* ZcLmdArray::GetDimensionObject(int32_t dimension) const {
    return dimensionObjects_.GetAtIndex(dimension);
}

int32_t ZcLmdArray::SetDimensionObject(int32_t dimension, ZcObject* object) {
    if (dimension < 0 || dimension >= GetDimensionCount()) return ZcError(ZC_E_RANGE);
    return dimensionObjects_.SetAtIndex(dimension, object);
}

ZcObject* ZcLmdArray::GetIndexObject(int32_t dimension, int32_t index) const {
    return indexObjects_.GetAt(dimension, index);
}

int32_t ZcLmdArray::SetIndexObject(int32_t dimension, int32_t index, ZcObject* object) {
    if (index < 0 || index >= GetExtent(dimension)) return ZcError(ZC_E_RANGE);
    return indexObjects_.SetAt(dimension, index, object);
}

// Elements decide first, then dimension labels, then index labels; a null other sorts before this
// array.
int32_t ZcLmdArray::CompareAll(const ZcLmdArray* other) const {
    if (!other) return 1;
    if (const int32_t c = CompareElements(other)) return c;
    if (const int32_t c = dimensionObjects_.CompareContents(&other->dimensionObjects_)) return c;
    return indexObjects_.CompareRows(&other->indexObjects_);
}

int32_t ZcLmdArray::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t c = GetClass()->Compare(other->GetClass())) return c;
    return CompareAll(static_cast<const ZcLmdArray*>(other));
}

int32_t ZcLmdArray::IsEqual(const ZcObject* other) const {
    if (!ZcMdArray::IsEqual(other)) return 0;
    const auto* l = static_cast<const ZcLmdArray*>(other);
    return dimensionObjects_.IsEqual(&l->dimensionObjects_) && indexObjects_.IsEqual(&l->indexObjects_) ? 1
                                                                                                        : 0;
}

ZcObject* ZcLmdArray::Clone() const {
    // The cast relies on the base creating the copy in the class of this object.
    auto* copy = static_cast<ZcLmdArray*>(ZcMdArray::Clone());
    if (!copy) return nullptr;
    int32_t status = copy->dimensionObjects_.Copy(dimensionObjects_);
    if (status == ZC_OK) {
        std::vector<int32_t> extents;
        for (int32_t d = 0; d < GetDimensionCount(); ++d) extents.push_back(GetExtent(d));
        // The rows get their lengths before any label is set, because SetAt refuses a cell outside
        // them. The index labels themselves are shared with the copy, not cloned.
        status = copy->indexObjects_.SetShape(GetDimensionCount(), extents.data());
        for (int32_t d = 0; d < GetDimensionCount() && status == ZC_OK; ++d)
            for (int32_t i = 0; i < GetExtent(d) && status == ZC_OK; ++i)
                if (ZcObject* o = indexObjects_.GetAt(d, i)) status = copy->indexObjects_.SetAt(d, i, o);
    }
    if (status != ZC_OK) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t ZcLmdArray::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcMdArray::Write(ar);
    if (status != ZC_OK) return status;
    // ReadBody takes the two stores back in this same order.
    ar.WriteObject(&dimensionObjects_);
    ar.WriteObject(&indexObjects_);
    return ar.CheckStream();
}

int32_t ZcLmdArray::ReadBody(ZcArchive& ar, int32_t) {
    ZcMdArray::Read(ar);
    if (ar.IsHealthy()) ar.ReadObject(&dimensionObjects_, &ZcArray::ClassInfo);
    if (ar.IsHealthy()) ar.ReadObject(&indexObjects_, &ZcMatrix2::ClassInfo);
    // Labels out of step with the shape would be addressed outside their rows: refused.
    if (ar.IsHealthy() && !LabelsMatchShape()) ar.SetError(ZC_E_INTEGRITY);
    // A failed read leaves an empty array, not a partly labelled one.
    if (!ar.IsHealthy()) RemoveAll();
    return ar.CheckStream();
}

int32_t ZcLmdArray::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcLmdArray::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
