/*
 * Stores objects in an array of any number of dimensions, flattened into one slot vector in which
 * the last index runs fastest. BuildShape checks the extents and derives the strides, and
 * ElementOf uses those to turn an index vector into a flat element. The edits of a shaped array go
 * through Rebuild, which sets the old contents aside, builds the new shape and asks a map function
 * where each new element comes from. The collection methods ignore the dimensions and work on the
 * flat vector, sharing count_ with the indexed ones. Storing puts the shape before the elements,
 * so that reading can build the slots first.
 */
#include "framework/data/md_array.h"

#include <cstring>
#include <vector>

#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcMdArray, 1, &ZcMakeDefault<ZcMdArray>, &ZcCollection::ClassInfo)

ZcMdArray::~ZcMdArray() {
    // The derived part is already gone here, so the call names this class's own version.
    ZcMdArray::RemoveAll();
}

ZcObject* ZcMdArray::NewInstance() const {
    return new (std::nothrow) ZcMdArray();
}

// An unknown dimension gives 0, which cannot be mistaken for a real extent because BuildShape
// refuses extents below 1.
int32_t ZcMdArray::GetExtent(int32_t dimension) const {
    return dimension >= 0 && dimension < dimensions_ ? extents_[dimension] : 0;
}

// ---- shape -----------------------------------------------------------------------------------------

void ZcMdArray::FreeShape() {
    elements_.Free();
    ZcFreeGuarded(extents_);
    ZcFreeGuarded(strides_);
    ZcFreeGuarded(cursor_);
    extents_ = strides_ = cursor_ = nullptr;
    dimensions_ = 0;
    count_ = 0;
}

// Replaces any present shape with an empty one of the given extents; zero dimensions just clears
// the array. Checks and allocations come before FreeShape, so a failure leaves the present shape
// and objects untouched.
int32_t ZcMdArray::BuildShape(int32_t dimensions, const int32_t* extents) {
    if (dimensions < 0 || (dimensions > 0 && !extents)) return ZcError(ZC_E_RANGE);
    if (dimensions == 0) {
        FreeShape();
        return ZC_OK;
    }
    // The product is checked as it grows: extents from a file must not wrap it into a small vector.
    uint64_t elements = 1;
    for (int32_t d = 0; d < dimensions; ++d) {
        // An extent of 0 would make the whole array empty, so each dimension needs at least one
        // index.
        if (extents[d] < 1) return ZcError(ZC_E_RANGE);
        elements *= static_cast<uint64_t>(extents[d]);
        if (elements > static_cast<uint64_t>(kZcMaxSlots)) return ZcError(ZC_E_RANGE);
    }
    const std::size_t bytes = sizeof(int32_t) * static_cast<std::size_t>(dimensions);
    auto* extentsCopy = static_cast<int32_t*>(ZcNewGuarded(bytes));
    auto* strides = static_cast<int32_t*>(ZcNewGuarded(bytes));
    auto* cursor = static_cast<int32_t*>(ZcNewGuarded(bytes));
    ZcSlotVector slots;
    if (!extentsCopy || !strides || !cursor || !slots.Allocate(static_cast<int32_t>(elements))) {
        ZcFreeGuarded(extentsCopy);
        ZcFreeGuarded(strides);
        ZcFreeGuarded(cursor);
        return ZcError(ZC_E_NOMEMORY);
    }
    // The extents argument is still read after this call, so it must not point at the array's own
    // extents_; the editing methods pass a copy.
    FreeShape();
    std::memcpy(extentsCopy, extents, bytes);
    // Strides are built from the last dimension back: extents 2, 3, 4 give strides 12, 4, 1. The
    // cursor starts at all zeros, which Rebuild relies on.
    int32_t stride = 1;
    for (int32_t d = dimensions - 1; d >= 0; --d) {
        strides[d] = stride;
        stride *= extentsCopy[d];
        cursor[d] = 0;
    }
    elements_ = slots.Take();
    extents_ = extentsCopy;
    strides_ = strides;
    cursor_ = cursor;
    dimensions_ = dimensions;
    return ZC_OK;
}

// Only an array without a shape accepts one here; call RemoveAll first to start over, or use the
// editing methods to keep the contents.
int32_t ZcMdArray::SetShape(int32_t dimensions, const int32_t* extents) {
    if (dimensions < 0 || (dimensions > 0 && !extents) || dimensions_ > 0) return ZcError(ZC_E_RANGE);
    return BuildShape(dimensions, extents);
}

// Overwrites the pointers without freeing them, so the receiver must have no shape. The source
// ends up empty, which keeps its destructor from freeing what was handed over.
void ZcMdArray::TakeContents(ZcMdArray& from) {
    elements_ = from.elements_.Take();
    count_ = from.count_;
    dimensions_ = from.dimensions_;
    extents_ = from.extents_;
    strides_ = from.strides_;
    cursor_ = from.cursor_;
    from.count_ = from.dimensions_ = 0;
    from.extents_ = from.strides_ = from.cursor_ = nullptr;
}

// The map gets an index vector of the new shape and fills in the old one; returning false leaves
// the new element empty. When BuildShape fails, the contents are taken back and the array is as
// before.
int32_t ZcMdArray::Rebuild(int32_t dimensions, const int32_t* extents, const IndexMap& map) {
    ZcMdArray old;
    old.TakeContents(*this);
    const int32_t status = BuildShape(dimensions, extents);
    if (status != ZC_OK) {
        TakeContents(old);
        return status;
    }
    // Sized for the old shape, which can have more dimensions than the new one, and never empty
    // even when the old array had no shape.
    std::vector<int32_t> from(static_cast<std::size_t>(old.dimensions_ > 0 ? old.dimensions_ : 1));
    for (int32_t e = 0; e < elements_.size; ++e) {
        if (map(cursor_, from.data())) {
            // Yields -1 when the old array had no dimensions, so a first dimension added to it
            // starts with empty elements.
            const int32_t source = old.ElementOf(from.data());
            if (source >= 0 && old.elements_.slots[source])
                ZcWaive(SetAtElement(e, old.elements_.slots[source]), "the slot was made with the new shape");
        }
        // The cursor runs like an odometer, the last index fastest.
        for (int32_t d = dimensions_ - 1; d >= 0; --d) {
            // Keeps the cursor in step with e: for extents 2 and 3 it runs (0,0), (0,1), (0,2),
            // (1,0), and so on.
            if (++cursor_[d] < extents_[d]) break;
            cursor_[d] = 0;
        }
    }
    return ZC_OK;  // `old` releases what was not taken
}

// The new dimension goes last and the old contents land at its index 0. Adding extent 2 to a 2 x 3
// array moves (1,2) to (1,2,0) and leaves (1,2,1) empty.
int32_t ZcMdArray::AddDimension(int32_t extent) {
    if (extent < 1) return ZcError(ZC_E_RANGE);
    std::vector<int32_t> extents(extents_, extents_ + dimensions_);
    extents.push_back(extent);
    const int32_t n = dimensions_;
    return Rebuild(n + 1, extents.data(), [n](const int32_t* v, int32_t* old) {
        if (v[n] != 0) return false;
        std::copy(v, v + n, old);
        return true;
    });
}

// Opens an empty slice before the index; an index equal to the extent appends one. Inserting at 1
// makes new index 2 read old index 1, while new index 0 stays put.
int32_t ZcMdArray::InsertAt(int32_t dimension, int32_t index) {
    if (dimension < 0 || dimension >= dimensions_ || index < 0 || index > extents_[dimension])
        return ZcError(ZC_E_RANGE);
    std::vector<int32_t> extents(extents_, extents_ + dimensions_);
    ++extents[dimension];
    const int32_t n = dimensions_;
    return Rebuild(n, extents.data(), [n, dimension, index](const int32_t* v, int32_t* old) {
        if (v[dimension] == index) return false;
        std::copy(v, v + n, old);
        if (v[dimension] > index) --old[dimension];
        return true;
    });
}

// Only the slice at index 0 of the dropped dimension survives. Dropping dimension 0 of a 2 x 3
// array leaves the three elements of its first row.
int32_t ZcMdArray::RemoveDimension(int32_t dimension) {
    if (dimension < 0 || dimension >= dimensions_) return ZcError(ZC_E_RANGE);
    std::vector<int32_t> extents(extents_, extents_ + dimensions_);
    extents.erase(extents.begin() + dimension);
    const int32_t n = dimensions_;
    return Rebuild(n - 1, extents.data(), [n, dimension](const int32_t* v, int32_t* old) {
        for (int32_t d = 0, k = 0; d < n; ++d) old[d] = d == dimension ? 0 : v[k++];
        return true;
    });
}

// Closes the gap over one slice: removing index 1 makes new index 1 read old index 2. The last
// remaining slice is refused, since an extent cannot fall to 0.
int32_t ZcMdArray::RemoveAt(int32_t dimension, int32_t index) {
    if (dimension < 0 || dimension >= dimensions_ || index < 0 || index >= extents_[dimension] ||
        extents_[dimension] < 2)
        return ZcError(ZC_E_RANGE);
    std::vector<int32_t> extents(extents_, extents_ + dimensions_);
    --extents[dimension];
    const int32_t n = dimensions_;
    return Rebuild(n, extents.data(), [n, dimension, index](const int32_t* v, int32_t* old) {
        std::copy(v, v + n, old);
        if (v[dimension] >= index) ++old[dimension];
        return true;
    });
}

// Changes happen at the high end, so the lower indices keep their objects. Each step rebuilds the
// whole array, and if one fails the earlier steps stay in effect.
int32_t ZcMdArray::Resize(int32_t dimension, int32_t extent) {
    if (dimension < 0 || dimension >= dimensions_ || extent < 1) return ZcError(ZC_E_RANGE);
    // Slice by slice through the virtual slots, so a derived array's labels follow each step.
    while (extents_[dimension] > extent)
        if (const int32_t s = RemoveAt(dimension, extents_[dimension] - 1); s != ZC_OK) return s;
    while (extents_[dimension] < extent)
        if (const int32_t s = InsertAt(dimension, extents_[dimension]); s != ZC_OK) return s;
    return ZC_OK;
}

// ---- elements --------------------------------------------------------------------------------------

int32_t ZcMdArray::CheckIndex(const int32_t* index) const {
    if (!index && dimensions_ > 0) return ZcError(ZC_E_RANGE);
    for (int32_t d = 0; d < dimensions_; ++d)
        if (index[d] < 0 || index[d] >= extents_[d]) return ZcError(ZC_E_RANGE);
    return ZC_OK;
}

// Sums stride times index: with extents 2, 3, 4 the vector (1,2,3) gives 12 + 8 + 3 = 23, the last
// of 24 elements. An array without a shape gives -1, although CheckIndex accepts any vector there.
int32_t ZcMdArray::ElementOf(const int32_t* index) const {
    if (dimensions_ == 0 || CheckIndex(index) != ZC_OK) return -1;
    int32_t element = 0;
    for (int32_t d = 0; d < dimensions_; ++d) element += strides_[d] * index[d];
    return element;
}

// Null means either an empty element or an index outside the shape; the caller cannot tell them
// apart.
ZcObject* ZcMdArray::GetAtIndexVector(const int32_t* index) const {
    const int32_t element = ElementOf(index);
    return element < 0 ? nullptr : elements_.slots[element];
}

int32_t ZcMdArray::SetAtElement(int32_t element, ZcObject* object) {
    return elements_.SetAt(element, object, count_);
}

int32_t ZcMdArray::SetAtIndexVector(const int32_t* index, ZcObject* object) {
    const int32_t element = ElementOf(index);
    return element < 0 ? ZC_E_RANGE : SetAtElement(element, object);
}

// Never grows the array: without a shape, or with as many objects as slots, the answer is
// ZC_E_FULL. Past that check count_ promises an empty slot.
int32_t ZcMdArray::Add(ZcObject* object, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);
    if (!elements_.slots || count_ >= elements_.size) return ZcError(ZC_E_FULL);
    return elements_.AddToFirstEmpty(object, pos, count_, ZC_E_INTEGRITY);
}

ZcObject* ZcMdArray::GetAt(ZcPosition pos) const {
    ZcObject** slot = elements_.SlotOf(pos);
    return slot ? *slot : nullptr;
}
ZcObject* ZcMdArray::GetHead(ZcPosition* pos) const {
    return elements_.Locate(0, pos);
}
ZcObject* ZcMdArray::GetTail(ZcPosition* pos) const {
    return elements_.Locate(elements_.size - 1, pos);
}
ZcObject* ZcMdArray::GetNext(ZcPosition* pos) const {
    return elements_.Step(pos, 1);
}
ZcObject* ZcMdArray::GetPrev(ZcPosition* pos) const {
    return elements_.Step(pos, -1);
}

int32_t ZcMdArray::Remove(ZcObject* object, ZcObject** out) {
    return elements_.RemoveEvery(object, out, count_) ? ZC_OK : ZC_E_NOTFOUND;
}

// Drops the shape along with the objects, so SetShape is accepted again but Add fails until it has
// been called.
void ZcMdArray::RemoveAll() {
    FreeShape();
}

// A position that names no slot is a range error, while an empty slot or an array without a shape
// counts as not found. The out item is cleared first, so it is null on those failures.
int32_t ZcMdArray::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (!elements_.slots) return ZcError(ZC_E_NOTFOUND);
    ZcObject** slot = elements_.SlotOf(pos);
    if (!slot) return ZcError(ZC_E_RANGE);
    if (!*slot) return ZcError(ZC_E_NOTFOUND);
    return elements_.RemoveAt(pos, out, count_);
}

// ---- comparing, copying, storing -------------------------------------------------------------------

int32_t ZcMdArray::CompareElements(const ZcMdArray* other) const {
    return other ? elements_.Compare(other->elements_) : 1;
}

int32_t ZcMdArray::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The cast below is reached only when the class comparison gives 0.
    if (const int32_t c = GetClass()->Compare(other->GetClass())) return c;
    return CompareElements(static_cast<const ZcMdArray*>(other));
}

// Stricter than Compare: a 2 x 3 and a 3 x 2 array with the same flat elements are unequal here.
int32_t ZcMdArray::IsEqual(const ZcObject* other) const {
    if (!other || GetClass() != other->GetClass()) return 0;
    const auto* m = static_cast<const ZcMdArray*>(other);
    if (m->dimensions_ != dimensions_) return 0;
    for (int32_t d = 0; d < dimensions_; ++d)
        if (m->extents_[d] != extents_[d]) return 0;
    return elements_.Equal(m->elements_) ? 1 : 0;
}

// NewInstance picks the class of the copy, which then gets the same shape and the same object
// pointers, not copies of the objects. Any failure discards the half-filled copy and returns null.
ZcObject* ZcMdArray::Clone() const {
    auto* copy = static_cast<ZcMdArray*>(NewInstance());
    if (!copy) return nullptr;
    int32_t status = copy->ZcMdArray::SetShape(dimensions_, extents_);
    for (int32_t e = 0; e < elements_.size && status == ZC_OK; ++e)
        if (elements_.slots[e]) status = copy->SetAtElement(e, elements_.slots[e]);
    if (status != ZC_OK) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// Empty slots are written too, because an element's place is given only by its order in the
// stream. ReadBody must follow the same order: base part, dimension count, extents, elements.
int32_t ZcMdArray::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcCollection::Write(ar);
    if (status != ZC_OK) return status;
    ar.WriteInt16(dimensions_);
    for (int32_t d = 0; d < dimensions_; ++d) ar.WriteInt16(extents_[d]);
    for (int32_t e = 0; e < elements_.size && ar.GetError() == ZC_OK; ++e) ar.WriteObject(elements_.slots[e]);
    return ar.CheckStream();
}

int32_t ZcMdArray::ReadBody(ZcArchive& ar, int32_t) {
    const int32_t status = ZcCollection::Read(ar);
    if (status != ZC_OK) return ar.SetError(status);
    // RemoveAll and BuildShape both reset count_, so the value present after the base read is held
    // here and put back at the end.
    const int32_t storedCount = count_;
    int32_t dimensions = 0;
    if (ar.ReadCount(dimensions, 2) != ZC_OK) return ar.GetError();
    // The extra entry keeps the request above zero bytes when the stored array has no dimensions.
    auto* extents =
        static_cast<int32_t*>(ZcNewGuarded(sizeof(int32_t) * static_cast<std::size_t>(dimensions + 1)));
    if (!extents) return ar.SetError(ZC_E_NOMEMORY);
    for (int32_t d = 0; d < dimensions; ++d) ar.ReadInt16(extents[d]);
    // After a failed read some extents may be unset, so they are used only while the archive is
    // healthy. The old contents go before the stored shape is checked, so a refused shape leaves
    // the array empty.
    if (ar.IsHealthy()) {
        ZcMdArray::RemoveAll();
        if (const int32_t s = BuildShape(dimensions, extents); s != ZC_OK) ar.SetError(s);
    }
    ZcFreeGuarded(extents);
    if (!ar.IsHealthy()) return ar.GetResult();
    // Asks for four bytes per element before the loop starts, so a large shape in a short stream
    // fails here rather than part way through the elements.
    if (ar.Require(uint64_t(elements_.size) * 4) != ZC_OK) return ar.GetError();
    for (int32_t e = 0; e < elements_.size && ar.IsHealthy(); ++e) {
        ZcReadMember(ar, elements_.slots[e]);
    }
    count_ = storedCount;
    return ar.CheckStream();
}

int32_t ZcMdArray::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcMdArray::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
