#pragma once

#include <string>

namespace optica {

// Numbers as a person reads them aloud in Catalan: a decimal comma, a dot
// between thousands, and the word "menys" for a minus sign.

// A length in pixels, unsigned: whole pixels below 1000 ("171 píxels",
// "1 píxel"); beyond, three significant figures, with "uns" when that rounded
// ("10.400 píxels", "uns 12.300 píxels", "uns 1,23 milions de píxels").
std::string SayPixels(double length);

// A coordinate to the nearest whole pixel, with its sign: "300", "menys 40.000".
std::string SayCoordinate(double value);

// A ratio, with its sign: two significant figures below 1 ("menys 0,71",
// "0,0025"), two decimals up to 10 ("2,5", "1,01"), whole above ("15").
// Never "1" unless it is exactly 1.
std::string SayFactor(double value);

// "de" before a phrase, elided where Catalan elides it: "d'uns 12.300
// píxels", "d'1 píxel", "d'11 píxels", but "de 1.000 píxels" (mil) and "de 50".
std::string De(const std::string& phrase);

}  // namespace optica
