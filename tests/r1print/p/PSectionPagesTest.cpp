// Sections 2 and 3-4 of a P-layout dossier: the report text page by page
// with the outcomes grid, the question in the officials' run modes, and the
// bank account and self-certification page.

#include "PFormFixture.h"

#include "r1print/current/R1SectionRows.h"
#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/ui/RunMode.h"

#include <gtest/gtest.h>

namespace {

const QString kTitoloSez2 = QStringLiteral("SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE");

class PSectionPages : public PFormFixture {
protected:
    void SetUp() override {
        buildP();
        loadHeading();
    }

    void printReport(const QString& testo) {
        sql(QStringLiteral("UPDATE Rendiconti SET RelazioneAttivita = %1").arg(sqlTesto(testo)));
        device->clear();
        p.NumPagina = 5;
        p.rsStampa = r1rows::sez2();
        ASSERT_FALSE(p.rsStampa->eof());
        StampaSez2(p);
        p.rsStampa.reset();
    }
    static QString paragrafi(int righe) {
        QStringList r;
        for (int i = 1; i <= righe; ++i) r << QStringLiteral("riga %1").arg(i);
        return r.join(QStringLiteral("\r\n"));
    }
    int reportLines(int job) const {
        int n = 0;
        for (const kl::TextItem& t : page(job)) n += t.text.startsWith("riga ");
        return n;
    }
};

TEST_F(PSectionPages, Sez2PagesAndTheOutcomesGrid) {
    const struct {
        const char* caso;
        int righe;
        std::vector<int> perPagina;  // report lines of each job; the grid on the last
    } cases[] = {
        {"short",
         3,
         {
             3,
         }},
        {"room above the grid", 45, {45}},
        // More than the 45 lines above the grid: the grid and the
        // signatures on a page of their own.
        {"overrunning the grid", 50, {50, 0}},
        {"exactly one group", 55, {55, 0}},
        {"two groups", 58, {55, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        printReport(paragrafi(c.righe));
        const size_t jobs = c.perPagina.size();
        ASSERT_EQ(device->endedJobs().size(), jobs);
        for (size_t j = 0; j < jobs; ++j) {
            const auto items = page(int(j));
            EXPECT_EQ(reportLines(int(j)), c.perPagina[j]) << j;
            const bool ultima = j + 1 == jobs;
            EXPECT_EQ(find(items, "ESITI OCCUPAZIONALI") != nullptr, ultima) << j;
            EXPECT_EQ(find(items, "Firma Legale rappresentante") != nullptr, ultima) << j;
            EXPECT_NE(find(items, kTitoloSez2), nullptr) << j;
            EXPECT_NE(find(items, "18/12/2026"), nullptr) << j;
            EXPECT_NE(find(items, "COPIA"), nullptr) << j;
            EXPECT_NE(find(items, QStringLiteral(" %1 ").arg(5 + j)), nullptr) << j;
            // No report line on or below the grid's caption (21.1 cm).
            if (ultima) {
                for (const kl::TextItem& t : items) {
                    if (t.text.startsWith("riga ")) {
                        EXPECT_LT(t.position.y(), -396.9 + 21.1 * 567) << t.text.toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(p.NumPagina, 5 + int(jobs));
    }
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSectionPages, Sez2TextPageDiscardedOnNoInTheOfficialsRunModes) {
    for (const char* modo : {"FUNZIONARIO", "DEBUG"}) {
        SCOPED_TRACE(modo);
        g_ModoEsecuzione = modo;
        // The text page is asked about, the last page never.
        dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
        printReport(paragrafi(60));
        dialogs.verify();
        ASSERT_EQ(device->discardedJobs().size(), 1u);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(reportLines(0), 5);
        // The discarded page kept its number.
        EXPECT_NE(find(page(0), " 6 "), nullptr);
        EXPECT_EQ(p.NumPagina, 7);
    }
}

TEST_F(PSectionPages, Sez34WithAndWithoutAdvances) {
    for (const bool anticipi : {true, false}) {
        SCOPED_TRACE(anticipi);
        if (!anticipi) {
            sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
            loadHeading();
        }
        device->clear();
        p.NumPagina = 9;
        p.OffsetY = -396.9;
        StSezione3_4(p);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        const auto items = page(0);
        EXPECT_NE(find(items, "18/12/2026"), nullptr);
        EXPECT_NE(find(items, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )"), nullptr);
        const kl::TextItem* banca = find(items, "Banca Subalpina");
        ASSERT_NE(banca, nullptr);
        EXPECT_NEAR(banca->position.x(), 396.9 + kl::printer().textWidth(QStringLiteral("Intestazione del conto :  ")),
                    0.01);
        EXPECT_NE(find(items, anticipi ? "d) gli anticipi ricevuti ammontano a Euro  12.000,00"
                                       : "d) gli anticipi ricevuti ammontano a Euro  non specificato"),
                  nullptr);
        const kl::TextItem* sez4 =
            find(items, "SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)");
        ASSERT_NE(sez4, nullptr);
        EXPECT_TRUE(samePosition(sez4->position, {396.9, -396.9 + 5670}));
        EXPECT_NE(find(items, " 9 "), nullptr);
        EXPECT_EQ(p.NumPagina, 10);
        EXPECT_EQ(progress.eventi.last(), "barra: 50");
    }
    expectOnPaperWithoutOverlaps(*device);
}

}  // namespace
