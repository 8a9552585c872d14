/*
 * Manages a grid of object references kept in one flat slot vector, so row and column calls work
 * out a flat index and end in operations on cells_. The vector's size must stay rows_ times
 * columns_, and count_ must stay the number of filled cells, which is why the calls that edit
 * cells_ pass count_ along. SetSize keeps objects at their flat index, while inserting and
 * removing lines go through Rebuild, which keeps them with their row and column. The stored form
 * is the collection level, the two sides, then the cells in slot order.
 */
#include "framework/data/matrix.h"

#include <cstring>
#include <functional>
#include <vector>

#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcMatrix, 1, &ZcMakeDefault<ZcMatrix>, &ZcCollection::ClassInfo)

ZcMatrix::~ZcMatrix() {
    ZcWaive(ZcMatrix::SetSize(0, 0), "emptying frees and cannot fail for want of memory");
}

ZcObject* ZcMatrix::NewInstance() const {
    return new (std::nothrow) ZcMatrix();
}

// ---- positions and items ---------------------------------------------------------------------------

ZcObject* ZcMatrix::GetAt(ZcPosition pos) const {
    // A position that names no slot gives null, the same answer as an empty cell.
    ZcObject** slot = cells_.SlotOf(pos);
    return slot ? *slot : nullptr;
}

ZcObject* ZcMatrix::LocateIndex(int32_t index, ZcPosition* pos) const {
    return cells_.Locate(index, pos);
}

ZcObject* ZcMatrix::GetAtIndex(int32_t index) const {
    return LocateIndex(index, nullptr);
}

ZcObject* ZcMatrix::Locate(int32_t row, int32_t column, ZcPosition* pos) const {
    // Worked out in 64 bits, since row times columns_ can pass the 32-bit range. With 4 columns,
    // cell (1, 2) is slot 2 + 1 * 4 = 6. An index outside the vector is turned into -1, which
    // LocateIndex receives as a place that does not exist.
    const int64_t index = int64_t{column} + int64_t{row} * columns_;
    return LocateIndex(index < 0 || index >= cells_.size ? -1 : static_cast<int32_t>(index), pos);
}

ZcObject* ZcMatrix::GetAt(int32_t row, int32_t column) const {
    return Locate(row, column, nullptr);
}

ZcObject* ZcMatrix::GetHead(ZcPosition* pos) const {
    return LocateIndex(0, pos);
}
ZcObject* ZcMatrix::GetTail(ZcPosition* pos) const {
    // On an empty matrix this asks for index -1, the same value Locate uses for a place that does
    // not exist.
    return LocateIndex(cells_.size - 1, pos);
}
ZcObject* ZcMatrix::GetNext(ZcPosition* pos) const {
    return cells_.Step(pos, 1);
}
ZcObject* ZcMatrix::GetPrev(ZcPosition* pos) const {
    return cells_.Step(pos, -1);
}

int32_t ZcMatrix::Add(ZcObject* object, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);  // a null item would count as a filled cell
    // Covers a matrix without cells as well as a full one, so the search below starts only when a
    // free cell is expected.
    if (!cells_.slots || count_ >= cells_.size) return ZcError(ZC_E_FULL);
    return cells_.AddToFirstEmpty(object, pos, count_, ZC_E_FULL);
}

int32_t ZcMatrix::Remove(ZcObject* object, ZcObject** out) {
    cells_.RemoveEvery(object, out, count_);
    // The result is ZC_OK whether or not the object was found; a caller that needs to know must
    // look at out or at the count.
    return ZC_OK;
}

void ZcMatrix::RemoveAll() {
    ZcWaive(ZcMatrix::SetSize(0, 0), "emptying frees and cannot fail for want of memory");
}

int32_t ZcMatrix::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (!cells_.slots) return ZcError(ZC_E_NOTFOUND);
    return cells_.RemoveAt(pos, out, count_);
}

int32_t ZcMatrix::SetAtIndex(int32_t index, ZcObject* object) {
    return cells_.SetAt(index, object, count_);
}

int32_t ZcMatrix::SetAt(int32_t row, int32_t column, ZcObject* object) {
    const int64_t index = int64_t{column} + int64_t{row} * columns_;
    // The range test comes before the narrowing cast. The store then goes through the virtual
    // SetAtIndex, so an override sees row and column calls too.
    if (index < 0 || index >= cells_.size) return ZcError(ZC_E_RANGE);
    return SetAtIndex(static_cast<int32_t>(index), object);
}

// ---- shape -----------------------------------------------------------------------------------------

namespace {

// Whether a shape is one a matrix can take: no negative side and a vector within the guarded limit.
bool ShapeFits(int32_t rows, int32_t columns) {
    // Negative sides are ruled out before the casts, which would turn them into huge values. Two
    // sides below 2^31 give a product below 2^62, so the multiplication by 4 still fits in 64
    // bits.
    return rows >= 0 && columns >= 0 && uint64_t(rows) * uint64_t(columns) * 4 <= kZcGuardedMaxBytes;
}

}  // namespace

// Objects stay at their flat index, so a change of the column count moves them to other cells:
// going from 2 x 3 to 3 x 2, slot 3 was cell (1, 0) and becomes cell (1, 1).
int32_t ZcMatrix::SetSize(int32_t rows, int32_t columns) {
    if (!ShapeFits(rows, columns)) return ZcError(ZC_E_RANGE);
    const auto n = static_cast<int32_t>(uint64_t(rows) * uint64_t(columns));
    // One zero side is enough to free the vector, yet both sides are stored below as given. A 0 x
    // 5 matrix thus remembers its 5 columns, and InsertRows can build on them.
    if (n == 0) {
        cells_.Free();
        count_ = 0;
    } else {
        ZcSlotVector old = cells_.Take();
        if (!cells_.Allocate(n)) {
            // Putting the old vector back leaves the matrix as it was, since count_ and the two
            // sides have not been touched yet.
            cells_ = old;
            return ZcError(ZC_E_NOMEMORY);
        }
        const int32_t kept = n < old.size ? n : old.size;
        if (kept > 0)
            std::memcpy(cells_.slots, old.slots, sizeof(ZcObject*) * static_cast<std::size_t>(kept));
        // Without an old vector nothing is filled, and after shrinking only the first n slots
        // survive and are counted again. When the vector grows or keeps its size, every object
        // survives and count_ stands.
        if (!old.slots) {
            count_ = 0;
        } else if (n < old.size) {
            count_ = 0;
            for (int32_t i = 0; i < n; ++i)
                if (cells_.slots[i]) ++count_;
        }
        // The kept references moved to the new vector; the old one releases the rest.
        if (kept > 0) std::memset(old.slots, 0, sizeof(ZcObject*) * static_cast<std::size_t>(kept));
        old.Free();
    }
    rows_ = rows;
    columns_ = columns;
    return ZC_OK;
}

// Moves the vector over without touching reference counts. cells_ is overwritten, not freed, so
// the receiver must hold no vector. Both calls in Rebuild meet this: one fills a fresh temporary,
// the other runs after SetSize failed on an emptied matrix.
void ZcMatrix::TakeContents(ZcMatrix& from) {
    cells_ = from.cells_.Take();
    count_ = from.count_;
    rows_ = from.rows_;
    columns_ = from.columns_;
    from.count_ = from.rows_ = from.columns_ = 0;
}

int32_t ZcMatrix::Rebuild(Axis axis, int32_t at, int32_t count) {
    const bool removing = count < 0;
    const int32_t n = removing ? -count : count;
    ZcMatrix old;
    // The matrix is emptied first, so SetSize makes a blank vector instead of carrying objects
    // over by flat index.
    old.TakeContents(*this);
    const int32_t newRows = axis == Axis::Rows ? old.rows_ + count : old.rows_;
    const int32_t newColumns = axis == Axis::Columns ? old.columns_ + count : old.columns_;
    const int32_t status = SetSize(newRows, newColumns);
    if (status != ZC_OK) {
        // The contents go back as they were, so a failed insertion or removal changes nothing.
        TakeContents(old);
        return removing ? ZC_E_NOMEMORY : status;
    }
    // The line of the old matrix that new line j comes from, or -1 for an inserted one.
    auto source = [&](int32_t j) {
        if (j < at) return j;
        if (removing) return j + n;
        return j < at + n ? -1 : j - n;
    };
    for (int32_t r = 0; r < rows_; ++r) {
        const int32_t sr = axis == Axis::Rows ? source(r) : r;
        if (sr < 0) continue;
        for (int32_t c = 0; c < columns_; ++c) {
            const int32_t sc = axis == Axis::Columns ? source(c) : c;
            if (sc < 0) continue;
            // The old index needs the old column count, which differs from columns_ when columns
            // are inserted or removed.
            if (ZcObject* o = old.cells_.slots[sc + sr * old.columns_])
                ZcWaive(SetAt(r, c, o), "the cell lies inside the shape just made");
        }
    }
    return ZC_OK;  // `old` releases its references: kept objects hold the ones taken above
}

// A count below 1 would shift objects to wrong places; the callers never mean it.
int32_t ZcMatrix::RemoveColumns(int32_t first, int32_t count) {
    // The sum is made in 64 bits so that a large first and count cannot wrap past the test. The
    // negated count tells Rebuild to remove.
    if (first < 0 || count < 1 || int64_t{first} + count > columns_) return ZcError(ZC_E_RANGE);
    return Rebuild(Axis::Columns, first, -count);
}

int32_t ZcMatrix::RemoveRows(int32_t first, int32_t count) {
    if (first < 0 || count < 1 || int64_t{first} + count > rows_) return ZcError(ZC_E_RANGE);
    return Rebuild(Axis::Rows, first, -count);
}

int32_t ZcMatrix::InsertColumns(int32_t at, int32_t count) {
    // A position equal to columns_ is accepted and appends after the last column.
    if (at < 0 || at > columns_ || count < 1 || int64_t{columns_} + count > kZcMaxSlots)
        return ZcError(ZC_E_RANGE);
    return Rebuild(Axis::Columns, at, count);
}

int32_t ZcMatrix::InsertRows(int32_t at, int32_t count) {
    if (at < 0 || at > rows_ || count < 1 || int64_t{rows_} + count > kZcMaxSlots) return ZcError(ZC_E_RANGE);
    return Rebuild(Axis::Rows, at, count);
}

// The corners are given row first, but the shifts come column first: dc, then dr. The block and
// its destination must both lie inside the grid, or nothing is changed.
int32_t ZcMatrix::MoveBlock(int32_t r1, int32_t c1, int32_t r2, int32_t c2, int32_t dc, int32_t dr) {
    // Wider copies keep sums such as R2 + dr from overflowing.
    const int64_t R1 = r1, R2 = r2, C1 = c1, C2 = c2;
    if (!(0 <= R1 && R1 <= R2 && R1 + dr >= 0 && R2 < rows_ && R2 + dr < rows_ && 0 <= C1 && C1 <= C2 &&
          C1 + dc >= 0 && C2 < columns_ && C2 + dc < columns_))
        return ZcError(ZC_E_RANGE);
    const int32_t height = r2 - r1 + 1, width = c2 - c1 + 1;
    auto inBlock = [&](int32_t r, int32_t c) { return r >= r1 && r <= r2 && c >= c1 && c <= c2; };
    // Objects in destination cells outside the block give way.
    for (int32_t r = r1 + dr; r <= r2 + dr; ++r)
        for (int32_t c = c1 + dc; c <= c2 + dc; ++c) {
            ZcObject*& cell = cells_.slots[c + r * columns_];
            // Moving rows 0 to 1 down by one targets rows 1 and 2: row 1 belongs to the block and
            // is kept for the move, so only the objects in row 2 are released.
            if (cell && !inBlock(r, c)) {
                cell->Release();
                cell = nullptr;
                --count_;
            }
        }
    // Through a copy of the block, so overlapping source and destination need no ordering.
    std::vector<ZcObject*> block(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
    for (int32_t r = 0; r < height; ++r) {
        ZcObject** row = cells_.slots + c1 + (r1 + r) * columns_;
        std::memcpy(&block[static_cast<std::size_t>(r) * width], row, sizeof(ZcObject*) * width);
        // The pointers move without reference counting. Clearing the source keeps a reference from
        // standing in two slots, and count_ needs no change for the moved objects.
        std::memset(row, 0, sizeof(ZcObject*) * width);
    }
    for (int32_t r = 0; r < height; ++r)
        std::memcpy(cells_.slots + c1 + dc + (r1 + dr + r) * columns_,
                    &block[static_cast<std::size_t>(r) * width], sizeof(ZcObject*) * width);
    return ZC_OK;
}

int32_t ZcMatrix::CopyFrom(const ZcMatrix& other) {
    RemoveAll();
    const int32_t status = ZcMatrix::SetSize(other.rows_, other.columns_);
    if (status != ZC_OK) return status;
    for (int32_t i = 0; i < other.cells_.size; ++i)
        if (other.cells_.slots[i]) {
            // The object is shared with the other matrix. A failure here leaves the cells copied
            // so far; Clone deletes such a copy.
            const int32_t s = SetAtIndex(i, other.cells_.slots[i]);
            if (s != ZC_OK) return s;
        }
    return ZC_OK;
}

ZcObject* ZcMatrix::Clone() const {
    auto* copy = new (std::nothrow) ZcMatrix();
    if (copy && copy->CopyFrom(*this) != ZC_OK) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

// ---- comparing -------------------------------------------------------------------------------------

int32_t ZcMatrix::CompareCells(const ZcMatrix* other) const {
    return other ? cells_.Compare(other->cells_) : 1;
}

int32_t ZcMatrix::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The class order decides first, so the cast below is reached only when the classes compare as
    // equal.
    if (const int32_t c = GetClass()->Compare(other->GetClass())) return c;
    return CompareCells(static_cast<const ZcMatrix*>(other));
}

int32_t ZcMatrix::IsEqual(const ZcObject* other) const {
    if (!other || GetClass() != other->GetClass()) return 0;
    const auto* m = static_cast<const ZcMatrix*>(other);
    // The sides are tested apart from the cells, because 2 x 3 and 3 x 2 matrices both have six
    // slots.
    return m->rows_ == rows_ && m->columns_ == columns_ && cells_.Equal(m->cells_) ? 1 : 0;
}

// ---- stored form -----------------------------------------------------------------------------------

int32_t ZcMatrix::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcCollection::Write(ar);
    if (status != ZC_OK) return status;
    ar.WriteInt16(rows_).WriteInt16(columns_);
    for (int32_t i = 0; i < cells_.size && ar.GetError() == ZC_OK; ++i) ar.WriteObject(cells_.slots[i]);
    return ar.CheckStream();
}

int32_t ZcMatrix::ReadBody(ZcArchive& ar, int32_t) {
    const int32_t status = ZcCollection::Read(ar);
    if (status != ZC_OK) return ar.SetError(status);
    // SetSize below rewrites count_, so the number read with the collection level is set aside and
    // put back after the cells are in.
    const int32_t storedCount = count_;
    int32_t rows = 0, columns = 0;
    ar.ReadInt16(rows).ReadInt16(columns);
    if (ar.GetError() != ZC_OK) return ar.GetError();
    // A shape no matrix takes is refused as such; each cell of one it takes holds at least a reference
    // word, so a shape larger than the bytes left fails at once.
    if (!ShapeFits(rows, columns)) return ar.SetError(ZcError(ZC_E_RANGE));
    // A 100 x 50 matrix needs at least 10000 more bytes, and this is tested before any memory is
    // taken for the cells.
    if (ar.Require(uint64_t(rows) * uint64_t(columns) * 2) != ZC_OK) return ar.GetError();
    if (const int32_t s = SetSize(rows, columns); s != ZC_OK) return ar.SetError(s);
    for (int32_t i = 0; i < cells_.size && ar.IsHealthy(); ++i) {
        // Fills the slot directly and not through SetAt, so count_ does not follow here.
        ZcReadMember(ar, cells_.slots[i]);
    }
    count_ = storedCount;
    return ar.CheckStream();
}

int32_t ZcMatrix::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcMatrix::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
