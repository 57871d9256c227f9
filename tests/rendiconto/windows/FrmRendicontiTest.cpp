// The final-report window: its indications and commands by the dossier's
// state, its first activation around the final-report download, and the
// sections it opens.

#include "support/Regia.h"
#include "../RendDownloadFixture.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/windows/ScreenSize.h"
#include "declaration/windows/Sez1_Committenti_SelCorso.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "rendiconto/auditor/windows/RichiestaRevisore.h"
#include "rendiconto/unlock/windows/frmSbloccoPratica.h"
#include "maintenance/redownload/windows/FrmSceltaTipoScarico.h"
#include "r1print/control/windows/StTrasm.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/rev2/windows/StRendicontiII.h"
#include "r1print/rev2/windows/StRendicontiII_P.h"
#include "rendiconto/windows/FrmRendiconti.h"
#include "registers/courses/windows/AllGestione.h"
#include "registers/windows/Frontespizio.h"
#include "registers/courses/windows/DocGestione.h"
#include "rendiconto/windows/Sez2.h"
#include "rendiconto/windows/Sez3_4.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/windows/FrmPwd.h"
#include "support/ModalOpening.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using kl::test::allApertura;

// The commands enabled on a dossier of the M layout.
const QStringList kComandiAttivi{"CmdFrontespizio", "cmdSez1",     "cmdSez2",           "cmdSez3_4",
                                 "cmdSez5",         "cmdAllegati", "cmdSbloccoPratica", "cmdStampaInvia",
                                 "cmdHelp",         "CmdEsci",     "CmdAggiorna",       "CmdStIIR1"};

const QString kVersioneIllegibile =
    QStringLiteral("A causa di un errore nella risposta del server non è possibile stabilire se questa versione è");

const QString kDomandaIIRevisione = QStringLiteral(
    "Confermando l'operazione verrà effettuata la stampa del modello R1 relativo alla seconda revisione. Procedere?");

class FrmRendicontiTest : public RendDownloadFixture {
protected:
    void SetUp() override {
        costruisci();
        g_DescrDirettiva = "Formazione professionale";
        g_StrutturaProgetto = "N";
        g_Decentrato = "M";
        g_Valuta = "LIRE";
        sql("DELETE FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', 417, '2009', "
            "'2009/1234')");
    }
    ~FrmRendicontiTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_DescrDirettiva.clear();
        g_StrutturaProgetto.clear();
        g_Valuta.clear();
        g_ProvPratica.clear();
        g_ConsuntivoStampato = false;
        g_RendicontoTrasmesso = false;
        g_ModoSezione.clear();
        g_FormChiamante.clear();
    }

    // Loads and shows the window without waiting; its first activation runs.
    static void apri() { FrmRendiconti::instance().showModeless(); }

    // Yes to the second revision's question after a single-section draft: the
    // layout's print window opens with the print globals emptied and the receipts
    // database open, which is closed when the window returns.
    template <class Finestra>
    void apreLaSecondaRevisione(const QString& sezioneLasciata) {
        g_TipoStampa = QStringLiteral("Bozza");
        g_SezioneDaStampare = sezioneLasciata;
        bool aperta = false;
        QString tipo = QStringLiteral("?"), sezione = QStringLiteral("?");
        bool riceviAperte = false;
        dialogs.expectMessage(kDomandaIIRevisione)
            .withTitle("Stampa modello R1 seconda Revisione")
            .answer(kl::Answer::Yes);
        allApertura<Finestra>(aperta, [&] {
            tipo = g_TipoStampa;
            sezione = g_SezioneDaStampare;
            riceviAperte = g_dbVX7310 != nullptr;
        });
        FrmRendiconti::instance().control<QPushButton>("CmdStIIR1")->click();
        dialogs.verify();
        EXPECT_TRUE(aperta);
        EXPECT_TRUE(tipo.isEmpty());
        EXPECT_TRUE(sezione.isEmpty());
        EXPECT_TRUE(riceviAperte);
        EXPECT_EQ(g_dbVX7310, nullptr);
        EXPECT_TRUE(FrmRendiconti::isLoaded());
    }

    template <class T = QWidget>
    static T* c(const QString& nome) {
        return FrmRendiconti::instance().control<T>(nome);
    }
    // Activates the open window again, as a return from one of its windows.
    static void riattiva() {
        FrmRendiconti& w = FrmRendiconti::instance();
        w.hide();
        w.showModeless();
    }
    // The button shows the picture of that name.
    static bool figura(const char* comando, const char* nome) {
        const QImage atteso = Immagini::instance().immagine(QLatin1String(nome)).toImage();
        const QImage mostrato = c<QPushButton>(QLatin1String(comando))->icon().pixmap(atteso.size()).toImage();
        return mostrato.convertToFormat(QImage::Format_RGB32) == atteso.convertToFormat(QImage::Format_RGB32);
    }
    // An activity of another dossier of the operator.
    void corsoAltraPratica(int id, const QString& pratica, int causale) {
        sql(QStringLiteral("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, GrupOpe, Operatore, "
                           "CodDiret, AnnGest, NumPratica, CausaleSoppressione, Rendicontato) VALUES (99, %1, 'C', "
                           "'A', 417, 60, '2009', '%2', %3, '')")
                .arg(id)
                .arg(pratica)
                .arg(causale));
    }
    // The requests that reached a service, by its path.
    int richieste(const QString& percorso) const {
        int n = 0;
        for (const auto& r : services.requests()) n += QString::fromLatin1(r.servicePath) == percorso;
        return n;
    }
    // The version service answers nothing: the check refuses and the
    // download answers True with nothing downloaded.
    void versioneIllegibile() { services.script(path("CONNESSIONE", "VERSIONE"), kl::test::ScriptedReply::text("")); }
};

TEST_F(FrmRendicontiTest, LoadingShowsTheDossierAndOpensOnlyTheBuiltSections) {
    g_ProvPratica = "TO";
    g_Autocertificato = "S";
    apri();
    dialogs.verify();
    FrmRendiconti& w = FrmRendiconti::instance();
    EXPECT_EQ(w.windowTitle(), "RENDICONTO");
    EXPECT_EQ(w.helpContext(), 20400);
    EXPECT_EQ(c<QLabel>("lblTitolo_0")->text(), "ANNO 2009 - DIRETTIVA 60 Formazione professionale");
    EXPECT_EQ(c<QLabel>("lblTitolo_1")->text(),
              "Riepilogo Autocertificato - Consuntivo - Relazione - Rendiconto Generale");
    EXPECT_EQ(c<QLabel>("LblNumPrat")->text(), "2009/1234");
    EXPECT_EQ(c<QLabel>("StbInfPanel1")->text(), "A 417 - Ente di Formazione Professionale San Giorgio");
    EXPECT_EQ(c<QLabel>("StbInfPanel2")->text(), "Pratica: 2009/1234");
    EXPECT_EQ(c<QLabel>("lblSez3_4")->text(), "Sez.3: Estremi Vers.  Sez. 4: Autocertif. di Resp.");
    EXPECT_EQ(c<QLabel>("lblSez5")->text(), "Sez. 5-A: Allegati  (Elenco Allievi)");
    EXPECT_FALSE(c("lblTrasm")->isVisible());
    EXPECT_FALSE(c("maskDataRichiesta")->isVisible());
    EXPECT_FALSE(c("PanAttesa")->isVisible());
    for (const QString& nome : kComandiAttivi) EXPECT_TRUE(c(nome)->isEnabled()) << nome.toStdString();
    EXPECT_TRUE(figura("cmdAutocertificato", "imgAutocertificato"));
    EXPECT_TRUE(c("cmdAutocertificato")->isEnabled());
    EXPECT_TRUE(c("lblAutocertificato")->isEnabled());
    EXPECT_TRUE(figura("cmdRichiediRev", "RichRevisore"));
    EXPECT_TRUE(c("cmdRichiediRev")->isEnabled());
    EXPECT_TRUE(c("lblRichiediRev")->isEnabled());
    EXPECT_TRUE(figura("cmdAzInt", "imgCommittentiDis"));
    EXPECT_TRUE(figura("CmdEsci", "imgExit"));

    c<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(FrmRendiconti::isLoaded());
}

TEST_F(FrmRendicontiTest, TheProvinceBoxShowsOnlyAProvinceOtherThanTheRegion) {
    const struct {
        const char* provincia;
        bool visibile;
    } cases[] = {{"", false}, {"RV", false}, {"TO", true}};
    for (const auto& p : cases) {
        SCOPED_TRACE(p.provincia);
        g_ProvPratica = p.provincia;
        apri();
        for (const char* nome : {"Shape4", "Label1", "lblProvPratica"})
            EXPECT_EQ(c(nome)->isVisible(), p.visibile) << nome;
        if (p.visibile) {
            EXPECT_EQ(c<QLabel>("lblProvPratica")->text(), "TO");
        }
        FrmRendiconti::instance().unload();
    }
}

TEST_F(FrmRendicontiTest, IndicationsAndPicturesFollowTheDossiersState) {
    const struct {
        const char* stato;
        const char* sql;
        const char* autocertificato;
        bool trasmesso;
        QString data;
        const char* figuraCommittenti;
        const char* figuraCertificazione;
    } cases[] = {
        {"not transmitted", "", "N", false, "", "imgCommittentiDis", "imgAutocertificatoD"},
        {"transmitted", "UPDATE Corsi SET RendicontoTrasmesso = True", "N", true, "", "imgCommittentiDis",
         "imgAutocertificatoD"},
        {"auditor requested", "UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2010'", "S", false, "15/03/2010",
         "imgCommittentiDis", "imgAutocertificato"},
        {"managing client companies", "UPDATE Direttiva SET GestioneCommittenti = 'S'", "S", false, "",
         "imgCommittenti", "imgAutocertificato"},
    };
    for (const auto& s : cases) {
        SCOPED_TRACE(s.stato);
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
        sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
        if (*s.sql) sql(s.sql);
        g_Autocertificato = s.autocertificato;
        apri();
        EXPECT_EQ(c("lblTrasm")->isVisible(), s.trasmesso);
        EXPECT_EQ(c("maskDataRichiesta")->isVisible(), !s.data.isEmpty());
        EXPECT_EQ(c<QLineEdit>("maskDataRichiesta")->text(), s.data);
        EXPECT_TRUE(figura("cmdAzInt", s.figuraCommittenti));
        EXPECT_EQ(c("cmdAzInt")->isEnabled(), QLatin1String(s.figuraCommittenti) == QLatin1String("imgCommittenti"));
        EXPECT_TRUE(figura("cmdAutocertificato", s.figuraCertificazione));
        EXPECT_EQ(c("cmdAutocertificato")->isEnabled(), QString(s.autocertificato) == "S");
        for (const QString& nome : kComandiAttivi) EXPECT_TRUE(c(nome)->isEnabled()) << nome.toStdString();
        // The auditor request follows the dossier's certification flag.
        const bool richiesta = QLatin1String(s.autocertificato) == QLatin1String("S");
        EXPECT_EQ(c("cmdRichiediRev")->isEnabled(), richiesta);
        EXPECT_EQ(c("lblRichiediRev")->isEnabled(), richiesta);
        FrmRendiconti::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The auditor request runs its readiness chain; a refusal leaves the
// auditor-request window closed and the commands as they were.
TEST_F(FrmRendicontiTest, TheAuditorRequestRefusedOpensNoWindow) {
    g_Autocertificato = "S";
    apri();
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("La modalità 'FUNZIONARIO' non prevede l'accesso a questa sezione.")
        .withTitle("Modalità funzionario");
    c<QPushButton>("cmdRichiediRev")->click();
    dialogs.verify();
    g_ModoEsecuzione.clear();
    EXPECT_FALSE(RichiestaRevisore::isLoaded());
    EXPECT_TRUE(c("cmdRichiediRev")->isEnabled());
    EXPECT_TRUE(c("cmdSez1")->isEnabled());
}

TEST_F(FrmRendicontiTest, AnInvalidCertificationFlagIsReportedAndTheWindowOpens) {
    g_Autocertificato = "X";
    dialogs.expectMessageContaining("Anomalia: flag «certificazione riconosciuto (S/N)» non valido.")
        .withTitle("KL550");
    apri();
    dialogs.verify();
    EXPECT_TRUE(FrmRendiconti::isLoaded());
    EXPECT_TRUE(figura("cmdAutocertificato", "imgAutocertificato"));
}

TEST_F(FrmRendicontiTest, SectionsTwoAndThreeFourOpenAfterThePrintedConsuntivoNotice) {
    const QString avviso = QStringLiteral(
        "Per la pratica 2009/1234 è già stata prodotta la stampa del Consuntivo, i dati non saranno modificabili.");
    const struct { bool trasmesso, stampato; } stati[] = {{false, false}, {false, true}, {true, true}};
    apri();
    for (const auto& s : stati) {
        SCOPED_TRACE(QString("transmitted %1, printed %2").arg(s.trasmesso).arg(s.stampato).toStdString());
        g_RendicontoTrasmesso = s.trasmesso;
        g_ConsuntivoStampato = s.stampato;
        bool aperta = false;
        bool bloccata = false;
        if (s.stampato && !s.trasmesso)
            dialogs.expectMessage(avviso).andDo([] { EXPECT_FALSE(Sez2::isLoaded()) << "the notice comes first"; });
        allApertura<Sez2>(aperta, [&bloccata] {
            bloccata = Sez2::instance().control<QPushButton>("cmdSalva")->isEnabled() == false;
        });
        c<QPushButton>("cmdSez2")->click();
        dialogs.verify();
        EXPECT_TRUE(aperta);
        EXPECT_EQ(bloccata, s.stampato || s.trasmesso);

        if (s.stampato && !s.trasmesso) dialogs.expectMessage(avviso);
        allApertura<Sez3_4>(aperta);
        c<QPushButton>("cmdSez3_4")->click();
        dialogs.verify();
        EXPECT_TRUE(aperta);
        EXPECT_TRUE(FrmRendiconti::isLoaded());
    }
}

TEST_F(FrmRendicontiTest, TheFrontPageCommandOpensTheFrontPage) {
    apri();
    bool aperta = false;
    allApertura<Frontespizio>(aperta);
    c<QPushButton>("CmdFrontespizio")->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(FrmRendiconti::isLoaded());
}

TEST_F(FrmRendicontiTest, SectionFiveOpensTheTraineeMenu) {
    apri();
    bool aperta = false;
    allApertura<AllGestione>(aperta);
    c<QPushButton>("cmdSez5")->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(FrmRendiconti::isLoaded());
}

TEST_F(FrmRendicontiTest, TheAttachmentsCommandOpensTheTeacherMenu) {
    apri();
    bool aperta = false;
    allApertura<DocGestione>(aperta);
    c<QPushButton>("cmdAllegati")->click();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(FrmRendiconti::isLoaded());
}

TEST_F(FrmRendicontiTest, SectionOneOpensTheSelectorForTheConsuntivo) {
    apri();
    bool aperta = false;
    QString modo;
    QString titolo;
    allApertura<Sez1_SelCorso>(aperta, [&] {
        modo = g_ModoSezione;
        titolo = Sez1_SelCorso::instance().windowTitle();
    });
    c<QPushButton>("cmdSez1")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(modo, "CONSUNTIVO");
    EXPECT_EQ(titolo, "Sez. 1 - Dati di Consuntivo -   Selezione Attività Formativa");
}

// The client companies of the consuntivo: a dossier that manages them opens
// their selector on a screen of at least 1024 x 768 pixels; a smaller one
// is refused with its message and the window stays.
TEST_F(FrmRendicontiTest, TheClientCompanyCommandOpensTheSelectorOnALargeEnoughScreen) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    const struct {
        int larghezza, altezza;
        bool aperta;
    } schermi[] = {{1024, 768, true}, {1280, 1024, true}, {1024, 767, false}, {1023, 768, false}};
    apri();
    ASSERT_TRUE(c("cmdAzInt")->isEnabled());
    for (const auto& s : schermi) {
        SCOPED_TRACE(QString("%1 x %2").arg(s.larghezza).arg(s.altezza).toStdString());
        ImpostaDimensioneSchermo([s] { return QSize(s.larghezza, s.altezza); });
        if (!s.aperta)
            dialogs
                .expectMessage(QString("La risoluzione dello schermo (%1 x %2)\r\nnon è sufficiente per "
                                       "visualizzare la sezione in modo completo.\r\nOccorre impostare una "
                                       "risoluzione 1024 x 768 o superiore.")
                                   .arg(s.larghezza)
                                   .arg(s.altezza))
                .withTitle("Sezione non visualizzabile")
                .withIcon(kl::Icon::Information);
        bool aperta = false;
        if (s.aperta) allApertura<Sez1_Committenti_SelCorso>(aperta);
        c<QPushButton>("cmdAzInt")->click();
        dialogs.verify();
        EXPECT_EQ(aperta, s.aperta);
        EXPECT_FALSE(Sez1_Committenti_SelCorso::isLoaded());
        EXPECT_TRUE(FrmRendiconti::isLoaded());
    }
    ImpostaDimensioneSchermo({});
}

TEST_F(FrmRendicontiTest, TheUnlockCommandShowsTheDossiersUnlockRequests) {
    sql("INSERT INTO SbloccoPratica (ConvChiaveUtente, DataRichiestaSblocco, TipologiaSblocco, StatoSblocco, "
        "Motivazione) VALUES ('2009/1234', #03/15/2010#, 'RC', '1', 'Errore+di+importo')");
    apri();
    EXPECT_TRUE(c("lblSbloccoPratica")->isEnabled());
    bool aperta = false;
    QString pratica, data, stato;
    allApertura<frmSbloccoPratica>(aperta, [&] {
        const frmSbloccoPratica& w = frmSbloccoPratica::instance();
        pratica = w.control<QLabel>("lblNumPratica")->text();
        data = w.control<QLineEdit>("txtDataRichiestaRC")->text();
        stato = w.control<QLineEdit>("txtStatoRichiestaRC")->text();
    });
    c<QPushButton>("cmdSbloccoPratica")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(pratica, "2009/1234");
    EXPECT_EQ(data, "15/03/2010");
    EXPECT_EQ(stato, "RICHIESTA SBLOCCO PRATICA");
    EXPECT_TRUE(FrmRendiconti::isLoaded());
}

// The update command offers its two kinds of download; each button of the
// choice leaves its answer.
TEST_F(FrmRendicontiTest, TheUpdateCommandShowsTheChoiceOfDownload) {
    apri();
    struct Caso {
        const char* bottone;
        QString scelta;
    };
    for (const Caso& caso : {Caso{"CancelButton", ""}, Caso{"CmdAggiorna", "AggiornamentoStandard"},
                             Caso{"CmdScarica40", "ScaricoDati40"}}) {
        SCOPED_TRACE(caso.bottone);
        bool aperta = false;
        QString titolo;
        QString nota;
        bool figura = false;
        allApertura<FrmSceltaTipoScarico>(aperta, [&] {
            const FrmSceltaTipoScarico& w = FrmSceltaTipoScarico::instance();
            titolo = w.windowTitle();
            nota = w.control<QLabel>("lblScarico40")->text();
            figura = !w.control<QPushButton>("CmdScarica40")->icon().isNull();
            w.control<QPushButton>(caso.bottone)->click();
        });
        // The answers are declined: nothing is downloaded.
        if (caso.scelta == "AggiornamentoStandard")
            dialogs.expectMessageContaining("riconfermare i dati di Rendiconto")
                .withTitle("ATTENZIONE")
                .answer(kl::Answer::No);
        if (caso.scelta == "ScaricoDati40")
            dialogs.expectMessageContaining("Procedere?").withTitle("Conferma scarico").answer(kl::Answer::No);
        c<QPushButton>("CmdAggiorna")->click();
        dialogs.verify();
        EXPECT_TRUE(aperta);
        EXPECT_EQ(titolo, "Selezione del Tipo di Scarico");
        EXPECT_EQ(nota,
                  "Scarico dei dati di consuntivo TRASMESSI da postazione dismessa. (solo per utenti "
                  "autorizzati dal funzionario responsabile)");
        EXPECT_TRUE(figura);
        EXPECT_EQ(g_SceltaScarico, caso.scelta);
        EXPECT_TRUE(c("CmdAggiorna")->isEnabled());
        EXPECT_TRUE(FrmRendiconti::instance().isEnabled());
    }
    g_SceltaScarico.clear();
}

TEST_F(FrmRendicontiTest, ThePrintAndSendCommandShowsThePrintAndSendWindow) {
    apri();
    EXPECT_TRUE(c("lblStampaInvia")->isEnabled());
    bool aperta = false;
    QString tipo;
    allApertura<StTrasm>(aperta, [&] { tipo = g_TipoStampa; });
    c<QPushButton>("cmdStampaInvia")->click();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(tipo, "SEZIONI-COMPILATE");
    EXPECT_TRUE(FrmRendiconti::isLoaded());
    g_TipoStampa.clear();
}

TEST_F(FrmRendicontiTest, TheAuditorPhaseOpensOnceTheAuditorWasRequested) {
    g_Autocertificato = "S";
    apri();
    dialogs.expectMessageContaining("Non risulta essere stata inviata la Richiesta del Revisore.");
    c<QPushButton>("cmdAutocertificato")->click();
    dialogs.verify();
    EXPECT_FALSE(Riconosciuto::isLoaded());

    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2010'");
    dialogs.expectMessageContaining("ATTENZIONE: la presente sezione deve essere compilata esclusivamente");
    bool aperta = false;
    QString titolo;
    allApertura<Riconosciuto>(aperta, [&] { titolo = Riconosciuto::instance().windowTitle(); });
    c<QPushButton>("cmdAutocertificato")->click();
    dialogs.verify();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(titolo, "Certificazione Riconosciuto");
}

// The auditor-request window starts from the request date that the
// final-report window shows; the system-date command only without one.
TEST_F(FrmRendicontiTest, TheAuditorRequestWindowCopiesTheRequestDateAtLoad) {
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2010'");
    apri();
    dialogs.verify();
    RichiestaRevisore& richiesta = RichiestaRevisore::instance();
    EXPECT_EQ(richiesta.dataRichiesta(), "15/03/2010");
    EXPECT_FALSE(richiesta.control<QPushButton>("CmdDataSistema")->isEnabled());
    richiesta.unload();
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
    riattiva();
    EXPECT_EQ(RichiestaRevisore::instance().dataRichiesta(), "");
    EXPECT_TRUE(RichiestaRevisore::instance().control<QPushButton>("CmdDataSistema")->isEnabled());
}

TEST_F(FrmRendicontiTest, EveryActivationRefreshesTheAuditorDateAndTheTransmittedLabel) {
    apri();
    EXPECT_FALSE(c("maskDataRichiesta")->isVisible());
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2010'");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    riattiva();
    dialogs.verify();
    EXPECT_TRUE(c("maskDataRichiesta")->isVisible());
    EXPECT_EQ(c<QLineEdit>("maskDataRichiesta")->text(), "15/03/2010");
    EXPECT_TRUE(c("lblTrasm")->isVisible());
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
    riattiva();
    EXPECT_FALSE(c("maskDataRichiesta")->isVisible());
    EXPECT_EQ(c<QLineEdit>("maskDataRichiesta")->text(), "");
}

TEST_F(FrmRendicontiTest, ADownloadAnsweringFalseUnloadsTheWindowWithoutAMessage) {
    sql("DELETE FROM Rendiconti");
    expectAvvioScarico(kl::Answer::Cancel);
    apri();
    dialogs.verify();
    EXPECT_FALSE(FrmRendiconti::isLoaded());
    EXPECT_EQ(g_FormChiamante, "FrmRendiconti_PrimaVolta");
    EXPECT_EQ(number("SELECT Count(*) FROM Rendiconti"), 0);
}

TEST_F(FrmRendicontiTest, ADownloadAnsweringTrueCleansUpAndMakesTheRowOnce) {
    sql("DELETE FROM Rendiconti");
    corsoAltraPratica(2001, "2009/0002", 0);
    corsoAltraPratica(2002, "2009/0002", 1);
    versioneIllegibile();
    expectAvvioScarico();
    bool chiusuraRifiutata = false;
    QStringList comandiAttivi;
    dialogs.expectMessageContaining(kVersioneIllegibile).andDo([&] {
        // The request runs: every command is disabled and the window stays.
        FrmRendiconti& w = FrmRendiconti::instance();
        EXPECT_TRUE(w.occupata());
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isEnabled()) comandiAttivi << b->objectName();
        w.close();
        chiusuraRifiutata = FrmRendiconti::isLoaded();
    });
    apri();
    dialogs.verify();
    EXPECT_TRUE(chiusuraRifiutata);
    EXPECT_EQ(comandiAttivi, QStringList());
    ASSERT_TRUE(FrmRendiconti::isLoaded());
    EXPECT_FALSE(FrmRendiconti::instance().occupata());
    for (const QString& nome : kComandiAttivi) EXPECT_TRUE(c(nome)->isEnabled()) << nome.toStdString();
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi WHERE NumPratica = '2009/0002'"), QStringList{"2002"});
    EXPECT_EQ(rows("SELECT GrupOpe, Operatore, AnnGest, NumPratica FROM Rendiconti"),
              QStringList{"A|417|2009|2009/1234"});

    // Later activations, and a new opening, download nothing.
    riattiva();
    FrmRendiconti::instance().unload();
    apri();
    dialogs.verify();
    EXPECT_TRUE(FrmRendiconti::isLoaded());
    EXPECT_EQ(number("SELECT Count(*) FROM Rendiconti"), 1);
}

// A dossier without its final-report data: the window's own transfer
// object, the service login and the wait panel carry the whole download and
// load.
TEST_F(FrmRendicontiTest, AFirstOpeningDownloadsThroughTheLoginAndLoadsTheData) {
    TempFolder impostazioni;
    kl::setSettingsFolder(impostazioni.path());
    sql("DELETE FROM Rendiconti");
    QList<FileScaricato> rendiconto = fileRendiconto();
    rendiconto.removeAt(9);  // the client companies come from their own service
    servizi(contenitore(rendiconto));
    expectAvvioScarico();
    expectVersioneAggiornata();
    bool accesso = false;
    Regia regia;
    regia.quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                 [&accesso] {
                     accesso = true;
                     EXPECT_TRUE(FrmRendiconti::instance().occupata());
                     FrmPwd::instance().control<QLineEdit>("txtEmail")->setText("ufficio@ente.example");
                     FrmPwd::instance().control<QLineEdit>("TxtPwd")->setText("segreta");
                     FrmPwd::instance().control<QPushButton>("cmdConferma")->click();
                 });
    apri();
    dialogs.verify();
    kl::setSettingsFolder(QString());
    EXPECT_TRUE(accesso);
    ASSERT_TRUE(FrmRendiconti::isLoaded());
    EXPECT_EQ(g_FormChiamante, "FrmRendiconti_PrimaVolta");
    EXPECT_EQ(richieste(path("CONNESSIONE", "RENDICONTO")), 1);
    EXPECT_EQ(rows("SELECT CodFiscale, OreDocenza FROM DocentiCorsi"), QStringList{persone::kVerdi.codFiscale + "|20"});
    EXPECT_EQ(number("SELECT Count(*) FROM Rendiconti"), 1);
    EXPECT_FALSE(c("PanAttesa")->isVisible());
    // The loaders wrote their steps into the window's wait panel.
    EXPECT_EQ(c<QLabel>("LblInf")->text(), "Caricamento BaseDati in corso, attendere prego ...");
    EXPECT_TRUE(c<QLabel>("LblInf2")->text().startsWith("Caricamento file "))
        << c<QLabel>("LblInf2")->text().toStdString();
    EXPECT_EQ(c<QProgressBar>("PrgBar")->value(), c<QProgressBar>("PrgBar")->maximum());
    for (const QString& nome : kComandiAttivi) EXPECT_TRUE(c(nome)->isEnabled()) << nome.toStdString();
}

TEST_F(FrmRendicontiTest, ACleanUpThatEmptiesTheDossierClosesTheWindow) {
    sql("DELETE FROM Rendiconti");
    sql("UPDATE Corsi SET CausaleSoppressione = 0 WHERE NumPratica = '2009/1234'");
    corsoAltraPratica(2001, "2009/0009", 1);
    versioneIllegibile();
    expectAvvioScarico();
    dialogs.expectMessageContaining(kVersioneIllegibile);
    dialogs.expectMessageContaining("- 2009/1234\r\n").withTitle("KL5500");
    dialogs.expectMessage("La pratica 2009/1234 non è più presente nella base dati.")
        .withTitle("RENDICONTO")
        .withIcon(kl::Icon::Information);
    apri();
    dialogs.verify();
    EXPECT_FALSE(FrmRendiconti::isLoaded());
    EXPECT_EQ(number("SELECT Count(*) FROM Rendiconti"), 0) << "no row for a dossier no longer held";
    EXPECT_EQ(rows("SELECT NumPratica FROM Impostazioni"), QStringList{"2009/0009"});
}

// The second revision: asked first; the receipts database held by another
// program; Yes opens it exclusively for the print window, with the print
// globals of an earlier single-section draft emptied, and closes it after.
TEST_F(FrmRendicontiTest, TheSecondRevisionCommandOpensItsPrintWindow) {
    apri();
    EXPECT_TRUE(c("lblStIIR1")->isEnabled());

    // A window shown modally would hold the click: these return at once.
    dialogs.expectMessage(kDomandaIIRevisione).withTitle("Stampa modello R1 seconda Revisione").answer(kl::Answer::No);
    c<QPushButton>("CmdStIIR1")->click();
    dialogs.verify();
    EXPECT_FALSE(StRendicontiII::isLoaded());

    {
        kl::test::OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessage(kDomandaIIRevisione).answer(kl::Answer::Yes);
        dialogs.expectMessage("La base dati di VX7310 non è accessibile in modalità esclusiva.");
        c<QPushButton>("CmdStIIR1")->click();
        dialogs.verify();
        EXPECT_FALSE(StRendicontiII::isLoaded());
        EXPECT_EQ(g_dbVX7310, nullptr);
    }

    apreLaSecondaRevisione<StRendicontiII>(QStringLiteral("ContoEconomico"));
}

// A dossier of the P layout opens its own second-revision window, with the
// same question and the same emptied print globals.
TEST_F(FrmRendicontiTest, TheSecondRevisionOfThePLayoutOpensItsOwnWindow) {
    g_Decentrato = QStringLiteral("P");
    apri();
    EXPECT_TRUE(c("CmdStIIR1")->isEnabled());
    EXPECT_TRUE(c("lblStIIR1")->isEnabled());
    apreLaSecondaRevisione<StRendicontiII_P>(QStringLiteral("Sez2"));
    EXPECT_FALSE(StRendicontiII::isLoaded());
    g_Decentrato = QStringLiteral("M");
}

}  // namespace
