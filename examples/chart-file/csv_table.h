// CsvTable: a table read from comma-separated text: the first row holds the column labels, the first
// column the row labels, the other cells numbers (empty for a missing value). Quoted fields may hold
// commas, doubled quotes and line breaks. Header-only, so that the fuzz target reads with the same code.
#pragma once

#include <cerrno>
#include <cfloat>
#include <charconv>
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

// The fields of a text one after the other, and where each record starts among them (and where the last
// one ends).
struct Records {
    std::vector<std::string> fields;
    std::vector<size_t> starts{0};

    size_t Count() const { return starts.size() - 1; }
    size_t Size(size_t record) const { return starts[record + 1] - starts[record]; }
    const std::string& Field(size_t record, size_t column) const { return fields[starts[record] + column]; }
};

// Splits the text into records of fields; false (with a message) for an unclosed quote or too many cells.
inline bool SplitRecords(std::string_view text, Records& records, std::string& error) {
    std::string field;
    bool quoted = false;
    bool any = false;  // the current record has content
    auto endField = [&]() -> bool {
        records.fields.push_back(std::move(field));
        field.clear();
        if (records.fields.size() > CsvTable::kMaxCells) {
            error = "too many cells";
            return false;
        }
        return true;
    };
    auto endRecord = [&]() { records.starts.push_back(records.fields.size()); };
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
                endRecord();
            }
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
        endRecord();
    }
    return true;
}

inline std::string_view Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// A finite number that fills the whole cell, as strtod reads it. from_chars reads the plain decimal forms
// many times faster; whatever it does not take whole, or reads as subnormal, goes to strtod, which also
// takes a sign, hexadecimal and other spaces and answers ERANGE where the number does not fit.
inline bool ParseNumber(std::string_view cell, double& v) {
    const char* end = cell.data() + cell.size();
    const auto [stop, ec] = std::from_chars(cell.data(), end, v);
    if (ec == std::errc() && stop == end && (v == 0.0 || !(std::fabs(v) < DBL_MIN))) return std::isfinite(v);
    const std::string copy(cell);
    char* last = nullptr;
    errno = 0;
    v = std::strtod(copy.c_str(), &last);
    return last == copy.c_str() + copy.size() && errno != ERANGE && std::isfinite(v);
}

}  // namespace csv_detail

// Reads the table; false with a message naming the fault (row and column 1-based, as a spreadsheet).
inline bool ReadCsvTable(std::string_view text, CsvTable& out, std::string& error) {
    csv_detail::Records records;
    if (!csv_detail::SplitRecords(text, records, error)) return false;
    if (records.Count() < 2) {
        error = "needs a label row and at least one data row";
        return false;
    }
    const size_t width = records.Size(0);
    if (width < 2) {
        error = "needs a label column and at least one data column";
        return false;
    }
    out = CsvTable();
    out.columnLabels.reserve(width - 1);
    out.rowLabels.reserve(records.Count() - 1);
    out.values.reserve(records.Count() - 1);
    for (size_t c = 1; c < width; ++c) out.columnLabels.emplace_back(csv_detail::Trim(records.Field(0, c)));
    for (size_t r = 1; r < records.Count(); ++r) {
        const size_t cells = records.Size(r);
        if (cells > width) {
            error = "row " + std::to_string(r + 1) + " has more cells than the label row";
            return false;
        }
        out.rowLabels.emplace_back(csv_detail::Trim(records.Field(r, 0)));
        std::vector<std::optional<double>> row(out.Columns());
        for (size_t c = 1; c < cells; ++c) {
            const std::string_view cell = csv_detail::Trim(records.Field(r, c));
            if (cell.empty()) continue;
            double v = 0.0;
            if (!csv_detail::ParseNumber(cell, v)) {
                error = "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                        ": not a number: " + std::string(cell.substr(0, 40));
                return false;
            }
            row[c - 1] = v;
        }
        out.values.push_back(std::move(row));
    }
    return true;
}
