#include "printchecks/CoherenceCheck.h"

#include "PrintChecksFixture.h"
#include "core/QStringPrinting.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QStringList>

namespace {

using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kIntervento;

const QString kApertura =
    "Verrà ora effettuata una serie di controlli relativi alla coerenza dei dati.\r\nIl tempo richiesto da questa "
    "operazione è proporzionato al numero di attività della pratica.";

// The fixture dossier ready for the consuntivo print, with the directive's
// client companies, closing obligation and quote-share comparison turned
// off, so that each case turns on only what it examines.
class CoherenceCheckTest : public PrintChecksFixture {
protected:
    void SetUp() override {
        buildDossier();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N', ObbligoChiusura = 'N', TotContrConsuntivo = 'N'");
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da progetto.', TotaleAnticipi = 0");
    }
    void expectOpening() {
        dialogs.expectMessage(kApertura).withIcon(kl::Icon::None).withTitle(kl::applicationTitle());
    }
};

TEST_F(CoherenceCheckTest, CoherentDossierPasses) {
    expectOpening();
    EXPECT_TRUE(ControllaCoerenzaDatiStampa());
    dialogs.verify();
}

struct Stop {
    const char* label;
    QStringList changes;  // SQL on KL5500.mdb
    QString message;      // the common display's text, or a box of its own
    kl::Icon icon = kl::Icon::Information;
};

// One dossier per step that stops the check, each with its exact message.
TEST_F(CoherenceCheckTest, EachIncoherenceStopsWithItsMessage) {
    const QString closing = righeMessaggio(
        {"Per la pratica 2009/1234 la dichiarazione di chiusura non è stata compilata con la versione aggiornata "
         "dell'applicativo.",
         "Sono state individuate attività per le quali non è stato specificato il numero di allievi a livello di "
         "committente.",
         "(da questo controllo sono escluse le attività di tipo Voucher.)",
         "Si rende necessario completare, ristampare e ritrasmettere la dichiarazione di chiusura.",
         "Le attività i cui dati sono incompleti sono quelle per le quali è attivo il pulsante 'committenti'."});
    const QString reduction =
        "ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale del 30/03/2006 , è "
        "prevista la riduzione dei parametri di spesa approvati.\r\nLa pratica deve essere aggiornata (riscaricandola "
        "dal menù principale) in modo che questi vengano ricalcolati correttamente.";
    const Stop stops[] = {
        {"closing declaration without trainees per company",
         {"UPDATE Direttiva SET GestioneCommittenti = 'S', ObbligoChiusura = 'S'",
          "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
          "AzCompSubCodice, NumAllievi) VALUES (1001, '2009', 99, 'ip1', 10, 1, NULL)"},
         closing,
         kl::Icon::None},
        {"legal seat all empty",
         {"UPDATE Rendiconti SET CodComRend = '', CAPSedeRend = NULL, IndirSedeRend = '', TelSedeRend = '', "
          "RiferimentoRend = NULL"},
         "Controllare e confermare i dati di frontespizio\r\nrelativi alla Sede Legale."},
        {"legal seat one empty",
         {"UPDATE Rendiconti SET TelSedeRend = '', AmmCoincide = False, CodComAmmRend = ''"},
         "Dati del frontespizio relativi alla Sede Legale incompleti."},
        {"administrative seat all empty",
         {"UPDATE Rendiconti SET AmmCoincide = False, CodComAmmRend = '', CAPAmmRend = '', IndirAmmRend = '', "
          "TelAmmRend = '', RiferAmmRend = ''"},
         "Controllare e confermare i dati di frontespizio\r\nrelativi alla Sede Amministrativa."},
        {"administrative seat one empty",
         {"UPDATE Rendiconti SET AmmCoincide = False, RiferAmmRend = NULL"},
         "Dati del frontespizio relativi alla Sede Amministrativa incompleti."},
        {"section 1 undecided",
         {QString("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = %1").arg(kIntervento)},
         "Per i seguenti corsi non è stata indicata l'inclusione o l'esclusione dal rendiconto (ovvero, i seguenti "
         "corsi non sono stati gestiti in Sez.1-Consuntivo):%1"},
        {"section 2", {"UPDATE Rendiconti SET RelazioneAttivita = ''"}, "Dati della Sez.2 incompleti."},
        {"section 3 all Null",
         {"UPDATE Rendiconti SET ContIntCC = NULL, ContNumCC = NULL, ContDesBanca = NULL, ContAge = NULL, "
          "ContIndirAge = NULL"},
         "Controllare e confermare i dati della Sez.3"},
        {"section 3 all empty texts",
         {"UPDATE Rendiconti SET ContIntCC = '', ContNumCC = '', ContDesBanca = '', ContAge = '', ContIndirAge = ''"},
         "Dati della Sez.3 incompleti."},
        {"section 4", {"UPDATE Rendiconti SET TotaleAnticipi = NULL"}, "Sez.4 - Totale Anticipi mancante."},
        {"trainees",
         {QString("DELETE * FROM AllieviIscrizioni WHERE IdAttivita = %1").arg(kCorsoAccorpato)},
         "I seguenti corsi non hanno allievi iscritti:%2"},
        {"closing declarations",
         {"UPDATE Direttiva SET ObbligoChiusura = 'S'"},
         "Non risultano essere state gestite tutte le dichiarazioni di chiusura.\r\n\r\n- è necessario compilarle, "
         "inviarle e stamparle."},
        {"client companies of the trainees",
         {"UPDATE Direttiva SET GestioneCommittenti = 'S'"},
         "Nella sezione 5-A 'Allievi per Corso' non è stata specificata l'azienda committente per tutti gli allievi.",
         kl::Icon::Critical},
        {"consuntivo against client-company consuntivo",
         {"UPDATE Direttiva SET GestioneCommittenti = 'S'", "UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1'",
          "INSERT INTO CdC_MS (CodDiret, AnnGest, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M) VALUES (60, "
          "'2009', 11, 0, 11, 0)",
          "INSERT INTO CdC_MS (CodDiret, AnnGest, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M) VALUES (60, "
          "'2009', 12, 0, 12, 0)",
          "INSERT INTO CdC_MS (CodDiret, AnnGest, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M) VALUES (60, "
          "'2009', 17, 0, 17, 0)"},
         "Per le seguenti attività gli importi della 'sezione Consuntivo' e quelli della 'sezione Consuntivo "
         "Committenti' non sono coerenti.\r\n1001, 1002, 1003, \r\nOccorre allinearli. Accedendo alla sezione "
         "Consuntivo Committenti e confermando i dati verranno forniti maggiori dettagli.",
         kl::Icon::None},
        {"parameter reduction",
         {"UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = NULL"},
         reduction,
         kl::Icon::None},
    };
    for (const Stop& s : stops) {
        kl::Transaction undo(*g_dbKL5500);
        const QString message =
            QString(s.message).replace("%1", courseLine(kIntervento)).replace("%2", courseLine(kCorsoAccorpato));
        for (const QString& change : s.changes) sql(change);
        expectOpening();
        dialogs.expectMessage(message).withIcon(s.icon);
        EXPECT_FALSE(ControllaCoerenzaDatiStampa()) << s.label;
        dialogs.verify();
        undo.rollback();
    }
}

// Blanks fill a field; an administrative seat that is the legal one is not
// examined; a zero advance is stated.
TEST_F(CoherenceCheckTest, EdgesThatPass) {
    sql("UPDATE Rendiconti SET TelSedeRend = ' ', ContAge = ' ', AmmCoincide = True, CodComAmmRend = '', "
        "CAPAmmRend = '', IndirAmmRend = '', TelAmmRend = '', RiferAmmRend = '', RelazioneAttivita = '  '");
    expectOpening();
    EXPECT_TRUE(ControllaCoerenzaDatiStampa());
    dialogs.verify();
}

// The quote-share comparison shows the called check's own messages; a
// transmitted final report passes the parameter-reduction step at once.
TEST_F(CoherenceCheckTest, QuoteSharesAndTransmittedReduction) {
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'S'");
    expectOpening();
    for (const char* id : {"1001", "1002", "1003"})
        dialogs.expectMessageContaining(QString("Per l'attività ") + id + "\r\nil totale a consuntivo delle spese del")
            .withIcon(kl::Icon::None);
    EXPECT_FALSE(ControllaCoerenzaDatiStampa());
    dialogs.verify();

    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = NULL");
    g_RendicontoTrasmesso = true;
    expectOpening();
    EXPECT_TRUE(ControllaCoerenzaDatiStampa());
    dialogs.verify();
}

TEST_F(CoherenceCheckTest, CancelledWarningStopsWithoutFurtherMessage) {
    sql("UPDATE AllieviIscrizioni SET Uditore = False");
    expectOpening();
    dialogs.expectMessageContaining("non risulta esserci alcun uditore.").answer(kl::Answer::Cancel);
    EXPECT_FALSE(ControllaCoerenzaDatiStampa());
    dialogs.verify();
}

TEST_F(CoherenceCheckTest, MacroCourseDiagnosticOnlyInDebug) {
    // A macro-course without a consuntivo while its course has one.
    sql("UPDATE Corsi SET TipoAttivita = 'M' WHERE IdAttivita = 1004");
    sql("UPDATE Corsi SET IdMacrocorso = 1004 WHERE IdAttivita = 1001");
    expectOpening();
    EXPECT_TRUE(ControllaCoerenzaDatiStampa());
    dialogs.verify();

    g_ModoEsecuzione = "DEBUG";
    expectOpening();
    dialogs.expectMessage("Anomalia nella gestione dei Macrocorsi").withIcon(kl::Icon::None);
    EXPECT_TRUE(ControllaCoerenzaDatiStampa());
    dialogs.verify();
}

}  // namespace
