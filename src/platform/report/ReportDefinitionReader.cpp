#include "platform/report/ReportDefinitionReader.h"

#include "platform/report/ReportErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

namespace kl::report {

namespace {

enum class BandKind { Page, Detail, Totals };

// Lengths are twips from 0 to 32767 (over 57 cm, more than any sheet); font
// sizes points from 1 to 1638.
constexpr double kLongestLength = 32767;
constexpr double kLargestFontSize = 1638;

class DefinitionParser {
public:
    DefinitionParser(const QByteArray& xml, const QString& name, const QString& file)
        : xml_(xml), name_(name), file_(file.isEmpty() ? name : file) {}

    ReportDefinition run() {
        def_.name = name_;
        if (!xml_.readNextStartElement()) fail(QStringLiteral("manca l'elemento <report>"));
        if (xml_.name() != u"report") fail(QStringLiteral("l'elemento principale deve essere <report>"));
        readReportAttributes();
        readChildren([this](QStringView element) { reportChild(element); });
        if (xml_.hasError()) fail(xml_.errorString());
        if (def_.source.isEmpty()) fail(QStringLiteral("manca <data source=\"...\"/>"));
        return std::move(def_);
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        raiseReportError(err::InvalidDefinition,
                         QStringLiteral("%1, riga %2: %3").arg(file_).arg(xml_.lineNumber()).arg(what));
    }

    // Calls `child` for each child element; text between elements must be blank.
    void readChildren(const std::function<void(QStringView)>& child) {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isEndElement()) return;
            if (xml_.isStartElement())
                child(xml_.name());
            else if (xml_.isCharacters() && !xml_.isWhitespace())
                fail(QStringLiteral("testo inatteso"));
        }
        if (xml_.hasError()) fail(xml_.errorString());
    }

    void allowOnly(std::initializer_list<const char*> names) {
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            bool known = false;
            for (const char* n : names) known = known || a.name() == QLatin1String(n);
            if (!known) fail(QStringLiteral("attributo %1 sconosciuto in <%2>").arg(a.name(), xml_.name()));
        }
    }

    QString attribute(const char* name) const { return xml_.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char* name) const { return xml_.attributes().hasAttribute(QLatin1String(name)); }

    QString required(const char* name) {
        const QString value = attribute(name).trimmed();
        if (value.isEmpty()) fail(QStringLiteral("<%1> richiede %2").arg(xml_.name(), QLatin1String(name)));
        return value;
    }

    // A number attribute within lowest..highest; no number, an infinity or
    // a number out of the range is refused naming the attribute.
    double number(const char* name, double fallback, double lowest, double highest) {
        if (!has(name)) return fallback;
        bool ok = false;
        const double v = attribute(name).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            fail(QStringLiteral("%1 non è un numero: \"%2\"").arg(QLatin1String(name), attribute(name)));
        if (v < lowest || v > highest)
            fail(QStringLiteral("%1 deve essere da %2 a %3: \"%4\"")
                     .arg(QLatin1String(name))
                     .arg(lowest)
                     .arg(highest)
                     .arg(attribute(name)));
        return v;
    }

    double length(const char* name, double fallback = 0) { return number(name, fallback, 0, kLongestLength); }

    bool flag(const char* name, bool fallback) {
        if (!has(name)) return fallback;
        const QString v = attribute(name).trimmed().toLower();
        if (v == u"true") return true;
        if (v == u"false") return false;
        fail(QStringLiteral("%1 deve essere true o false").arg(QLatin1String(name)));
    }

    PrintFont font(PrintFont base) {
        if (has("font")) base.name = required("font");
        if (has("size")) base.size = number("size", base.size, 1, kLargestFontSize);
        base.bold = flag("bold", base.bold);
        base.italic = flag("italic", base.italic);
        base.underline = flag("underline", base.underline);
        if (base.size <= 0) fail(QStringLiteral("size deve essere positivo"));
        return base;
    }

    void readReportAttributes() {
        allowOnly({"orientation", "font", "size", "bold", "italic", "underline"});
        const QString orientation = attribute("orientation").trimmed().toLower();
        if (orientation == u"landscape")
            def_.orientation = Orientation::Landscape;
        else if (orientation.isEmpty() || orientation == u"portrait")
            def_.orientation = Orientation::Portrait;
        else
            fail(QStringLiteral("orientation deve essere portrait o landscape"));
        def_.font = font(PrintFont{});
    }

    void reportChild(QStringView element) {
        if (element == u"data") return data();
        if (element == u"sort") {
            allowOnly({"column"});
            def_.sortColumns << required("column");
            return skipEmpty();
        }
        if (element == u"parameter") return parameter();
        if (element == u"pageHeader") return band(def_.pageHeader, BandKind::Page);
        if (element == u"reportHeader") return band(def_.reportHeader, BandKind::Totals);
        if (element == u"group") return group();
        if (element == u"detail") return band(def_.detail, BandKind::Detail);
        if (element == u"reportFooter") return band(def_.reportFooter, BandKind::Totals);
        if (element == u"pageFooter") return band(def_.pageFooter, BandKind::Page);
        fail(QStringLiteral("elemento <%1> sconosciuto").arg(element));
    }

    void data() {
        allowOnly({"source", "alias"});
        def_.source = required("source");
        def_.formulaTables = QStringList{def_.source};
        for (const QString& alias : attribute("alias").split(u',', Qt::SkipEmptyParts))
            def_.formulaTables << alias.trimmed();
        skipEmpty();
    }

    void parameter() {
        allowOnly({"name", "default"});
        ReportParameterDef p{required("name"), attribute("default")};
        if (def_.parameter(p.name)) fail(QStringLiteral("parametro %1 dichiarato due volte").arg(p.name));
        def_.parameters.push_back(p);
        skipEmpty();
    }

    void group() {
        allowOnly({"column"});
        ReportGroup g;
        g.column = required("column");
        readChildren([&](QStringView element) {
            if (element == u"header")
                band(g.header, BandKind::Totals);
            else if (element == u"footer")
                band(g.footer, BandKind::Totals);
            else
                fail(QStringLiteral("elemento <%1> sconosciuto in <group>").arg(element));
        });
        def_.groups.push_back(std::move(g));
    }

    void band(Band& band, BandKind kind) {
        allowOnly({});
        readChildren([&](QStringView element) {
            if (element == u"row")
                band.lines.push_back(row(kind));
            else if (element == u"rule")
                band.lines.push_back(rule());
            else
                fail(QStringLiteral("elemento <%1> sconosciuto in una sezione").arg(element));
        });
    }

    ReportLine rule() {
        allowOnly({"x1", "x2", "height"});
        ReportLine line;
        line.kind = ReportLine::Kind::Rule;
        line.x1 = length("x1");
        line.x2 = length("x2");
        line.height = length("height");
        skipEmpty();
        return line;
    }

    ReportLine row(BandKind kind) {
        allowOnly({"height"});
        ReportLine line;
        line.height = length("height");
        readChildren([&](QStringView element) { line.items.push_back(item(element, kind)); });
        return line;
    }

    ReportItem item(QStringView element, BandKind kind) {
        allowOnly({"x", "width", "align", "format", "font", "size", "bold", "italic", "underline", "column", "name"});
        ReportItem item;
        item.x = length("x");
        item.width = length("width");
        item.align = align();
        item.format = attribute("format");
        item.font = font(def_.font);
        if (element == u"text") {
            item.kind = ReportItem::Kind::Text;
        } else if (element == u"page") {
            item.kind = ReportItem::Kind::PageNumber;
        } else if (element == u"field") {
            item.kind = ReportItem::Kind::Field;
            item.name = required("column");
        } else if (element == u"param") {
            item.kind = ReportItem::Kind::Parameter;
            item.name = required("name");
            if (!def_.parameter(item.name)) fail(QStringLiteral("parametro %1 non dichiarato").arg(item.name));
        } else if (element == u"sum" || element == u"count") {
            if (kind != BandKind::Totals)
                fail(QStringLiteral("<%1> va solo nelle intestazioni e nei piè di pagina dei gruppi e del report")
                         .arg(element));
            item.kind = element == u"sum" ? ReportItem::Kind::Sum : ReportItem::Kind::Count;
            item.name = element == u"sum" ? required("column") : attribute("column").trimmed();
        } else {
            fail(QStringLiteral("elemento <%1> sconosciuto in <row>").arg(element));
        }
        const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError()) fail(xml_.errorString());
        if (item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::PageNumber)
            item.text = text;
        else if (!text.trimmed().isEmpty())
            fail(QStringLiteral("<%1> non accetta testo").arg(element));
        return item;
    }

    Align align() {
        const QString a = attribute("align").trimmed().toLower();
        if (a.isEmpty() || a == u"left") return Align::Left;
        if (a == u"right") return Align::Right;
        if (a == u"center") return Align::Center;
        fail(QStringLiteral("align deve essere left, right o center"));
    }

    void skipEmpty() {
        const QString parent = xml_.name().toString();
        readChildren(
            [&](QStringView element) { fail(QStringLiteral("<%1> non può contenere <%2>").arg(parent, element)); });
    }

    QXmlStreamReader xml_;
    QString name_;
    QString file_;  // named by the messages
    ReportDefinition def_;
};

}  // namespace

ReportDefinition parseReportDefinition(const QByteArray& xml, const QString& name, const QString& file) {
    return DefinitionParser(xml, name, file).run();
}

ReportDefinition readReportDefinition(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) raiseReportError(err::ReportFileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        raiseReportError(err::InvalidDefinition, path + QStringLiteral(": ") + file.errorString());
    return parseReportDefinition(file.readAll(), QFileInfo(path).completeBaseName(), path);
}

}  // namespace kl::report
