#include "platform/print/TemplateSource.h"

#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace kl {

namespace {

constexpr int kPathFileAccessError = 75;

[[noreturn]] void badTemplate(const QString& path, const QString& why) {
    throw AppError(err::InvalidProcedureCall,
                   QStringLiteral(
                       "Il modello di stampa %1 non è valido (%2): il file del modello è danneggiato o non è "
                       "quello della versione installata.")
                       .arg(QDir::toNativeSeparators(path), why),
                   path);
}

// A4 in millimetres, the sheet every template is laid out on.
constexpr double kPaperShortMm = 210;
constexpr double kPaperLongMm = 297;
constexpr double kLargestFontSize = 1638;  // points, as word processors allow
constexpr int kLastPageNumberStart = 32767;

QString quoted(QStringView text) { return QStringLiteral("\"%1\"").arg(text); }

// A number attribute within lowest..highest; a text that is no number, an
// infinity or a number out of the range is refused naming the attribute.
double numberAttribute(const QXmlStreamAttributes& a, const char* name, double fallback, double lowest, double highest,
                       const QString& path) {
    if (!a.hasAttribute(QLatin1String(name))) return fallback;
    const QStringView text = a.value(QLatin1String(name));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        badTemplate(path, QStringLiteral("l'attributo %1 non è un numero: %2").arg(QLatin1String(name), quoted(text)));
    if (value < lowest || value > highest)
        badTemplate(path, QStringLiteral("l'attributo %1 deve essere compreso tra %2 e %3: %4")
                              .arg(QLatin1String(name))
                              .arg(lowest)
                              .arg(highest)
                              .arg(quoted(text)));
    return value;
}

// Margins of the sheet: four numbers, none negative, leaving room for the
// body across and down.
QMarginsF marginsAttribute(const QString& text, const QSizeF& paperMm, const QString& path) {
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    double v[4];
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        v[i] = parts[i].toDouble(&ok);
        ok = ok && std::isfinite(v[i]) && v[i] >= 0;
    }
    if (!ok)
        badTemplate(path,
                    QStringLiteral("l'attributo margins-mm vuole quattro numeri da 0 in su: %1").arg(quoted(text)));
    const QMarginsF margins(v[3], v[0], v[1], v[2]);  // top right bottom left
    if (margins.left() + margins.right() >= paperMm.width() || margins.top() + margins.bottom() >= paperMm.height())
        badTemplate(path, QStringLiteral("l'attributo margins-mm non lascia spazio sul foglio: %1").arg(quoted(text)));
    return margins;
}

Qt::Alignment alignmentAttribute(QStringView text) {
    if (text == u"left") return Qt::AlignLeft;
    if (text == u"right") return Qt::AlignRight;
    return Qt::AlignHCenter;
}

QString alignmentName(Qt::Alignment alignment) {
    if (alignment & Qt::AlignLeft) return QStringLiteral("left");
    if (alignment & Qt::AlignRight) return QStringLiteral("right");
    return QStringLiteral("center");
}

TemplatePageSetup readPageSetup(const QXmlStreamAttributes& a, const QString& path) {
    TemplatePageSetup page;
    if (a.value(QLatin1String("orientation")) == u"landscape") page.orientation = Orientation::Landscape;
    const QSizeF paper = page.orientation == Orientation::Landscape ? QSizeF(kPaperLongMm, kPaperShortMm)
                                                                    : QSizeF(kPaperShortMm, kPaperLongMm);
    if (a.hasAttribute(QLatin1String("margins-mm")))
        page.margins = marginsAttribute(a.value(QLatin1String("margins-mm")).toString(), paper, path);
    page.header = numberAttribute(a, "header-mm", page.header, 0, paper.height(), path);
    page.footer = numberAttribute(a, "footer-mm", page.footer, 0, paper.height(), path);
    if (a.hasAttribute(QLatin1String("font"))) page.fontName = a.value(QLatin1String("font")).toString();
    page.fontSize = numberAttribute(a, "font-size", page.fontSize, 1, kLargestFontSize, path);
    return page;
}

PageNumbering readNumbering(const QXmlStreamAttributes& a, const QString& path) {
    PageNumbering n;
    n.place = a.value(QLatin1String("place")) == u"header" ? PageNumberPlace::Header : PageNumberPlace::Footer;
    const double start = numberAttribute(a, "start", 1, 0, kLastPageNumberStart, path);
    if (start != std::trunc(start))
        badTemplate(path, QStringLiteral("l'attributo start deve essere un numero intero: %1")
                              .arg(quoted(a.value(QLatin1String("start")))));
    n.start = static_cast<int>(start);
    n.alignment = alignmentAttribute(a.value(QLatin1String("align")));
    n.text = a.value(QLatin1String("text")).toString();
    return n;
}

// The rich text of a section exactly as written between its tags; a section
// written as CDATA gives the CDATA's text.
QString sectionContent(QXmlStreamReader& reader, const QString& xml) {
    const qint64 start = reader.characterOffset();
    reader.skipCurrentElement();
    const qint64 afterEnd = reader.characterOffset();
    if (afterEnd <= start) return {};  // <section/>
    const qint64 endTag = xml.lastIndexOf(QLatin1Char('<'), afterEnd - 1);
    const QString raw = xml.mid(start, endTag - start);
    if (!raw.trimmed().startsWith(QLatin1String("<![CDATA["))) return raw;
    QXmlStreamReader cdata(QStringLiteral("<s>") + raw + QStringLiteral("</s>"));
    cdata.readNextStartElement();
    return cdata.readElementText();
}

// What is wrong in a template that is not well-formed XML, in the user's
// words and where: Qt's own texts are English.
[[noreturn]] void badXml(const QString& path, const QXmlStreamReader& reader) {
    QString why;
    switch (reader.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        why = QStringLiteral("il file finisce prima che i suoi elementi siano chiusi");
        break;
    case QXmlStreamReader::UnexpectedElementError: why = QStringLiteral("un elemento non è al suo posto"); break;
    case QXmlStreamReader::NotWellFormedError:
    case QXmlStreamReader::CustomError:
    case QXmlStreamReader::NoError:
        why = QStringLiteral(
            "il testo XML non è scritto correttamente (un elemento non chiuso o chiuso con un altro "
            "nome, un carattere non ammesso)");
        break;
    }
    // The reader counts the columns from 0: the user from 1, at the
    // character where the reading stopped.
    badTemplate(path, QStringLiteral("riga %1, colonna %2: %3")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber() + 1)
                          .arg(why));
}

}  // namespace

TemplateSource readTemplateSource(const QString& path) {
    QFile file(path);
    if (!file.exists()) throw AppError(err::FileNotFound, standardErrorDescription(err::FileNotFound), path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(err::PermissionDenied, standardErrorDescription(err::PermissionDenied), path);
    const QString xml = QString::fromUtf8(file.readAll());

    TemplateSource source;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"template") {
        if (reader.hasError()) badXml(path, reader);
        badTemplate(path, QStringLiteral("manca l'elemento <template>"));
    }
    bool hasBody = false;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"page") {
            source.page = readPageSetup(reader.attributes(), path);
            reader.skipCurrentElement();
        } else if (name == u"page-numbers") {
            source.numbering = readNumbering(reader.attributes(), path);
            reader.skipCurrentElement();
        } else if (name == u"header") {
            source.headerHtml = sectionContent(reader, xml);
        } else if (name == u"body") {
            source.bodyHtml = sectionContent(reader, xml);
            hasBody = true;
        } else if (name == u"footer") {
            source.footerHtml = sectionContent(reader, xml);
        } else {
            badTemplate(path, QStringLiteral("elemento <%1> sconosciuto").arg(name));
        }
    }
    if (reader.hasError()) badXml(path, reader);
    if (!hasBody) badTemplate(path, QStringLiteral("manca l'elemento <body>"));
    return source;
}

void writeTemplateSource(const QString& path, const TemplateSource& source) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("template"));

    const TemplatePageSetup& p = source.page;
    w.writeEmptyElement(QStringLiteral("page"));
    w.writeAttribute(QStringLiteral("orientation"), p.orientation == Orientation::Landscape
                                                        ? QStringLiteral("landscape")
                                                        : QStringLiteral("portrait"));
    w.writeAttribute(QStringLiteral("margins-mm"), QStringLiteral("%1 %2 %3 %4")
                                                       .arg(p.margins.top())
                                                       .arg(p.margins.right())
                                                       .arg(p.margins.bottom())
                                                       .arg(p.margins.left()));
    w.writeAttribute(QStringLiteral("header-mm"), QString::number(p.header));
    w.writeAttribute(QStringLiteral("footer-mm"), QString::number(p.footer));
    w.writeAttribute(QStringLiteral("font"), p.fontName);
    w.writeAttribute(QStringLiteral("font-size"), QString::number(p.fontSize));

    const auto section = [&w](const QString& name, const QString& html) {
        w.writeStartElement(name);
        w.writeCDATA(html);
        w.writeEndElement();
    };
    if (!source.headerHtml.isEmpty()) section(QStringLiteral("header"), source.headerHtml);
    section(QStringLiteral("body"), source.bodyHtml);
    if (!source.footerHtml.isEmpty()) section(QStringLiteral("footer"), source.footerHtml);

    if (const auto& n = source.numbering) {
        w.writeEmptyElement(QStringLiteral("page-numbers"));
        w.writeAttribute(QStringLiteral("place"),
                         n->place == PageNumberPlace::Header ? QStringLiteral("header") : QStringLiteral("footer"));
        w.writeAttribute(QStringLiteral("start"), QString::number(n->start));
        w.writeAttribute(QStringLiteral("align"), alignmentName(n->alignment));
        w.writeAttribute(QStringLiteral("text"), n->text);
    }
    w.writeEndElement();
    w.writeEndDocument();
    if (w.hasError() || !writeWholeFile(path, xml))
        throw AppError(kPathFileAccessError, standardErrorDescription(kPathFileAccessError), path);
}

}  // namespace kl
