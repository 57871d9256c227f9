#include "ReportTestSupport.h"

#include "platform/report/ReportDefinitionReader.h"
#include "platform/report/ReportErrors.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kl::report;

namespace {

TEST(ReportDefinition, ReadsTheSampleReport) {
    const ReportDefinition d = readReportDefinition(sampleReportPath());
    EXPECT_EQ(d.name, "QuoteParte");
    EXPECT_EQ(d.source, "QryQuote");
    EXPECT_EQ(d.formulaTables, (QStringList{"QryQuote", "QryRiepilogo"}));
    EXPECT_EQ(d.sortColumns, QStringList{"Voce"});
    EXPECT_EQ(d.orientation, kl::Orientation::Portrait);
    ASSERT_EQ(d.parameters.size(), 2u);
    EXPECT_EQ(d.parameter("tipostampa")->defaultValue, "Definitiva");
    ASSERT_EQ(d.groups.size(), 1u);
    EXPECT_EQ(d.groups[0].column, "IdAttivita");

    const ReportLine& footer = d.groups[0].footer.lines.at(0);
    ASSERT_EQ(footer.items.size(), 2u);
    const ReportItem& sum = footer.items[1];
    EXPECT_EQ(sum.kind, ReportItem::Kind::Sum);
    EXPECT_EQ(sum.name, "Importo");
    EXPECT_EQ(sum.format, "###,###,##0.00");
    EXPECT_EQ(sum.align, Align::Right);
    EXPECT_EQ(sum.x, 6000);
    EXPECT_EQ(sum.width, 2000);

    const ReportItem& title = d.pageHeader.lines.at(0).items.at(0);
    EXPECT_EQ(title.text, "Quote parte");
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 12);
    EXPECT_EQ(title.font.name, "Arial");
    EXPECT_EQ(d.pageHeader.lines.at(1).kind, ReportLine::Kind::Rule);
    EXPECT_EQ(d.pageFooter.lines.at(0).items.at(0).kind, ReportItem::Kind::PageNumber);
    EXPECT_EQ(d.pageFooter.lines.at(0).items.at(0).text, "Pagina ");
    EXPECT_EQ(d.columnsUsed(), (QStringList{"Voce", "IdAttivita", "Importo", "Descrizione"}));
}

TEST(ReportDefinition, ReadsOrientationAndFontOfTheReport) {
    const ReportDefinition d = parseReportDefinition(
        R"(<report orientation="landscape" font="Courier New" size="8"><data source="T"/>
           <detail><row height="300"><field column="A" italic="true"/></row></detail></report>)",
        "R");
    EXPECT_EQ(d.orientation, kl::Orientation::Landscape);
    const ReportLine& line = d.detail.lines.at(0);
    EXPECT_EQ(line.height, 300);
    EXPECT_EQ(line.items.at(0).font, (kl::PrintFont{"Courier New", 8, false, true, false}));
}

TEST(ReportDefinition, RefusesWhatItDoesNotKnow) {
    struct Case {
        const char* xml;
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"<report><detail/></report>", "manca <data"},
        {"<rapporto/>", "<report>"},
        {"<report><data source=\"T\"/><detial/></report>", "elemento <detial> sconosciuto"},
        {"<report><data source=\"T\" table=\"X\"/></report>", "attributo table sconosciuto"},
        {"<report><data source=\"T\"/><detail><row><field colum=\"A\"/></row></detail></report>",
         "attributo colum sconosciuto"},
        {"<report><data source=\"T\"/><detail><row><sum column=\"A\"/></row></detail></report>",
         "<sum> va solo nelle intestazioni e nei piè di pagina dei gruppi e del report"},
        {"<report><data source=\"T\"/><pageFooter><row><count/></row></pageFooter></report>", "<count> va solo"},
        {"<report><data source=\"T\"/><detail><row><param name=\"X\"/></row></detail></report>",
         "parametro X non dichiarato"},
        {"<report><data source=\"T\"/><detail><row><text x=\"1cm\">a</text></row></detail></report>",
         "x non è un numero"},
        {"<report><data source=\"T\"/><detail><row><text align=\"justify\">a</text></row></detail></report>",
         "align deve essere"},
        {"<report><data source=\"T\"/><detail><row><field column=\"A\">x</field></row></detail></report>",
         "non accetta testo"},
        {"<report orientation=\"sideways\"><data source=\"T\"/></report>", "orientation"},
        {"<report><data source=\"T\"/><parameter name=\"P\"/><parameter name=\"p\"/></report>", "dichiarato due volte"},
        {"<report><data source=\"T\"/><group column=\"A\"><head/></group></report>", "<head>"},
        {"<report><data source=\"T\"/><detail><row><field column=\"\"/></row></detail></report>", "richiede column"},
        {"<report><data source=\"T\"/><detail>", "riga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            parseReportDefinition(c.xml, "R");
            ADD_FAILURE() << "read";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), err::InvalidDefinition);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.detail))) << e.description().toStdString();
        }
    }
}

// Lengths and sizes are read checked: no number, an infinity or a number out
// of its range is refused, the message naming the file and the attribute.
TEST(ReportDefinition, NumberAttributesOutOfRangeAreRefused) {
    struct Case {
        const char* xml;
        const char* detail;
    };
    const auto inRow = [](const char* item) {
        return std::string("<report><data source=\"T\"/><detail><row>") + item + "</row></detail></report>";
    };
    const std::vector<std::pair<std::string, const char*>> cases = {
        {inRow("<text x=\"1e400\">a</text>"), "x non è un numero"},
        {inRow("<text x=\"inf\">a</text>"), "x non è un numero"},
        {inRow("<text x=\"-5\">a</text>"), "x deve essere da 0 a 32767"},
        {inRow("<text width=\"99999999999\">a</text>"), "width deve essere da 0 a 32767"},
        {inRow("<text size=\"-3\">a</text>"), "size deve essere da 1 a 1638"},
        {inRow("<text size=\"nan\">a</text>"), "size non è un numero"},
        {"<report size=\"0\"><data source=\"T\"/></report>", "size deve essere da 1 a 1638"},
        {"<report size=\"1e300\"><data source=\"T\"/></report>", "size deve essere da 1 a 1638"},
        {"<report><data source=\"T\"/><detail><row height=\"nan\"/></detail></report>", "height non è un numero"},
        {"<report><data source=\"T\"/><detail><rule x1=\"0\" x2=\"40000\"/></detail></report>",
         "x2 deve essere da 0 a 32767"},
    };
    QTemporaryDir dir;
    for (const auto& [xml, detail] : cases) {
        SCOPED_TRACE(xml);
        const QString path = dir.filePath("Prospetto.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.c_str());
        file.close();
        try {
            readReportDefinition(path);
            ADD_FAILURE() << "read";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), err::InvalidDefinition);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(detail))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        }
    }
}

TEST(ReportDefinition, MissingFileIsReportFileNotFound) {
    EXPECT_EQ(errorOf([] { readReportDefinition(QStringLiteral(KL_REPORT_TEST_DATA "/Nessuno.xml")); }),
              err::ReportFileNotFound);
}

}  // namespace
