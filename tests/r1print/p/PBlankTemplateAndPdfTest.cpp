// The P-layout form's blank template, chosen by the directive, and the P
// pages of the sample dossier written as one PDF file.

#include "PFormFixture.h"

#include "r1print/current/R1SectionRows.h"
#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"
#include "r1print/kit/R1BlankModule.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PBlankTemplate : public PFormFixture {
protected:
    void SetUp() override { buildP(); }
    void install(const QString& name) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_TEMPLATES_DIR "/") + name, QDir(program.folder()).filePath(name)));
    }
    QString printedText() const { return device->textStrings().join(QLatin1Char('\n')); }
};

TEST_F(PBlankTemplate, TheTemplateOfTheDirectiveIsPrintedAsOneJob) {
    install(QStringLiteral("ModelloR1-noChiusura.doc"));
    install(QStringLiteral("ModelloR1-noChiusura_C.doc"));
    for (const char* autocertificato : {"N", "", "S"}) {
        SCOPED_TRACE(autocertificato);
        g_Autocertificato = autocertificato;
        device->clear();
        progress.eventi.clear();
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        const qint64 before = clock.elapsedMs();
        StampaModuloVuotoR1(&progress, ModuloVuotoP());

        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_GT(device->endedJobs().at(0).pages.size(), 8u);
        const QString testo = printedText();
        for (const char* parte : {"RENDICONTO GENERALE", "ESITI OCCUPAZIONALI", "SEZ. 3 - ESTREMI PER IL VERSAMENTO",
                                  "Sez. 5-C (Allegato) ELENCO ATTIVITA' NON RENDICONTATE"})
            EXPECT_TRUE(testo.contains(parte)) << parte;
        // Only the self-certified template has the auditor's block.
        EXPECT_EQ(testo.contains("Iscritto con D.M. n.:"), QString(autocertificato) == "S");
        EXPECT_EQ(testo.contains("Firma Revisore"), QString(autocertificato) == "S");
        EXPECT_EQ(progress.eventi, QStringList({"stato: Stampa FRONTESPIZIO in corso ...", "barra: 0", "barra: 100",
                                                "stato: Stampa MOD. R/1 eseguita.", "barra: 0"}));
        // The one-second pause on the program's clock; only the hourglass's
        // yields let the window turn.
        EXPECT_EQ(clock.elapsedMs() - before, 1000);
        EXPECT_TRUE(handled);
    }
}

TEST_F(PBlankTemplate, OnlyTheFormsOwnTemplatesArePrinted) {
    // The M form's templates beside the program do not stand in for the P
    // form's.
    install(QStringLiteral("ModelloR1-noChiusura.doc"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_TEMPLATES_DIR "/ModelloR1-Chiusura_C.doc"),
                            QDir(program.folder()).filePath("ModelloR1-Chiusura_C.doc")));
    g_Autocertificato = QStringLiteral("S");
    dialogs.expectMessageContaining("Errore 53\r\n").withTitle("Errore in fase di stampa").withIcon(kl::Icon::Critical);
    StampaModuloVuotoR1(&progress, ModuloVuotoP());
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(progress.eventi, QStringList({"stato: Stampa FRONTESPIZIO in corso ...", "barra: 0"}));
}

// Sections 2 (a report of two pages) and 3-4 of the sample dossier, then
// the blank template, each run into a PDF file of its own.
TEST_F(PBlankTemplate, TheSectionPagesAndTheBlankTemplateAsPdf) {
    install(QStringLiteral("ModelloR1-noChiusura.doc"));
    install(QStringLiteral("ModelloR1-noChiusura_C.doc"));
    CaricaDatiIntestazioneR1(p, OpzioniDatiIntestazioneP());
    QStringList righe;
    for (int i = 1; i <= 70; ++i)
        righe << QStringLiteral(
                     "%1. Le attività del corso si sono svolte secondo il calendario approvato, con la "
                     "frequenza regolare degli allievi e le verifiche previste.")
                     .arg(i);
    sql(QStringLiteral("UPDATE Rendiconti SET RelazioneAttivita = %1").arg(sqlTesto(righe.join("\r\n"))));

    const QString sezioni = QDir(program.folder()).filePath("sezioni.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(sezioni);
        kl::ScopedPrinter toPdf(file);
        p.NumPagina = 6;
        p.rsStampa = r1rows::sez2();
        StampaSez2(p);
        p.rsStampa.reset();
        StSezione3_4(p);
        file->finish();
        // 140 printed lines: 55, 55, 30 and the grid below them; then 3-4.
        EXPECT_EQ(file->pageCount(), 4);
    }
    EXPECT_EQ(p.NumPagina, 10);
    EXPECT_GT(QFile(sezioni).size(), 5000);

    for (const char* autocertificato : {"N", "S"}) {
        g_Autocertificato = autocertificato;
        const QString vuoto = QDir(program.folder()).filePath(QStringLiteral("vuoto_%1.pdf").arg(autocertificato));
        auto file = std::make_shared<kl::PdfPrintDevice>(vuoto);
        kl::ScopedPrinter toPdf(file);
        StampaModuloVuotoR1(&progress, ModuloVuotoP());
        file->finish();
        EXPECT_GT(file->pageCount(), 8) << autocertificato;
        EXPECT_GT(QFile(vuoto).size(), 5000) << autocertificato;
        if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
            QFile::copy(vuoto,
                        qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/vuoto_%1.pdf").arg(autocertificato));
    }
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(sezioni, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/sezioni.pdf"));
}

}  // namespace
