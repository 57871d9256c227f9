// Section 2: the report text page by page through the work file, the grid
// of employment outcomes on the last page (or on its own page), and what an
// empty report prints.

#include "r1print/R1Fixture.h"
#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"

#include "r1print/current/Sez2ReportPages.h"
#include "r1print/kit/R1HeaderData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class Sez2ReportPages : public R1Fixture {
protected:
    void SetUp() override { buildR1(); }

    // The report of `righe` paragraphs "riga 1" ... printed as the driver
    // prints it.
    void printReport(const QString& testo) {
        sql(QStringLiteral("UPDATE Rendiconti SET RelazioneAttivita = %1")
                .arg(testo.isNull() ? QStringLiteral("Null") : sqlTesto(testo)));
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 7;
        stato.rsStampa = r1rows::sez2();
        ASSERT_FALSE(stato.rsStampa->eof());
        StampaSez2(stato);
    }
    static QString paragrafi(int righe) {
        QStringList p;
        for (int i = 1; i <= righe; ++i) p << QStringLiteral("riga %1").arg(i);
        return p.join(QStringLiteral("\r\n"));
    }
    // The report lines ("riga n") a job prints.
    int reportLines(int job) const {
        int n = 0;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) n += t.text.startsWith("riga ");
        return n;
    }
    bool jobHas(int job, const QString& text) const {
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) {
            if (t.text == text) return true;
        }
        return false;
    }
};

TEST_F(Sez2ReportPages, PagesOf55LinesAndTheGridOnTheLast) {
    const struct {
        int righe;
        std::vector<int> perPagina;  // report lines of each job
        std::vector<bool> griglia;   // which job has the grid
    } cases[] = {
        {1, {1}, {true}},
        {45, {45}, {true}},
        {46, {46, 0}, {false, true}},  // the grid would cover the 46th line
        {55, {55, 0}, {false, true}},
        {56, {55, 1}, {false, true}},
        {110, {55, 55, 0}, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.righe);
        device->clear();
        printReport(paragrafi(c.righe));
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            EXPECT_EQ(reportLines(int(j)), c.perPagina[j]) << j;
            EXPECT_EQ(jobHas(int(j), "ESITI OCCUPAZIONALI"), c.griglia[j]) << j;
            EXPECT_EQ(jobHas(int(j), "Firma Legale rappresentante"), c.griglia[j]) << j;
            EXPECT_TRUE(jobHas(int(j), "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE")) << j;
            EXPECT_TRUE(jobHas(int(j), QStringLiteral(" %1 ").arg(7 + j))) << j;
        }
        EXPECT_EQ(stato.NumPagina, 7 + int(c.perPagina.size()));
    }
    // The file keeps the last print's lines.
    EXPECT_EQ(QFile(g_PathApp + "temptxtSez2.txt").size(), QByteArray(paragrafi(110).toUtf8() + "\r\n").size());
}

// The last group counted as it prints: a 98-character word not at the end
// takes an empty printed line after it, so 45 file lines can print 46 below
// the empty first one, the last at 20.9 cm over the grid's caption.
TEST_F(Sez2ReportPages, TheLastPageCountsTheLinesAsPrinted) {
    const QString parola(98, u'w');
    const struct {
        const char* caso;
        QString testo;
        std::vector<bool> griglia;  // which job has the grid
    } cases[] = {
        // The word and the next paragraph on one line of the report: the
        // file line after the word is the next paragraph, with no empty
        // line between them.
        {"word inside", paragrafi(20) + "\r\n" + parola + " " + paragrafi(44).section("\r\n", 20), {false, true}},
        {"word last", paragrafi(44) + "\r\n" + parola, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        device->clear();
        printReport(c.testo);
        QFile file(g_PathApp + "temptxtSez2.txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count("\r\n"), 45);  // 44 paragraphs and the word
        ASSERT_EQ(device->endedJobs().size(), c.griglia.size());
        for (size_t j = 0; j < c.griglia.size(); ++j) {
            EXPECT_EQ(jobHas(int(j), "ESITI OCCUPAZIONALI"), c.griglia[j]) << j;
            if (!c.griglia[j]) continue;
            // Nothing of the text below 20.6 cm on the page of the grid.
            for (const kl::TextItem& t : device->endedJobs().at(j).pages.at(0).texts()) {
                if (!t.text.startsWith("riga ") && t.text != parola) continue;
                EXPECT_LE((t.position.y() + 396.9) / 567, 20.6 + 1e-9) << t.text.toStdString();
            }
        }
        int righe = 0;
        for (size_t j = 0; j < c.griglia.size(); ++j) righe += reportLines(int(j));
        EXPECT_EQ(righe, 44);
        EXPECT_TRUE(printed(parola));
    }
}

TEST_F(Sez2ReportPages, AnEmptyReportPrintsNoPage) {
    for (const QString& testo : {QString(), QStringLiteral("")}) {
        device->clear();
        printReport(testo);
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_TRUE(device->discardedJobs().empty());
        EXPECT_EQ(stato.NumPagina, 7);
        EXPECT_EQ(QFile(g_PathApp + "temptxtSez2.txt").size(), 0);
    }
}

TEST_F(Sez2ReportPages, TheLastPageLaysOutTextGridAndSignatures) {
    const QString parola(120, u'y');
    printReport("   Premessa.\r\n\r\n" + parola + "\r\nFine.");
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const auto items = device->endedJobs().at(0).pages.at(0).texts();
    // The body grid: OffsetX -0.3 cm, OffsetY -0.7 cm.
    const auto corpo = [](double x, double y) { return QPointF(-170.1 + x * 567, -396.9 + y * 567); };
    // The page text begins with a break: its first line, at 2.5 cm, is
    // empty; so are the empty paragraph (3.3 cm) and the line after a word
    // cut at 98 (4.1 cm). Empty lines leave no ink.
    std::vector<std::pair<QString, QPointF>> attesi = {
        {"Premessa.", corpo(0.9, 2.9)},  // leading blanks gone
        {QString(98, u'y'), corpo(0.9, 3.7)},
        {QString(22, u'y'), corpo(0.9, 4.5)},
        {"Fine.", corpo(0.9, 4.9)},
    };
    size_t primo = 0;
    while (primo < items.size() && items[primo].text != "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE")
        ++primo;
    ASSERT_LT(primo + attesi.size(), items.size());
    EXPECT_TRUE(items[primo].font.bold);
    for (size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[primo + 1 + i].text, attesi[i].first);
        EXPECT_TRUE(samePosition(items[primo + 1 + i].position, attesi[i].second));
        EXPECT_FALSE(items[primo + 1 + i].font.bold);
        EXPECT_EQ(items[primo + 1 + i].font.size, 8);
    }
    // The grid: its headings column by column, then the "n." cells.
    EXPECT_TRUE(samePosition(text("ESITI OCCUPAZIONALI").position, corpo(0.9, 21.1)));
    EXPECT_TRUE(samePosition(text("autonoma").position, corpo(8.2, 22.4)));
    EXPECT_TRUE(samePosition(text("Militare").position, corpo(17.3, 22.3)));
    EXPECT_EQ(row("n."), "n. | n. | n. | n. | n. | n.");
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).shapes().size(), 12u);
    // The signatures 1 cm below the "n." row, the dots 1 cm below them.
    const kl::RecordedText luogo = text("Luogo e data");
    EXPECT_NEAR(luogo.position.x(), -170.1 + 0.2 * 567 + 0.7 * 567, 0.01);
    EXPECT_GT(luogo.position.y(), corpo(0, 24.3).y());
    // The foot on its own offsets, which stay for the next page.
    EXPECT_TRUE(samePosition(text("Pag.").position, QPointF(-340.2 + 9.6 * 567, -396.9 + 28.2 * 567)));
    EXPECT_DOUBLE_EQ(stato.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(stato.OffsetY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

}  // namespace
