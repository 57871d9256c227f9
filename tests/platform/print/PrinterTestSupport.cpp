#include "PrinterTestSupport.h"

#include <QFile>
#include <QRegularExpression>

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int pdfPageCount(const QString& path) {
    // "/Type /Page" names a page; "/Type /Pages" the page tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    const QString text = QString::fromLatin1(readFile(path));
    int count = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++count;
    return count;
}

void kl::PrintTo(const PrintFont& font, std::ostream* os) {
    *os << font.name.toStdString() << ' ' << font.size << (font.bold ? " bold" : "") << (font.italic ? " italic" : "")
        << (font.underline ? " underline" : "");
}
