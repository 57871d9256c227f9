#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kl::ini {

// The lines of a private-profile file and how the original platform reads
// them: a line is looked at with its surrounding blanks removed; "[name]"
// opens a section; a line whose first non-blank character is ";" is a
// comment, never a key; in a section every other non-blank line is an entry,
// its key before the first "=" and its value after it. A line without "="
// names a key that has no value: a read of it gives the default, a write
// gives it one. Names match ignoring letter case.

// The section name of a header line, or nothing.
std::optional<QString> sectionNameOf(const QString& line);

struct Entry {
    QString key;
    QString value;
    bool hasValue = true;  // false for a line without "="
};
// The entry of a line inside a section, or nothing for a blank line or a
// comment.
std::optional<Entry> entryOf(const QString& line);

// A value as a read returns it: blanks around it removed, then one pair of
// matching double or single quotes around it stripped.
QString unquoted(const QString& rawValue);

// Where a section lies: its header line and the first line after it.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};
// The first section of that name, or nothing.
std::optional<SectionSpan> findSection(const QStringList& lines, const QString& section);
// The line of the first entry of that key in the section (with or without
// "="), or -1.
qsizetype findEntry(const QStringList& lines, const SectionSpan& span, const QString& key);
// Where a new entry of the section goes: after its last non-blank line
// (comments included, so that they stay where they stand).
qsizetype insertionPoint(const QStringList& lines, const SectionSpan& span);

// The default of a read as GetPrivateProfileString returns it: its trailing
// blanks removed, its first character always kept (so " " stays " ").
QString defaultValue(const QString& value);

}  // namespace kl::ini
