#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kl::ini {

// The lines of a private-profile file and how the original platform reads
// them: a line is looked at with its surrounding blanks removed; "[name]"
// opens a section; in a section every other non-blank line is an entry,
// its key before the first "=" and its value after it (a line without "="
// is a key with an empty value). Names match ignoring letter case.

// The section name of a header line, or nothing.
std::optional<QString> sectionNameOf(const QString& line);

struct Entry {
    QString key;
    QString value;
};
// The entry of a line inside a section, or nothing for a blank line.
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
// The line of the first entry of that key in the section, or -1.
qsizetype findEntry(const QStringList& lines, const SectionSpan& span, const QString& key);
// Where a new entry of the section goes: after its last non-blank line.
qsizetype insertionPoint(const QStringList& lines, const SectionSpan& span);

}  // namespace kl::ini
