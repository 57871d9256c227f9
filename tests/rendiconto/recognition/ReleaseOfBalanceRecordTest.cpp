// The local record of the printed release-of-balance report: the row of
// VerbaleSvincoloSaldo from the dossier, its instalments and the check
// data, stored whole or not at all, and its print through R1_Verb_Rend.

#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "rendiconto/recognition/ReleaseOfBalanceRecord.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const char* const kRate =
    "Rata1sigla, Format(Rata1del, 'dd/mm/yyyy'), Rata1euro, Rata2sigla, Rata2del, Rata2euro, Rata3sigla, "
    "Format(Rata3del, 'dd/mm/yyyy'), Rata3euro, Rata8sigla, Rata9sigla, Format(Rata9del, 'dd/mm/yyyy'), Rata9euro";

class ReleaseOfBalanceRecordTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override {
        prepara();
        preparaReport();
    }
    static DatiControlloVerbale datiControllo() { return {"20/05/2010", "", "25", "18", "45000,5", "", "", "", ""}; }
    QString riga(const QString& colonne) { return rows("SELECT " + colonne + " FROM VerbaleSvincoloSaldo").value(0); }
};

TEST_F(ReleaseOfBalanceRecordTest, TheRowGathersTheDossierItsInstalmentsAndTheCheckData) {
    rata("A", 1, 6000.5, "03/15/2010");
    rata("A", 2, 2000, "");  // not paid: its columns stay empty
    rata("A", 3, 1500, "06/15/2010");
    DatiControlloVerbale dati = datiControllo();
    ASSERT_TRUE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
    EXPECT_EQ(dati.DataRiferimento, "");
    EXPECT_EQ(dati.TotaleAnticipi, "0");
    EXPECT_EQ(riga("NumPratica, AnnoGestione, Obiettivo, ProgrConvenz, AllieviCorsiPrev, ValAttPrevisto, GrupOpe, "
                   "Operatore, Format(DataStampa, 'dd/mm/yyyy'), Denominazione, IndirSL, CAPSL, CodComSL, "
                   "DenComuneSL, ProvComSL, DenCorso, CodAsse, CodSubAzione, Format(DataInizio, 'dd/mm/yyyy'), "
                   "DDsigla, DDnum, Format(DDdel, 'dd/mm/yyyy')"),
              "2009/1234|2009|03|1|25|18|A|417|21/05/2010|" + kl::test::fixture::kDenominazione +
                  "|Via Po 12|10123|001272|TORINO|TO|" + kl::test::fixture::kDenCorso +
                  "|D|<null>|02/02/2009|D.D.|1234/2009|15/01/2009");
    EXPECT_EQ(riga(kRate), "A1|15/03/2010|6000,5|<null>|<null>|<null>|A3|15/06/2010|1500|<null>|<null>|<null>|<null>");
    EXPECT_EQ(riga("TotPreventivo, TotaleAnticipi, TotaleRecuperato"), "45000,5|0|<null>");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReleaseOfBalanceRecordTest, TheBalanceTakesTheNinthColumns) {
    for (int n = 1; n <= 9; ++n) rata(n < 9 ? "A" : "B", n, 100 * n, "03/15/2010");
    DatiControlloVerbale dati = datiControllo();
    dati.Rata9del = "30/06/2010";
    dati.Rata9euro = "20,25";
    dati.TotaleRecuperato = "0,75";
    ASSERT_TRUE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
    EXPECT_EQ(riga("Rata8sigla, Rata8euro, Rata9sigla, Format(Rata9del, 'dd/mm/yyyy'), Rata9euro, TotaleRecuperato"),
              "A8|800|S1|30/06/2010|20,25|0,75");
}

TEST_F(ReleaseOfBalanceRecordTest, ARowThatCannotBeWholeIsNotStored) {
    const struct {
        const char* caso;
        std::function<void(DatiControlloVerbale&)> modifica;
        QString prima;
        const char* messaggio;
    } casi[] = {
        {"a check text too long", [](DatiControlloVerbale& d) { d.AllieviCorsiPrev = "123456"; }, "", "3163 - "},
        {"no estimate", [](DatiControlloVerbale& d) { d.TotPreventivo.clear(); }, "", "13 - "},
        {"a balance date without its amount", [](DatiControlloVerbale& d) { d.Rata9del = "30/06/2010"; }, "", "13 - "},
        {"no seat municipality", [](DatiControlloVerbale&) {}, "DELETE * FROM Comuni", "3021 - "},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        if (!k.prima.isEmpty()) sql(k.prima);
        DatiControlloVerbale dati = datiControllo();
        k.modifica(dati);
        dialogs.expectMessageContaining(k.messaggio).withIcon(kl::Icon::None);
        EXPECT_FALSE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
        dialogs.verify();
        EXPECT_EQ(number("SELECT Count(*) FROM VerbaleSvincoloSaldo"), 0);
    }
}

TEST_F(ReleaseOfBalanceRecordTest, APaidTenthInstalmentOrASecondRowIsRefused) {
    for (int n = 1; n <= 10; ++n) rata("A", n, 100, "03/15/2010");
    DatiControlloVerbale dati = datiControllo();
    dialogs.expectMessageContaining("non vi trova posto");
    EXPECT_FALSE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM VerbaleSvincoloSaldo"), 0);

    sql("UPDATE Pratica_Rata SET DataStampaMandato = Null WHERE ProgrRata = 10");
    ASSERT_TRUE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
    dialogs.expectMessageContaining("3022 - ");
    EXPECT_FALSE(CompilaVerbaleSvincoloSaldo("22/05/2010", dati));
    dialogs.verify();
    EXPECT_EQ(riga("Format(DataStampa, 'dd/mm/yyyy')"), "21/05/2010");
}

TEST_F(ReleaseOfBalanceRecordTest, TheStoredRowIsPrintedThroughItsReport) {
    rata("A", 1, 6000.5, "03/15/2010");
    DatiControlloVerbale dati = datiControllo();
    ASSERT_TRUE(CompilaVerbaleSvincoloSaldo("21/05/2010", dati));
    // A later change does not reach the copy: the row is what prints.
    sql("UPDATE Pratica_Rata SET ImportoRata = 1");
    auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ReportControl controllo;
    {
        kl::ScopedPrinter stampante(device);
        EXPECT_TRUE(StampaRptVerbaleSvincoloSaldo(controllo));
    }
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const std::vector<kl::RecordedText> testi = device->texts();
    const auto trova = [&testi](const QString& t) {
        return std::find_if(testi.begin(), testi.end(), [&](const kl::RecordedText& r) { return r.text == t; });
    };
    for (const char* t : {"VERBALE DI SVINCOLO SALDO", "2009/1234", "A1", "15/03/2010", "6.000,50", "45.000,50",
                          "21/05/2010", "TORINO"})
        EXPECT_NE(trova(t), testi.end()) << t;
    const auto titolo = trova("VERBALE DI SVINCOLO SALDO");
    EXPECT_TRUE(titolo->font.bold);
    EXPECT_EQ(titolo->font.size, 14);
    EXPECT_EQ(titolo->font.name, "Times New Roman");
    // The instalment's amount is right-aligned in its column, on its line.
    EXPECT_EQ(trova("A1")->position.y(), trova("6.000,50")->position.y());
    EXPECT_LT(trova("A1")->position.x(), trova("15/03/2010")->position.x());

    // One PDF of it, a real page.
    const QString pdf = QDir(program.folder()).filePath("verbale.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        EXPECT_TRUE(StampaRptVerbaleSvincoloSaldo(controllo));
        file->finish();
        EXPECT_EQ(file->pageCount(), 1);
    }
    QFile letto(pdf);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(letto.read(5) == "%PDF-");
    EXPECT_GT(letto.size(), 2000);
    if (qEnvironmentVariableIsSet("KL_KEEP_VERBALE_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_VERBALE_PDF"));
}

}  // namespace
