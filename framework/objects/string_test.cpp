/*
 * Checks the counted text and the number values against tables of expected results. The first test
 * gives each row a fresh string: one function puts it in the shared, borrowed or owned state, a
 * second changes it, and then status, text, length and capacity are compared. Capacity is checked
 * as exactly as the text because it shows which memory state the string ended in. The other tests
 * cover copying into a caller's buffer, searching and slicing, order across classes, and
 * conversion between numbers and text.
 */
#include "framework/objects/string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/objects/double.h"
#include "framework/objects/integer.h"
#include "zcchart/zc_status.h"

namespace {
// Borrowing strings point straight at this array, so the check after the loop can tell whether a
// change wrote through to it.
const char kAbc[] = "abc";
}

// The memory rules: what each change does to a string over the shared empty text, a borrowed literal
// and an owned buffer.
TEST(String, MemoryRules) {
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas in the rows must capture nothing.
        void (*start)(ZcString&);
        int32_t (*change)(ZcString&);  // answers a status
        int32_t status;
        const char* text;
        // Counts the terminating zero: an owned "abc" has 4, and reserving 9 characters gives 10.
        int32_t capacity;  // after the change
    };
    auto borrow = [](ZcString& s) { s.AttachLiteral(kAbc); };
    auto own = [](ZcString& s) { EXPECT_EQ(s.Assign("abc"), ZC_OK); };
    auto nothing = [](ZcString&) {};
    const Case cases[] = {
        {"literal borrowed", borrow, [](ZcString&) { return 0; }, ZC_OK, "abc", -1},
        {"append copies a literal exactly", borrow,
         [](ZcString& s) {
             s.Append('d');
             return 0;
         },
         ZC_OK, "abcd", 5},
        {"assign empty to a literal", borrow, [](ZcString& s) { return s.Assign(""); }, ZC_OK, "", 0},
        {"truncate a literal", borrow, [](ZcString& s) { return s.Truncate(2); }, ZC_E_RANGE, "abc", -1},
        {"truncate the shared text", nothing, [](ZcString& s) { return s.Truncate(0); }, ZC_E_RANGE, "", 0},
        {"truncate owned", own, [](ZcString& s) { return s.Truncate(1); }, ZC_OK, "a", 4},
        {"truncate past the text", own,
         [](ZcString& s) {
             // Nine characters are reserved but three are in use, so Truncate(5) must be refused
             // by the text's length, not by the room in the buffer.
             EXPECT_EQ(s.Reserve(9, true), ZC_OK);
             return s.Truncate(5);
         },
         ZC_E_RANGE, "abc", 10},
        {"upper copies a literal", borrow,
         [](ZcString& s) {
             s.MakeUpper();
             return 0;
         },
         ZC_OK, "ABC", 4},
        {"delete clamps", own,
         [](ZcString& s) {
             s.Delete(1, 99);
             return 0;
         },
         ZC_OK, "a", 4},
        {"delete copies a literal", borrow,
         [](ZcString& s) {
             s.Delete(0, 1);
             return 0;
         },
         ZC_OK, "bc", 4},
        {"insert at the end", own, [](ZcString& s) { return s.InsertChar('x', 3); }, ZC_E_RANGE, "abc", 4},
        {"insert at 0", own, [](ZcString& s) { return s.InsertChar('x', 0); }, ZC_OK, "xabc", 5},
        {"reserve keeps", own, [](ZcString& s) { return s.Reserve(9, true); }, ZC_OK, "abc", 10},
        {"reserve drops", own, [](ZcString& s) { return s.Reserve(9, false); }, ZC_OK, "", 10},
        {"free extra", own,
         [](ZcString& s) {
             EXPECT_EQ(s.Reserve(9, true), ZC_OK);
             return s.FreeExtra();
         },
         ZC_OK, "abc", 4},
        {"free extra to empty", own,
         [](ZcString& s) {
             // Truncating to nothing keeps the 4-byte buffer; it is FreeExtra on the empty text
             // that gives it up and brings the capacity to 0.
             EXPECT_EQ(s.Truncate(0), ZC_OK);
             return s.FreeExtra();
         },
         ZC_OK, "", 0},
        {"empty frees", own,
         [](ZcString& s) {
             s.Empty();
             return 0;
         },
         ZC_OK, "", 0},
        {"trim", own,
         [](ZcString& s) {
             // Three characters plus two and the zero make a buffer of 6; trimming only shortens
             // the text, so the capacity stays 6.
             s.Append(" \t");
             s.TrimRight();
             return 0;
         },
         ZC_OK, "abc", 6},
        {"append itself", own,
         [](ZcString& s) {
             // The source is the string's own buffer, which has to grow from 4 bytes to 7, so the
             // old characters must stay readable until they are copied.
             s.Append(s);
             return 0;
         },
         ZC_OK, "abcabc", 7},
        {"assign a part of itself", own, [](ZcString& s) { return s.Assign(s.CStr() + 1); }, ZC_OK, "bc", 4},
        {"reverse keeps characters", [](ZcString& s) { EXPECT_EQ(s.Assign("a\xc3\xa9z"), ZC_OK); },
         [](ZcString& s) {
             // The two bytes of the middle character must keep their order while the characters
             // change places. The expected text is written in two pieces because an a directly
             // after \xa9 would be taken as another hex digit.
             s.MakeReverse();
             return 0;
         },
         ZC_OK,
         "z\xc3\xa9"
         "a",
         5},
        {"too long", nothing, [](ZcString& s) { return s.Reserve(ZcString::kMaxLength + 1, false); },
         ZC_E_NOMEMORY, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZcString s;
        c.start(s);
        EXPECT_EQ(c.change(s), c.status);
        EXPECT_STREQ(s.CStr(), c.text);
        // Compared with strlen so that the stored count and the place of the terminating zero must
        // agree.
        EXPECT_EQ(s.GetLength(), static_cast<int32_t>(std::strlen(c.text)));
        EXPECT_EQ(s.GetCapacity(), c.capacity);
    }
    EXPECT_STREQ(kAbc, "abc");  // a borrowed literal is never written
    ZcString a, b;
    EXPECT_EQ(a.CStr(), b.CStr());  // one shared empty text
}

TEST(String, TextIntoACallerBuffer) {
    struct Case {
        const char* text;
        int32_t size;
        int32_t status;
        // The characters written, without the zero; a refused size comes back as it was given, as
        // with -3.
        int32_t sizeAfter;
        const char* written;
    };
    const Case cases[] = {
        {"abcdef", 4, ZC_E_TRUNCATED, 3, "abc"},
        {"abcdef", 7, ZC_OK, 6, "abcdef"},
        {"abcdef", 0, ZC_E_RANGE, 0, nullptr},
        {"abcdef", -3, ZC_E_RANGE, -3, nullptr},
        {"", 1, ZC_OK, 0, ""},
        {"a\xc3\xa9", 3, ZC_E_TRUNCATED, 1, "a"},  // cut on a character boundary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " size " + std::to_string(c.size));
        ZcString s(c.text);
        char buffer[16];
        // Filled with non-zero bytes, so the text comparison holds only if GetText writes the
        // terminating zero itself.
        std::memset(buffer, '#', sizeof buffer);
        int32_t size = c.size;
        EXPECT_EQ(s.GetText(buffer, size), c.status);
        EXPECT_EQ(size, c.sizeAfter);
        // A size below 1 has no room even for the zero, so those rows expect no text.
        if (c.written) {
            EXPECT_STREQ(buffer, c.written);
        }
    }
}

TEST(String, FindsSlicesAndComparisons) {
    ZcString s("hello");
    EXPECT_EQ(s.FindChar('l', 0), 2);
    EXPECT_EQ(s.FindChar('l', 3), 0);  // counted from the start
    EXPECT_EQ(s.FindChar('h', 1), -1);
    // The start lies beyond the five characters and must count as not found.
    EXPECT_EQ(s.FindChar('h', 6), -1);
    EXPECT_EQ(s.ReverseFind('l'), 3);
    struct Slice {
        // Holds one reference, given back by the Release in the loop.
        ZcString* made;
        const char* text;
    };
    // Counts past the end are cut to what is there: Mid(3, 99) gives the last two characters. A
    // start past the end gives an empty string, not null.
    const Slice slices[] = {{s.Left(2), "he"},
                            {s.Right(9), "hello"},
                            {s.Mid(1, 3), "ell"},
                            {s.Mid(3, 99), "lo"},
                            {s.Mid(9, 1), ""}};
    for (const Slice& sl : slices) {
        ASSERT_NE(sl.made, nullptr);
        EXPECT_STREQ(sl.made->CStr(), sl.text);
        sl.made->Release();
    }
    EXPECT_EQ(s.Left(-1), nullptr);
    EXPECT_EQ(s.Mid(-1, 2), nullptr);  // never before the text
    EXPECT_EQ(ZcString().Left(1), nullptr);

    // A null text ranks as empty, so a filled string is greater and an empty one equal. The cast
    // picks the character overload, as a bare null would match the object overload too.
    EXPECT_EQ(s.Compare(static_cast<const char*>(nullptr)), 1);
    EXPECT_EQ(ZcString().Compare(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(s.CompareNoCase("HELLO"), 0);
    EXPECT_EQ(s.CompareOrdinal("hellp"), -1);
    EXPECT_EQ(s.IsEqual("hello"), 1);
    EXPECT_EQ(s.IsEqual("hell"), 0);
}

TEST(Values, EqualityAndOrderAcrossClasses) {
    ZcString a("same"), b("same"), c("other");
    ZcInteger i(5), j(7);
    EXPECT_EQ(a.IsEqual(&b), 1);
    EXPECT_EQ(a.Compare(&b), 0);
    EXPECT_EQ(a.Compare(&c), 1);
    EXPECT_EQ(a.IsEqual(&i), 0);
    EXPECT_EQ(a.Compare(&i), 1);  // class names: ZcInteger before ZcString
    EXPECT_EQ(i.Compare(&a), -1);
    EXPECT_EQ(i.Compare(&j), -1);
    ZcDouble nan(std::nan("")), one(1.0), nan2(std::nan(""));
    EXPECT_EQ(nan.Compare(&one), 1);  // a NaN keeps a consistent place
    EXPECT_EQ(one.Compare(&nan), -1);
    // Under IEEE rules a NaN differs even from itself; here two of them must count as equal, in
    // keeping with their fixed place in the order.
    EXPECT_EQ(nan.IsEqual(&nan2), 1);
    EXPECT_EQ(nan.IsEqual(&one), 0);
    EXPECT_EQ(a.IsText(), -1);
    EXPECT_EQ(i.IsNumber(), -1);
    EXPECT_EQ(one.IsReal(), -1);
    EXPECT_EQ(i.IsReal(), 0);
}

TEST(Values, NumbersAndTexts) {
    struct Case {
        ZcValue* value;
        const char* text;
        double number;
    };
    ZcInteger minus5(-5);
    ZcDouble general(2.5), fixed(2.5, 2), big(1e300, 3);
    ZcString empty, decimal("12.5"), letters("12a"), negative("-3");
    const Case cases[] = {
        {&minus5, "-5", -5.0},    {&general, "2.5", 2.5}, {&fixed, "2.50", 2.5},   {&empty, "", 0.0},
        {&decimal, "12.5", 12.5}, {&letters, "12a", 0.0}, {&negative, "-3", -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at -1 so that the 0 expected for the empty text and for "12a" shows GetNumber
        // really stored it.
        double n = -1;
        EXPECT_EQ(c.value->GetNumber(n), ZC_OK);
        EXPECT_DOUBLE_EQ(n, c.number);
        ZcString s;
        EXPECT_EQ(c.value->ToString(s), ZC_OK);
        EXPECT_STREQ(s.CStr(), c.text);
    }
    ZcString longText;
    EXPECT_EQ(big.ToString(longText), ZC_OK);  // more than the 24 characters reserved at first
    // 1e300 prints 301 digits before the point; the point and three decimals bring it to 305.
    EXPECT_EQ(longText.GetLength(), 305);

    char buffer[8];
    // "-5" needs three bytes with its zero, so two hold only the minus sign. A number cut short
    // reports size -1, where a cut ZcString reports the length it wrote.
    int32_t size = 2;
    EXPECT_EQ(minus5.GetText(buffer, size), ZC_E_FULL);
    EXPECT_EQ(size, -1);
    EXPECT_STREQ(buffer, "-");
    size = 3;
    EXPECT_EQ(minus5.GetText(buffer, size), ZC_OK);
    EXPECT_EQ(size, 2);

    ZcDouble parsed;
    EXPECT_EQ(parsed.SetFromText("-12.25"), -1);
    EXPECT_DOUBLE_EQ(parsed.GetValue(), -12.25);
    EXPECT_EQ(parsed.SetFromText("x"), 0);
    auto* clone = static_cast<ZcDouble*>(fixed.Clone());
    EXPECT_EQ(clone->GetDecimals(), -1);  // the value only
    // Equal although the decimals differ (-1 against 2), so only the value counts.
    EXPECT_EQ(clone->IsEqual(&fixed), 1);
    clone->Release();
}
