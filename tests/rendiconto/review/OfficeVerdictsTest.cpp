// The offices' verdicts on single receipts: the reply file read, its lines
// applied to the operator's receipts, and the download that brings it.

#include "../../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/review/OfficeVerdicts.h"
#include "rendiconto/review/OfficeVerdictsDownload.h"
#include "support/fixtures/DatabaseListing.h"

#include <QLocale>

namespace {

using kl::test::ScriptedReply;
using namespace kl::test::fixture;

const QString kNessunoNonAmmissibile =
    "L'aggiornamento dei dati è avvenuto con successo. Non sono stati individuati giustificativi non ammissibili.";
QString aumentati(int n) {
    return "L'aggiornamento dei dati è avvenuto con successo il numero di giustificativi non ammissibili è aumentato "
           "di " +
           QString::number(n) + "\r\nE' possibile utilizzare la funzione di estrazione su .xls per prenderne visione.";
}

// A reply line: fields 1 to 7, four unread fields, the verdict and the note.
QByteArray riga(const QString& progr, const QString& tipo, const QString& numFattura, const QString& descrizione,
                const QString& data, const QString& riferimento, const QString& codFisc, const QString& verdetto,
                const QString& nota = "nota") {
    QStringList campi{progr, tipo, numFattura, descrizione, data,     riferimento, codFisc,
                      "x",   "x",  "x",        "x",         verdetto, nota};
    return ("#" + campi.join("#,#") + "#").toLatin1();
}

// The fixture's teaching receipt 000001 (type 1) as the offices send it.
QByteArray docenza(const QString& progr = kGiustifDocenza, const QString& verdetto = "S") {
    return riga(progr, "1", "12/2009", "Docenza modulo di cucina", "31/03/2009", "Bianchi Laura", "BNCLRA75D41L219Y",
                verdetto, "Fattura non quietanzata");
}

// The window's transfer state and panels as values.
class FinestraVerdettiProva : public FinestraGiustificativiControllati {
public:
    FinestraVerdettiProva() {
        QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                         [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
    }
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    void mostraAttesa(bool visibile) override { pannelli << (visibile ? "attesa" : "-attesa"); }
    void mostraEstrazione(bool visibile) override { pannelli << (visibile ? "estrazione" : "-estrazione"); }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = 0;
    bool ciclo = false;
    QStringList pannelli;
};

class OfficeVerdictsTest : public ServiceCallFixture {
protected:
    OfficeVerdictsTest() {
        dossier = kl::test::FixtureDossier::sample();
        // Receipt 000001 was judged admissible before; 000002 never judged.
        dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifDocenza)->set("Ammissibile", "S");
    }
    ~OfficeVerdictsTest() override {
        kl::setRawCommandLine(QString());
        ChiudiDbVX7310();
    }

    // Builds the dossier and holds the receipts database as the command
    // does: the shared connection closed, g_dbVX7310 exclusive.
    void tieni() {
        costruisci();
        ChiudiConnessioneVX7310();
        ApriDbVX7310();
    }
    void rispostaInCartella(const QList<QByteArray>& righe) {
        kl::textfile::writeAll(kl::inProgramFolder("GiustificativiControllati.tx1"),
                               QString::fromLatin1(righe.join("\r\n") + "\r\n"));
    }
    // GrupOpe, Operatore, ProgrGiustificativo, Ammissibile, AmmissibileNote
    // and Verificato of every receipt, in key order.
    QStringList verdetti() {
        return kl::test::rowLines(*g_dbVX7310,
                                  "SELECT GrupOpe, Operatore, ProgrGiustificativo, Ammissibile, AmmissibileNote, "
                                  "Verificato FROM ElencoGiustif ORDER BY GrupOpe, Operatore, ProgrGiustificativo");
    }
    QString verdetto(const QString& progr, const QString& grupOpe = kGrupOpe, int operatore = kOperatore) {
        return kl::test::rowLines(*g_dbVX7310,
                                  "SELECT Ammissibile & '|' & AmmissibileNote & '|' & Verificato FROM "
                                  "ElencoGiustif WHERE GrupOpe = '" +
                                      grupOpe + "' AND Operatore = " + QString::number(operatore) +
                                      " AND ProgrGiustificativo = '" + progr + "'")
            .join(";");
    }
    QStringList scarico() { return rows("SELECT ScaricoAmmissibili FROM Rendiconti"); }
    // A receipt of another operator with the data of the teaching receipt.
    void ricevutaAltroOperatore(const QString& progr, const QString& numFattura) {
        ricevuta("B", 900, progr, numFattura);
    }
    // A receipt of the operator's with the data of the teaching receipt
    // but its number.
    void ricevuta(const QString& grupOpe, int operatore, const QString& progr, const QString& numFattura) {
        dossier.addReceipts("ElencoGiustif")
            .set("GrupOpe", grupOpe)
            .set("Operatore", operatore)
            .set("ProgrGiustificativo", progr)
            .set("TipoGiustif", 1)
            .set("Descrizione", "Docenza modulo di cucina")
            .set("NumFattura", numFattura)
            .set("Data", QDate(2009, 3, 31))
            .set("Riferimento", "Bianchi Laura")
            .set("Riferimento_CodFisc", "BNCLRA75D41L219Y")
            .set("AnnualitaCif", kAnnualitaNormale)
            .set("Ammissibile", "S")
            .set("DocumentoVidimato", false);
    }
};

TEST_F(OfficeVerdictsTest, EachLineReachesTheOperatorsReceiptByProgressiveOrByTheRuleOfItsType) {
    // Another operator's receipts with the teaching receipt's data: one
    // with the same progressive, one that only it matches by type 1.
    ricevutaAltroOperatore(kGiustifDocenza, "12/2009");
    ricevutaAltroOperatore("000777", "77/2009");
    tieni();
    // The machine writes dates otherwise; the file's stay dd/mm/yyyy.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    rispostaInCartella({
        // By progressive: agrees in every column.
        docenza(),
        // Type 2, its progressive naming another receipt: by description
        // (holding a quote), date and tax code.
        riga(kGiustifDocenza, "2", "3/2009", "Tutoraggio d'aula marzo 2009", "31/03/2009", "", "VRDPLA80A01L219Z", "S",
             "Tutor"),
        // Type 4 by invoice number, date and tax code; the verdict "N" as it is.
        riga("", "4", "12/2009-NC", "", "30/04/2009", "", "BNCLRA75D41L219Y", "N", "Storno"),
        // Type 3 by description, date and reference; another verdict unchanged.
        riga("", "3", "", "Affitto locali della sede, aprile 2009", "01/04/2009", "Immobiliare Po s.r.l.", "", "X",
             "Sede"),
        // Only the other operator has this invoice: nothing is written.
        riga("000777", "1", "77/2009", "", "31/03/2009", "", "BNCLRA75D41L219Y", "S"),
        // An unknown type whose progressive matches nothing: skipped.
        riga("999999", "9", "12/2009", "Docenza modulo di cucina", "31/03/2009", "", "BNCLRA75D41L219Y", "S"),
    });
    dialogs.expectMessage(aumentati(1)).withTitle("Aggiornamento dati").withIcon(kl::Icon::Information);
    g_NumPratica = "2009/1234";
    EXPECT_EQ(ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif"), 1);
    QLocale::setDefault(prima);
    dialogs.verify();
    // 000001 "S" to "N" counted; 000002 stored Null, not counted; 000003
    // and 000004 rewritten with their own values.
    EXPECT_EQ(verdetto(kGiustifDocenza), "'N|Fattura non quietanzata|S'");
    EXPECT_EQ(verdetto(kGiustifTutor), "'N|Tutor|S'");
    EXPECT_EQ(verdetto(kGiustifNotaCredito), "'N|Storno|S'");
    EXPECT_EQ(verdetto(kGiustifAffitto), "'X|Sede|S'");
    EXPECT_EQ(verdetto(kGiustifDocenza, "B", 900), "'S||'");
    EXPECT_EQ(verdetto("000777", "B", 900), "'S||'");
    EXPECT_EQ(scarico(), QStringList({"S"}));
}

// Two of the operator's receipts answer one rule (added out of key order):
// a line reaches the first in key order, its texts compared ignoring letter
// case, and a later line on the same receipt meets the verdict written
// before it.
TEST_F(OfficeVerdictsTest, ALineReachesTheFirstReceiptItsRuleFindsAndMeetsTheLinesBeforeIt) {
    for (const char* progr : {"000702", "000701"}) ricevuta(kGrupOpe, kOperatore, progr, "NC-5/2009");
    tieni();
    rispostaInCartella({riga("", "1", "nc-5/2009", "", "31/03/2009", "", "bnclra75d41l219y", "N", "Prima"),
                        riga("", "1", "NC-5/2009", "", "31/03/2009", "", "BNCLRA75D41L219Y", "X", "Seconda")});
    dialogs.expectMessage(aumentati(2)).withTitle("Aggiornamento dati");
    EXPECT_EQ(ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif"), 2);
    dialogs.verify();
    EXPECT_EQ(verdetto("000701"), "'X|Seconda|S'");
    EXPECT_EQ(verdetto("000702"), "'S||'");
}

TEST_F(OfficeVerdictsTest, ReceiptsAlreadyNotAdmissibleAreRewrittenButNotCounted) {
    dossier.findReceipts("ElencoGiustif", "ProgrGiustificativo", kGiustifDocenza)->set("Ammissibile", "N");
    tieni();
    rispostaInCartella({docenza()});
    dialogs.expectMessage(kNessunoNonAmmissibile).withTitle("Aggiornamento dati");
    EXPECT_EQ(ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif"), 0);
    dialogs.verify();
    EXPECT_EQ(verdetto(kGiustifDocenza), "'N|Fattura non quietanzata|S'");
}

TEST_F(OfficeVerdictsTest, InTheDebugRunModeALineMatchingNothingAddsAPlaceholderReceipt) {
    tieni();
    kl::setRawCommandLine("DEBUG");
    rispostaInCartella({riga("", "2", "5/2009", "Materiale didattico", "15/05/2009", "Cartoleria", "CRTLRA", "S"),
                        riga("", "7", "5/2009", "Tipo ignoto", "15/05/2009", "", "", "S")});
    dialogs.expectMessage(kNessunoNonAmmissibile);
    ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif");
    dialogs.verify();
    EXPECT_EQ(kl::test::
                  rowLines(*g_dbVX7310,
                           "SELECT GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, Descrizione, NumFattura, "
                           "Format(Data, 'dd/mm/yyyy'), Riferimento, Riferimento_CodFisc, "
                           "Format(DataQuietanza, 'dd/mm/yyyy'), ImponibileTot, ImportoTotaleEuro, IVATot, CodPag, "
                           "PartnerDenom, CostoIndirettoFunzionamento, DocumentoVidimato, AnnualitaCif, "
                           "Ammissibile FROM ElencoGiustif WHERE ProgrGiustificativo > '000004'"),
              QStringList({"'A'\t417\t'000005'\t2\t'Materiale didattico'\t<Null>\t'15/05/2009'\t'Cartoleria'\t"
                           "'CRTLRA'\t'15/05/2009'\t1936270\t1000\t0\t'1'\t''\t'N'\t0\t'9999'\t<Null>"}));
}

TEST_F(OfficeVerdictsTest, AFailingLineLeavesBothDatabasesAsBefore) {
    tieni();
    const QString ricevuteIniziali = kl::test::databasePicture(*g_dbVX7310);
    struct Caso {
        const char* nome;
        QByteArray ultima;
        QString messaggio;
    };
    const QList<Caso> casi{
        {"a date of another form", riga("", "2", "", "x", "2009-03-31", "", "", "S"),
         "Il file GiustificativiControllati.tx1 non è valido: riga 2, la data \"2009-03-31\" non è nella forma "
         "gg/mm/aaaa. Nessun giustificativo è stato aggiornato."},
        {"a field not closed", "#000002#,#2#,#open", "riga 2, un campo non è chiuso"},
        {"no record", "testo libero", "riga 2, il record non inizia"},
        {"more than 51 fields", QByteArray("#1#") + QByteArray(",#x#").repeated(51), "riga 2, il record ha più di 51"},
        // The database refuses a verdict longer than its column.
        {"a database error", docenza(kGiustifTutor, "TROPPO"), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rispostaInCartella({docenza(), c.ultima});
        if (c.messaggio.isEmpty())
            dialogs.expectMessageContaining("");
        else
            dialogs.expectMessageContaining(c.messaggio);
        EXPECT_EQ(ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif"), -1);
        dialogs.verify();
        EXPECT_EQ(kl::test::databasePicture(*g_dbVX7310), ricevuteIniziali);
        EXPECT_EQ(scarico(), QStringList({"<null>"}));
    }
    // A missing file is an error of its own, shown the same way.
    kl::removeFromProgramFolder("GiustificativiControllati.tx1");
    dialogs.expectMessageContaining("");
    EXPECT_EQ(ApplicaGiustificativiControllati("GiustificativiControllati.tx1", "ElencoGiustif"), -1);
    dialogs.verify();
}

TEST_F(OfficeVerdictsTest, TheNextProgressiveIsTheGreatestPlusOnePaddedToSix) {
    tieni();
    EXPECT_EQ(ProssimoProgrGiustificativo(), "000005");
}

// --- The download ------------------------------------------------------

class OfficeVerdictsDownloadTest : public OfficeVerdictsTest {
protected:
    QString percorsoServizio() { return percorso("GIUST_NON_AMMISSIBILI"); }
    QString percorsoTest() {
        return QUrl(program.setting("scaricoTEST", "GIUST_NON_AMMISSIBILI")).path().replace("KL5500test", "KL5500A");
    }
    static ScriptedReply contenitore(const QList<QByteArray>& righe) {
        return ScriptedReply::container({{"GiustificativiControllati.tx1", righe}});
    }
    FinestraVerdettiProva rendicon;
};

TEST_F(OfficeVerdictsDownloadTest, ProductionGoesThroughTheBridgeWithTheDossier) {
    tieni();
    services.script(percorsoServizio(), contenitore({docenza()}));
    dialogs.expectMessage(aumentati(1));
    EXPECT_TRUE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    const auto richieste = services.requests();
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].path, kl::test::ServiceStandIn::bridgePath().toLatin1());
    EXPECT_EQ(richieste[0].servicePath, percorsoServizio().toLatin1());
    EXPECT_EQ(richieste[0].query, "pratica=2009/1234");
    EXPECT_EQ(verdetto(kGiustifDocenza), "'N|Fattura non quietanzata|S'");
    EXPECT_EQ(rendicon.pannelli, QStringList({"attesa", "-attesa", "estrazione", "-estrazione"}));
    EXPECT_FALSE(programFileExists("tmpFiles.tx1"));
}

TEST_F(OfficeVerdictsDownloadTest, InTheDebugRunModeTheTestDatabaseIsAskedForAndCalledDirectly) {
    tieni();
    kl::setRawCommandLine("DEBUG");
    services.script(percorsoTest(), contenitore({docenza()}));
    dialogs.expectMessage("Vuoi scaricare dal DB di test 817A?")
        .withTitle("Scegli il DB")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    dialogs.expectMessage(aumentati(1));
    EXPECT_TRUE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    const auto richieste = services.requests();
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0].path, percorsoTest().toLatin1());
    EXPECT_EQ(richieste[0].query, "v_pratica=2009/1234&v_flagTest=ScaricoTest");

    // No keeps production, through the bridge.
    services.clearRequests();
    services.script(percorsoServizio(), contenitore({docenza()}));
    dialogs.expectMessage("Vuoi scaricare dal DB di test 817A?").answer(kl::Answer::No);
    dialogs.expectMessage(kNessunoNonAmmissibile);
    EXPECT_TRUE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests()[0].query, "pratica=2009/1234");
}

TEST_F(OfficeVerdictsDownloadTest, NoPeriodPrintedWritesNothing) {
    tieni();
    const QString ricevute = kl::test::databasePicture(*g_dbVX7310);
    services.script(percorsoServizio(), ScriptedReply::text("NESSUN PERIODO STAMPATO"));
    dialogs.expectMessage("Non risulta essere stata verificata alcuna Dichiarazione Periodoca di Spesa.")
        .withTitle("Controlli in Ufficio non rilevati")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    EXPECT_EQ(kl::test::databasePicture(*g_dbVX7310), ricevute);
    EXPECT_EQ(scarico(), QStringList({"<null>"}));
}

TEST_F(OfficeVerdictsDownloadTest, AReplyFileLeftByAnEarlierDownloadIsNeverAppliedAsThisOne) {
    tieni();
    const QString ricevute = kl::test::databasePicture(*g_dbVX7310);
    rispostaInCartella({docenza()});
    // This reply holds no verdict file.
    services.script(percorsoServizio(), ScriptedReply::container({{"Altro.tx1", {"#1#"}}}));
    dialogs.expectMessageContaining("");
    EXPECT_FALSE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    EXPECT_EQ(kl::test::databasePicture(*g_dbVX7310), ricevute);
    EXPECT_EQ(scarico(), QStringList({"<null>"}));
}

TEST_F(OfficeVerdictsDownloadTest, ARefusedReplyGetsTheSharedReportAndWritesNothing) {
    tieni();
    const QString ricevute = kl::test::databasePicture(*g_dbVX7310);
    services.script(percorsoServizio(), ScriptedReply::refusal("pratica sconosciuta"));
    dialogs.expectMessageContaining("pratica sconosciuta");
    EXPECT_FALSE(AcquisisciGiustificativiNonAmissibili(rendicon));
    dialogs.verify();
    EXPECT_EQ(kl::test::databasePicture(*g_dbVX7310), ricevute);
    EXPECT_TRUE(rendicon.risposta.isEmpty());
    EXPECT_EQ(rendicon.pannelli, QStringList({"attesa", "-attesa"}));
}

}  // namespace
