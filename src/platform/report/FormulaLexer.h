#pragma once

#include <QString>

#include <vector>

namespace kl::report {

// The tokens of a record-selection formula.
struct FormulaToken {
    enum class Type {
        Field,   // {Table.Field}: text is what stands between the braces
        Number,  // digits with an optional decimal point
        Text,    // a quoted text: text is its value, doubled quotes undone
        Word,    // and, or, not, isnull, in, date...
        Symbol,  // = <> < > <= >= ( ) [ ] , -
        End
    };
    Type type = Type::End;
    QString text;
    int position = 0;  // 0-based offset in the formula
};

// Splits a formula into tokens; a text or field left open, or a character
// the syntax does not use, is a formula error.
std::vector<FormulaToken> tokenizeFormula(const QString& formula);

}  // namespace kl::report
