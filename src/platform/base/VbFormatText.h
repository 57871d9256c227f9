#pragma once

#include <QString>

// Text patterns of Format (see VbFormat.h), as the original documents them:
//   @  a character of the text, or a blank when the text has run out
//   &  a character of the text, or nothing
//   <  the whole text in lower case      >  the whole text in upper case
//   !  placeholders filled from left to right (the default is right to left)
// Quoted and "\" escaped literals; any other character shows as itself.
// Filling from the right, the characters no placeholder takes come first,
// before the pattern's text (Format("123", "ab@c") = "12ab3c"); filling
// from the left, they come last (Format("123", "!ab@c") = "ab1c23").
// A pattern has at most two sections: the text's, and one for Null and the
// zero-length text.
namespace kl::formattext {

// True when the pattern's first section holds, outside quotes and escapes,
// one of @ & < > !: Format then takes the value as text.
bool isTextPattern(const QString& pattern);

// The text through the pattern; Null is formatted as isNull says.
QString format(const QString& text, const QString& pattern, bool isNull = false);

}  // namespace kl::formattext
