#include "platform/sheet/CellReference.h"

namespace kl::sheet {

std::optional<CellRef> parseCellRef(QStringView text) {
    qsizetype i = 0;
    qint64 column = 0;
    while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128) {
        column = column * 26 + (text[i].toUpper().unicode() - 'A' + 1);
        if (column > kMaxColumn) return std::nullopt;
        ++i;
    }
    if (i == 0 || i == text.size()) return std::nullopt;
    if (text[i] == u'0') return std::nullopt;  // no leading zero, no row 0
    qint64 row = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        row = row * 10 + (text[i].unicode() - '0');
        if (row > kMaxRow) return std::nullopt;
    }
    return CellRef{int(column), int(row)};
}

QString columnLetters(int column) {
    QString letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

QString cellName(const CellRef& cell) { return columnLetters(cell.column) + QString::number(cell.row); }

}  // namespace kl::sheet
