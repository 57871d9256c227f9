#include "platform/print/PdfJoin.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>

namespace kl {

namespace {

// The joined document's fixed objects; the parts' objects follow.
constexpr int kInfo = 1;
constexpr int kCatalog = 2;
constexpr int kPageTree = 3;
constexpr int kFirstObject = 4;

// Reads the tokens of the cross-reference table and the trailer.
class Tokens {
public:
    Tokens(const QByteArray& text, qsizetype from) : text_(text), at_(from) {}

    QByteArray next() {
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
        const qsizetype start = at_;
        while (at_ < text_.size() && !isSpace(text_[at_])) ++at_;
        return text_.mid(start, at_ - start);
    }
    std::optional<qint64> number() {
        bool ok = false;
        const qint64 n = next().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    const QByteArray& text_;
    qsizetype at_;
};

// A part as the writer laid it out: its objects by number, each from its
// "n 0 obj" to the next object (or the cross-reference table).
struct Part {
    QByteArray header;
    std::map<int, QByteArray> objects;
    int info = 0;
    int catalog = 0;
};

std::optional<Part> readPart(const QByteArray& pdf) {
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return std::nullopt;
    const std::optional<qint64> xref = Tokens(pdf, startxref + 9).number();
    if (!xref || *xref <= 0 || *xref >= startxref) return std::nullopt;
    Tokens table(pdf, *xref);
    if (table.next() != "xref") return std::nullopt;
    const std::optional<qint64> first = table.number();
    const std::optional<qint64> count = table.number();
    if (first != 0 || !count || *count < 2) return std::nullopt;
    std::map<qint64, int> byOffset;  // offset, object number
    for (qint64 n = 0; n < *count; ++n) {
        const std::optional<qint64> offset = table.number();
        const std::optional<qint64> generation = table.number();
        const QByteArray use = table.next();
        if (!offset || !generation || (use != "n" && use != "f")) return std::nullopt;
        if (use == "f") continue;
        if (n == 0 || *offset <= 0 || *offset >= *xref || !byOffset.emplace(*offset, int(n)).second)
            return std::nullopt;
    }
    if (table.next() != "trailer" || byOffset.empty()) return std::nullopt;

    const QString trailer = QString::fromLatin1(pdf.mid(*xref, startxref - *xref));
    static const QRegularExpression infoRef(QStringLiteral(R"(/Info\s+(\d+)\s+0\s+R)"));
    static const QRegularExpression rootRef(QStringLiteral(R"(/Root\s+(\d+)\s+0\s+R)"));
    const QRegularExpressionMatch info = infoRef.match(trailer);
    const QRegularExpressionMatch root = rootRef.match(trailer);
    if (!info.hasMatch() || !root.hasMatch()) return std::nullopt;

    Part part;
    part.info = info.captured(1).toInt();
    part.catalog = root.captured(1).toInt();
    part.header = pdf.left(byOffset.begin()->first);
    for (auto it = byOffset.begin(); it != byOffset.end(); ++it) {
        const auto next = std::next(it);
        const qint64 end = next == byOffset.end() ? *xref : next->first;
        QByteArray object = pdf.mid(it->first, end - it->first);
        if (!object.startsWith(QByteArray::number(it->second) + " 0 obj")) return std::nullopt;
        part.objects.emplace(it->second, std::move(object));
    }
    if (!part.objects.contains(part.info) || !part.objects.contains(part.catalog)) return std::nullopt;
    return part;
}

// Where an object's dictionary ends and its stream's bytes begin (they are
// copied untouched); the whole object when it has no stream.
qsizetype streamStart(const QByteArray& object) {
    for (qsizetype at = object.indexOf("stream"); at >= 0; at = object.indexOf("stream", at + 1)) {
        qsizetype before = at;
        while (before > 0 && QByteArrayView(" \r\n").contains(object[before - 1])) --before;
        if (before >= 2 && object.mid(before - 2, 2) == ">>") return at;
    }
    return object.size();
}

// The writer names an embedded font's subset after its descriptor's number:
// renumbered, the name follows, so that two parts' subsets never share one.
QString subsetTag(int descriptor) {
    QString tag = QStringLiteral("/FontName /Q");
    for (int i = 0; i < 5; ++i) {
        tag += QChar(u'A' + descriptor % 26);
        descriptor /= 26;
    }
    return tag + u'+';
}

// The object's head with its number and its references renumbered.
std::optional<QByteArray> renumbered(const QByteArray& object, int number, const std::map<int, int>& numbers) {
    static const QRegularExpression heading(QStringLiteral(R"(^\d+ 0 obj)"));
    static const QRegularExpression reference(QStringLiteral(R"((?<![\d.])(\d+) 0 R\b)"));
    static const QRegularExpression fontName(QStringLiteral(R"(/FontName /Q[A-Z]{5}\+)"));
    const qsizetype stream = streamStart(object);
    QString head = QString::fromLatin1(object.left(stream));
    head.replace(heading, QString::number(number) + QStringLiteral(" 0 obj"));
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(head); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto to = numbers.find(m.captured(1).toInt());
        if (to == numbers.end()) return std::nullopt;
        out += QStringView(head).mid(from, m.capturedStart() - from);
        out += QString::number(to->second) + QStringLiteral(" 0 R");
        from = m.capturedEnd();
    }
    out += QStringView(head).mid(from);
    out.replace(fontName, subsetTag(number));
    return out.toLatin1() + object.mid(stream);
}

}  // namespace

bool PdfJoin::add(const QByteArray& pdf) {
    const std::optional<Part> part = readPart(pdf);
    if (!part) return false;

    static const QRegularExpression catalogOnly(
        QStringLiteral(R"(^\d+ 0 obj\s*<<\s*/Type\s*/Catalog\s*/Pages\s+(\d+)\s+0\s+R\s*>>\s*endobj\s*$)"));
    const QRegularExpressionMatch catalog = catalogOnly.match(QString::fromLatin1(part->objects.at(part->catalog)));
    if (!catalog.hasMatch()) return false;
    const int tree = catalog.captured(1).toInt();
    if (!part->objects.contains(tree) || tree == part->info) return false;
    static const QRegularExpression treeOnly(QStringLiteral(
        R"(^\d+ 0 obj\s*<<\s*/Type\s*/Pages\s*/Kids\s*\[([\d\sR]*)\]\s*/Count\s+(\d+)\s*(/ProcSet\s*\[[^\]]*\])?\s*>>\s*endobj\s*$)"));
    const QRegularExpressionMatch pages = treeOnly.match(QString::fromLatin1(part->objects.at(tree)));
    if (!pages.hasMatch()) return false;

    // The part's objects numbered after those of the parts before; its
    // page tree becomes the joined one.
    std::map<int, int> numbers{{tree, kPageTree}};
    int next = kFirstObject + int(objects_.size());
    for (const auto& [number, object] : part->objects)
        if (number != tree && number != part->info && number != part->catalog) numbers.emplace(number, next++);

    std::vector<int> kids;
    static const QRegularExpression kid(QStringLiteral(R"((\d+)\s+0\s+R)"));
    for (auto it = kid.globalMatch(pages.captured(1)); it.hasNext();) {
        const auto to = numbers.find(it.next().captured(1).toInt());
        if (to == numbers.end() || to->second < kFirstObject) return false;
        kids.push_back(to->second);
    }
    if (int(kids.size()) != pages.captured(2).toInt()) return false;

    // std::map walks the old numbers in order, as they were given the new.
    std::vector<QByteArray> objects;
    for (const auto& [number, to] : numbers) {
        if (to < kFirstObject) continue;
        std::optional<QByteArray> object = renumbered(part->objects.at(number), to, numbers);
        if (!object) return false;
        objects.push_back(std::move(*object));
    }
    if (parts_ == 0) {
        const std::optional<QByteArray> info = renumbered(part->objects.at(part->info), kInfo, {});
        if (!info) return false;
        single_ = pdf;
        header_ = part->header;
        info_ = *info;
        procSet_ = pages.captured(3).toLatin1();
    }
    ++parts_;
    for (QByteArray& object : objects) objects_.push_back(std::move(object));
    pages_.insert(pages_.end(), kids.begin(), kids.end());
    return true;
}

QByteArray PdfJoin::document() const {
    if (parts_ <= 1) return single_;
    QByteArray out = header_;
    std::vector<qsizetype> offsets;
    const auto object = [&](const QByteArray& bytes) {
        offsets.push_back(out.size());
        out += bytes;
    };
    object(info_);
    object(QByteArray::number(kCatalog) + " 0 obj\n<<\n/Type /Catalog\n/Pages " + QByteArray::number(kPageTree) +
           " 0 R\n>>\nendobj\n");
    QByteArray tree = QByteArray::number(kPageTree) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (const int page : pages_) tree += QByteArray::number(page) + " 0 R\n";
    tree += "]\n/Count " + QByteArray::number(qsizetype(pages_.size())) + '\n';
    if (!procSet_.isEmpty()) tree += procSet_ + '\n';
    object(tree + ">>\nendobj\n");
    for (const QByteArray& o : objects_) object(o);

    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(qsizetype(offsets.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(qsizetype(offsets.size() + 1)) + "\n/Info " +
           QByteArray::number(kInfo) + " 0 R\n/Root " + QByteArray::number(kCatalog) + " 0 R\n>>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

void PdfJoin::clear() { *this = PdfJoin(); }

}  // namespace kl
