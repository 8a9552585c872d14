// Fuzzer bytes as a chart-file CSV: a table read must be rectangular with finite numbers.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "examples/chart-file/csv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CsvTable table;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ReadCsvTable(text, table, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (table.Rows() == 0 || table.Columns() == 0 || table.values.size() != table.Rows()) __builtin_trap();
    for (const auto& row : table.values) {
        if (row.size() != table.Columns()) __builtin_trap();
        for (const auto& v : row)
            if (v && !std::isfinite(*v)) __builtin_trap();
    }
    return 0;
}
