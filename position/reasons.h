/*
 * Holds the fixed words the reader answers with when a text is no position. The Refusal constants
 * view string literals, so a copy of one or a reference to it stays valid for the whole program.
 * The plain string_view constants are no reasons by themselves: Refusal::Made joins them to a
 * piece of the text read. RefuseStop tells some reasons apart by their words, so changing words
 * here can change which reason is given.
 */
#pragma once

#include "position/refusal.h"

// The words of every refusal, in the terms a person pasting a position or
// reading a batch's messages knows: what the text holds that no position
// holds, never the parser's own terms.
namespace position::detail::reason {

// The text as a whole.
inline constexpr Refusal kEmpty{"an empty text"};
// Chosen when ReadBefore finds that what precedes the offending token or character is a position
// by itself. RefuseStop compares these words, so no other reason may share them.
inline constexpr Refusal kTrailingWords{"trailing words"};
inline constexpr Refusal kSeveralLines{"more than one line"};
inline constexpr Refusal kControl{"a control character"};
inline constexpr Refusal kNotUtf8{"a byte that is not UTF-8"};
inline constexpr Refusal kInvisible{"an unknown blank or invisible character"};
// `the character "("`; a character whose bytes do not fit says this.
inline constexpr std::string_view kCharacterBefore = "the character \"";
// With 15 bytes before and 1 after, the 40-byte buffer of Refusal leaves 24 bytes for the
// character itself.
inline constexpr std::string_view kCharacterAfter = "\"";
inline constexpr Refusal kCharacter{"a character that no position holds"};

// Numbers and their signs.
inline constexpr Refusal kSignApart{"a sign apart from its number"};
inline constexpr Refusal kLonePoint{"a decimal point without digits"};
inline constexpr Refusal kTwoPoints{"two decimal points"};
inline constexpr Refusal kNoSeparator{"no separator"};
inline constexpr Refusal kExponent{"exponent"};
inline constexpr Refusal kCommaDecimal{"a comma is no decimal point"};
inline constexpr Refusal kNoNumbers{"no numbers"};
inline constexpr Refusal kOneNumber{"one number"};
inline constexpr Refusal kThreeNumbers{"three numbers"};
inline constexpr Refusal kFiveNumbers{"five numbers"};
inline constexpr Refusal kTooManyNumbers{"too many numbers"};
inline constexpr Refusal kUnequalCounts{"not as many numbers on each side"};
inline constexpr Refusal kDecimalOnOneSide{"decimal degrees on one coordinate only"};
inline constexpr Refusal kSignInside{"a sign on minutes or seconds"};

// Separators between latitude and longitude.
inline constexpr Refusal kSeparators{"more than one comma or semicolon"};
inline constexpr Refusal kSeparatorAtAnEnd{"a comma or semicolon at an end"};

// Hemisphere letters.
inline constexpr Refusal kOtherLetters{"letters other than N, S, E and W"};
inline constexpr Refusal kMoreLetters{"more than two letters"};
inline constexpr Refusal kLettersOnOneCoordinate{"two letters on one coordinate"};
inline constexpr Refusal kLetterOnOneOnly{"a letter on one coordinate only"};
inline constexpr Refusal kLettersOutOfPlace{"letters out of place"};
inline constexpr Refusal kOuterLetters{"outer letters without a comma"};
inline constexpr Refusal kLongitudeFirst{"longitude before latitude"};
inline constexpr Refusal kTwoLatitudes{"two latitudes"};
inline constexpr Refusal kTwoLongitudes{"two longitudes"};
inline constexpr Refusal kSignAndLetter{"a sign and a letter on one coordinate"};
inline constexpr Refusal kLetterWithoutNumbers{"a letter without numbers"};
inline constexpr Refusal kOneCoordinate{"one coordinate only"};

// Degree, minute and second signs.
inline constexpr Refusal kDegreeSignOutOfPlace{"a degree sign out of place"};
inline constexpr Refusal kMinuteSignOutOfPlace{"a minute sign out of place"};
inline constexpr Refusal kSecondSignOutOfPlace{"a second sign out of place"};

// Values.
inline constexpr Refusal kDecimalBeforeLast{"a decimal before the last number"};
inline constexpr Refusal kBeyond90{"beyond 90\xC2\xB0"};
inline constexpr Refusal kBeyond180{"beyond 180\xC2\xB0"};
// "75 minutes"; a number too long to show says the words after "otherwise".
inline constexpr std::string_view kMinutes = " minutes";
// The unit takes 8 of the buffer's 40 bytes, so a number of up to 32 bytes is shown and a longer
// one gets these words.
inline constexpr Refusal kMinutesOtherwise{"minutes of 60 or more"};
inline constexpr std::string_view kSeconds = " seconds";
inline constexpr Refusal kSecondsOtherwise{"seconds of 60 or more"};
// Goes by the sign alone, so -0 is refused too.
inline constexpr Refusal kNegativeMetres{"a negative easting or northing"};

// Grid references.
inline constexpr Refusal kNoFigures{"no figures"};
inline constexpr Refusal kThreeGroups{"three figure groups"};
inline constexpr Refusal kManyGroups{"more than three figure groups"};
inline constexpr Refusal kOddRun{"an odd run of figures"};
// Tested before kOddRun, so 11 figures are called too many, not odd.
inline constexpr Refusal kLongRun{"more than 10 figures"};
inline constexpr Refusal kLongGroup{"more than 5 figures in a group"};
// TQ123 456 gets this; TQ123456 is a single run and may touch its letters.
inline constexpr Refusal kGroupTouchingLetters{"a group touching the letters"};
inline constexpr Refusal kUnequalGroups{"figure groups of unequal length"};
inline constexpr Refusal kSignedFigures{"a sign in a grid reference"};
inline constexpr Refusal kDecimalFigures{"a decimal point in a grid reference"};
// A comma or semicolon followed by letters is judged by those letters instead.
inline constexpr Refusal kSeparatorInReference{"a comma or semicolon in a grid reference"};
inline constexpr Refusal kPlaceSignInReference{
    "a degree, minute or second sign in a grid reference"};
// Given by RefuseWord only where the text before the letters is no position yet: TQ 1 2 Here has
// trailing words instead.
inline constexpr Refusal kLettersAmongFigures{"letters among the figures"};
inline constexpr Refusal kNoSquareI{"no square I in the Irish Grid"};

}  // namespace position::detail::reason
