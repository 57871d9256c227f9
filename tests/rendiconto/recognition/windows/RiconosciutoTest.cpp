// The auditor-phase menu: its commands' states at load, the guarded
// commands with their messages, the labels, and the windows it opens (the
// section-1 selector, the monitoring report); the certification state
// opened from the section-1 selector.

#include "../../../selection/Sez1Fixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/cFileINI.h"
#include "core/windows/Immagini.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/recognition/RecognisedSituation.h"
#include "rendiconto/recognition/windows/MonitoraggioItinere.h"
#include "rendiconto/recognition/windows/RecognitionWindows.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "rendiconto/recognition/windows/SituazioneCorsiRicon.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "support/ModalOpening.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <map>
#include <memory>

namespace {

using kl::test::allApertura;

using F = Riconosciuto::Finestra;
using kl::test::OtherWorkstation;

class RiconosciutoTest : public Sez1Fixture {
protected:
    void SetUp() override {
        dossier.addFinalReport();
        buildSez1();
        sql("UPDATE Corsi SET Rendicontato = 'S'");
        sql("UPDATE Rendiconti SET IdRevisore = 'R0001'");
        Riconosciuto::impostaSchermo([] { return QSize(1280, 1024); });
    }
    ~RiconosciutoTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (F f : {F::RevAnagrafe, F::RevSele, F::CheckList, F::Rendicon, F::CommittentiRiconosciuto})
            Riconosciuto::impostaFinestra(f, {});
        Riconosciuto::impostaSchermo({});
        Sez1_SelCorso::impostaSituazioneRiconosciuto({});
        g_ModoSezione.clear();
        g_Provenienza.clear();
        g_RendicontoTrasmesso = false;
    }
    // Every window of the other subsystems installed, recording its opening.
    void installaTutte() {
        for (F f : {F::RevAnagrafe, F::RevSele, F::CheckList, F::Rendicon, F::CommittentiRiconosciuto})
            Riconosciuto::impostaFinestra(f, [this, f] {
                aperte[f]++;
                if (f == F::Rendicon) esclusiva = g_cnVX7310 && g_cnVX7310->options().exclusive;
            });
    }
    static Riconosciuto& apri() {
        Riconosciuto& w = Riconosciuto::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Riconosciuto::instance().control<T>(QString::fromLatin1(nome));
    }
    static void clic(const char* nome) { c<QPushButton>(nome)->click(); }
    static bool figura(const char* comando, const char* nome) {
        const QImage attesa = Immagini::instance().immagine(QLatin1String(nome)).toImage();
        const QImage mostrata = c<QPushButton>(comando)->icon().pixmap(attesa.size()).toImage();
        return mostrata.convertToFormat(QImage::Format_RGB32) == attesa.convertToFormat(QImage::Format_RGB32);
    }

    std::map<F, int> aperte;
    bool esclusiva = false;
};

TEST_F(RiconosciutoTest, TheCommandsWithoutTheirWindowsStayDisabled) {
    Riconosciuto& w = apri();
    EXPECT_EQ(w.windowTitle(), "Certificazione Riconosciuto");
    EXPECT_EQ(w.helpContext(), 30000);
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());
    const QList<QPair<const char*, const char*>> spenti{{"cmdAnagRev", "lblAnagRev"},
                                                        {"cmdSeleRev", "lblSeleRev"},
                                                        {"cmdCompilaCheckCList", "lblCheckList"},
                                                        {"cmdRiconQQPP", "lblRiconQQPP"},
                                                        {"cmdAzInt", "lblGestCom"}};
    for (const auto& [comando, etichetta] : spenti) {
        EXPECT_FALSE(c(comando)->isEnabled()) << comando;
        EXPECT_FALSE(c(etichetta)->isEnabled()) << etichetta;
    }
    for (const char* attivo : {"cmdRiconosciuto", "CmdMonitItinere", "cmdDatiVerbale", "cmdStampaVerbale", "cmdCertifRev", "CmdEsportaExcel",
                               "CmdImportaRiconosciutoExcel", "cmdAiuto", "CmdEsci"})
        EXPECT_TRUE(c(attivo)->isEnabled()) << attivo;
}

TEST_F(RiconosciutoTest, CheckListsAndClientCompaniesAreEnabledAtLoadByTheDirective) {
    installaTutte();
    const struct {
        const char* checkList;
        const char* committenti;
    } casi[] = {{"S", "S"}, {"N", "N"}, {"S", "N"}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string("check lists ") + k.checkList + ", client companies " + k.committenti);
        sql(QStringLiteral("UPDATE Direttiva SET CheckList = '%1', GestioneCommittenti = '%2'")
                .arg(k.checkList, k.committenti));
        apri();
        const bool checkList = QString(k.checkList) == "S";
        const bool committenti = QString(k.committenti) == "S";
        EXPECT_EQ(c("cmdCompilaCheckCList")->isEnabled(), checkList);
        EXPECT_EQ(c("lblCheckList")->isEnabled(), checkList);
        EXPECT_TRUE(figura("cmdCompilaCheckCList", checkList ? "ImgCheckList" : "ImgCheckListBN"));
        EXPECT_EQ(c("cmdAzInt")->isEnabled(), committenti);
        EXPECT_TRUE(figura("cmdAzInt", committenti ? "imgCommittenti" : "imgCommittentiDis"));
        for (const char* comando : {"cmdAnagRev", "cmdSeleRev", "cmdRiconQQPP"}) EXPECT_TRUE(c(comando)->isEnabled());
        Riconosciuto::instance().unload();
    }
}

TEST_F(RiconosciutoTest, TheGuardedCommandsRefuseWithTheirMessages) {
    installaTutte();
    sql("UPDATE Direttiva SET CheckList = 'S', GestioneCommittenti = 'S'");
    // Only the commands' own openings of the receipts database are left.
    ChiudiConnessioneVX7310();
    const auto ricevute = [this](const QString& istruzione) {
        ApriConnessioneVX7310("MULTIUTENZA");
        sqlReceipts(istruzione);
        ChiudiConnessioneVX7310();
    };
    const struct Caso {
        const char* caso;
        const char* comando;
        std::function<void()> prepara;
        QString messaggio;
        F finestra;
    } casi[] = {
        {"no reported activity", "cmdCompilaCheckCList", [this] { sql("UPDATE Corsi SET Rendicontato = ''"); },
         "Per la pratica non è ancora stato compilato alcun consuntivo.", F::CheckList},
        {"no auditor chosen", "cmdCompilaCheckCList", [this] { sql("UPDATE Rendiconti SET IdRevisore = Null"); },
         "Per la pratica non è ancora stato selezionato un revisore.", F::CheckList},
        {"check lists", "cmdCompilaCheckCList", {}, {}, F::CheckList},
        {"quote shares", "cmdRiconQQPP", {}, {}, F::Rendicon},
        {"no paid quote share", "cmdRiconQQPP", [&] { ricevute("UPDATE ElencoGiustif SET DataQuietanza = Null"); },
         "Per la pratica 2009/1234 non esistono quote parte riferite a giustificativi quietanzati.", F::Rendicon},
        {"screen 1280 x 720", "cmdAzInt", [] { Riconosciuto::impostaSchermo([] { return QSize(1280, 720); }); },
         "La risoluzione dello schermo (1280 x 720)", F::CommittentiRiconosciuto},
        {"screen 1024 x 768",
         "cmdAzInt",
         [] { Riconosciuto::impostaSchermo([] { return QSize(1024, 768); }); },
         {},
         F::CommittentiRiconosciuto},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.caso);
        sql("UPDATE Corsi SET Rendicontato = 'S'");
        sql("UPDATE Rendiconti SET IdRevisore = 'R0001'");
        if (k.prepara) k.prepara();
        apri();
        const int prima = aperte[k.finestra];
        if (!k.messaggio.isEmpty()) dialogs.expectMessageContaining(k.messaggio);
        clic(k.comando);
        dialogs.verify();
        EXPECT_EQ(aperte[k.finestra] - prima, k.messaggio.isEmpty() ? 1 : 0);
        EXPECT_EQ(g_cnVX7310, nullptr) << "the receipts connection is closed afterwards";
        EXPECT_TRUE(Riconosciuto::isLoaded()) << "the menu stays open";
        Riconosciuto::instance().unload();
    }
    EXPECT_TRUE(esclusiva) << "the quote shares are shown on the exclusive connection";

    // Another process on the receipts database.
    ricevute("UPDATE ElencoGiustif SET DataQuietanza = #04/15/2009#");
    OtherWorkstation altro(g_PathMdbVX7310, program.receiptsPassword());
    apri();
    const int prima = aperte[F::Rendicon];
    dialogs.expectMessage(
        QStringLiteral("Per effettuare la gestione degli importi riconosciuti nessun altro utente "
                       "deve essere connesso alla base dati di VX7310."));
    clic("cmdRiconQQPP");
    dialogs.verify();
    EXPECT_EQ(aperte[F::Rendicon], prima);
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_TRUE(Riconosciuto::isLoaded());
}

TEST_F(RiconosciutoTest, LabelsPressTheirCommandsAndTheHoveredOneIsUnderlined) {
    installaTutte();
    sql("UPDATE Direttiva SET CheckList = 'N'");
    apri();
    const auto rilascio = [](const char* nome) {
        QWidget* etichetta = c(nome);
        QMouseEvent evento(QEvent::MouseButtonRelease, QPointF(2, 2), etichetta->mapToGlobal(QPointF(2, 2)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(etichetta, &evento);
    };
    const auto passaggio = [](QObject* sopra) {
        QEvent evento(QEvent::Enter);
        QCoreApplication::sendEvent(sopra, &evento);
    };
    rilascio("lblAnagRev");
    EXPECT_EQ(aperte[F::RevAnagrafe], 1);
    rilascio("lblCheckList");
    EXPECT_EQ(aperte[F::CheckList], 0) << "a disabled check-list command is not pressed";
    rilascio("Label1");
    rilascio("Label2");
    dialogs.verify();

    passaggio(c("lblSeleRev"));
    EXPECT_TRUE(c<QLabel>("lblSeleRev")->font().underline());
    passaggio(c("cmdCertifRev"));
    EXPECT_TRUE(c<QLabel>("lblCertifRev")->font().underline());
    EXPECT_FALSE(c<QLabel>("lblSeleRev")->font().underline());
    passaggio(c("lblCheckList"));
    EXPECT_FALSE(c<QLabel>("lblCheckList")->font().underline()) << "only while check lists are enabled";
    EXPECT_FALSE(c<QLabel>("lblCertifRev")->font().underline());
    passaggio(c("lblRiconQQPP"));
    passaggio(c("SSPanel1"));
    for (QLabel* l : Riconosciuto::instance().findChildren<QLabel*>())
        EXPECT_FALSE(l->font().underline()) << l->objectName().toStdString();
}

TEST_F(RiconosciutoTest, TheCertificationDownloadHoldsItsEntriesUntilItEnds) {
    g_cFileINI.setNomeFile(program.iniPath());
    g_cFileINI.setSezione(QStringLiteral("CERTIFICAZIONE REVISORE"));
    // Nobody listens there: the transfer fails at once.
    g_cFileINI.Scrivi(QStringLiteral("SCARICO"), QStringLiteral("http://127.0.0.1:1/"));
    g_cFileINI.Scrivi(QStringLiteral("NOMEDOC"), QStringLiteral("Certificazione.doc"));
    installaTutte();
    apri();
    const QStringList trattenuti{"cmdAnagRev",      "lblAnagRev",   "cmdSeleRev",   "lblSeleRev", "cmdRiconosciuto",
                                 "lblRiconosciuto", "cmdCertifRev", "lblCertifRev", "cmdAiuto",   "CmdEsci"};
    QStringList attiviDurante;
    QString pannello;
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    dialogs.expectMessageContaining(" durante lo scarico del documento.")
        .withTitle("Certificazione del Revisore")
        .andDo([&] {
            for (const QString& nome : trattenuti)
                if (Riconosciuto::instance().control(nome)->isEnabled()) attiviDurante << nome;
            auto* attesa = c<QLabel>("Panel_Attesa");
            if (attesa->isVisible()) pannello = attesa->text();
        });
    clic("cmdCertifRev");
    dialogs.verify();
    g_cFileINI = cFileINI();
    EXPECT_TRUE(attiviDurante.isEmpty()) << attiviDurante.join(", ").toStdString();
    EXPECT_EQ(pannello, "Richiesta inoltrata. Attendere...");
    for (const QString& nome : trattenuti)
        EXPECT_TRUE(c(nome.toLatin1().constData())->isEnabled()) << nome.toStdString();
    EXPECT_TRUE(c("CmdMonitItinere")->isEnabled());
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());
}

TEST_F(RiconosciutoTest, FailuresTheMenuDoesNotTrapAreShownWithTheirNameAndTheMenuStaysOpen) {
    const QString sibling = g_PathMdbVX7310;
    ChiudiConnessioneVX7310();
    g_PathMdbVX7310 = folder.filePath("assente.mdb");
    apri();
    dialogs.expectMessageContaining("cmdRiconosciuto_Click - 3024 - ").withIcon(kl::Icon::Critical);
    clic("cmdRiconosciuto");
    dialogs.verify();
    g_PathMdbVX7310 = sibling;
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_FALSE(Sez1_SelCorso::isLoaded());
    EXPECT_TRUE(Riconosciuto::isLoaded());
    Riconosciuto::instance().unload();

    installaTutte();
    sql("DELETE FROM Direttiva");
    dialogs.expectMessageContaining("La tabella delle direttive non è aggiornata");
    dialogs.expectMessageContaining("Form_Load - 3021 - ");
    apri();
    dialogs.verify();
    EXPECT_TRUE(Riconosciuto::isLoaded());
    EXPECT_FALSE(c("cmdCompilaCheckCList")->isEnabled());
    EXPECT_FALSE(c("cmdAzInt")->isEnabled());
}

TEST_F(RiconosciutoTest, SectionOneOpensInTheRiconosciuto) {
    apri();
    bool aperta = false;
    QString modo;
    allApertura<Sez1_SelCorso>(aperta, [&] { modo = g_ModoSezione; });
    clic("cmdRiconosciuto");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(modo, "RICONOSCIUTO");
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(RiconosciutoTest, TheMonitoringReportOpensFromTheMenu) {
    apri();
    bool aperta = false;
    allApertura<MonitoraggioItinere>(aperta);
    clic("CmdMonitItinere");
    EXPECT_TRUE(aperta);
}

TEST_F(RiconosciutoTest, TheMonitoringReportIsReadAtTheFirstActivationOnly) {
    sql("INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, DataVerbale, "
        "Punteggio, Note, Osservazioni, EsitoIspezione) VALUES ('A', 417, '2009', 1, '2009/1234', 3, #03/05/2011#, "
        "8, 'Nessuna', Null, 'P')");
    MonitoraggioItinere& m = MonitoraggioItinere::instance();
    m.showModeless();
    QStringList mostrato;
    for (const char* nome :
         {"txtNumVerbale", "txtDataVerbaleGG", "txtDataVerbaleMM", "txtDataVerbaleAA", "TxtPunteggio", "TxtEsito"})
        mostrato << m.control<QLineEdit>(QLatin1String(nome))->text();
    mostrato << m.control<QPlainTextEdit>("txtNote")->toPlainText()
             << m.control<QPlainTextEdit>("TxtOss")->toPlainText() << m.control<QLabel>("lblDirettiva")->text()
             << m.control<QLabel>("lblNumPratica")->text();
    EXPECT_EQ(mostrato, (QStringList{"3", "05", "03", "2011", "8", "P", "Nessuna", "", "60 - 2009", "2009/1234"}));
    for (const char* nome : {"txtNumVerbale", "TxtPunteggio"})
        EXPECT_TRUE(m.control<QLineEdit>(QLatin1String(nome))->isReadOnly());

    // Back from another window: nothing is read again.
    sql("DELETE FROM Verbali");
    m.hide();
    m.showModeless();
    EXPECT_EQ(m.control<QLineEdit>("txtNumVerbale")->text(), "3");
    m.unload();

    // A dossier without a report: empty boxes, no message.
    MonitoraggioItinere::instance().showModeless();
    EXPECT_EQ(MonitoraggioItinere::instance().control<QLineEdit>("txtNumVerbale")->text(), "");
    EXPECT_EQ(MonitoraggioItinere::instance().control<QLabel>("lblNumPratica")->text(), "2009/1234");
    dialogs.verify();
}

TEST_F(RiconosciutoTest, TheSectionOneSelectorShowsTheCertificationStateOfTheDossier) {
    RegistraFinestreRiconosciuto();
    sql("UPDATE Corsi SET IdOperazione = 9 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET IdOperazione = 4 WHERE IdAttivita = 1003");
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    Sez1_SelCorso::instance().showModeless();
    QCoreApplication::processEvents();
    bool aperta = false;
    QString provenienza;
    QStringList colonne, righe;
    allApertura<SituazioneCorsiRicon>(aperta, [&] {
        provenienza = g_Provenienza;
        auto* griglia = SituazioneCorsiRicon::instance().control<QTableView>("GrdCorsi");
        const QHeaderView* testata = griglia->horizontalHeader();
        for (int v = 0; v < testata->count(); ++v) {
            const int colonna = testata->logicalIndex(v);
            if (!griglia->isColumnHidden(colonna))
                colonne << griglia->model()->headerData(colonna, Qt::Horizontal).toString();
        }
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            righe << griglia->model()->index(r, testata->logicalIndex(6)).data().toString() + "|" +
                         griglia->model()->index(r, testata->logicalIndex(14)).data().toString();
        // The current row's operation.
        griglia->setCurrentIndex(griglia->model()->index(1, testata->logicalIndex(10)));
        dialogs.expectMessage("Per l'operazione selezionata non è ....... Controllo1 ");
        SituazioneCorsiRicon::instance().control<QPushButton>("cmdRiconAuto")->click();
    });
    Sez1_SelCorso::instance().control<QPushButton>("CmdSituazione")->click();
    EXPECT_TRUE(aperta);
    dialogs.verify();
    EXPECT_EQ(provenienza, "Pratica");
    EXPECT_EQ(g_Provenienza, "") << "emptied once the window closes";
    EXPECT_EQ(colonne, (QStringList{"Operazione", "Num. Corso", "Anno Inizio", "Accorp.", "Denominazione",
                                    "Stato Avanz.", "Rendicontato", "Certificato", "IdAttivita", "Ric. Automatico"}));
    EXPECT_EQ(righe, (QStringList{"|1002", "4|1003", "9|1001"})) << "by operation, then activity";
}

}  // namespace
