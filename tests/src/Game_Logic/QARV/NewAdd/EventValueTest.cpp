// The date-time, decimal and character conversions a one-parameter listener
// gets, beside the number, text and bool ones the store's tests cover.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventValue.h"

namespace {

using namespace Vellu_Qorb::Events;
using namespace std::chrono;

// What a one-parameter listener taking a T receives for `v`; nothing when the
// call would fail.
template <class T, class V>
std::optional<T> read(const V& v) {
    ArgBuffer buf;
    try {
        // ReadArg gives back an untyped pointer. The value is copied into the result here, while v
        // and buf are both still alive.
        return *static_cast<const T*>(ReadArg<T>(EventValue::Of(v), buf, true));
    } catch (const EventArgError&) {
        // Only the conversion error becomes an empty result. Another exception would escape and
        // fail the test.
        return std::nullopt;
    }
}

// A default-built EventValue stands for a value that was not sent. Nothing is caught here, so a
// type without a default would fail the test.
template <class T>
std::optional<T> readAbsent() {
    ArgBuffer buf;
    return *static_cast<const T*>(ReadArg<T>(EventValue(), buf, true));
}

// Builds the calendar day first and adds the time of day as durations. Parts left out mean
// midnight.
EventDateTime at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return EventDateTime{sys_days{year{y} / month{mo} / day{d}}} + hours(h) + minutes(mi) + seconds(s);
}

TEST(EventValueConversions, DateTimesComeFromTextAndGoToText) {
    EXPECT_EQ(readAbsent<EventDateTime>(), kEarliestDate);
    EXPECT_EQ(kEarliestDate, at(1, 1, 1));
    EXPECT_EQ(read<EventDateTime>(std::string("2024-02-29 13:05:09")), at(2024, 2, 29, 13, 5, 9));
    // A T between date and time and spaces around the whole text are both accepted.
    EXPECT_EQ(read<EventDateTime>(std::string(" 2024-03-01T00:00:01 ")), at(2024, 3, 1, 0, 0, 1));
    // A date alone means midnight of that day.
    EXPECT_EQ(read<EventDateTime>(std::string("1999-12-31")), at(1999, 12, 31));
    EXPECT_EQ(read<EventDateTime>(at(2020, 5, 6, 7)), at(2020, 5, 6, 7));
    EXPECT_EQ(read<std::string>(at(2020, 5, 6, 7, 8, 9)), "2020-05-06 07:08:09");
    EXPECT_EQ(read<std::string>(kEarliestDate), "0001-01-01 00:00:00");
    // In turn: no leap day in 2023, month 13, hour 24, a trailing letter, a word and an empty
    // text.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-01-01 24:00:00", "2024-01-01x", "tomorrow", ""})
        EXPECT_FALSE(read<EventDateTime>(std::string(bad))) << bad;
    // A date is no number and a number no date.
    EXPECT_FALSE(read<EventDateTime>(int64_t{1700000000}));
    EXPECT_FALSE(read<int32_t>(at(2020, 1, 1)));
    EXPECT_FALSE(read<bool>(at(2020, 1, 1)));
}

TEST(EventValueConversions, DecimalsKeepTheirDigitsAndRoundHalfToEven) {
    EXPECT_EQ(readAbsent<EventDecimal>(), EventDecimal{0});
    EXPECT_EQ(read<EventDecimal>(int64_t{9007199254740993}), EventDecimal{9007199254740993});  // past a double's digits
    EXPECT_EQ(read<EventDecimal>(std::string(" 12.25 ")), EventDecimal{12.25});
    EXPECT_EQ(read<EventDecimal>(true), EventDecimal{1});
    EXPECT_EQ(read<EventDecimal>(2.5), EventDecimal{2.5});
    // Ties go to the even neighbour: 2.5 gives 2, and 3.5 below gives 4.
    EXPECT_EQ(read<int32_t>(EventDecimal{2.5}), 2);
    EXPECT_EQ(read<int32_t>(EventDecimal{3.5}), 4);
    EXPECT_EQ(read<double>(EventDecimal{0.75}), 0.75);
    EXPECT_EQ(read<bool>(EventDecimal{0}), false);
    // The text shows 0.1 without the digits of its binary approximation, and a whole value such as
    // the next one gets no decimal point.
    EXPECT_EQ(read<std::string>(EventDecimal{0.1L}), "0.1");
    EXPECT_EQ(read<std::string>(EventDecimal{-1234567890123456789.0L}), "-1234567890123456789");
    EXPECT_FALSE(read<EventDecimal>(std::string("12,5")));
    // Infinity is refused both as text and as a number.
    EXPECT_FALSE(read<EventDecimal>(std::string("inf")));
    EXPECT_FALSE(read<EventDecimal>(1.0 / 0.0));
    EXPECT_FALSE(read<uint8_t>(EventDecimal{255.5}));  // rounds to 256
    // A character doesn't turn into a decimal, even when it is a digit.
    EXPECT_FALSE(read<EventDecimal>(EventChar{u'7'}));
}

TEST(EventValueConversions, CharactersAreOneCodeUnit) {
    EXPECT_EQ(readAbsent<EventChar>(), EventChar{0});
    EXPECT_EQ(read<EventChar>(std::string("A")), u'A');
    // Two UTF-8 bytes make one UTF-16 unit here, and three do in the next case, so length is
    // judged after decoding.
    EXPECT_EQ(read<EventChar>(std::string("\xC3\xA9")), u'\u00e9');
    EXPECT_EQ(read<EventChar>(std::string("\xE9\xB1\xBC")), u'\u9c7c');
    EXPECT_EQ(read<EventChar>(int32_t{65}), u'A');
    EXPECT_EQ(read<EventChar>(uint16_t{0xFFFF}), EventChar{0xFFFF});
    EXPECT_EQ(read<int32_t>(EventChar{u'A'}), 65);
    EXPECT_EQ(read<std::string>(EventChar{u'\u9c7c'}), "\xE9\xB1\xBC");
    // Half a surrogate pair has no UTF-8 form, so the replacement character U+FFFD is written
    // instead.
    EXPECT_EQ(read<std::string>(EventChar{0xD800}), "\xEF\xBF\xBD");  // a lone surrogate half
    // 200 lies above 127, the largest int8_t.
    EXPECT_FALSE(read<int8_t>(EventChar{200}));
    // Refused in turn: no character, two characters, a code point above U+FFFF that needs two
    // units, a sequence cut short, and an overlong form of the letter A.
    for (const char* bad : {"", "AB", "\xF0\x9F\x90\x9F", "\xC3", "\xC1\x81"}) EXPECT_FALSE(read<EventChar>(std::string(bad)));
    // Whole numbers must lie in 0 to 65535; this case and the next are one step outside at either
    // end.
    EXPECT_FALSE(read<EventChar>(int32_t{-1}));
    EXPECT_FALSE(read<EventChar>(int32_t{65536}));
    // Bool and floating values don't convert to a character, nor a character to them, although
    // whole numbers go both ways.
    EXPECT_FALSE(read<EventChar>(true));
    EXPECT_FALSE(read<EventChar>(65.0));
    EXPECT_FALSE(read<bool>(EventChar{u'1'}));
    EXPECT_FALSE(read<double>(EventChar{u'1'}));
}

}  // namespace
