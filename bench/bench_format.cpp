// Axis and point labels render every value through a compiled format code.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/format/format_group.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"

namespace {

// Times turning 100000 doubles into text with two decimals and grouped thousands. Both benches
// build the same numbers before timing starts and reuse one output string. One sets a format code
// once and runs each value through the format group, the other calls PrintGrouped, which prints
// with snprintf and inserts the commas itself.
constexpr int kCount = 100000;

std::vector<double> Numbers() {
    std::vector<double> numbers(kCount);
    double x = 1.0;
    for (int i = 0; i < kCount; ++i) {
        x = x * 1.7 + 0.37;
        // One subtraction is enough: x was at most 1e9 before the step, so it is now at most about
        // 1.7e9.
        if (x > 1e9) x -= 1e9;
        numbers[static_cast<std::size_t>(i)] = (i % 2 ? -x : x) / 7.0;
    }
    return numbers;
}

// "%.2f", then a comma every three integer digits.
void PrintGrouped(double x, std::string& out) {
    // Inputs here stay within 1e9 / 7 in magnitude, so the longest text is like -142857142.86, 13
    // characters.
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%.2f", x);
    out.clear();
    const char* digits = text;
    // The sign goes out first so that it is not counted as a digit; otherwise -123.00 would become
    // -,123.00.
    if (*digits == '-') out.push_back(*digits++);
    const char* point = std::strchr(digits, '.');
    const int whole = static_cast<int>(point ? point - digits : text + n - digits);
    for (int i = 0; i < whole; ++i) {
        out.push_back(digits[i]);
        const int left = whole - i - 1;
        // For 1234567.00, whole is 7 and commas follow the digits with 6 and 3 left, giving
        // 1,234,567.00.
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    out.append(digits + whole);
}

}  // namespace

static void BM_FormatNumber100k_Ours(benchmark::State& state) {
    ZcLoadFormatTablesForTest();
    const std::vector<double> numbers = Numbers();
    ZcFormatGroup group;
    int32_t position = 0;
    ZcWaive(group.SetCode("#,##0.00", &position), "a benchmark scene is drawn as far as it goes");
    ZcDouble value;
    std::string out;
    for (auto _ : state) {
        for (const double x : numbers) {
            value.SetValue(x);
            ZcWaive(group.Format(&value, out, nullptr, nullptr, nullptr),
                    "a benchmark scene is drawn as far as it goes");
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_FormatNumber100k_Ours)->Unit(benchmark::kMillisecond);

static void BM_FormatNumber100k_Baseline(benchmark::State& state) {
    const std::vector<double> numbers = Numbers();
    std::string out;
    for (auto _ : state) {
        for (const double x : numbers) {
            PrintGrouped(x, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_FormatNumber100k_Baseline)->Unit(benchmark::kMillisecond);
