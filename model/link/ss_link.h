// ZcChSsLink: the chart's link to a spreadsheet. It registers the chart window with the spreadsheet
// library, and on each update the library posts it reads the linked cells one by one and writes those
// that changed into the chart's data grid.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/objects/object.h"
#include "framework/objects/string.h"
#include "zcwin/kernel.h"

class LedgerlineDLL;
class ZcDataGrid;
class ZcValue;

class ZcChSsLink : public ZcObject {
    ZC_DECLARE_CLASS(ZcChSsLink)

  public:
    // What the library hands with its update message: the cells' extent is the first range's.
    struct Range {
        int32_t unused[2];
        int32_t rows;
        int32_t columns;
    };
    struct RangeList {
        int32_t count;
        const Range* range;
    };
    struct UpdateRequest {
        int32_t linkId;
        const RangeList* ranges;
    };
    // One cell asked of the library (1-based) and its answer.
    struct CellRequest {
        int32_t count;
        int32_t row;
        int32_t column;
    };
    static constexpr int32_t kValueBytes = 256;
    struct CellAnswer {
        int32_t type;
        char value[kValueBytes];
    };
    enum CellType : int32_t {
        kCellEmpty = 0,
        kCellNumber = 1,
        kCellText = 2,
        kCellNone = 3,
        kCellBoolean = 4
    };
    enum Mode : int32_t { kNotLinked = 0, kLinked = 1, kLinkedWithShape = 2 };

    ZcChSsLink() = default;
    // Lets go of the library's link, then of the library and the grid.
    ~ZcChSsLink() override;
    ZcChSsLink(const ZcChSsLink&) = delete;
    ZcChSsLink& operator=(const ZcChSsLink&) = delete;

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsStorable() const override { return -1; }
    ZcObject* NewInstance() const override;
    // The texts and the mode; the copy is not linked.
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CopyFrom(const ZcChSsLink& other);

    [[nodiscard]] virtual int32_t CompareMembers(const ZcChSsLink&) const { return 0; }
    // The extent of the update being served; 0 outside one.
    [[nodiscard]] virtual int32_t GetColumnCount() const;
    [[nodiscard]] virtual int32_t GetRowCount() const;

    // Links the window (which gets `message` on each change) to the cells, writing into grid; 0 and
    // nothing else with mode 0, 1000 without the library or when it refuses the link.
    [[nodiscard]] int32_t Initialize(HWND window, ZcDataGrid* grid, uint32_t message);
    // The library's update: codes 0-2 with this link's id refresh the grid; others are ignored.
    [[nodiscard]] int32_t OnLinkUpdate(int32_t code, const void* request);
    // 1000 when not linked or when the library refuses.
    [[nodiscard]] int32_t Unlink();
    // One cell of the update being served as a new value (none for an empty cell or one outside).
    [[nodiscard]] int32_t GetCell(int32_t row, int32_t column, ZcValue** value);

    ZcString& FirstText() { return first_; }
    ZcString& SecondText() { return second_; }
    [[nodiscard]] int32_t GetMode() const { return mode_; }
    void SetMode(int32_t mode) { mode_ = mode; }
    [[nodiscard]] int32_t GetLinkId() const { return linkId_; }
    [[nodiscard]] int32_t IsLinked() const { return linked_; }
    ZcDataGrid* GetDataGrid() const { return grid_; }

  private:
    struct CellReader {
        CellRequest request;
        CellAnswer answer;
    };
    const Range* FirstRange() const;
    [[nodiscard]] int32_t Refresh();
    // Changed cells of the sheet into the grid's labels and data.
    [[nodiscard]] int32_t WriteCells();
    // The grid's label levels and data extent from the used range of the cells.
    [[nodiscard]] int32_t FitGridToCells();
    // Whether the cell holds a value, or fails.
    [[nodiscard]] int32_t CellKind(int32_t row, int32_t column, int32_t& kind);

    ZcDataGrid* grid_ = nullptr;
    std::unique_ptr<CellReader> reader_;
    ZcString second_;
    ZcString first_;
    int32_t mode_ = kNotLinked;
    int32_t linkId_ = 0;
    int32_t linked_ = 0;
    const UpdateRequest* request_ = nullptr;
    LedgerlineDLL* library_ = nullptr;
};
