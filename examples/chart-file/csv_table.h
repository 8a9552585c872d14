// CsvTable: a table read from comma-separated text: the first row holds the column labels, the first
// column the row labels, the other cells numbers (empty for a missing value). Quoted fields may hold
// commas, doubled quotes and line breaks. Header-only, so that the fuzz target reads with the same code.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvTable {
    static constexpr size_t kMaxCells = 1u << 20;  // a bound on what one file may ask to allocate

    std::vector<std::string> columnLabels;                   // one per data column
    std::vector<std::string> rowLabels;                      // one per data row
    std::vector<std::vector<std::optional<double>>> values;  // [row][column]

    size_t Rows() const { return rowLabels.size(); }
    size_t Columns() const { return columnLabels.size(); }
};

namespace csv_detail {

// Splits the text into records of fields; false (with a message) for an unclosed quote or too many cells.
inline bool SplitRecords(std::string_view text, std::vector<std::vector<std::string>>& records,
                         std::string& error) {
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool any = false;  // the current record has content
    size_t cells = 0;
    auto endField = [&]() -> bool {
        record.push_back(std::move(field));
        field.clear();
        if (++cells > CsvTable::kMaxCells) {
            error = "too many cells";
            return false;
        }
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            any = true;
            if (!endField()) return false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                if (!endField()) return false;
                records.push_back(std::move(record));
            }
            record.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) {
        error = "unclosed quote";
        return false;
    }
    if (any || !field.empty()) {
        if (!endField()) return false;
        records.push_back(std::move(record));
    }
    return true;
}

inline std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

}  // namespace csv_detail

// Reads the table; false with a message naming the fault (row and column 1-based, as a spreadsheet).
inline bool ReadCsvTable(std::string_view text, CsvTable& out, std::string& error) {
    std::vector<std::vector<std::string>> records;
    if (!csv_detail::SplitRecords(text, records, error)) return false;
    if (records.size() < 2) {
        error = "needs a label row and at least one data row";
        return false;
    }
    const std::vector<std::string>& head = records[0];
    if (head.size() < 2) {
        error = "needs a label column and at least one data column";
        return false;
    }
    out = CsvTable();
    for (size_t c = 1; c < head.size(); ++c) out.columnLabels.push_back(csv_detail::Trim(head[c]));
    for (size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& rec = records[r];
        if (rec.size() > head.size()) {
            error = "row " + std::to_string(r + 1) + " has more cells than the label row";
            return false;
        }
        out.rowLabels.push_back(csv_detail::Trim(rec[0]));
        std::vector<std::optional<double>> row(out.Columns());
        for (size_t c = 1; c < rec.size(); ++c) {
            const std::string cell = csv_detail::Trim(rec[c]);
            if (cell.empty()) continue;
            char* end = nullptr;
            errno = 0;
            const double v = std::strtod(cell.c_str(), &end);
            if (end != cell.c_str() + cell.size() || errno == ERANGE || !std::isfinite(v)) {
                error = "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                        ": not a number: " + cell.substr(0, 40);
                return false;
            }
            row[c - 1] = v;
        }
        out.values.push_back(std::move(row));
    }
    return true;
}
