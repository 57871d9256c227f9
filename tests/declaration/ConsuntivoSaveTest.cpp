#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoCommittentiChecks.h"
#include "declaration/ConsuntivoCommittentiSave.h"

#include "ConsuntivoCommittentiFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace {

// The window as the checks see it.
class FinestraFinta : public FinestraControlliCommittenti {
public:
    bool visibili = true;
    QStringList mostrati;
    bool importiAttivitaVisibili() const override { return visibili; }
    void mostraAllievi() override { mostrati << "allievi"; }
    void mostraImportiAttivita() override { mostrati << "importi"; }
};

class ConsuntivoSaveTest : public ConsuntivoCommittentiFixture {
protected:
    void SetUp() override {
        ConsuntivoCommittentiFixture::SetUp();
        esempioSalvataggio();
        CreaAziendeCorsi40Provvi(kAttivita);
    }
    QStringList aziende40() {
        return righe(QStringLiteral("SELECT AzIpAddress, NumAllievi, ContribPubblico, ContribPrivato, CostoTotale FROM "
                                    "AziendeCorsi WHERE IdAttivita = %1 AND StatoAvanzamento = 40 ORDER BY AzIpAddress")
                         .arg(kAttivita));
    }
    FinestraFinta finestra;
};

TEST_F(ConsuntivoSaveTest, TheSharesCopiedFromARecalculationPassItsCheck) {
    EXPECT_EQ(VerificaRicalcolabile(kAttivita), OstacoloRicalcolo::Nessuno);
    EXPECT_FALSE(VerificaRicalcoloQuote(kAttivita));  // no shares yet
    RicalcolaQuoteAziende40(kAttivita);
    const QStringList quote = righe(
        "SELECT AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM "
        "AziendeCorsi40_Provvi ORDER BY AzIpAddress");
    ASSERT_EQ(quote.size(), 2);
    EXPECT_EQ(quote,
              righe("SELECT AzIpAddress, QuotaPubblicaMaturata, QuotaCofinanziamentoMaturata, QuotaPubblicaMaturata + "
                    "QuotaCofinanziamentoMaturata FROM QuotePubblichePrivate40 ORDER BY AzIpAddress"));
    EXPECT_TRUE(VerificaRicalcoloQuote(kAttivita));
    // The shares must equal the calculation to the cent: binary noise of the
    // stored amount is no difference, any fraction of a cent or a cent is.
    const auto pubblicoDi = [&](double scarto) {
        const double calcolato =
            g_dbKL5500
                ->openRecordset("SELECT QuotaPubblicaMaturata FROM QuotePubblichePrivate40 WHERE AzIpAddress = 'A'",
                                kl::RecordsetType::Snapshot)
                ->field(0)
                .numberValue();
        const double salvato = scarto == 0 ? std::nextafter(calcolato, 1e300) : calcolato + scarto;
        sql(QStringLiteral("UPDATE AziendeCorsi40_Provvi SET ContribPubblico = %1 WHERE AzIpAddress = 'A'")
                .arg(QString::number(salvato, 'g', 17)));
    };
    const struct {
        double scarto;  // 0: the calculated amount with binary noise
        bool valido;
    } casi[] = {{0, true}, {0.009, false}, {-0.001, false}, {0.01, false}, {-0.01, false}};
    for (const auto& c : casi) {
        pubblicoDi(c.scarto);
        EXPECT_EQ(VerificaRicalcoloQuote(kAttivita), c.valido) << c.scarto;
    }
    RicalcolaQuoteAziende40(kAttivita);
    EXPECT_TRUE(VerificaRicalcoloQuote(kAttivita));
    sql("UPDATE AziendeCorsi40_Provvi SET ContribPrivato = ContribPrivato + 0.02 WHERE AzIpAddress = 'A'");
    EXPECT_FALSE(VerificaRicalcoloQuote(kAttivita));
}

TEST_F(ConsuntivoSaveTest, WhatStopsARecalculation) {
    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = Null WHERE AzIpAddress = 'B'");
    EXPECT_EQ(VerificaRicalcolabile(kAttivita), OstacoloRicalcolo::AllieviMancanti);
    sql(QStringLiteral("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = %1 AND Quadrimestre = 99").arg(kAttivita));
    EXPECT_EQ(VerificaRicalcolabile(kAttivita), OstacoloRicalcolo::ChiusuraMancante);
}

// The blocking checks, one condition at a time.
struct CasoBloccante {
    const char* nome;
    const char* preparazione;  // SQL, "" for none
    const char* messaggio;     // the first message shown, "" for none
    kl::Answer risposta;
    bool esito;
    const char* mostrato;
};

const CasoBloccante kBloccanti[] = {
    {"NothingWrong", "", "", kl::Answer::Ok, true, ""},
    {"TraineesAboveApprovalRefused",
     "UPDATE AziendeCorsi40_Provvi SET NumAllievi = 7, AzCompDenominazione = 'X' WHERE AzIpAddress = 'A'",
     "Il numero di allievi di ciascuna committente non puo' superare quanto previsto per quell'azienda in "
     "istruttoria. Continuare con il salvataggio?",
     kl::Answer::No, false, "allievi"},
    {"TraineesAboveApprovalAccepted",
     "UPDATE AziendeCorsi40_Provvi SET NumAllievi = 7, AzCompDenominazione = 'X' WHERE AzIpAddress = 'A'",
     "Il numero di allievi di ciascuna committente non puo' superare quanto previsto per quell'azienda in "
     "istruttoria. Continuare con il salvataggio?",
     kl::Answer::Yes, true, ""},
    {"TraineesOtherThanTheClosingDeclaration",
     "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
     "AzCompSubCodice, NumAllievi) VALUES (5001, '2009', 99, 'A', 1, 0, 5)",
     "Il numero di allievi di ciascuna committente deve coincidere con quello specificato nella dichiarazione di "
     "chiusura.",
     kl::Answer::Ok, false, "allievi"},
    {"ActivityAmountNotEntered",
     "INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (5001, 50, 0)",
     "Uno o più Totali di Spesa a livello di Attività non sono stati indicati nella sezione 'Spese' della cartella "
     "CONSUNTIVO.\r\nE' necessario procedere all'inserimento dei dati mancanti",
     kl::Answer::Ok, false, "importi"},
};

class ControllaDatiBloccantiTest : public ConsuntivoSaveTest, public ::testing::WithParamInterface<CasoBloccante> {};

TEST_P(ControllaDatiBloccantiTest, StopsBeforeAnythingIsWritten) {
    const CasoBloccante& c = GetParam();
    sql("UPDATE AziendeCorsi SET AzCompDenominazione = 'X'");
    CreaAziendeCorsi40Provvi(kAttivita);
    if (*c.preparazione) sql(QString::fromUtf8(c.preparazione));
    if (*c.messaggio) dialogs.expectMessage(QString::fromUtf8(c.messaggio)).answer(c.risposta);
    EXPECT_EQ(ControllaDatiBloccanti(kAttivita, finestra), c.esito);
    EXPECT_EQ(finestra.mostrati.join(","), QString::fromLatin1(c.mostrato));
}

INSTANTIATE_TEST_SUITE_P(Casi, ControllaDatiBloccantiTest, ::testing::ValuesIn(kBloccanti),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ConsuntivoSaveTest, HiddenAmountsAreNotCheckedButTheSection1AmountsAre) {
    sql("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (5001, 50, 0)");
    finestra.visibili = false;
    EXPECT_TRUE(ControllaDatiBloccanti(kAttivita, finestra));
    // The section-1 amount no longer matches the activity's: asked, and No stops.
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 500");
    dialogs.expectMessageContaining("Gli importi delle spese specificati nella sezione Consuntivo");
    dialogs.expectMessage("Procedere comunque con il salvataggio?").withTitle("Verifica dati").answer(kl::Answer::No);
    EXPECT_FALSE(ControllaDatiBloccanti(kAttivita, finestra));
}

TEST_F(ConsuntivoSaveTest, NonBlockingChecksDecideTheFlag) {
    RicalcolaQuoteAziende40(kAttivita);
    EXPECT_TRUE(
        SalvaConsuntivoCommittenti(kAttivita, [this] { return ControllaDatiNonBloccanti(kAttivita, finestra); }));
    EXPECT_EQ(value("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001").stringValue(), "S");

    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = 2 WHERE AzIpAddress = 'B'");
    dialogs
        .expectMessage(
            "Non è stato effettuato il ricalcolo delle Quote Pubbliche e Private\r\noppure i dati sono "
            "stati modificati successivamente al ricalcolo.\r\nI dati sono stati salvati ma affinchè la "
            "compilazione sia considerata \r\ncompleta sarà necessario effettuare il ricalcolo.")
        .withTitle("Controllo Dati non bloccante.")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_FALSE(
        SalvaConsuntivoCommittenti(kAttivita, [this] { return ControllaDatiNonBloccanti(kAttivita, finestra); }));
    EXPECT_EQ(value("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001").stringValue(), "N");
    // The data were saved all the same.
    EXPECT_EQ(number("SELECT NumAllievi FROM AziendeCorsi WHERE StatoAvanzamento = 40 AND AzIpAddress = 'B'"), 2);

    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = Null WHERE AzIpAddress = 'B'");
    dialogs.expectMessageContaining("Per almeno un'azienda committente non è stato indicato il numero di allievi");
    EXPECT_FALSE(ControllaDatiNonBloccanti(kAttivita, finestra));
    sql("INSERT INTO ConsuntiviAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
        "Cod_Spesa_M) VALUES (5001, 'A', 1, 0, 50, 0)");
    dialogs.expectMessageContaining("Uno o più Totali di Spesa non sono stati indicati nella sezione CONSUNTIVO");
    EXPECT_FALSE(ControllaDatiNonBloccanti(kAttivita, finestra));
    EXPECT_EQ(finestra.mostrati, QStringList({"importi"}));
}

TEST_F(ConsuntivoSaveTest, TheSavedCompanyCostFollowsItsShares) {
    sql("UPDATE AziendeCorsi SET ContribPubblico = 1, ContribPrivato = 2, CostoTotale = 99 WHERE StatoAvanzamento = "
        "40");
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, AzCodOperatore, "
        "StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice, CostoTotale) VALUES (5001, '2009/1234', '2009', "
        "'A', "
        "1, 40, 'C', 1, 0, 99)");
    CreaAziendeCorsi40Provvi(kAttivita);
    sql("UPDATE AziendeCorsi40_Provvi SET ContribPubblico = 10, ContribPrivato = 5 WHERE AzIpAddress = 'A'");
    sql("UPDATE AziendeCorsi40_Provvi SET ContribPubblico = 10, ContribPrivato = Null WHERE AzIpAddress = 'B'");
    sql("UPDATE AziendeCorsi40_Provvi SET ContribPubblico = Null, ContribPrivato = Null, NumAllievi = 8 WHERE "
        "AzIpAddress = 'C'");
    SalvaConsuntivoCommittenti(kAttivita, [] { return false; });
    EXPECT_EQ(aziende40(), QStringList({"A|3|10|5|15", "B|4|10|<null>|<null>", "C|8|<null>|<null>|99"}));
}

TEST_F(ConsuntivoSaveTest, ASaveFailingHalfWayLeavesEverythingAsBefore) {
    sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, 50, 0, 7)");
    sql("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, 50, "
        "0, 8)");
    sql("UPDATE AziendeCorsi40_Provvi SET NumAllievi = 1, ContribPubblico = 1, ContribPrivato = 1");
    const QStringList prima = aziende40();
    const QStringList gestitiPrima = righe("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001");
    EXPECT_THROW(SalvaConsuntivoCommittenti(kAttivita, []() -> bool { throw kl::AppError(3021, "Nessun record"); }),
                 kl::AppError);
    EXPECT_EQ(aziende40(), prima);
    EXPECT_EQ(righe("SELECT TotaleSpesa FROM ConsuntiviAttivita"), QStringList({"7"}));
    EXPECT_EQ(righe("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001"), gestitiPrima);
}

TEST_F(ConsuntivoSaveTest, DeletionClearsConsuntivoAndRiconosciutoButKeepsTheAmounts) {
    sql("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S', Certificato = 'S' WHERE IdAttivita "
        "= 5001");
    sql("UPDATE AziendeCorsi SET ContribPubblico = 10 WHERE StatoAvanzamento = 40");
    azienda(kAttivita, 60, "A", {"NumAllievi=3"});
    for (const char* tabella :
         {"ConsuntiviAttivita", "TblMaturatiAttivita", "RiconosciutiAttivita", "RiconosciutiAttivita_Provvi"})
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (5001, 50, 0)")
                .arg(QLatin1String(tabella)));
    sql("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (5002, 50, 0)");
    CancellaDatiCommittentiAttivita(kAttivita);
    EXPECT_EQ(righe(
                  "SELECT CommittentiGestiti, CommittentiGestitiRicon, Certificato FROM Corsi WHERE IdAttivita = 5001"),
              QStringList({"N|N|"}));
    EXPECT_EQ(righe("SELECT StatoAvanzamento, NumAllievi FROM AziendeCorsi WHERE IdAttivita = 5001 ORDER BY "
                    "StatoAvanzamento, AzIpAddress"),
              QStringList({"18|6", "18|4", "40|<null>", "40|<null>", "60|<null>"}));
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi WHERE StatoAvanzamento = 40 AND ContribPubblico = 10"), 2);
    for (const char* tabella :
         {"ConsuntiviAttivita", "TblMaturatiAttivita", "RiconosciutiAttivita", "RiconosciutiAttivita_Provvi"})
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM %1 WHERE IdAttivita = 5001").arg(QLatin1String(tabella))),
                  0)
            << tabella;
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita WHERE IdAttivita = 5002"), 1);
}

}  // namespace

namespace {

TEST_F(ConsuntivoSaveTest, AutomaticCompilationTakesTheApprovedAmountOrNothing) {
    sql("INSERT INTO TblMaturatiAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (5001, 50, 0, "
        "9000)");
    sql("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, 50, "
        "0, 1)");
    sql("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, 52, "
        "0, 5)");
    CompilaConsuntivoDaPreventivo(kAttivita);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, TotaleSpesa FROM ConsuntiviAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"50|9000", "52|<null>"}));
}

}  // namespace
