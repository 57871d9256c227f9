#include "DossierFixture.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "menu/DeclarationChecks.h"
#include "menu/DownloadCommand.h"
#include "platform/base/EndProgram.h"

#include <QFile>

namespace {

const QString kAggiornaDirettiva = QStringLiteral(
    "Per poter accedere a questa sezione è necessario procedere all'aggiornamento della tabella Direttiva.");
const QString kTipi1 = QStringLiteral(
    "La tabella delle direttive non è aggiornata, non è possibile individuare le tipologie di attività alle quali "
    "associare le spese.");
const QString kTipi2 = QStringLiteral(
    "E' necessario effettuare lo scarico/riscarico di una pratica tramite la funzione RILASCIO PRATICHE");
const QString kRiduzione = QStringLiteral(
    "ATTENZIONE: La pratica contiene attività per le quali, in base alla Nota Regionale del 30/03/2006 , è prevista la "
    "riduzione dei parametri di spesa approvati.\r\nLa pratica deve essere aggiornata in modo da ricalcolarli "
    "correttamente.");
const QString kRevisore = QStringLiteral(
    "Per la pratica selezionata è già stata inviata la richiesta del Revisore, non sarà possibile apportare modifiche "
    "ai dati.");
const QString kConsuntivo = QStringLiteral(
    "Per la pratica selezionata è già stata prodotta la stampa in originale dei dati di consuntivo, non sarà "
    "possibile apportare modifiche ai dati.");

// The fixture dossier 2009/1234 (directive 60-2009, activities 1001-1003,
// period 1 of 2009), with the directive fit for a declaration.
class DeclarationChecksTest : public DossierFixture {
public:
    using DossierFixture::sql;
    void SetUp() override {
        build();
        sql("UPDATE Direttiva SET UtilizzaCoeffIstr = 'N', GestioneCommittenti = 'S'");
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = false;
    }
    void directive(int codDiret, const QString& annGest) {
        sql(QStringLiteral("UPDATE Direttiva SET CodDiret = %1, AnnGest = '%2'").arg(codDiret).arg(annGest));
        g_CodDiret = quint8(codDiret);
        g_AnnGest = annGest;
    }
    void reduction(int id, const QString& tipoRapporto, bool trasmesso) {
        sql(QStringLiteral("UPDATE Corsi SET DecurtazioneParametro = 'S', TipoRapporto = %1, RendicontoTrasmesso = %2 "
                           "WHERE IdAttivita = %3")
                .arg(tipoRapporto, trasmesso ? "True" : "False")
                .arg(id));
    }
    void auditorRequested() {
        sql("DELETE * FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, DataRichiestaRevisore) VALUES ('A', 417, "
            "'2009', '2009/1234', '01/03/2011')");
    }
    void closingExpenses() {
        for (int id : {1001, 1002, 1003})
            sql(QStringLiteral(
                    "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre) VALUES (%1, 2010, 99)")
                    .arg(id));
    }
};

struct Rifiuto {
    const char* nome;
    std::function<void(DeclarationChecksTest&)> prepara;
    QStringList messaggi;
};

class DeclarationRefusalTest : public DeclarationChecksTest, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(DeclarationRefusalTest, RefusesWithItsMessages) {
    GetParam().prepara(*this);
    for (const QString& m : GetParam().messaggi) dialogs.expectMessage(m);
    EXPECT_FALSE(ControlliComandoDichiarazione());
}

INSTANTIATE_TEST_SUITE_P(
    InTheirOrder, DeclarationRefusalTest,
    ::testing::Values(
        Rifiuto{"CompaniesWithoutCoefficient",
                [](DeclarationChecksTest& t) { t.sql("UPDATE Direttiva SET UtilizzaCoeffIstr = ''"); },
                {kAggiornaDirettiva}},
        Rifiuto{"NoReportedTypesBeforeMissingParents",
                [](DeclarationChecksTest& t) {
                    g_TipoAttRendiconto = kElencoSqlVuoto;
                    t.sql("UPDATE Corsi SET NumPraticaPadre = '2010/77' WHERE IdAttivita = 1002");
                },
                {kTipi1, kTipi2}},
        Rifiuto{"MissingParentDossiers",
                [](DeclarationChecksTest& t) {
                    t.sql("UPDATE Corsi SET NumPraticaPadre = '2010/77' WHERE IdAttivita = 1002");
                    t.sql("UPDATE Corsi SET NumPraticaPadre = '2010/88' WHERE IdAttivita = 1003");
                },
                {QStringLiteral("Attenzione, la pratica 2009/1234 contiene degli interventi handicap\r\nil cui corso "
                                "padre appartiene ad una pratica non presente nella base dati.\r\nPer poterla "
                                "selezionare e gestire è necessario scaricare le seguenti pratiche: \r\n 2010/77, "
                                "2010/88")}},
        Rifiuto{"Directive1Of2006WithAnActivityToReduce",
                [](DeclarationChecksTest& t) {
                    t.directive(1, "2006");
                    t.reduction(1002, "''", false);
                },
                {kRiduzione}},
        Rifiuto{"Directive33Of2006WithAnActivityToReduce",
                [](DeclarationChecksTest& t) {
                    t.directive(33, "2006");
                    t.reduction(1001, "''", false);
                },
                {kRiduzione}}),
    [](const ::testing::TestParamInfo<Rifiuto>& info) { return std::string(info.param.nome); });

struct Riduzione {
    const char* nome;
    int codDiret;
    const char* annGest;
    const char* tipoRapporto;
    bool trasmesso;
    bool passa;
};

class ReductionCheckTest : public DeclarationChecksTest, public ::testing::WithParamInterface<Riduzione> {};

TEST_P(ReductionCheckTest, CountsOnlyOpenActivitiesWithAnEmptyRelationshipType) {
    const Riduzione& caso = GetParam();
    directive(caso.codDiret, caso.annGest);
    reduction(1001, caso.tipoRapporto, caso.trasmesso);
    if (!caso.passa) dialogs.expectMessage(kRiduzione);
    EXPECT_EQ(ControlliComandoDichiarazione(), caso.passa);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReductionCheckTest,
                         ::testing::Values(Riduzione{"EmptyTypeNotTransmitted", 1, "2006", "''", false, false},
                                           Riduzione{"ARelationshipType", 1, "2006", "'AP'", false, true},
                                           Riduzione{"ANullType", 1, "2006", "Null", false, true},
                                           Riduzione{"FinalReportTransmitted", 1, "2006", "''", true, true},
                                           Riduzione{"Directive1Of2007", 1, "2007", "''", false, true},
                                           Riduzione{"Directive60Of2006", 60, "2006", "''", false, true}),
                         [](const ::testing::TestParamInfo<Riduzione>& info) { return std::string(info.param.nome); });

TEST_F(DeclarationChecksTest, WarningsOfLockedDataLetTheCommandGoOn) {
    // Closing period, auditor requested, closing expenses complete, consuntivo
    // printed too: only the auditor warning.
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    auditorRequested();
    closingExpenses();
    g_ConsuntivoStampato = true;
    dialogs.expectMessage(kRevisore).withTitle("Revisore già richiesto.").withIcon(kl::Icon::Information);
    EXPECT_TRUE(ControlliComandoDichiarazione());
    dialogs.verify();

    // A non-closing period with the consuntivo printed.
    g_Quadrimestre = "1";
    g_QuadrimestreNum = 1;
    dialogs.expectMessage(kConsuntivo).withTitle("Revisore già richiesto.");
    EXPECT_TRUE(ControlliComandoDichiarazione());
    dialogs.verify();

    // Final report transmitted: no warning.
    g_RendicontoTrasmesso = true;
    EXPECT_TRUE(ControlliComandoDichiarazione());
}

TEST_F(DeclarationChecksTest, PrintBeforeTransmissionNeedsThePrintRecord) {
    int trasmissioni = 0;
    const auto apri = [&trasmissioni] { ++trasmissioni; };
    dialogs
        .expectMessage(
            "Prima di procedere alla trasmissione è necessario stampare l'Autocertificazione Spese relativa "
            "alle impostazioni (quadrimestre e pratica) selezionate.")
        .withTitle("Trasmissione non disponibile")
        .withIcon(kl::Icon::Critical);
    ControllaStampaPrimaDiTrasmettere(apri);
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    dialogs.expectMessage(
        "Prima di procedere alla trasmissione è necessario stampare l'Autocertificazione di Chiusura "
        "relativa all'anno solare e alla pratica selezionati.");
    ControllaStampaPrimaDiTrasmettere(apri);
    dialogs.verify();
    EXPECT_EQ(trasmissioni, 0);

    sql("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica) VALUES "
        "('A', 417, '2009', 'C', 60, '2009', '2009/1234')");
    ControllaStampaPrimaDiTrasmettere(apri);
    EXPECT_EQ(trasmissioni, 1);
}

// The download command with its outside steps recorded.
class DownloadCommandTest : public DossierFixture {
protected:
    void SetUp() override { build(); }
    PassiScarico passi(bool versioneValida, const QString& scelta, const QStringList& fileLasciati = {},
                       bool tabelleScaricate = true) {
        PassiScarico p;
        p.controllaVersione = [this, versioneValida] {
            passiEseguiti << "versione";
            return versioneValida;
        };
        p.scegliScarico = [this, scelta] {
            passiEseguiti << "scelta:" + g_SceltaScarico;
            g_SceltaScarico = scelta;
        };
        const auto lascia = [this, fileLasciati](const QString& passo) {
            passiEseguiti << passo;
            for (const QString& f : fileLasciati) touch(f);
        };
        p.listaPratiche = [lascia] { lascia("lista:" + g_FormChiamante); };
        p.tabelleDecodifica = [lascia, tabelleScaricate] {
            lascia("tabelle");
            return tabelleScaricate;
        };
        p.scaricaChiusura = [lascia] { lascia("chiusura"); };
        return p;
    }
    void touch(const QString& name) {
        QFile f(g_PathApp + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool ended(const std::function<void()>& action) {
        try {
            action();
        } catch (const kl::ProgramEnded&) {
            return true;
        }
        return false;
    }
    void expectOpening() {
        dialogs
            .expectMessage(
                "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la connessione "
                "\r\ncon il vostro Provider")
            .withTitle("Scarico Dati")
            .withButtons(kl::Buttons::OkCancel)
            .answer(kl::Answer::Ok);
        dialogs.expectMessageContaining("verrà ora effettuato il controllo della versione.");
    }
    QStringList passiEseguiti;
    const QString kRiavvio = QStringLiteral("Per completare l'acquisizione è necessario riavviare l'applicativo.");
};

TEST_F(DownloadCommandTest, TheChainStopsWhereTheUserOrTheVersionSays) {
    dialogs.expectMessageContaining("Attivazione collegamento").answer(kl::Answer::Cancel);
    ComandoScarica(passi(true, "PRATICA"));
    EXPECT_TRUE(passiEseguiti.isEmpty());

    expectOpening();
    ComandoScarica(passi(false, "PRATICA"));
    EXPECT_EQ(passiEseguiti, QStringList{"versione"});

    passiEseguiti.clear();
    g_SceltaScarico = "PRATICA";
    expectOpening();
    ComandoScarica(passi(true, ""));
    EXPECT_EQ(passiEseguiti, QStringList({"versione", "scelta:"})) << "the choice is emptied before the dialog";
    dialogs.verify();
}

TEST_F(DownloadCommandTest, EachChoiceLeadsToItsStepAndTheRestartWhenFilesAreLeft) {
    struct Caso {
        const char* scelta;
        QStringList lasciati;
        QString passo;
        bool riavvio;
        bool tabelleScaricate = true;
        // Without the restart: the decoding tables were received, none to
        // update.
        bool giaAggiornate = false;
    };
    const Caso casi[] = {
        {"PRATICA", {"kl_corsi.txt"}, "lista:FrmListPrat_Aggiornamento", true},
        {"PRATICA", {}, "lista:FrmListPrat_Aggiornamento", false},
        {"PRATICA", {"asse.txt"}, "lista:FrmListPrat_Aggiornamento", false},
        {"TABELLE", {"CaratteristicheDecurtazioni.txt"}, "tabelle", true},
        {"TABELLE", {}, "tabelle", false, true, true},
        {"TABELLE", {}, "tabelle", false, false, false},
        {"DPS99", {"kl_corsi.txt"}, "chiusura", false},
        {"RIFIUTO", {}, "", false},
    };
    for (const Caso& caso : casi) {
        for (const QString& f : FilePraticaScaricata() + FileTabelleScaricate()) QFile::remove(g_PathApp + f);
        passiEseguiti.clear();
        expectOpening();
        if (caso.riavvio) dialogs.expectMessage(kRiavvio).withTitle("Attenzione").withIcon(kl::Icon::None);
        if (caso.giaAggiornate)
            dialogs.expectMessage("Le tabelle di decodifica sono già aggiornate.")
                .withTitle("Scarico Tabelle di Decodifica")
                .withIcon(kl::Icon::Information);
        const bool finito =
            ended([&] { ComandoScarica(passi(true, caso.scelta, caso.lasciati, caso.tabelleScaricate)); });
        EXPECT_EQ(finito, caso.riavvio) << caso.scelta;
        QStringList attesi{"versione", "scelta:"};
        if (!caso.passo.isEmpty()) attesi << caso.passo;
        EXPECT_EQ(passiEseguiti, attesi) << caso.scelta;
        dialogs.verify();
    }
}

TEST_F(DownloadCommandTest, AFileLeftByAnEarlierDownloadAlsoAsksForTheRestart) {
    touch("kl_oper.txt");
    dialogs.expectMessage(kRiavvio);
    EXPECT_TRUE(ended([] { RiavviaSeScaricato(FilePraticaScaricata()); }));
    EXPECT_FALSE(ended([] { RiavviaSeScaricato(FileTabelleScaricate()); }));
}

}  // namespace
