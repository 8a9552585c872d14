/*
 * Answers whether a chart type is 3D or may stack by searching one constant table from the top; an
 * unknown code gives 0 for both.
 */
#include "model/chart/chart_type_table.h"

namespace {

constexpr ZcChartTypeInfo kRows[] = {
    {5009, 1, 0, -1},   {5011, 3, 0, -1},  {5013, 5, 0, -1},  {5015, 7, 0, -1},  {5017, 9, 0, -1},
    {5019, 11, 0, -1},  {5030, 21, 0, 0},  {5021, 14, 0, 0},  {5023, 16, 0, 0},  {5025, 18, 0, 0},
    {5024, 17, 0, 0},   {5026, 19, 0, 0},  {5028, 20, 0, -1}, {5031, 24, 0, 0},  {5008, 0, -1, -1},
    {5010, 2, -1, -1},  {5012, 4, -1, -1}, {5014, 6, -1, -1}, {5016, 8, -1, -1}, {5027, 12, -1, -1},
    {5018, 10, -1, -1}, {5029, 22, -1, 0}, {5020, 13, -1, 0}, {5022, 15, -1, 0}, {5032, 23, -1, 0},
    {5033, 25, -1, 0},  {5034, 26, -1, 0}, {0, 0, 0, 0},
};

const ZcChartTypeInfo* Find(int32_t code) {
    // The name id marks the end because 0 is a real type code, held by the row with name 5008.
    // Rows are in list order, so a type code cannot serve as an index.
    for (const ZcChartTypeInfo* row = kRows; row->nameId != 0; ++row)
        if (row->type == code) return row;
    return nullptr;
}

}  // namespace

const ZcChartTypeInfo* ZcChartTypeTable() {
    return kRows;
}

int32_t ZcChartTypeCanStack(int32_t code) {
    const ZcChartTypeInfo* row = Find(code);
    return row ? row->stacking : 0;
}

int32_t ZcChartTypeIs3d(int32_t code) {
    const ZcChartTypeInfo* row = Find(code);
    return row ? row->is3d : 0;
}
