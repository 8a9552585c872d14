#include "framework/objects/number_scan.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Sets the regional decimal separator for one test.
class DecimalSepScope {
  public:
    explicit DecimalSepScope(char sep) : old_(ZcDecimalSep) { ZcDecimalSep = sep; }
    ~DecimalSepScope() { ZcDecimalSep = old_; }

  private:
    char old_;
};
}  // namespace

TEST(NumberScan, ScanNumberStopsWhereTheNumberEnds) {
    struct Case {
        const char* text;
        int32_t ok;
        double value;
        std::size_t stop;  // offset where the scan stopped
    } cases[] = {
        {"-12.25", -1, -12.25, 6}, {"1.2.3", 0, 1.2, 3}, {"12a", 0, 12, 2},
        {"-7x", 0, 7, 2},          {"+1", 0, 0, 0},      {"1 ", 0, 1, 1},
        {"0042", -1, 42, 4},       {"1e5", 0, 1, 1},     {".5", -1, 0.5, 2},
    };
    for (const auto& c : cases) {
        const char* p = c.text;
        double v = 99;
        EXPECT_EQ(ZcScanNumber(&p, &v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(p - c.text), c.stop) << c.text;
    }
    const char* empty = "";
    double v = 3.5;
    EXPECT_EQ(ZcScanNumber(&empty, &v), -1);
    EXPECT_EQ(v, 3.5);  // an empty text leaves the value alone
}

TEST(NumberScan, RegionalDecimalSeparator) {
    DecimalSepScope comma(',');
    const char* p = "2,5";
    double v = 0;
    EXPECT_EQ(ZcScanNumber(&p, &v), -1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    p = "2.5";
    EXPECT_EQ(ZcScanNumber(&p, &v), 0);  // the full stop is no separator now
    char text[] = "1.25 and 3.5";
    ZcLocalizeDecimalPoint(text);
    EXPECT_STREQ(text, "1,25 and 3.5");
}

TEST(NumberScan, UnsignedAndWords) {
    const char* p = "0042x";
    int32_t n = -1;
    EXPECT_EQ(ZcScanUnsigned(&p, &n), -1);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(*p, 'x');
    p = "x1";
    EXPECT_EQ(ZcScanUnsigned(&p, &n), 0);
    const char* big = "2147483648";
    p = big;
    EXPECT_EQ(ZcScanUnsigned(&p, &n), 0);
    EXPECT_EQ(p, big);
    p = "  \tInches";
    ZcSkipBlanks(&p);
    EXPECT_EQ(ZcMatchText(&p, "inch"), -1);
    EXPECT_STREQ(p, "es");
    EXPECT_EQ(ZcMatchText(&p, "esx"), 0);
    EXPECT_STREQ(p, "es");
}

TEST(NumberScan, RoundAndTruncateDecimals) {
    struct Case {
        float v;
        int32_t k;
        float round, trunc;
    } cases[] = {
        {2.5f, 0, 3, 2}, {-2.5f, 0, -3, -2}, {1.234f, 2, 1.23f, 1.23f}, {-1.239f, 2, -1.24f, -1.23f},
        {0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ZcRoundDecimal(c.v, c.k), c.round) << c.v;
        EXPECT_FLOAT_EQ(ZcTruncDecimal(c.v, c.k), c.trunc) << c.v;
    }
}

TEST(NumberScan, CharScannerWalksUtf8Characters) {
    // The ANSI code page is UTF-8: a multi-byte sequence is one character; a stray byte stands for itself.
    ZcCharScanner s("a\xC3\xA9\xE2\x82\xAC\xFFz");
    const int32_t expected[] = {'a', 0xE9, 0x20AC, 0xFF, 'z', 0};
    for (const int32_t c : expected) {
        EXPECT_EQ(s.GetChar(), c);
        s.Next();
    }
    s.Next();  // stays at the end
    EXPECT_EQ(s.GetChar(), 0);
    ZcCharScanner cut("\xC3");  // a sequence cut short by the end is one byte
    EXPECT_EQ(cut.GetChar(), 0xC3);
    cut.Next();
    EXPECT_EQ(cut.GetChar(), 0);
}
