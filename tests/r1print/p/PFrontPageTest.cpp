// The front page of a P-layout dossier: the day of printing and the print
// kind in its heading, the addressee by province, the offices, the auditor
// and the counts of the P heading data; and the front page with a section-1
// page as one PDF file.

#include "PFormFixture.h"

#include "r1print/p/Sez1Tables.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PFrontPage : public PFormFixture {
protected:
    void SetUp() override {
        buildP();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }
    void print() {
        device->clear();
        loadHeading();
        p.NumPagina = 9;
        StampaFrontespizioR1(p);
    }
    // The texts of the page, empty ones left out, joined in printing order.
    QString pageText() const {
        QStringList t;
        for (const kl::TextItem& i : page(0)) {
            if (!i.text.isEmpty()) t << i.text;
        }
        return t.join(QLatin1Char('|'));
    }
};

TEST_F(PFrontPage, TheHeadingAndTheAddresseeByProvince) {
    const struct {
        const char* provincia;
        const char* destinatario;
        const char* direzione;
        size_t immagini;
    } cases[] = {
        {"TO", "Provincia di Torino", "Direzione Formazione Professionale", 4},
        {"RV", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", 3},
        {"", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provincia);
        g_ProvPratica = c.provincia;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        const auto items = page(0);
        const kl::TextItem* data = find(items, "18/12/2026");
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(samePosition(data->position, {-340.2 + 396.9, -396.9 + 567}));
        const kl::TextItem* copia = find(items, "COPIA");
        ASSERT_NE(copia, nullptr);
        EXPECT_EQ(copia->font, (kl::PrintFont{"Courier New", 10, true, false, true}));
        const kl::TextItem* spett = find(items, "Spett.le   ");
        ASSERT_NE(spett, nullptr);
        EXPECT_TRUE(samePosition(spett->position, {-340.2 + 6747.3, -396.9 + 3231.9}));
        EXPECT_TRUE(pageText().contains(QStringLiteral("Spett.le   |") + c.destinatario));
        const kl::TextItem* direzione = find(items, c.direzione);
        ASSERT_NE(direzione, nullptr);
        EXPECT_TRUE(samePosition(direzione->position, {-340.2 + 6747.3, -396.9 + 3742.2}));
        EXPECT_EQ(device->endedJobs().at(0).pages.at(0).pictures().size(), c.immagini);
        EXPECT_NE(find(items, " 1 "), nullptr);
        EXPECT_EQ(p.NumPagina, 2);
    }
}

TEST_F(PFrontPage, OfficesAuditorAndCounts) {
    g_Autocertificato = QStringLiteral("S");
    g_StrutturaProgetto = QStringLiteral("S");
    print();
    QString testo = pageText();
    for (const char* parte :
         {"Sede Legale|Indirizzo:|Via Po 12", "Sede Amministrativa|Indirizzo:|Corso Alfieri 3",
          "Revisore|Nome:  |PAOLA|     Cognome:  |VERDI", "fax:     |011/7770002", "* Progetti Previsti n°     3",
          "* Progetti Attivati n°     2", "* Progetti Conclusi n°     2"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(parte))) << parte;

    {
        kl::Transaction undo(*g_dbKL5500);
        sql("UPDATE Rendiconti SET AmmCoincide = True");
        g_Autocertificato = QStringLiteral("N");
        g_StrutturaProgetto = QStringLiteral("N");
        print();
        testo = pageText();
        EXPECT_TRUE(testo.contains("La Sede Amministrativa coincide con la Sede Legale."));
        EXPECT_FALSE(testo.contains("Corso Alfieri 3"));
        EXPECT_FALSE(testo.contains("Revisore"));
        EXPECT_TRUE(testo.contains(QStringLiteral("* Corsi Previsti n°     3")));
        undo.rollback();
    }

    // A count longer than its field is printed whole.
    loadHeading();
    p.DatiIntestazioneR1[22] = QStringLiteral("123456");
    device->clear();
    StampaFrontespizioR1(p);
    EXPECT_TRUE(pageText().contains(QStringLiteral("* Corsi Previsti n° 123456")));
}

// The front page and a course's section-1 page top (heading, both tables'
// titles and the page end) as one PDF file, kept for a look when
// KL_KEEP_P_PDF names a folder.
TEST_F(PFrontPage, TheFrontPageAndASection1PageAsPdf) {
    g_Autocertificato = QStringLiteral("S");
    g_ProvPratica = QStringLiteral("TO");
    const QString pdf = QDir(program.folder()).filePath("frontespizio.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        loadHeading();
        StampaFrontespizioR1(p);
        p.rsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                          .arg(fx::kCorso),
                                      kl::RecordsetType::Snapshot);
        ApriPaginaR1(p, 0, -396.9);
        StampaTestataSez1Attivita(p);
        StampaTabellaOre(p, true);
        StampaTabellaAllievi(p, kl::printer().currentY() + 567);
        SaltoPagina(p, true);
        file->finish();
        EXPECT_EQ(file->pageCount(), 2);
    }
    EXPECT_EQ(p.NumPagina, 3);
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/frontespizio.pdf"));
}

}  // namespace
