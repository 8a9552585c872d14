/*
 * Keeps a data grid in step with a range of spreadsheet cells. Initialize loads the shared
 * library, registers the window and keeps the link id; later OnLinkUpdate lends the update's
 * request to Refresh, which may reshape the grid and then compares and writes cell by cell. The
 * row and column counts and GetCell all depend on that borrowed request, so outside an update the
 * extent here is 0. Status codes are passed up at each step, and the first failure ends the
 * refresh.
 */
#include "model/link/ss_link.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "framework/objects/integer.h"
#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"
#include "model/libraries/dynamic_link_library.h"
#include "support/constants.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcChSsLink, 1, &ZcMakeDefault<ZcChSsLink>, &ZcObject::ClassInfo)

namespace {

// FitGridToCells tells data from labels by these kinds. Text and booleans both count as
// kKindOther, so a boolean is taken for a label there.
enum CellKindCode : int32_t { kKindEmpty, kKindNumber, kKindOther };

// Exactly one of the two missing, or both there and different.
bool Differs(const ZcValue* held, const ZcValue* cell) {
    // When both are null the comparison is false, so an empty cell over an empty grid slot counts
    // as unchanged.
    if (!held || !cell) return held != cell;
    return held->Compare(cell) != 0;
}

}  // namespace

ZcChSsLink::~ZcChSsLink() {
    // This has to come before library_ is released, because Unlink calls through it. An object
    // that was never linked gets an error here, which is harmless.
    ZcWaive(Unlink(), "a destructor has no one to answer");
    ZcReleaseAndNull(library_);
    ZcReleaseAndNull(grid_);
}

ZcObject* ZcChSsLink::NewInstance() const {
    return new (std::nothrow) ZcChSsLink;
}

// The library, the grid and the link id stay as they are. The mode is taken over last, once both
// texts have been copied.
int32_t ZcChSsLink::CopyFrom(const ZcChSsLink& other) {
    if (&other == this) return ZC_OK;
    int32_t status = first_.Assign(other.first_);
    if (status == ZC_OK) status = second_.Assign(other.second_);
    if (status == ZC_OK) mode_ = other.mode_;
    return status;
}

ZcObject* ZcChSsLink::Clone() const {
    return ZcCloneChecked<ZcChSsLink>([this](ZcChSsLink& copy) { return copy.CopyFrom(*this); });
}

// The order second, first, mode, base is the stored format; ReadBody has to follow the same order.
int32_t ZcChSsLink::WriteBody(ZcArchive& ar) {
    ar.WriteObject(&second_);
    ar.WriteObject(&first_);
    ar.WriteInt16(mode_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcChSsLink::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> second_;
    if (ar.IsHealthy()) ar >> first_;
    // The value goes through a local so that its range can be checked before it reaches mode_: a
    // stored 2 is kept, a stored 5 becomes 0.
    int32_t mode = kNotLinked;
    ar.ReadInt16(mode);
    // A mode no setter stores leaves the link unlinked.
    mode_ = mode >= kNotLinked && mode <= kLinkedWithShape ? mode : kNotLinked;
    return ar.IsHealthy() ? ZcObject::Read(ar) : ar.GetResult();
}

int32_t ZcChSsLink::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChSsLink::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

// Linking.

int32_t ZcChSsLink::Initialize(HWND window, ZcDataGrid* grid, uint32_t message) {
    // Mode 0 returns early just when no library is held. With one held, control goes on so that an
    // existing link is removed first.
    if (!library_) {
        if (mode_ == kNotLinked) return ZC_OK;
        library_ = LedgerlineDLL::AcquireShared();
        // A wrapper that failed to load is dropped, so a later Initialize starts again from
        // acquiring it.
        if (library_ && library_->Load() != ZC_OK) ZcReleaseAndNull(library_);
        if (!library_) return ZcError(ZC_E_FACILITY);
    }
    // There is room for one link id. Overwriting it while linked would leave the old link with
    // nobody to delete it, so a refused Unlink ends the call here.
    if (linked_) {
        if (const int32_t status = Unlink(); status != ZC_OK) return status;
    }
    if (mode_ == kNotLinked) return ZC_OK;
    // Without a grid the library is not asked: a link it made would have nobody to delete it.
    if (!grid) {
        OutputDebugStringA("ZcChSsLink::Initialize called with NULL datagrid\n");
        return ZcError(ZC_E_FACILITY);
    }
    int32_t id = 0;
    const int32_t answer = library_->SSLinkNew(first_.CStr(), second_.CStr(), window, message, &id);
    if (answer != 0) {
        char text[80];
        std::snprintf(text, sizeof text, "ZcChSsLink::Initialize SSLinkNew error=[%d]\n", answer);
        OutputDebugStringA(text);
        linked_ = 0;
        return ZcError(ZC_E_FACILITY);
    }
    // The grid and the id are stored after the library has accepted the link, so a refusal leaves
    // the former grid in place.
    ZcReplaceRef(grid_, grid);
    linkId_ = id;
    linked_ = kZcTrue;
    return ZC_OK;
}

// The id is cleared after the library has agreed to delete the link; if it refuses, the link stays
// recorded and Unlink can be tried again. The grid and the library are kept for a later
// Initialize.
int32_t ZcChSsLink::Unlink() {
    if (!linked_ || !library_) return ZcError(ZC_E_FACILITY);
    if (library_->SSLinkDelete(linkId_) != 0) return ZcError(ZC_E_FACILITY);
    linkId_ = 0;
    linked_ = 0;
    return ZC_OK;
}

// Updates.

int32_t ZcChSsLink::OnLinkUpdate(int32_t code, const void* request) {
    const auto* update = static_cast<const UpdateRequest*>(request);
    if (!update || update->linkId != linkId_) {
        OutputDebugStringA("ZcChSsLink::OnLinkUpdate called with incorrect linkId\n");
        return ZC_OK;
    }
    if (code < 0 || code > 2) return ZC_OK;
    // The request belongs to the caller and is borrowed for this one call. It is reset on success
    // and failure alike, so no later call reads a pointer that may have gone.
    request_ = update;
    const int32_t status = Refresh();
    request_ = nullptr;
    return status;
}

// Ranges after the first are ignored. The result can be null even with a positive count, so
// callers have to test it.
const ZcChSsLink::Range* ZcChSsLink::FirstRange() const {
    if (!request_ || !request_->ranges || request_->ranges->count < 1) return nullptr;
    return request_->ranges->range;
}

int32_t ZcChSsLink::GetRowCount() const {
    const Range* range = FirstRange();
    return range && range->rows > 0 ? range->rows : 0;
}

int32_t ZcChSsLink::GetColumnCount() const {
    const Range* range = FirstRange();
    return range && range->columns > 0 ? range->columns : 0;
}

int32_t ZcChSsLink::Refresh() {
    if (!linked_ || !request_ || !grid_) return ZcError(ZC_E_FACILITY);
    // GetCell reuses this one buffer for all cells of the refresh instead of a local one per cell.
    reader_.reset(new (std::nothrow) CellReader);
    if (!reader_) return ZcError(ZC_E_NOMEMORY);
    // Fitting comes before writing, because WriteCells takes its loop bounds from the grid.
    int32_t status = mode_ == kLinkedWithShape ? FitGridToCells() : ZC_OK;
    if (status == ZC_OK) status = WriteCells();
    reader_.reset();
    return status;
}

// The grid's size decides which cells are read, not the update's extent. Column labels fill the
// top rows, row labels the left columns, and data the rest. With one label level each way, data
// row 1, column 0 comes from sheet cell (2, 1). The corner where both label areas meet is not
// read.
int32_t ZcChSsLink::WriteCells() {
    ZcDataGrid& grid = *grid_;
    const int32_t levelsC = grid.GetColumnLabelCount();
    const int32_t levelsR = grid.GetRowLabelCount();
    const int32_t rows = grid.GetRowCount();
    const int32_t columns = grid.GetColumnCount();
    // One sheet cell against what the grid holds; set runs only for a changed cell.
    auto take = [this](int32_t row, int32_t column, const ZcValue* held, auto set) {
        ZcValue* cell = nullptr;
        int32_t status = GetCell(row, column, &cell);
        if (status == ZC_OK && Differs(held, cell)) status = set(cell);
        if (cell) cell->Release();
        return status;
    };
    int32_t status = ZC_OK;
    for (int32_t i = 0; i < levelsC && status == ZC_OK; ++i) {
        // With two levels, sheet row 0 goes to level 1 and row 1 to level 0.
        const int32_t level = levelsC - 1 - i;  // the outermost level comes from the top row
        for (int32_t j = 0; j < columns && status == ZC_OK; ++j)
            status = take(i, levelsR + j, grid.GetColumnLabel(j, level),
                          [&](ZcValue* v) { return grid.SetColumnLabel(j, level, v); });
    }
    for (int32_t i = 0; i < levelsR && status == ZC_OK; ++i) {
        const int32_t level = levelsR - 1 - i;
        for (int32_t k = 0; k < rows && status == ZC_OK; ++k)
            status = take(levelsC + k, i, grid.GetRowLabel(k, level),
                          [&](ZcValue* v) { return grid.SetRowLabel(k, level, v); });
    }
    for (int32_t j = 0; j < columns && status == ZC_OK; ++j)
        for (int32_t k = 0; k < rows && status == ZC_OK; ++k)
            status = take(levelsC + k, levelsR + j, grid.DataAt(k, j),
                          [&](ZcValue* v) { return grid.SetData(k, j, v); });
    return status;
}

// After a failed read the kind is kKindEmpty, so the status has to be checked before the kind is
// trusted.
int32_t ZcChSsLink::CellKind(int32_t row, int32_t column, int32_t& kind) {
    ZcValue* cell = nullptr;
    const int32_t status = GetCell(row, column, &cell);
    kind = !cell ? kKindEmpty : cell->IsKindOf(&ZcDouble::ClassInfo) ? kKindNumber : kKindOther;
    if (cell) cell->Release();
    return status;
}

int32_t ZcChSsLink::FitGridToCells() {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    int32_t kind = kKindEmpty;
    int32_t status = ZC_OK;
    // The first value in row order, at (r, c).
    int32_t r = -1, c = -1;
    // Testing r in both loop conditions ends the whole search at the first value.
    for (int32_t row = 0; row < rows && r < 0; ++row)
        for (int32_t column = 0; column < columns && r < 0; ++column) {
            if (status = CellKind(row, column, kind); status != ZC_OK) return status;
            if (kind != kKindEmpty) {
                r = row;
                c = column;
            }
        }
    const bool found = r >= 0;
    int32_t labelRows = 0, labelColumns = 0;
    if (found && c > 0) {
        labelColumns = c;
        labelRows = rows;
        // The corner is empty here, so label rows last until the column left of the first value is
        // filled. With the first value at (0, 1) and cells (0, 0) and (1, 0) empty but (2, 0)
        // filled, there are two label rows and one label column.
        for (int32_t row = r + 1; row < rows && status == ZC_OK; ++row) {
            status = CellKind(row, c - 1, kind);
            if (kind != kKindEmpty) {
                labelRows = row;
                break;
            }
        }
    } else if (found) {
        // Numbers (or gaps) along the last row and the last column belong to the data.
        labelRows = r;
        // The scan runs leftwards along the last row. For "y", 3, 4 it passes the 3 at column 1
        // and stops at the text, which leaves one label column.
        for (int32_t column = columns - 2; column >= 0 && status == ZC_OK; --column) {
            status = CellKind(rows - 1, column, kind);
            if (kind == kKindOther) break;
            labelColumns = column;
        }
        // The scan runs upwards and stops before row r, so with three rows of numbers from row 0
        // it ends at labelRows 1, and the first row becomes column labels.
        for (int32_t row = rows - 2; row > r && status == ZC_OK; --row) {
            status = CellKind(row, columns - 1, kind);
            if (kind == kKindOther) break;
            labelRows = row;
        }
    }
    if (status != ZC_OK) return status;
    status = grid_->SetDimensions(labelColumns, labelRows, rows - labelRows, columns - labelColumns);
    // A grid that could not be resized is emptied, and the caller still gets the first error.
    if (status != ZC_OK) ZcWaive(grid_->SetDimensions(0, 0, 0, 0), "emptying takes no memory");
    return status;
}

int32_t ZcChSsLink::GetCell(int32_t row, int32_t column, ZcValue** value) {
    *value = nullptr;
    // A cell outside the extent is no error: it comes back as null, which lets WriteCells empty
    // grid slots the sheet no longer covers.
    if (row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount()) return ZC_OK;
    CellReader local{};
    CellReader& reader = reader_ ? *reader_ : local;
    reader.request = {1, row + 1, column + 1};
    // The buffer is reused, so it is zeroed to keep bytes of the previous cell out of a shorter
    // answer.
    std::memset(&reader.answer, 0, sizeof reader.answer);
    if (!library_ || library_->SSLinkGetData(linkId_, &reader.request, &reader.answer) != 0)
        return ZcError(ZC_E_FACILITY);
    const char* area = reader.answer.value;
    switch (reader.answer.type) {
        case kCellEmpty:
        case kCellNone:
            return ZC_OK;
        case kCellNumber: {
            double number = 0.0;
            // The area is a plain char array, so the bytes are copied out instead of being read
            // through a double pointer.
            std::memcpy(&number, area, sizeof number);
            *value = new (std::nothrow) ZcDouble(number);
            break;
        }
        case kCellText: {
            // The text ends at its zero or at the end of the area, whichever comes first.
            auto* text = new (std::nothrow) ZcString;
            if (text && text->Assign(area, static_cast<int32_t>(strnlen(area, kValueBytes))) != ZC_OK)
                ZcReleaseAndNull(text);
            *value = text;
            break;
        }
        case kCellBoolean: {
            int32_t flag = 0;
            std::memcpy(&flag, area, sizeof flag);
            *value = new (std::nothrow) ZcInteger(flag ? kZcTrue : kZcFalse);
            break;
        }
        // An unknown type is an error and ends the refresh at this cell; cells written before it
        // keep their new values.
        default:
            return ZcError(ZC_E_FACILITY);
    }
    return *value ? ZC_OK : ZcError(ZC_E_NOMEMORY);
}
