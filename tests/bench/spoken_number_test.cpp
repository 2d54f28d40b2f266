/*
 * Pins the Catalan phrases that SayPixels, SayCoordinate and SayFactor give for numbers, and the
 * cases where De elides its vowel. Each test walks a table of inputs and expected phrases. Lengths
 * drop their sign and some precision, while coordinates keep both the sign and the whole digits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "bench/spoken_number.h"

namespace optica {
namespace {

struct Said {
    double value;
    const char* text;
};

TEST(SpokenNumber, PixelsAsAPersonSaysThem)
{
    // From 1000 up a length keeps three significant digits, and "uns" marks a value this changed:
    // 12345.6 becomes "uns 12.300", but 10400 is exact. The tiny error in 10099.999999 still
    // counts as exact.
    const Said cases[] = {
        {0, "0 píxels"},
        {1, "1 píxel"},
        {-1, "1 píxel"},  // a length has no sign
        {171.43, "171 píxels"},
        {999.4, "999 píxels"},
        {999.5, "uns 1.000 píxels"},
        {1000, "1.000 píxels"},
        {10400, "10.400 píxels"},
        {12345.6, "uns 12.300 píxels"},
        {10099.999999, "10.100 píxels"},
        {40300, "40.300 píxels"},
        {1e6, "1 milió de píxels"},
        {1234567, "uns 1,23 milions de píxels"},
        {2e6, "2 milions de píxels"},
        {987654321, "uns 988 milions de píxels"},
        {2e9, "més de mil milions de píxels"},
        {std::numeric_limits<double>::infinity(), "més de mil milions de píxels"},
        {std::numeric_limits<double>::quiet_NaN(), "més de mil milions de píxels"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SayPixels(c.value), c.text) << c.value;
    }
}

TEST(SpokenNumber, CoordinatesAreWholeAndSigned)
{
    // A value that rounds to zero must lose its "menys", as -0.3 does.
    const Said cases[] = {
        {300, "300"},
        {0, "0"},
        {-0.3, "0"},
        {-40000, "menys 40.000"},
        {1234567, "1.234.567"},
        {2.5, "3"},
        {-3e9, "menys mil milions"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SayCoordinate(c.value), c.text) << c.value;
    }
}

TEST(SpokenNumber, FactorsNeverRoundToOneUnlessOne)
{
    // Two digits would turn 0.999 into 1, so values near one keep more digits.
    const Said cases[] = {
        {-1, "menys 1"},
        {1, "1"},
        {-0.714285, "menys 0,71"},
        {2.631578, "2,63"},
        {2.5, "2,5"},
        {-1.176470, "menys 1,18"},
        {-0.0024876, "menys 0,0025"},
        {0.5, "0,5"},
        {1.00002, "1,00002"},
        {0.999, "0,999"},
        {-100, "menys 100"},
        {15.4, "15"},
        {9.999, "10"},
        {123456, "123.000"},
        {0, "0"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(SayFactor(c.value), c.text) << c.value;
    }
}

TEST(SpokenNumber, DeIsElidedBeforeAVowelSound)
{
    // Elision follows the spoken word, not the digit: 11 starts with a vowel, but 1.000 is "mil"
    // and 111 is "cent onze".
    const std::pair<const char*, const char*> cases[] = {
        {"50 píxels", "de 50 píxels"},
        {"1 píxel", "d'1 píxel"},
        {"11 píxels", "d'11 píxels"},
        {"11.000 píxels", "d'11.000 píxels"},
        {"1.000 píxels", "de 1.000 píxels"},
        {"111 píxels", "de 111 píxels"},
        {"1,23 milions de píxels", "d'1,23 milions de píxels"},
        {"uns 12.300 píxels", "d'uns 12.300 píxels"},
        {"0 píxels", "de 0 píxels"},
        {"més de mil milions de píxels", "de més de mil milions de píxels"},
    };
    for (const auto& [phrase, said] : cases) {
        EXPECT_EQ(De(phrase), said);
    }
}

}  // namespace
}  // namespace optica
