#include "platform/ini/IniLines.h"

namespace kl::ini {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

std::optional<QString> sectionNameOf(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith('[')) return std::nullopt;
    const qsizetype close = text.indexOf(']');
    if (close < 0) return std::nullopt;
    return text.mid(1, close - 1);
}

std::optional<Entry> entryOf(const QString& line) {
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(u';')) return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) return Entry{text, QString(), false};
    return Entry{text.left(equals).trimmed(), text.mid(equals + 1).trimmed(), true};
}

QString unquoted(const QString& rawValue) {
    const QString value = rawValue.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == '"' || first == '\'') && value.back() == first) return value.mid(1, value.size() - 2);
    }
    return value;
}

std::optional<SectionSpan> findSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionNameOf(lines[i]);
        if (!name || !sameName(*name, section)) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionNameOf(lines[end])) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

qsizetype findEntry(const QStringList& lines, const SectionSpan& span, const QString& key) {
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto entry = entryOf(lines[i]);
        if (entry && sameName(entry->key, key)) return i;
    }
    return -1;
}

qsizetype insertionPoint(const QStringList& lines, const SectionSpan& span) {
    qsizetype point = span.end;
    while (point > span.header + 1 && lines[point - 1].trimmed().isEmpty()) --point;
    return point;
}

QString defaultValue(const QString& value) {
    qsizetype end = value.size();
    while (end > 1 && value[end - 1] == u' ') --end;
    return value.left(end);
}

}  // namespace kl::ini
