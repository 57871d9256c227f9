#include "ReportTestSupport.h"

#include "platform/print/Printer.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportDefinitionReader.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportParameters.h"
#include "platform/report/ReportRenderer.h"

using namespace kl::report;

namespace {

class ReportRendererTest : public ::testing::Test {
protected:
    void render(const ReportDefinition& d, const ReportRows& rows, const QStringList& fields = {}) {
        renderReport(d, rows, parameterValues(d, fields), printer);
        printer.endDoc();
    }

    const kl::PrintJob& job() {
        EXPECT_EQ(device->endedJobs().size(), 1u);
        return device->endedJobs().front();
    }

    // The right edge of a printed text.
    double rightEdge(const kl::RecordedText& t) {
        printer.setFont(t.font);
        return t.position.x() + printer.textWidth(t.text);
    }

    const kl::RecordedText& text(const QString& s, int occurrence = 0) {
        static const kl::RecordedText none;
        for (const kl::RecordedText& t : recorded = device->texts())
            if (t.text == s && occurrence-- == 0) return t;
        ADD_FAILURE() << "not printed: " << s.toStdString();
        return none;
    }

    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::Printer printer{device};
    ReportDefinition sample = readReportDefinition(sampleReportPath());
    std::vector<kl::RecordedText> recorded;
};

TEST_F(ReportRendererTest, PrintsGroupsWithTheirTotalsAndTheParameters) {
    render(sample, quoteRows({{1, "A", "Aule", 10.5}, {1, "B", "Docenti", 20}, {2, "A", "Aule", 1234.5}}),
           {"TotalePratica;1.265,00 euro;True"});
    EXPECT_EQ(device->textStrings(), (QStringList{"Quote parte",
                                                  "Definitiva",
                                                  "Totale pratica: ",
                                                  "1.265,00 euro",
                                                  "Attività ",
                                                  "1",
                                                  "A",
                                                  "Aule",
                                                  "10,50",
                                                  "B",
                                                  "Docenti",
                                                  "20,00",
                                                  "Totale attività",
                                                  "30,50",
                                                  "Attività ",
                                                  "2",
                                                  "A",
                                                  "Aule",
                                                  "1.234,50",
                                                  "Totale attività",
                                                  "1.234,50",
                                                  "Totale generale",
                                                  "1.265,00",
                                                  "3",
                                                  "Pagina 1"}));
    // Amounts and totals are right-aligned in the same column.
    EXPECT_DOUBLE_EQ(rightEdge(text("10,50")), 8000);
    EXPECT_DOUBLE_EQ(rightEdge(text("30,50")), 8000);
    EXPECT_DOUBLE_EQ(rightEdge(text("1.265,00")), 8000);
    EXPECT_DOUBLE_EQ(rightEdge(text("Definitiva")), 10500);
    // Each band goes below the one before.
    double y = -1;
    for (const kl::RecordedText& t : device->texts()) {
        EXPECT_GE(t.position.y(), y) << t.text.toStdString();
        y = t.position.y();
    }
    EXPECT_TRUE(text("Quote parte").font.bold);
    EXPECT_EQ(text("Quote parte").font.size, 12);
    EXPECT_FALSE(job().pages.front().shapes().empty());  // the rules
}

TEST_F(ReportRendererTest, ParameterFieldOverridesTheDefault) {
    render(sample, quoteRows({}), {"TipoStampa;BOZZA-SINGOLA;True"});
    EXPECT_EQ(device->textStrings(), (QStringList{"Quote parte", "BOZZA-SINGOLA", "Totale pratica: ", "Totale generale",
                                                  "0,00", "0", "Pagina 1"}));
}

TEST_F(ReportRendererTest, LongReportGoesOnOverPagesWithHeaderAndFooterOnEach) {
    std::vector<QuoteRow> rows;
    for (int i = 0; i < 150; ++i)
        rows.push_back({1 + i / 50, QString(QChar(u'A' + i % 26)), QStringLiteral("Riga %1").arg(i), 1});
    render(sample, quoteRows(rows));
    const kl::PrintJob& printed = job();
    ASSERT_GE(printed.pages.size(), 3u);
    const double bottom = printer.scaleHeight();
    QStringList details;
    for (size_t p = 0; p < printed.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const std::vector<kl::TextItem> texts = printed.pages[p].texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.front().text, "Quote parte");
        EXPECT_EQ(texts.front().position.y(), 0);
        const kl::TextItem& foot = texts.back();
        EXPECT_EQ(foot.text, QStringLiteral("Pagina %1").arg(p + 1));
        printer.setFont(foot.font);
        EXPECT_NEAR(foot.position.y() + printer.textHeight(), bottom, 1);
        for (const kl::TextItem& t : texts) {
            if (!t.text.startsWith("Riga ")) continue;
            details << t.text;
            printer.setFont(t.font);
            EXPECT_LE(t.position.y() + printer.textHeight(), foot.position.y()) << t.text.toStdString();
        }
    }
    ASSERT_EQ(details.size(), 150);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(details[i], QStringLiteral("Riga %1").arg(i));
    EXPECT_EQ(device->textStrings().filter("Totale attività").size(), 3);
    EXPECT_EQ(device->textStrings().filter("Totale generale").size(), 1);
}

TEST_F(ReportRendererTest, GroupsTextsIgnoringCaseAndKeepsRowsWithoutValueApart) {
    const ReportDefinition d = parseReportDefinition(
        R"(<report orientation="landscape"><data source="T"/>
             <group column="G"><footer><row><field column="G" x="0"/><count x="2000"/><count column="V" x="3000"/></row></footer></group>
           </report>)",
        "Conteggi");
    ReportRows rows;
    rows.columns = QStringList{"G", "V"};
    rows.rows = {{kl::Variant::null(), kl::Variant(1)},
                 {kl::Variant("abc"), kl::Variant(1)},
                 {kl::Variant("ABC"), kl::Variant::null()},
                 {kl::Variant("abd"), kl::Variant(2)}};
    render(d, rows);
    EXPECT_EQ(device->textStrings(), (QStringList{"1", "1", "ABC", "2", "1", "abd", "1", "1"}));
    EXPECT_EQ(job().pages.front().orientation, kl::Orientation::Landscape);
}

// A left-aligned text in a column of its own is cut at its last character
// that fits; one that fits, and a right-aligned amount, are printed whole.
TEST_F(ReportRendererTest, ALeftAlignedTextIsCutToItsColumn) {
    const ReportDefinition d = parseReportDefinition(
        R"(<report font="Arial" size="8"><data source="T"/>
             <detail><row><field column="D" x="1000" width="2000"/><field column="I" x="3100" width="600" align="right"/></row></detail>
           </report>)",
        "Colonne");
    ReportRows rows;
    rows.columns = QStringList{"D", "I"};
    const QString lunga = QStringLiteral("Retribuzioni personale docente e non docente, maggio-luglio.");
    rows.rows = {{kl::Variant(lunga), kl::Variant("1.234.567,00")}, {kl::Variant("Aule"), kl::Variant("5,00")}};
    render(d, rows);
    const QStringList testi = device->textStrings();
    ASSERT_EQ(testi.size(), 4);
    EXPECT_TRUE(lunga.startsWith(testi[0]));
    EXPECT_GT(testi[0].size(), 10);
    EXPECT_LT(testi[0].size(), lunga.size());
    EXPECT_LE(rightEdge(text(testi[0])), 3000);
    // One more character would not fit.
    printer.setFont(text(testi[0]).font);
    EXPECT_GT(printer.textWidth(lunga.left(testi[0].size() + 1)), 2000);
    EXPECT_EQ(testi[1], "1.234.567,00");
    EXPECT_EQ(testi[2], "Aule");
    EXPECT_DOUBLE_EQ(rightEdge(text("5,00")), 3700);
}

TEST_F(ReportRendererTest, ColumnMissingFromTheDataDrawsNothing) {
    ReportRows rows = quoteRows({{1, "A", "Aule", 1}});
    rows.columns[3] = "ImportoEuro";
    EXPECT_EQ(errorOf([&] { renderReport(sample, rows, parameterValues(sample, {}), printer); }), err::FieldNotFound);
    EXPECT_FALSE(printer.jobOpen());
}

TEST(ReportParameters, ReadsNameValueFields) {
    const ReportDefinition d = parseReportDefinition(
        R"(<report><data source="T"/><parameter name="A"/><parameter name="B" default="b"/><parameter name="C"/></report>)",
        "P");
    const ParameterValues v = parameterValues(d, {"A;1.234,50 euro;True", "", "c;x;y;False"});
    EXPECT_EQ(v.value("a"), "1.234,50 euro");
    EXPECT_EQ(v.value("b"), "b");
    EXPECT_EQ(v.value("c"), "x;y");
    EXPECT_EQ(parameterValues(d, {"A;senza indicatore"}).value("a"), "senza indicatore");
    EXPECT_EQ(parameterValues(d, {"A;;True"}).value("a"), "");
    for (const char* bad : {";v;True", "A", "Altro;v;True"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorOf([&] { parameterValues(d, {QString::fromUtf8(bad)}); }), err::InvalidParameter);
    }
}

}  // namespace
