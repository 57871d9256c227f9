// The client companies of the final-report load, and the consuntivo-stage
// figures of a transmitted consuntivo.

#include "RendFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/ClientCompanyReload.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {

const QString kDomandaA = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne gli eventuali dati inseriti nella gestione committenti dovranno essere "
    "riconfermati. Proseguire con l'aggiornamento?");
const QString kDomandaB = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne dovranno essere ricompilati. Proseguire con l'aggiornamento?");

// AziendeCorsi.txt: 24 fields of one company of one activity.
QStringList committente(const QString& id, const QString& codice, const QString& nome,
                        const QString& pubblico = "1000.50", const QString& privato = "200") {
    return {id,        "10.0.0.1", codice, "A", "417", nome, "0",  "",   "01234567890", "PI",        pubblico, privato,
            "1200.25", "01",       "12",   "3", "A",   "",   "10", "18", "S",           "2009/1234", "2009",   "0.5"};
}

// R140_ATT_AZI.txt: the consuntivo figures of one company.
QStringList consuntivo(const QString& id, const QString& codice, const QString& pubblico, const QString& cof) {
    QStringList c(27);
    c[1] = id;
    c[4] = "GR";
    c[5] = pubblico;
    c[6] = "50.5";
    c[7] = "900";
    c[11] = "10.0.0.1";
    c[12] = codice;
    c[13] = "";
    c[14] = "4";
    c[16] = "0";
    c[18] = "20";
    c[25] = cof;
    c[26] = "";
    return c;
}

class ClientCompanyReloadTest : public RendFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Corsi SET CommittentiGestiti = 'S'");
    }
    bool carica(const QList<QStringList>& righe) {
        download("AziendeCorsi.txt", righe);
        return AggAziendeCorsi(contesto, folder.path() + "/aziendecorsi.txt", "AziendeCorsi");
    }
    QStringList aziende() {
        return rows(
            "SELECT IdAttivita, AzCodice, StatoAvanzamento, AzDenominazione, ContribPubblico, ContribPrivato, "
            "NumAllievi, CofRedditoAllievi, AltroCof FROM AziendeCorsi ORDER BY IdAttivita, AzCodice, "
            "StatoAvanzamento");
    }
    // The companies, their consuntivo amounts and the activities' flags (the
    // work copy keeps the last download whatever the answer).
    QStringList situazione() {
        return aziende() + rows("SELECT IdAttivita, AzCodice FROM ConsuntiviAzienda") +
               rows("SELECT IdAttivita, CommittentiGestiti FROM Corsi ORDER BY IdAttivita");
    }
    // Alfa and Beta on 1001, Gamma on 1002, then amounts of the consuntivo.
    void primoCarico() {
        ASSERT_TRUE(carica(
            {committente("1001", "55", "Alfa"), committente("1001", "56", "Beta"), committente("1002", "57", "Gamma")}))
            << contesto.ErroreCaricamento.toStdString();
        sql("UPDATE AziendeCorsi SET CofRedditoAllievi = 5, AltroCof = 6");
        sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
            "Cod_Spesa_M, TotaleSpesa) VALUES (1001, '10.0.0.1', 56, 0, 1, 1, 10)");
    }
};

// A first load gives each company its three stage rows, the amounts on the
// approved one; the same companies are then rewritten without a question,
// the approved amounts and trainees on all three stage rows, the
// co-financing amounts emptied by a normal reload and kept by the keep
// reload.
TEST_F(ClientCompanyReloadTest, ThreeStageRowsAndTheTwoReloads) {
    primoCarico();
    EXPECT_EQ(aziende().mid(0, 3),
              (QStringList{"1001|55|18|Alfa|1000,5|200|3|5|6", "1001|55|40|Alfa|<null>|<null>|<null>|5|6",
                           "1001|55|60|Alfa|<null>|<null>|<null>|5|6"}));
    EXPECT_EQ(barra.didascalie.last(), "Caricamento AziendeCorsi.txt  -  Aggiornamento Aziende Committenti");

    g_ModoAggiornaRendiconti = "2009/1234";
    ASSERT_TRUE(carica({committente("1001", "55", "Alfa spa", "2000"), committente("1001", "56", "Beta"),
                        committente("1002", "57", "Gamma")}));
    EXPECT_EQ(aziende().mid(0, 3),
              (QStringList{"1001|55|18|Alfa spa|2000|200|3|5|6", "1001|55|40|Alfa spa|2000|200|3|5|6",
                           "1001|55|60|Alfa spa|2000|200|3|5|6"}));

    g_ModoAggiornaRendiconti.clear();
    ASSERT_TRUE(carica({committente("1001", "55", "Alfa spa", "3000"), committente("1001", "56", "Beta"),
                        committente("1002", "57", "Gamma")}));
    EXPECT_EQ(aziende().mid(0, 3), (QStringList{"1001|55|18|Alfa spa|3000|200|3|<null>|<null>",
                                                "1001|55|40|Alfa spa|3000|200|3|<null>|<null>",
                                                "1001|55|60|Alfa spa|3000|200|3|<null>|<null>"}));
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 1);
}

// A company replaced by another: the first question; one company fewer: the
// second. No changes nothing; Yes removes the vanished company with its
// consuntivo amounts and withdraws its activity's confirmation.
TEST_F(ClientCompanyReloadTest, TheQuestionsAnsweredNoAndYes) {
    primoCarico();
    const QStringList before = situazione();
    const QList<QStringList> sostituita = {committente("1001", "55", "Alfa"), committente("1001", "58", "Delta"),
                                           committente("1002", "57", "Gamma")};
    dialogs.expectMessage(kDomandaA).withTitle("Aggiornamento Aziende Committenti").answer(kl::Answer::No);
    ASSERT_TRUE(carica(sostituita));
    EXPECT_EQ(situazione(), before);

    dialogs.expectMessage(kDomandaB).answer(kl::Answer::No);
    ASSERT_TRUE(carica({committente("1001", "55", "Alfa"), committente("1002", "57", "Gamma")}));
    EXPECT_EQ(situazione(), before);

    // A table of the snapshot left by an interrupted run is no obstacle.
    sql("SELECT * INTO TempAziendeCorsi FROM AziendeCorsi");
    dialogs.expectMessage(kDomandaA).answer(kl::Answer::Yes);
    ASSERT_TRUE(carica(sostituita)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT DISTINCT AzCodice FROM AziendeCorsi ORDER BY AzCodice"), (QStringList{"55", "57", "58"}));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE AzCodice = 58"), 3);
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 0);
    EXPECT_EQ(rows("SELECT IdAttivita, CommittentiGestiti FROM Corsi WHERE IdAttivita < 1003 ORDER BY IdAttivita"),
              (QStringList{"1001|N", "1002|S"}));
    EXPECT_FALSE(g_dbKL5500->tableDefs().contains("TempAziendeCorsi"));
}

TEST_F(ClientCompanyReloadTest, RefusalsAndFailures) {
    primoCarico();
    const QString before = picture();
    struct Case {
        const char* what;
        QStringList line;
    };
    const Case cases[] = {
        {"private amount empty", committente("1001", "55", "Alfa", "1", "")},
        {"amount with a comma", committente("1001", "55", "Alfa", "1000,50")},
        {"code not a number", committente("1001", "x", "Alfa")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(carica({committente("1002", "57", "Gamma"), c.line}));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggAziendeCorsi - 13 - "))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    {
        // The check of companies no longer listed cannot answer: its error
        // is shown and the whole reload fails, rather than reading as "none
        // vanished" and rewriting the companies unasked.
        kl::db::StatementFailure guasto("INTO TempAziendeCorsi", 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessage("3035 - Risorse di sistema esaurite.");
        EXPECT_FALSE(carica({committente("1001", "55", "Alfa nuova"), committente("1001", "56", "Beta"),
                             committente("1002", "57", "Gamma")}));
        dialogs.verify();
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggAziendeCorsi - 3035 - "));
        EXPECT_EQ(picture(), before);
    }
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    dialogs.expectMessage("Per la pratica scaricata è già stato trasmesso il rendiconto.");
    EXPECT_TRUE(carica({committente("1001", "55", "Alfa nuova")}));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT count(*) FROM AziendeCorsi WHERE AzDenominazione = 'Alfa nuova'"), QStringList{"0"});
}

// The consuntivo-stage loader writes only the stage-40 rows, and refuses a
// company that has none.
TEST_F(ClientCompanyReloadTest, TheConsuntivoStageFigures) {
    primoCarico();
    download("R140_ATT_AZI.txt", {consuntivo("1001", "55", "700.25", "12.5"), consuntivo("1001", "56", "1", "")});
    ASSERT_TRUE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows(
                  "SELECT StatoAvanzamento, Dimensioni, ContribPubblico, ContribPrivato, CostoTotale, NumDipendenti, "
                  "NumAllievi, PercMinPrivato, CofRedditoAllievi, AltroCof FROM AziendeCorsi WHERE AzCodice = 55 ORDER "
                  "BY StatoAvanzamento"),
              (QStringList{"18|PI|1000,5|200|1200,25|12|3|10|5|6", "40|GR|700,25|50,5|900|12|4|20|12,5|6",
                           "60|PI|<null>|<null>|<null>|12|<null>|10|5|6"}));

    sql("DELETE * FROM AziendeCorsi WHERE AzCodice = 56 AND StatoAvanzamento = 40");
    const QString before = picture();
    download("R140_ATT_AZI.txt", {consuntivo("1001", "55", "1", ""), consuntivo("1001", "56", "1", ""), {"#"}});
    dialogs
        .expectMessage(
            "La situazione delle aziende non è aggiornata. Prima di effettuare lo scarico dei dati di "
            "Consuntivo è necessario procedere allo scarico della pratica.")
        .withTitle("Caricamento Dati Aziende-Corsi.")
        .withIcon(kl::Icon::Information);
    contesto.ErroreCaricamento = "prima";
    EXPECT_FALSE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"));
    dialogs.verify();
    EXPECT_EQ(contesto.ErroreCaricamento, "prima");
    EXPECT_EQ(picture(), before);

    download("R140_ATT_AZI.txt", {consuntivo("1001", "55", "", "")});
    EXPECT_FALSE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaAttAziR140 - 13 - "));
    EXPECT_EQ(picture(), before);
}

// The transmitted consuntivo's companies are the dossier's: a line of
// another dossier's activity refuses the file, that dossier's stage-40 row
// unchanged.
TEST_F(ClientCompanyReloadTest, TheConsuntivoStageFiguresOfAnotherDossierAreRefused) {
    sql("INSERT INTO Corsi (IdAttivita, TipoAttivita, NumPratica, GrupOpe, Operatore, AnnGest, CodDiret, "
        "ConteggioContrPrivato) VALUES (2001, 'C', '2009/9999', 'A', 417, '2009', 60, 0)");
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (2001, '2009/9999', '2009', '10.0.0.1', 55, 'A', "
        "417, 0, 40)");
    const QString before = picture();
    const QString rifiuto =
        "L'attività 2001 non è presente nella base dati locale della pratica 2009/1234. Prima di effettuare lo "
        "scarico dei dati di Consuntivo è necessario procedere allo scarico della pratica.";
    download("R140_ATT_AZI.txt", {consuntivo("2001", "55", "700.25", "12.5")});
    dialogs.expectMessage(rifiuto).withTitle("Caricamento Dati Consuntivo.");
    EXPECT_FALSE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"));
    dialogs.verify();
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaAttAziR140 - " + rifiuto);
    EXPECT_EQ(picture(), before);
}

// Each field of R140_ATT_AZI.txt in a form its reader refuses fails the file
// with the line naming the field, the file and the service, and no table
// changes (the line before it, sound, is put back too): keys and counts
// whole numbers of the Long range, never negative (NumDipendenti may be
// empty), amounts in the currency range never negative (the two
// co-financings may be empty), the percentage 0-100, the size a text of at
// most 5 characters, the company's address a text of 1 to 20.
TEST_F(ClientCompanyReloadTest, AConsuntivoStageFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    primoCarico();
    struct Caso {
        int campo;
        QString nome;
        QString testo;
    };
    const QString lungo(10000, QLatin1Char('4'));
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QStringList interi{"-5", "abc", "1e3", "1.5", "1,5", "1234567890123456789", "2147483648", lungo, nul};
    const QStringList importi{"-5", "1e3", "abc", "1.23456", "1234567890123456789", lungo, nul};
    QList<Caso> casi;
    for (const auto& [campo, nome] : QList<std::pair<int, QString>>{{2, "IdAttivita"},
                                                                    {13, "AzCodice"},
                                                                    {17, "AzCompSubCodice"},
                                                                    {14, "NumDipendenti"},
                                                                    {15, "NumAllievi"}})
        for (const QString& t : interi) casi << Caso{campo, nome, t};
    for (const auto& [campo, nome] : QList<std::pair<int, QString>>{{2, "IdAttivita"},
                                                                    {13, "AzCodice"},
                                                                    {17, "AzCompSubCodice"},
                                                                    {15, "NumAllievi"},
                                                                    {6, "ContribPubblico"},
                                                                    {7, "ContribPrivato"},
                                                                    {8, "CostoTotale"},
                                                                    {19, "PercMinPrivato"},
                                                                    {12, "AzIpAddress"}})
        casi << Caso{campo, nome, ""};
    for (const auto& [campo, nome] : QList<std::pair<int, QString>>{{6, "ContribPubblico"},
                                                                    {7, "ContribPrivato"},
                                                                    {8, "CostoTotale"},
                                                                    {26, "CofRedditoAllievi"},
                                                                    {27, "AltroCof"}})
        for (const QString& t : importi) casi << Caso{campo, nome, t};
    for (const QString& t : QStringList{"-5", "101", "7.5", "1e1", "abc", "1234567890123456789"})
        casi << Caso{19, "PercMinPrivato", t};
    casi << Caso{19, "PercMinPrivato", lungo} << Caso{19, "PercMinPrivato", nul};
    for (const QString& t : {QString("ABCDEF"), QStringLiteral("A") + QChar(0)}) casi << Caso{5, "Dimensioni", t};
    for (const QString& t : {QString(21, QLatin1Char('A')), QStringLiteral("10.0.0.1") + QChar(0)})
        casi << Caso{12, "AzIpAddress", t};
    const QString before = picture();
    for (const Caso& caso : casi) {
        SCOPED_TRACE((caso.nome + " " + caso.testo.left(40)).toStdString());
        QStringList riga = consuntivo("1001", "56", "1", "2");
        riga[caso.campo - 1] = caso.testo;
        download("R140_ATT_AZI.txt", {consuntivo("1001", "55", "700.25", "12.5"), riga});
        EXPECT_FALSE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaAttAziR140 - 13 - Il campo " + caso.nome +
                                                          " di R140_ATT_AZI.txt del servizio SCARICAR140CONSUNTIVO "
                                                          "riporta"))
            << contesto.ErroreCaricamento.left(200).toStdString();
        EXPECT_EQ(picture(), before);
    }
    // The sound forms are taken exactly: amounts with a comma or a point,
    // the percentage's bound, the top of the Long range.
    QStringList riga = consuntivo("1001", "55", "1.234,56", "0,5");
    riga[13] = "2147483647";
    riga[14] = "0";
    riga[18] = "100";
    riga[26] = "3.25";
    download("R140_ATT_AZI.txt", {riga});
    ASSERT_TRUE(CaricaAttAziR140(contesto, "R140_ATT_AZI.txt", "AziendeCorsi"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT ContribPubblico, NumDipendenti, NumAllievi, PercMinPrivato, CofRedditoAllievi, AltroCof "
                   "FROM AziendeCorsi WHERE AzCodice = 55 AND StatoAvanzamento = 40"),
              QStringList{"1234,56|2147483647|0|100|0,5|3,25"});
}

}  // namespace
