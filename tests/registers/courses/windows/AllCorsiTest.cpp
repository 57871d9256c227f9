#include "../../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/courses/windows/AllCorsDettagli.h"
#include "registers/courses/windows/AllCorsi.h"
#include "registers/courses/windows/AllGestione.h"
#include "registers/windows/AllAnagrafe.h"
#include "services/ServiceProtocol.h"
#include "support/GridSelection.h"
#include "support/ModalAnswer.h"
#include "support/ModalOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using namespace kl::test::fixture;

using RispostaDettagli = kl::test::RispostaModale<AllCorsDettagli>;

class AllCorsiTest : public StartupFixture {
protected:
    AllCorsiTest() {
        for (int i = 1; i <= 11; ++i) aggiungiAllievo(i);
    }
    ~AllCorsiTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
    }

    // Trainee number i: surname "ALLIEVO01"..., tax code "CF...01".
    void aggiungiAllievo(int i) {
        const QString n = QString::number(i).rightJustified(2, '0');
        dossier.addLocal("AllieviAnagrafica")
            .set("CodFiscale", "CFALLIEVO00000" + n)
            .set("Cognome", "ALLIEVO" + n)
            .set("Nome", "NOME")
            .set("DataNascGG", "01")
            .set("DataNascMM", "02")
            .set("DataNascAAAA", "1990");
    }

    // The folder with course 1001 reported (structure "N", euro), the
    // window open on it.
    AllCorsi& apri(bool scegli = true) {
        build();
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET RendOre = 600 WHERE IdAttivita = 1001");
        g_StrutturaProgetto = "N";
        g_Valuta = "EURO";
        AllCorsi& w = AllCorsi::instance();
        w.showModeless();
        if (scegli) scegliCorso(0);
        return w;
    }
    static void scegliCorso(int indice) {
        auto* combo = c<QComboBox>("cmbCorsi");
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return AllCorsi::instance().control<T>(QString::fromUtf8(nome));
    }
    static QTableView* griglia(const char* nome) { return c<QTableView>(nome); }
    static QStringList colonna(const char* nome, int colonnaGriglia) {
        QStringList valori;
        QAbstractItemModel* m = griglia(nome)->model();
        for (int r = 0; r < m->rowCount(); ++r) valori << m->index(r, colonnaGriglia - 1).data().toString();
        return valori;
    }
    static void seleziona(const char* nome, int da, int a) { kl::test::selezionaRighe(griglia(nome), da, a); }
    QStringList iscritti() {
        return rows("SELECT CodFiscale FROM AllieviIscrizioni WHERE IdAttivita = 1001 ORDER BY CodFiscale");
    }
};

TEST_F(AllCorsiTest, TheCurrentRowToTheEndOfTheSelectionInEitherDirection) {
    QStandardItemModel modello(6, 2);
    QTableView g;
    g.setModel(&modello);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const auto scegli = [&](int da, int a) {
        g.setCurrentIndex(modello.index(da, 0));
        g.selectionModel()->select(QItemSelection(modello.index(std::min(da, a), 0), modello.index(std::max(da, a), 0)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g.selectionModel()->setCurrentIndex(modello.index(a, 0), QItemSelectionModel::NoUpdate);
    };
    scegli(3, 1);
    EXPECT_EQ(PersoneCorso::RigheSelezionate(&g), (QList<int>{1, 2, 3}));
    scegli(1, 3);
    EXPECT_EQ(PersoneCorso::RigheSelezionate(&g), (QList<int>{1, 2, 3}));
    scegli(4, 4);
    EXPECT_EQ(PersoneCorso::RigheSelezionate(&g), (QList<int>{4}));
}

TEST_F(AllCorsiTest, EnrolsAndRemovesOneASelectionOrAll) {
    AllCorsi& w = apri();
    EXPECT_EQ(w.windowTitle(), "Allievi per corso");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), kNumPratica);
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60 - 2009");
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->count(), 1);
    EXPECT_EQ(g_IdAttivita, kCorso);
    EXPECT_EQ(c<QLineEdit>("TxtIdAttivita")->text(), "1001");
    EXPECT_EQ(colonna("GrdTot", 2).size(), 11);
    EXPECT_EQ(colonna("GrdTot", 4).front(), "01/02/1990");
    EXPECT_TRUE(c("CmdAggUno")->isEnabled());
    EXPECT_TRUE(c("LblFineCorso")->isHidden());

    {
        // One trainee, then rows 4 to 2 chosen upwards: each new enrolment
        // gets its details window by itself, in grid order; closed without
        // confirming, nothing is stored.
        RispostaDettagli dettagli;
        seleziona("GrdTot", 0, 0);
        c<QToolButton>("CmdAggUno")->click();
        EXPECT_EQ(iscritti(), QStringList{"CFALLIEVO0000001"});
        EXPECT_EQ(dettagli.mostrati, QStringList{"ALLIEVO01"});
        seleziona("GrdTot", 3, 1);
        dettagli.mostrati.clear();
        c<QToolButton>("CmdAggUno")->click();
        EXPECT_EQ(iscritti(),
                  (QStringList{"CFALLIEVO0000001", "CFALLIEVO0000003", "CFALLIEVO0000004", "CFALLIEVO0000005"}));
        EXPECT_EQ(dettagli.mostrati, (QStringList{"ALLIEVO01", "ALLIEVO03", "ALLIEVO04", "ALLIEVO05"}));
        EXPECT_EQ(rows("SELECT Count(*) FROM AllieviIscrizioni WHERE Ammesso IS NOT NULL AND Ammesso <> ''"),
                  QStringList{"0"});
        EXPECT_EQ(colonna("GrdDet", 1).size(), 4);
        EXPECT_EQ(colonna("GrdTot", 1).size(), 7);

        // Remove rows 2 and 3 of the enrolled, downwards.
        seleziona("GrdDet", 1, 2);
        c<QToolButton>("CmdRimUno")->click();
        EXPECT_EQ(iscritti(), (QStringList{"CFALLIEVO0000001", "CFALLIEVO0000005"}));

        // Remove all; then enrol all of 11 after the question.
        c<QToolButton>("CmdRimTutti")->click();
        EXPECT_TRUE(iscritti().isEmpty());
        dialogs.expectMessage("Il numero di allievi che verranno associati è 11 Procedere all'associazione?")
            .withTitle("Associazione allievi al corso")
            .withButtons(kl::Buttons::YesNo)
            .answer(kl::Answer::No);
        c<QToolButton>("CmdAggTutti")->click();
        dialogs.verify();
        EXPECT_TRUE(iscritti().isEmpty());
        dialogs.expectMessage("Il numero di allievi che verranno associati è 11 Procedere all'associazione?")
            .answer(kl::Answer::Yes);
        c<QToolButton>("CmdAggTutti")->click();
        dialogs.verify();
        EXPECT_EQ(iscritti().size(), 11);
        EXPECT_TRUE(colonna("GrdTot", 1).isEmpty());

        // Ten listed: no question.
        seleziona("GrdDet", 0, 0);
        c<QToolButton>("CmdRimUno")->click();
        c<QToolButton>("CmdRimTutti")->click();
        c<QToolButton>("CmdAggUno")->click();
        EXPECT_EQ(iscritti().size(), 1);
        c<QToolButton>("CmdAggTutti")->click();
        EXPECT_EQ(iscritti().size(), 11);
    }
}

TEST_F(AllCorsiTest, TheLocksWithdrawTheCommandsWithTheirNotice) {
    const struct {
        const char* caso;
        bool fineCorso, stampato, trasmesso;
        bool fine, trasmessoVisibile, dettaglio;
    } casi[] = {
        {"end of course communicated", true, false, false, true, false, true},
        {"consuntivo printed", false, true, false, true, false, true},
        {"final report transmitted", false, true, true, false, true, false},
        {"open", false, false, false, false, false, true},
    };
    dossier.addLocal("AllieviIscrizioni")
        .set("IdAttivita", kCorso)
        .set("CodFiscale", "CFALLIEVO0000001")
        .set("Ritirato", false)
        .set("Ammesso", "S");
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    g_StrutturaProgetto = "N";
    for (const auto& caso : casi) {
        sql(QString("UPDATE Corsi SET FineCorso = %1 WHERE IdAttivita = 1001").arg(caso.fineCorso ? "True" : "False"));
        g_ConsuntivoStampato = caso.stampato;
        g_RendicontoTrasmesso = caso.trasmesso;
        AllCorsi::instance().showModeless();
        scegliCorso(0);
        const bool bloccato = caso.fine || caso.trasmessoVisibile;
        for (const char* comando : {"CmdAggUno", "CmdAggTutti", "CmdRimUno", "CmdRimTutti", "txtDataNascGG"})
            EXPECT_EQ(c(comando)->isEnabled(), !bloccato) << caso.caso << " " << comando;
        EXPECT_EQ(!c("LblFineCorso")->isHidden(), caso.fine) << caso.caso;
        EXPECT_EQ(!c("LblTrasmesso")->isHidden(), caso.trasmessoVisibile) << caso.caso;
        EXPECT_EQ(!c("CmdDettAlunno")->isHidden(), caso.dettaglio) << caso.caso;
        AllCorsi::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The details command floats beside the current row while it is in view.
TEST_F(AllCorsiTest, TheDetailsCommandFollowsTheCurrentVisibleRow) {
    for (int i = 1; i <= 11; ++i)
        dossier.addLocal("AllieviIscrizioni")
            .set("IdAttivita", kCorso)
            .set("CodFiscale", QString("CFALLIEVO00000%1").arg(i, 2, 10, QChar('0')))
            .set("Ritirato", false)
            .set("Ammesso", "S");
    apri();
    QTableView* g = griglia("GrdDet");
    QWidget* dettaglio = c("CmdDettAlunno");
    const auto rigaDelComando = [&] {
        // The command's place in the grid's rows, whatever frame holds the grid.
        const int y = g->viewport()->mapFrom(dettaglio->parentWidget(), dettaglio->pos()).y();
        const int x = g->mapFrom(dettaglio->parentWidget(), dettaglio->pos()).x();
        return x >= 0 && x < g->width() ? g->rowAt(y) : -1;
    };
    EXPECT_FALSE(dettaglio->isHidden());
    EXPECT_EQ(rigaDelComando(), 0);
    g->setCurrentIndex(g->model()->index(10, 0));
    EXPECT_FALSE(dettaglio->isHidden());
    EXPECT_EQ(rigaDelComando(), 10);
    g->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(dettaglio->isHidden());
    g->setCurrentIndex(g->model()->index(0, 0));
    EXPECT_FALSE(dettaglio->isHidden());
    EXPECT_EQ(rigaDelComando(), 0);
}

// The details confirmed reach the enrolment converted: hours to a whole
// number (half to even), the costs read with the Italian separators.
TEST_F(AllCorsiTest, ConfirmedDetailsAreStoredInTheEnrolment) {
    dossier.addLocal("AllieviIscrizioni").set("IdAttivita", kCorso).set("CodFiscale", "CFALLIEVO0000002");
    apri(false);
    RispostaDettagli dettagli([](AllCorsDettagli& d) {
        EXPECT_EQ(d.control<QLabel>("LblCodFiscale")->text(), "CFALLIEVO0000002");
        EXPECT_EQ(d.control<QLabel>("lblValuta")->text(), "E.");
        EXPECT_EQ(d.control<QLineEdit>("TxtOreConsuntivo")->text(), "600");
        EXPECT_TRUE(d.control<QRadioButton>("OptAmmSi")->isChecked());
        d.control<QComboBox>("CmbEsitoFin")->setCurrentText("IDONEO");
        d.control<QRadioButton>("OptUditSi")->click();
        d.control<QCheckBox>("ChkPhaisingOut", 0)->click();
        d.control<QLineEdit>("TxtOrePresenza")->setText("12,5");
        d.control<QLineEdit>("txtCostoOrario")->setText("10,00");
        d.control<QPushButton>("cmdConferma")->click();
    });
    scegliCorso(0);
    EXPECT_EQ(dettagli.mostrati, QStringList{"ALLIEVO02"});
    EXPECT_EQ(rows("SELECT Ritirato, Ammesso, EsitoFinale, Uditore, PhaisingOut, OrePresenza, CostoOrario, "
                   "CostoOrarioEuro FROM AllieviIscrizioni"),
              QStringList{"False|S|IDONEO|True|S|12|19363|10"});
    // The grid shows what was stored, and asks no more details.
    EXPECT_EQ(colonna("GrdDet", 11), QStringList{"19.363"});
    EXPECT_EQ(colonna("GrdDet", 12), QStringList{"10,00"});
    EXPECT_EQ(dettagli.mostrati.size(), 1);
}

// Each refusal keeps the window open with its message; closed without
// confirming, nothing reaches the enrolment.
TEST_F(AllCorsiTest, RefusedDetailsStoreNothing) {
    dossier.addLocal("AllieviIscrizioni").set("IdAttivita", kCorso).set("CodFiscale", "CFALLIEVO0000002");
    const struct {
        const char* caso;
        const char* ore;
        const char* costo;
        const char* esito;
        QString messaggio;
    } casi[] = {
        {"no outcome", "10", "1,00", "", "E' necessario specificare\r\nl'esito finale dell'alunno."},
        {"hours over the course", "601", "1,00", "IDONEO",
         "Le ore di presenza dell'allievo non possono superare le ore di durata del corso dichiarate a Rendiconto."},
        {"hours beyond 16 bits", "40000", "1,00", "IDONEO", "Indicare un numero di ore di presenza valido."},
        {"no cost", "600", "", "IDONEO", "Indicare un importo valido."},
    };
    apri(false);
    for (const auto& caso : casi) {
        dialogs.expectMessage(caso.messaggio).withTitle("Controllo Dati").withIcon(kl::Icon::Information);
        RispostaDettagli dettagli([&caso](AllCorsDettagli& d) {
            d.control<QComboBox>("CmbEsitoFin")->setCurrentText(caso.esito);
            d.control<QLineEdit>("TxtOrePresenza")->setText(caso.ore);
            d.control<QLineEdit>("txtCostoOrario")->setText(caso.costo);
            d.control<QPushButton>("cmdConferma")->click();
            EXPECT_TRUE(AllCorsDettagli::isLoaded()) << caso.caso;
        });
        scegliCorso(0);
        dialogs.verify();
        EXPECT_EQ(dettagli.mostrati.size(), 1) << caso.caso;
        EXPECT_EQ(rows("SELECT Ammesso, OrePresenza, CostoOrarioEuro FROM AllieviIscrizioni"),
                  QStringList{"<null>|<null>|<null>"})
            << caso.caso;
    }
}

// Where the course manages client companies an admitted trainee needs one
// the course's companies hold; the one chosen is stored by its key.
TEST_F(AllCorsiTest, TheClientCompanyOfAnEnrolmentMustExist) {
    dossier.addLocal("AllieviIscrizioni").set("IdAttivita", kCorso).set("CodFiscale", "CFALLIEVO0000002");
    dossier.addClientCompany(kCorso, 18, 77, 0, 0);
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 600 WHERE IdAttivita = 1001");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    g_StrutturaProgetto = "N";
    g_Valuta = "EURO";
    AllCorsi::instance().showModeless();
    const auto compila = [](AllCorsDettagli& d, const QString& gruppo, const QString& codice) {
        EXPECT_FALSE(d.control<QGroupBox>("frmAzienda")->isHidden());
        d.control<QComboBox>("CmbEsitoFin")->setCurrentText("IDONEO");
        d.control<QLineEdit>("TxtOrePresenza")->setText("100");
        d.control<QLineEdit>("txtCostoOrario")->setText("5,00");
        d.control<QLineEdit>("txtGruppoAzienda")->setText(gruppo);
        d.control<QLineEdit>("txtCodiceAzienda")->setText(codice);
        d.control<QLineEdit>("txtSubCodiceAzienda")->setText("0");
        d.control<QPushButton>("cmdConferma")->click();
    };
    {
        dialogs.expectMessage("E' necessario specificare\r\nl'AZIENDA COMMITTENTE dell'alunno.");
        dialogs.expectMessage("L'azienda committente indicata non è presente nell'elenco.").withTitle("Controllo Dati");
        RispostaDettagli dettagli([&compila](AllCorsDettagli& d) {
            compila(d, "", "");
            compila(d, "A", "78");
        });
        scegliCorso(0);
        dialogs.verify();
        EXPECT_EQ(rows("SELECT Ammesso, AzIpAddress FROM AllieviIscrizioni"), QStringList{"<null>|<null>"});
    }
    {
        RispostaDettagli dettagli([&compila](AllCorsDettagli& d) { compila(d, "A", "417"); });
        scegliCorso(0);
        EXPECT_EQ(rows("SELECT Ammesso, AzIpAddress, AzCodice, AzCompSubCodice FROM AllieviIscrizioni"),
                  QStringList{"S|10.0.0.1|77|0"});
        EXPECT_EQ(colonna("GrdDet", 16), QStringList{"Sede unica"});
    }
}

TEST_F(AllCorsiTest, EndDatesAreWrittenOnExitOnlyWhenValid) {
    apri();
    EXPECT_EQ(c<QLineEdit>("txtDataNascGG")->text(), "31");
    EXPECT_EQ(c<QLineEdit>("txtDataNascAA")->text(), "2009");
    // 31/02/2005 is refused when the course list opens.
    c<QLineEdit>("txtDataNascMM")->setText("02");
    c<QLineEdit>("txtDataNascAA")->setText("2005");
    emit c<QLineEdit>("txtDataNascAA")->editingFinished();
    dialogs.expectMessage("Data di fine corso non valida.\n\rReimpostarla e riprovare.")
        .withTitle("Controllo data fine corso");
    AllCorsi::instance().cmbCorsi_DropDown();
    dialogs.verify();
    EXPECT_EQ(AllCorsi::instance().Corsi().front().dataFine, "");
    c<QToolButton>("CmdEsci")->click();
    EXPECT_EQ(rows("SELECT Format(DataFine, 'dd/mm/yyyy') FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"31/07/2009"});

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AllCorsi::instance().showModeless();
    scegliCorso(0);
    c<QLineEdit>("txtDataNascGG")->setText("15");
    c<QLineEdit>("txtDataNascMM")->setText("06");
    c<QLineEdit>("txtDataNascAA")->setText("2009");
    emit c<QLineEdit>("txtDataNascAA")->editingFinished();
    c<QToolButton>("CmdEsci")->click();
    EXPECT_EQ(rows("SELECT Format(DataFine, 'dd/mm/yyyy') FROM Corsi WHERE IdAttivita = 1001"),
              QStringList{"15/06/2009"});
}

TEST_F(AllCorsiTest, ADossierWithoutReportedCoursesClosesTheWindow) {
    build();
    g_StrutturaProgetto = "N";
    dialogs.expectMessage("Nessun corso rendicontato.\r\n\r\nSelezionare i corsi da rendicontare nella Sez. 1.")
        .withTitle("Corsi rendicontati");
    AllCorsi::instance().showModeless();
    dialogs.verify();
    EXPECT_FALSE(AllCorsi::isLoaded());

    sql("DELETE FROM Corsi WHERE TipoAttivita <> 'I'");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.expectMessage("La pratica contiene solo interventi.\r\nQuesta sezione non deve essere compilata.")
        .withTitle("Gestione non prevista");
    AllCorsi::instance().showModeless();
    dialogs.verify();
    EXPECT_FALSE(AllCorsi::isLoaded());
}

TEST_F(AllCorsiTest, AnUnknownDirectiveStructureEndsTheProgram) {
    build();
    g_StrutturaProgetto = "X";
    dialogs.expectMessage(
        "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo messaggio.");
    EXPECT_THROW(AllCorsi::instance().showModeless(), kl::ProgramEnded);
    dialogs.verify();
}

// The menu's printed-consuntivo notice comes from its command only.
TEST_F(AllCorsiTest, TheMenuWarnsOfThePrintedConsuntivoFromItsCommandOnly) {
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    g_StrutturaProgetto = "N";
    g_ConsuntivoStampato = true;
    AllGestione& menu = AllGestione::instance();
    menu.showModeless();
    EXPECT_EQ(menu.windowTitle(), "Gestione Allievi");
    bool aperta = false;
    dialogs.expectMessage(
        "Per la pratica " + kNumPratica +
        " è stata prodotta la stampa del Consuntivo. Non sarà possibile apportare modifiche ai dati.");
    kl::test::allApertura<AllCorsi>(aperta);
    menu.control<QToolButton>("CmdCorsiAll")->click();
    dialogs.verify();
    EXPECT_TRUE(aperta);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kl::test::allApertura<AllCorsi>(aperta);
    auto* etichetta = menu.control<QLabel>("LblCorsiAll");
    QMouseEvent rilascio(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(etichetta, &rilascio);
    EXPECT_TRUE(aperta);

    // The card opens from the menu too.
    dialogs.expectMessage(" Nessun allievo\r\n Vuoi inserirne uno ? ").answer(kl::Answer::No);
    sql("DELETE FROM AllieviAnagrafica");
    kl::test::allApertura<AllAnagrafe>(aperta);
    menu.control<QToolButton>("CmdAnagAll")->click();
    EXPECT_TRUE(aperta);
}

}  // namespace
