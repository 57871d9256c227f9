// What the auditor records on the items, the completeness of items, lists and
// dossier, the automatic positive compilation and the two prints.

#include "CheckListServiceFixture.h"

#include "checklists/CheckItemEntry.h"
#include "checklists/PositiveCompilation.h"
#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"
#include "rendiconto/recognition/RecognisedSituation.h"
#include "support/PrintDoneMessage.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

namespace {

// Activities 1001 and 1002 belong to operation 501 (three items), the
// intervention 1003 to operation 503 (one item); all are reported.
class CheckListEntryTest : public CheckListServiceFixture {
protected:
    CheckListEntryTest() : scopedClock(clock) {}
    void SetUp() override {
        sql("UPDATE Corsi SET Rendicontato = 'S', ModuloApprendistato = 'N', IdOperazione = 501");
        sql("UPDATE Corsi SET IdOperazione = 503 WHERE IdAttivita = 1003");
        operazione(501);
        operazione(503);
        voce(501, 1, "Registro presenze");
        voce(501, 2, "Contratti docenti");
        voce(501, 3, "Locali");
        voce(503, 1, "Sostegno allievi");
        g_IdOperazioneCorrente = 501;
    }
    ~CheckListEntryTest() override { g_IdOperazioneCorrente = 0; }

    void operazione(int id) {
        sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                    "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) VALUES "
                    "(%1, 'R', 7, 'D3', 1, 'Operazione %1', '01/2009', '12/2009', 1000)")
                .arg(id));
    }
    void voce(int operazione, int sequenza, const char* controllo) {
        sql(QString("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, DescControllo, "
                    "NumSequenzaItem, IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, "
                    "CodTipoCheckList, FlagLuogoControllo, DataCreazione, Id_Convenzione, Verifica, Esito, "
                    "Motivazione, Raccomandazioni, FlagStampata, FlagBloccante, VoceCompleta, SchedaCompleta) "
                    "VALUES (%1, 'R', %2, '%3', %2, 1, 'C', 1, 'C%2', 7, 'VOU', 'S', #3/4/2009#, 1, '', '', '', "
                    "'', 'N', 'N', 'N', 'N')")
                .arg(operazione)
                .arg(sequenza)
                .arg(controllo));
    }
    static ChiaveVoce chiave(int operazione, int sequenza) {
        return {operazione, "C", "C" + QString::number(sequenza), sequenza};
    }
    // Saves the item as the confirmation does, the list's completeness after.
    void conferma(int operazione, int sequenza, const VocePannello& v) {
        ASSERT_EQ(SalvaVoce(chiave(operazione, sequenza), v, "S").esito, EsitoSalvataggio::Salvata);
        AggiornaSchedaCompleta(operazione);
    }
    QStringList voci() {
        return rows(
            "SELECT IdOperazione, NumSequenzaItem, Verifica, Esito, Motivazione, Raccomandazioni, "
            "FlagStampata, VoceCompleta, SchedaCompleta FROM OperazioneCheckList ORDER BY IdOperazione, "
            "NumSequenzaItem");
    }
    static QString situazione(const Situazione& s) { return s.testo + " " + QString::number(s.colore); }

    kl::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9))};
    kl::ScopedClock scopedClock;
};

TEST(CheckItemRulesTest, EachCombinationOfTheEntryIsAllowedOrRefusedWithItsMessage) {
    const QString si = "SI - effettuata", no = "NO - non effettuata", np = "NP - non pertinente";
    const QString po = "PO - Positivo", pr = "PR - Positivo con Raccomandazione", pp = "PP - Parzialmente Positivo",
                  ne = "NE - Negativo";
    const QString nessunaVerifica = "Selezionare una opzione di Verifica.";
    const QString soloSeEffettuata = "Inserire l'esito solo se la verifica è stata effettuata.";
    const QString esitoMancante = "Selezionare un Esito.";
    const QString racMancante = "Selezionando l' Esito 'PR' occorre compilare la 'Raccomandazione'.";
    const QString racSoloPR = "compilare la 'Raccomandazione' solo per l'esito 'PR'.";
    const QString notaMancante = "Per l'Esito selezionato è prevista la compilazione dle campo 'Note'.";
    struct Caso {
        QString verifica, esito, nota, raccomandazione, messaggio;
    };
    const Caso casi[] = {
        {"", "", "", "", nessunaVerifica},
        {"", po, "nota", "", nessunaVerifica},
        {si, po, "", "", ""},
        {si, po, "nota libera", "", ""},
        {si, po, "", "racc", racSoloPR},
        {si, "", "", "", esitoMancante},
        {si, pr, "", "racc", ""},
        {si, pr, "nota", "", racMancante},
        {si, pp, "", "", notaMancante},
        {si, ne, "", "", notaMancante},
        {si, pp, "   ", "", ""},
        {si, ne, "nota", "", ""},
        {si, ne, "nota", "racc", racSoloPR},
        {no, "", "", "", ""},
        {np, "", "nota", "", ""},
        {no, po, "", "", soloSeEffettuata},
        {np, ne, "nota", "", soloSeEffettuata},
        {no, "", "", "racc", racSoloPR},
        {np, "", "", " ", racSoloPR},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE((c.verifica + "|" + c.esito + "|" + c.nota + "|" + c.raccomandazione).toStdString());
        EXPECT_EQ(MotivoRifiutoVoce({c.verifica, c.esito, c.nota, c.raccomandazione}), c.messaggio);
    }
    // The codes stored and back.
    EXPECT_EQ(CodiceVerifica(np), "NP");
    EXPECT_EQ(CodiceEsito(pr), "PR");
    EXPECT_EQ(CodiceEsito(""), "");
    EXPECT_FALSE(CodiceEsito("PR").has_value());
    EXPECT_EQ(TestoEsito("NE"), ne);
    EXPECT_FALSE(TestoVerifica("XX").has_value());
}

TEST_F(CheckListEntryTest, CompletenessOfItemListAndDossierFollowsEachConfirmationAndClearing) {
    EXPECT_EQ(situazione(SituazionePratica(false)), "Check List NON compilate. 255");
    conferma(501, 1, {"SI - effettuata", "PO - Positivo", "Verificato perché è così", ""});
    EXPECT_EQ(situazione(SituazioneVoce(true)), "Voce scheda compilata. 32768");
    EXPECT_EQ(situazione(SituazioneScheda(VociIncomplete(501))), "Check List NON compilata integralmente. 255");
    EXPECT_EQ(voci().first(), "501|1|SI|PO|Verificato perche'' e' cosi'||N|S|N");

    conferma(501, 2, {"SI - effettuata", "PR - Positivo con Raccomandazione", "", "Conservare i fogli"});
    conferma(501, 3, {"NP - non pertinente", "", "", ""});
    EXPECT_EQ(voci().mid(0, 3), (QStringList{"501|1|SI|PO|Verificato perche'' e' cosi'||N|S|S",
                                             "501|2|SI|PR||Conservare i fogli|N|S|S", "501|3|NP||||N|S|S"}));
    EXPECT_EQ(situazione(SituazioneScheda(VociIncomplete(501))), "Check List compilata integralmente. 32768");
    EXPECT_EQ(situazione(SituazionePratica(true)), "Check List NON compilate integralmente per la pratica. 255")
        << "operation 503 is still open";
    EXPECT_TRUE(NessunaOperazioneSenzaScheda());

    conferma(503, 1, {"SI - effettuata", "NE - Negativo", "Allievi assenti", ""});
    EXPECT_EQ(situazione(SituazionePratica(true)), "Check List compilate integralmente per la pratica. 32768");

    // Clearing: the item empty and incomplete, to be printed again; the
    // other items' SchedaCompleta is not rewritten.
    sql("UPDATE OperazioneCheckList SET FlagStampata = 'S' WHERE IdOperazione = 501");
    ASSERT_EQ(SalvaVoce(chiave(501, 2), {}, "N").esito, EsitoSalvataggio::Salvata);
    EXPECT_EQ(voci().mid(0, 3),
              (QStringList{"501|1|SI|PO|Verificato perche'' e' cosi'||S|S|S", "501|2|||||N|N|", "501|3|NP||||S|S|S"}));
    EXPECT_EQ(situazione(SituazioneScheda(VociIncomplete(501))), "Check List NON compilata integralmente. 255");
    EXPECT_EQ(situazione(SituazionePratica(true)), "Check List NON compilate integralmente per la pratica. 255");

    // A text that is no choice leaves its column as it was.
    ASSERT_EQ(SalvaVoce(chiave(501, 1), {"XX", "YY", "", ""}, "S").esito, EsitoSalvataggio::Salvata);
    EXPECT_EQ(voci().first(), "501|1|SI|PO|||N|S|");
}

TEST_F(CheckListEntryTest, ASaveThatCannotBeStoredWritesNothing) {
    const QStringList prima = voci();
    // 255 characters, one of them accented: normalised they take 256.
    const QString lunga = QString(254, 'a') + "è";
    SalvataggioVoce esito = SalvaVoce(chiave(501, 1), {"SI - effettuata", "NE - Negativo", lunga, ""}, "S");
    EXPECT_EQ(esito.esito, EsitoSalvataggio::TestoTroppoLungo);
    EXPECT_TRUE(esito.messaggio.contains("'Motivazioni/ Prescrizioni / Note'")) << esito.messaggio.toStdString();
    EXPECT_TRUE(esito.messaggio.contains("255"));
    esito = SalvaVoce(chiave(501, 1), {"SI - effettuata", "PR - Positivo con Raccomandazione", "", lunga}, "S");
    EXPECT_EQ(esito.esito, EsitoSalvataggio::TestoTroppoLungo);
    EXPECT_TRUE(esito.messaggio.contains("'Raccomandazione'"));
    EXPECT_EQ(voci(), prima);
    // Exactly 255 once normalised is stored.
    EXPECT_EQ(SalvaVoce(chiave(501, 1), {"SI - effettuata", "NE - Negativo", QString(253, 'a') + "à", ""}, "S").esito,
              EsitoSalvataggio::Salvata);

    // The item removed meanwhile: nothing is added.
    sql("DELETE * FROM OperazioneCheckList WHERE IdOperazione = 501 AND NumSequenzaItem = 2");
    const QStringList senza = voci();
    esito = SalvaVoce(chiave(501, 2), {"SI - effettuata", "PO - Positivo", "", ""}, "S");
    EXPECT_EQ(esito.esito, EsitoSalvataggio::VoceAssente);
    EXPECT_FALSE(esito.messaggio.isEmpty());
    EXPECT_EQ(voci(), senza);
}

TEST_F(CheckListEntryTest, ThePositiveCompilationFillsTheOpenItemsOrResetsAllOfThem) {
    // 503 complete with a negative outcome; 501's three items open.
    conferma(503, 1, {"SI - effettuata", "NE - Negativo", "Allievi assenti", ""});
    const QString domandaVoci = "Confermando l'operazione per tutte le voci della scheda non ancora compilate";

    // Asked from the complete operation: nothing to fill there.
    dialogs.expectMessageContaining(domandaVoci).withTitle("Compilazione Positiva Automatica").answer(kl::Answer::Yes);
    const QStringList prima = voci();
    EXPECT_TRUE(CompilazionePositivaAutomatica(503));
    EXPECT_EQ(voci(), prima);

    // No: nothing.
    dialogs.expectMessageContaining(domandaVoci).answer(kl::Answer::No);
    EXPECT_FALSE(CompilazionePositivaAutomatica(501));
    EXPECT_EQ(voci(), prima);

    // An item already complete keeps its entry.
    conferma(501, 3, {"NO - non effettuata", "", "Non richiesto", ""});
    dialogs.expectMessageContaining(domandaVoci).answer(kl::Answer::Yes);
    EXPECT_TRUE(CompilazionePositivaAutomatica(501));
    EXPECT_EQ(voci(), (QStringList{"501|1|SI|PO|||N|S|S", "501|2|SI|PO|||N|S|S", "501|3|NO||Non richiesto||N|S|N",
                                   "503|1|SI|NE|Allievi assenti||N|S|S"}));

    // Every list complete: the reset of every item of the dossier.
    const QString domandaTutte = "Tutte le schede risultano già compilate.";
    dialogs.expectMessageContaining(domandaTutte).answer(kl::Answer::Yes);
    EXPECT_TRUE(CompilazionePositivaAutomatica(501));
    for (const QString& v : voci()) EXPECT_TRUE(v.endsWith("|SI|PO|||N|S|S")) << v.toStdString();

    // A failure half-way through the reset leaves every item as it was.
    conferma(503, 1, {"SI - effettuata", "NE - Negativo", "Allievi assenti", ""});
    ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                           "CREATE TRIGGER NoUpdate BEFORE UPDATE ON OperazioneCheckList WHEN NEW.IdOperazione = 503 "
                           "BEGIN SELECT RAISE(ABORT, 'modifica rifiutata'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QStringList primaDelGuasto = voci();
    dialogs.expectMessageContaining(domandaTutte).answer(kl::Answer::Yes);
    EXPECT_THROW(CompilazionePositivaAutomatica(501), kl::AppError);
    EXPECT_EQ(voci(), primaDelGuasto);
}

TEST_F(CheckListEntryTest, TheCompilationWaitsForTheItemsOfEveryNumberedOperation) {
    operazione(502);
    sql("UPDATE Corsi SET IdOperazione = 502 WHERE IdAttivita = 1002");
    const QStringList prima = voci();
    dialogs.expectMessage("Funzionalità non disponibile.\r\nNon sono state acquisite le schede di tutte le attività.")
        .withIcon(kl::Icon::Information)
        .withTitle("Compilazione automatica non attiva.");
    EXPECT_FALSE(CompilazionePositivaAutomatica(501));
    EXPECT_EQ(voci(), prima);
}

class CheckListPrintCommandsTest : public CheckListEntryTest {
protected:
    void SetUp() override {
        CheckListEntryTest::SetUp();
        ASSERT_TRUE(QFile::copy(KL_CHECKLIST_TEMPLATE, QDir(program.folder()).filePath("ModelloR1-CheckList.dat")));
    }
    QStringList segni() {
        return rows(
            "SELECT IdOperazione, NumSequenzaItem, FlagStampata, Format(DataStampa, 'dd/mm/yyyy') FROM "
            "OperazioneCheckList ORDER BY IdOperazione, NumSequenzaItem");
    }
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter printer{device};
    const QString domandaBozza =
        "Confermando l'operazione verrà prodotta la stampa della check list per l'attività selezionata.\r\nProcedere?";
    const QString domandaDefinitiva =
        "Confermando l'operazione verrà prodotta la stampa della check list per tutte "
        "le attività selezionate.\r\nProcedere?";
};

TEST_F(CheckListPrintCommandsTest, TheDraftPrintsTheLastOperationChosenAndMarksNothing) {
    g_IdOperazioneCorrente = 0;
    dialogs.expectMessage("Nessuna attività selezionata.");
    StampaBozzaCheckList();
    EXPECT_TRUE(device->endedJobs().empty());

    g_IdOperazioneCorrente = 503;
    dialogs.expectMessage(domandaBozza).withTitle("Conferma stampa check list").answer(kl::Answer::No);
    StampaBozzaCheckList();
    EXPECT_TRUE(device->endedJobs().empty());

    const QStringList prima = segni();
    dialogs.expectMessage(domandaBozza).answer(kl::Answer::Yes);
    StampaBozzaCheckList();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const QString testo = device->textStrings().join(" ");
    EXPECT_TRUE(testo.startsWith("Bozza ")) << "the kind as passed: " << testo.toStdString();
    EXPECT_TRUE(testo.contains("Sostegno allievi"));
    EXPECT_FALSE(testo.contains("Registro presenze"));
    EXPECT_EQ(segni(), prima);
}

TEST_F(CheckListPrintCommandsTest, TheDefinitivePrintPrintsEveryOperationInOrderAndMarksItsItems) {
    sql("UPDATE OperazioneCheckList SET FlagStampata = 'S', DataStampa = #1/2/2020# WHERE IdOperazione = 503");
    dialogs.expectMessage(domandaDefinitiva).answer(kl::Answer::No);
    StampaDefinitivaCheckList();
    EXPECT_TRUE(device->endedJobs().empty());

    dialogs.expectMessage(domandaDefinitiva).withTitle("Conferma stampa check list").answer(kl::Answer::Yes);
    StampaDefinitivaCheckList();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    const auto testi = device->texts();
    QString primo, secondo;
    for (const auto& t : testi) (t.job == 0 ? primo : secondo) += t.text + " ";
    EXPECT_TRUE(primo.contains("Registro presenze")) << "501 first";
    EXPECT_TRUE(secondo.contains("Sostegno allievi"));
    EXPECT_TRUE(primo.contains("ORIGINALE"));
    EXPECT_FALSE(primo.contains("DEFINITIVA"));
    // The pages run on across the two lists.
    const int pagineDelPrimo = int(device->endedJobs()[0].pages.size());
    QStringList numeriPrimo, numeriSecondo;
    for (const auto& t : testi) {
        bool numero = false;
        t.text.trimmed().toInt(&numero);
        if (numero) (t.job == 0 ? numeriPrimo : numeriSecondo) << t.text.trimmed();
    }
    EXPECT_TRUE(numeriPrimo.contains("1")) << numeriPrimo.join(",").toStdString();
    EXPECT_TRUE(numeriSecondo.contains(QString::number(pagineDelPrimo + 1))) << numeriSecondo.join(",").toStdString();
    EXPECT_EQ(segni(),
              (QStringList{"501|1|S|15/12/2026", "501|2|S|15/12/2026", "501|3|S|15/12/2026", "503|1|S|02/01/2020"}))
        << "a mark already there keeps its date";

    // No item of the dossier: the message, nothing printed.
    device->clear();
    sql("DELETE * FROM OperazioneCheckList");
    dialogs.expectMessage("Non esistono schede di controlli per la pratica selezionata.");
    StampaDefinitivaCheckList();
    EXPECT_TRUE(device->endedJobs().empty());
}

TEST_F(CheckListPrintCommandsTest, TheDefinitivePrintToAPdfFile) {
    const QString pdf = QDir(program.folder()).filePath("checklist.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        // The file is written whole when the print ends, before it is said
        // done.
        qint64 scritto = 0;
        dialogs.expectMessage(domandaDefinitiva).answer(kl::Answer::Yes);
        dialogs.expectMessage(kl::test::printedInto(pdf)).withTitle("Conferma stampa check list").andDo([&] {
            scritto = QFile(pdf).size();
        });
        StampaDefinitivaCheckList();
        EXPECT_EQ(file->pageCount(), 2) << "one page for each operation's list";
        EXPECT_GT(scritto, 5000);
    }
    if (qEnvironmentVariableIsSet("KL_KEEP_CHECKLIST_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_CHECKLIST_PDF"));
}

TEST_F(CheckListPrintCommandsTest, ADefinitivePrintThatFailsMarksNothing) {
    QFile::remove(QDir(program.folder()).filePath("ModelloR1-CheckList.dat"));
    const QStringList prima = segni();
    dialogs.expectMessage(domandaDefinitiva).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("ModelloR1-CheckList.dat").withTitle("Stampa Check List non effettuabile");
    dialogs.expectMessageContaining("ModelloR1-CheckList.dat").withTitle("Stampa Check List non effettuabile");
    StampaDefinitivaCheckList();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(segni(), prima);
}

}  // namespace
