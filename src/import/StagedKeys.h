#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// The keys of the rows one staging has written to a staging table, so that
// the duplicate check of each further line is answered without asking the
// table in the usual case.
//
// A key is known only when every part is written in its one plain form:
// the parts stored as text are ASCII digits (digits are equal for the
// table's text comparison only when they are the same digits, letter case
// and accents aside), the parts stored as numbers are whole numbers (stored
// as they are, so compared as they are). A line written any other way
// (" 12", "+12", "12 ") is asked to the table, as is every line once a row of
// such a key has been staged, since the table may find that row equal to a
// plain one. The staging keeps the keys only when the table's key columns
// are of those types: text where the line's text is bound, numbers where
// its number is.
class ChiaviInAppoggio {
public:
    // The key of the parts, or none when a part is not in its plain form.
    static std::optional<QString> chiave(std::initializer_list<QString> testi, std::initializer_list<double> numeri);

    // Whether a row of the key was staged: none when only the table can say.
    std::optional<bool> scritta(const std::optional<QString>& chiave) const;
    // A row of the key has been staged.
    void scrivi(const std::optional<QString>& chiave);
    // The table cannot be answered from the keys (its key columns are not
    // of the types above): every line is asked to it.
    void disattiva() { incerte_ = true; }

private:
    QSet<QString> scritte_;
    bool incerte_ = false;
};
