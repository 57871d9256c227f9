#include "rendiconto/auditor/ConsuntivoDeclarationData.h"
#include "rendiconto/auditor/MunicipalityName.h"

#include "core/ActivityCounts.h"
#include "core/DossierFixture.h"
#include "core/QStringPrinting.h"
#include "core/Globals.h"
#include "core/ProgramVersion.h"

#include "core/CentsTolerance.h"
#include "core/ReportPrinting.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "r1print/control/MaturatiPrint.h"

#include <QDir>
#include <QFile>

#include <ostream>

namespace {

using namespace kl::test::fixture;

// The fixture dossier with its whole final report (a course, a course
// merged into it and an intervention; seat in Torino, administration in
// Asti).
class ConsuntivoDeclarationData : public DossierFixture {
protected:
    ConsuntivoDeclarationData() { dossier = kl::test::FixtureDossier::sample(); }
    ~ConsuntivoDeclarationData() override { resetVersioneProgramma(); }
};

struct CasoColonna {
    std::array<double, 3> valori;
    std::array<const char*, 3> etichette;
    std::array<const char*, 3> importi;
    std::array<double, 3> valoriVoce;
    const char* totale;
};

TEST(ConsuntivoDeclarationColumn, ItemsThatDoNotApplyAreEmptyAndCountZero) {
    const CasoColonna casi[] = {
        {{-99, 1000, 200},
         {"", "Spese allievi", "Contributo Privato"},
         {"", "1.000,00", "200,00"},
         {0, 1000, 200},
         "1.200,00"},
        {{-99, -99, -99}, {"", "", ""}, {"", "", ""}, {0, 0, 0}, "0,00"},
        // Only exactly -99 means "does not apply".
        {{-99.01, -98.99, 1234567.891},
         {"Spese generali", "Spese allievi", "Contributo Privato"},
         {"-99,01", "-98,99", "1.234.567,89"},
         {-99.01, -98.99, 1234567.891},
         "1.234.369,89"},
        {{0, 0.5, 0},
         {"Spese generali", "Spese allievi", "Contributo Privato"},
         {"0,00", "0,50", "0,00"},
         {0, 0.5, 0},
         "0,50"},
    };
    for (const CasoColonna& c : casi) {
        const ColonnaImportiDichiarazione colonna = ColonnaDichiarazione(c.valori);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(colonna.voci[i].Etichetta, QString::fromUtf8(c.etichette[i])) << c.valori[i];
            EXPECT_EQ(colonna.voci[i].Importo, QString::fromUtf8(c.importi[i])) << c.valori[i];
            EXPECT_DOUBLE_EQ(colonna.voci[i].ValoreVoce, c.valoriVoce[i]) << c.valori[i];
        }
        EXPECT_EQ(colonna.Totale, QString::fromUtf8(c.totale));
    }
}

TEST_F(ConsuntivoDeclarationData, TheRecordOfTheFixtureDossierWithTheAdministrationSeat) {
    build();
    impostaVersioneProgramma({3, 12, 4});
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    EXPECT_EQ(dati.TipoStampaConsuntivo, "Bozza");
    EXPECT_EQ(dati.Attuatore, kDenominazione);
    EXPECT_EQ(dati.CodOper, "A417");
    EXPECT_EQ(dati.NumDet, kNumDetermina);
    EXPECT_EQ(dati.DetDel, kDataDetermina);
    EXPECT_EQ(dati.AnnoGest, "2009");
    EXPECT_EQ(dati.DirettivaAnno, "60-2009");
    EXPECT_EQ(dati.Pratica, kNumPratica);
    EXPECT_EQ(dati.VersioneProgramma, "(Ver.3.12.4)");
    // AmmCoincide false: every part of the seat is the administration's.
    EXPECT_EQ(dati.Indirizzo, "Corso Alfieri 3 - 14100 - ASTI");
    EXPECT_EQ(dati.Tel, "01414440321");
    EXPECT_EQ(dati.Fax, "4440322");
    EXPECT_EQ(dati.PersonaContatto, "Giovanni Neri");
    // The approved total; the counts of principal, merged and intervention
    // activities (none is an operation of a plan).
    EXPECT_EQ(dati.ComplessivoEuro, "64.900,00");
    EXPECT_EQ(dati.Cprev + "|" + dati.Cattivati + "|" + dati.Cconclusi, "3|2|2");
    // Budget, closing maturato (no re-determined amounts: nothing applies)
    // and consuntivo (macro-items 11 and 4 of the three activities, 28500 +
    // 14000 + 2300; private contribution 2000; no trainee item).
    const char* attese[3][4] = {
        {"Spese generali|60.900,00", "|", "Contributo Privato|2.000,00", "62.900,00"},
        {"|", "|", "|", "0,00"},
        {"Spese generali|44.800,00", "|", "Contributo Privato|2.000,00", "46.800,00"},
    };
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 3; ++v)
            EXPECT_EQ(dati.colonne[c].voci[v].Etichetta + "|" + dati.colonne[c].voci[v].Importo,
                      QString::fromUtf8(attese[c][v]))
                << c << " " << v;
        EXPECT_EQ(dati.colonne[c].Totale, QString::fromUtf8(attese[c][3])) << c;
    }
}

// The print window's pointer, which the maturati list turns.
class NessunaAttesa : public AttesaStampa {
public:
    void Clessidra(bool) override {}
    void PannelloAttesa(bool) override {}
};

// The sample dossier with its final report complete, as the sample folder
// of the auditor request holds it: the merged course 1002 keeps no
// statement of its own, its principal 1001's closing maturato counts its
// items (structure "N"). The closing maturato the declaration prints is the
// dossier's figure of the maturati list, "Stampa Maturati", run first on the
// same database: the merged course's amounts count once.
TEST_F(ConsuntivoDeclarationData, TheClosingMaturatoIsTheMaturatiListsDossierTotal) {
    dossier.addConfirmedClosingDeclarationsSample();
    dossier.addConsuntivoReceiptsSample();
    dossier.alignMacroItemsWithStatementsSample();
    dossier.addCompleteFinalReportSample();
    build();
    g_StrutturaProgetto = "N";
    g_PathApp = program.folder() + "/";
    g_PathMdb = g_dbKL5500->name();
    QDir().mkpath(program.folder() + "/resources/reports");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_REPORTS_DIR "/StampaRendMaturati.xml"),
                            program.folder() + "/resources/reports/StampaRendMaturati.xml"));
    struct Ripristino {
        ~Ripristino() {
            g_StrutturaProgetto.clear();
            g_PathMdb.clear();
            g_ParametriReport.clear();
            g_StampaInCorso = false;
        }
    } ripristino;
    const auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante(device);
    kl::ReportControl crStampa;
    NessunaAttesa attesa;
    StampaMaturatiRideterminati(crStampa, attesa, OpzioniMaturatiStTrasm());
    dialogs.verify();
    ASSERT_TRUE(g_StampaInCorso);

    // The list's general expenses (macro-items 11 and 4) of the dossier:
    // the course with its merged course's items and its indirect costs,
    // 62,500.00, and the intervention, 2,400.00.
    const auto generali =
        g_dbKL5500->openRecordset("SELECT Sum(Tot_Spesa_Euro) FROM TblStMaturati WHERE Cod_Gruppo_M IN (11, 4)");
    const double elenco = kl::CDbl(generali->field(0));
    generali->close();
    EXPECT_TRUE(entroCentesimi(elenco, 64900.00, 0)) << elenco;
    QStringList parametri;
    for (const ParametroReport& r : g_ParametriReport) parametri << r.Nome + "=" + r.Valore;
    EXPECT_TRUE(parametri.contains("ImportoMV1=64.900,00 euro")) << parametri.join(", ").toStdString();

    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    const CellaImportoDichiarazione& chiusura = dati.colonne[1].voci[0];
    EXPECT_EQ(chiusura.Etichetta, "Spese generali");
    EXPECT_EQ(chiusura.Importo, kl::Format(elenco, "###,###,##0.00"));
    EXPECT_TRUE(entroCentesimi(chiusura.ValoreVoce, elenco, 0)) << chiusura.ValoreVoce;
    // It is within the approved budget of the column beside it.
    EXPECT_EQ(dati.colonne[0].voci[0].Importo, "64.900,00");
    // Each merged course's rows are its principal's: the table holds none
    // of its own.
    const auto accorpato =
        g_dbKL5500->openRecordset("SELECT Count(*) FROM TblRideterminatiParziali WHERE IdAttivita = 1002");
    EXPECT_EQ(kl::CLng(accorpato->field(0)), 0);
    accorpato->close();
}

// The sample dossier as the sample folder of the auditor request lays it
// out: the budget column totals the approved budget of its directive's
// macro-items (general expenses with the indirect costs, the private
// contribution), and so agrees with the approved total that the page
// prints as the dossier's "importo complessivo" three lines above.
TEST_F(ConsuntivoDeclarationData, TheSamplesBudgetColumnTotalsItsApprovedTotal) {
    dossier.addConfirmedClosingDeclarationsSample();
    dossier.addConsuntivoReceiptsSample();
    dossier.alignMacroItemsWithStatementsSample();
    dossier.addCompleteFinalReportSample();
    build();
    g_StrutturaProgetto = "N";
    struct Ripristino {
        ~Ripristino() { g_StrutturaProgetto.clear(); }
    } ripristino;
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    EXPECT_EQ(dati.ComplessivoEuro, "66.900,00");
    EXPECT_EQ(dati.colonne[0].Totale, dati.ComplessivoEuro);
    const char* preventivo[] = {"Spese generali|64.900,00", "|", "Contributo Privato|2.000,00"};
    // The consuntivo: the course with its merged course's amounts and the
    // intervention, their indirect costs among the general expenses.
    const char* consuntivo[] = {"Spese generali|50.100,00", "|", "Contributo Privato|2.000,00"};
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_EQ(dati.colonne[0].voci[v].Etichetta + "|" + dati.colonne[0].voci[v].Importo,
                  QString::fromUtf8(preventivo[v]))
            << v;
        EXPECT_EQ(dati.colonne[2].voci[v].Etichetta + "|" + dati.colonne[2].voci[v].Importo,
                  QString::fromUtf8(consuntivo[v]))
            << v;
    }
    EXPECT_EQ(dati.colonne[2].Totale, "52.100,00");
}

TEST_F(ConsuntivoDeclarationData, TheSeatsOwnDataWhenTheyAreAlsoTheAdministrations) {
    build();
    sql("UPDATE Rendiconti SET AmmCoincide = True, PrefFaxSedeRend = Null, FaxSedeRend = '5550124'");
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Definitivo").value();
    EXPECT_EQ(dati.TipoStampaConsuntivo, "Definitivo");
    EXPECT_EQ(dati.Indirizzo, "Via Po 12 - 10123 - TORINO");
    EXPECT_EQ(dati.Tel, "0115550123");
    EXPECT_EQ(dati.Fax, "5550124");  // no prefix: the number alone
    EXPECT_EQ(dati.PersonaContatto, "Maria Rossi");

    // A municipality not in Comuni and empty fields: the separators stay.
    sql("UPDATE Rendiconti SET CodComRend = 'Z999', CAPSedeRend = Null, TelSedeRend = Null, PrefSedeRend = Null, "
        "RiferimentoRend = Null");
    const DatiDichiarazioneConsuntivo vuoti = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    EXPECT_EQ(vuoti.Indirizzo, "Via Po 12 -  - ");
    EXPECT_EQ(vuoti.Tel, "");
    EXPECT_EQ(vuoti.PersonaContatto, "");
}

TEST_F(ConsuntivoDeclarationData, PlansOfOperationsCountTheMergedActivities) {
    build();
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    // The fixture has no plan work table: the plan loader of each of the
    // three principal activities reports it and the gathering goes on.
    for (int i = 0; i < 3; ++i)
        dialogs
            .expectMessage(
                "CaricaMaturatiParziali_P82 - 3078 - Il motore di database non trova la tabella di input o la "
                "query 'TabGrdMaturatoQR'. Verificare che esista e che il nome sia stato digitato correttamente.")
            .withTitle("Contattare il servizio di assistenza V.M.T.");
    const DatiDichiarazioneConsuntivo dati = RaccogliDatiDichiarazioneConsuntivo("Bozza").value();
    EXPECT_EQ(dati.Cprev, ContaAttivitaPratica("previstiTipo82"));
    EXPECT_EQ(dati.Cattivati, ContaAttivitaPratica("attivatiTipo82"));
    EXPECT_EQ(dati.Cconclusi, ContaAttivitaPratica("conclusiTipo82"));
}

TEST_F(ConsuntivoDeclarationData, ADossierWithoutItsFinalReportRowIsAClearError) {
    build();
    sql("DELETE * FROM Rendiconti");
    try {
        RaccogliDatiDichiarazioneConsuntivo("Bozza");
        FAIL() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3021);
        EXPECT_EQ(e.description(), "Per la pratica 2009/1234 non sono presenti i dati del rendiconto.");
    }
}

TEST_F(ConsuntivoDeclarationData, TheMunicipalityNameWithItsProvince) {
    build();
    EXPECT_EQ(DenominazioneComune(kComuneAsti), "ASTI (AT)");
    sql("UPDATE Comuni SET Prov = Null WHERE CodComune = '005005'");
    EXPECT_EQ(DenominazioneComune(kComuneAsti), "ASTI ()");
    // An unknown code, one with a quote included, is no current record.
    for (const char* codice : {"Z999", "005005' OR 'x'='x"})
        EXPECT_EQ(errorNumberOf([&] { DenominazioneComune(codice); }), 3021) << codice;
}

}  // namespace
