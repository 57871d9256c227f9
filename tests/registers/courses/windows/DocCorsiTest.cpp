#include "../../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/courses/windows/DocCorsDettagli.h"
#include "registers/courses/windows/DocCorsi.h"
#include "services/ServiceProtocol.h"
#include "support/GridSelection.h"
#include "support/ModalAnswer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using namespace kl::test::fixture;

using RispostaDettagliDocente = kl::test::RispostaModale<DocCorsDettagli>;

// Fills the details window and confirms.
std::function<void(DocCorsDettagli&)> conferma(const QString& ore, const QString& costo, int tipo) {
    return [ore, costo, tipo](DocCorsDettagli& d) {
        d.control<QLineEdit>("TxtOreDocenza")->setText(ore);
        d.control<QLineEdit>("txtCostoOrario")->setText(costo);
        d.control<QComboBox>("CmbTipoDocente")->setCurrentIndex(tipo);
        d.control<QToolButton>("CmdConferma")->click();
    };
}

class DocCorsiTest : public StartupFixture {
protected:
    DocCorsiTest() {
        for (int i = 1; i <= 4; ++i) {
            const QString n = QString::number(i).rightJustified(2, '0');
            dossier.addLocal("DocentiAnagrafica")
                .set("CodFiscale", "CFDOCENTE00000" + n)
                .set("Cognome", "DOCENTE" + n)
                .set("Nome", "NOME")
                .set("DataNascGG", "03")
                .set("DataNascMM", "04")
                .set("DataNascAAAA", "1970");
        }
    }
    ~DocCorsiTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_ConsuntivoStampato = false;
        g_RendicontoTrasmesso = false;
    }

    // The folder with course 1001 reported (structure "N"), the window open
    // on it.
    DocCorsi& apri(const QString& valuta = "EURO") {
        if (!costruito_) {
            build();
            sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
            costruito_ = true;
        }
        g_StrutturaProgetto = "N";
        g_Valuta = valuta;
        DocCorsi& w = DocCorsi::instance();
        w.showModeless();
        auto* combo = c<QComboBox>("cmbCorsi");
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return DocCorsi::instance().control<T>(QString::fromUtf8(nome));
    }
    static void clic(const char* nome) { c<QToolButton>(nome)->click(); }
    static QTableView* griglia(const char* nome) { return c<QTableView>(nome); }
    static QStringList colonna(const char* nome, int colonnaGriglia) {
        QStringList valori;
        QAbstractItemModel* m = c<QTableView>(nome)->model();
        for (int r = 0; r < m->rowCount(); ++r) valori << m->index(r, colonnaGriglia - 1).data().toString();
        return valori;
    }
    // The current row of the assigned teachers, columns 1 to 9.
    static QString rigaCorrente() {
        QTableView* g = c<QTableView>("GrdDet");
        QStringList celle;
        for (int k = 0; k < 9; ++k) celle << g->model()->index(g->currentIndex().row(), k).data().toString();
        return celle.join('|');
    }
    static void seleziona(const char* nome, int da, int a) { kl::test::selezionaRighe(griglia(nome), da, a); }
    bool costruito_ = false;
    QStringList associati() {
        return rows(
            "SELECT CodFiscale, OreDocenza, CostoOrario, CostoOrarioEuro, TipoDocente FROM DocentiCorsi "
            "WHERE IdAttivita = 1001 ORDER BY CodFiscale");
    }
};

TEST_F(DocCorsiTest, AssignsOneASelectionOrAllAndRemovesThem) {
    DocCorsi& w = apri();
    EXPECT_EQ(w.windowTitle(), "Docenti per corso");
    EXPECT_EQ(w.helpContext(), 21100);
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), kNumPratica);
    EXPECT_EQ(c<QLineEdit>("TxtIdAttivita")->text(), "1001");
    EXPECT_EQ(colonna("GrdTot", 4), QStringList(4, "03/04/1970"));
    EXPECT_TRUE(c("LblTrasmesso")->isHidden());
    EXPECT_TRUE(c("LblFineCorso")->isHidden());
    {
        // One teacher, then rows 3 to 1 upwards: each new assignment opens
        // its details by itself, in grid order; closed without confirming,
        // nothing is stored in it.
        RispostaDettagliDocente dettagli;
        seleziona("GrdTot", 0, 0);
        clic("CmdAggUno");
        EXPECT_EQ(dettagli.mostrati, QStringList{"DOCENTE01"});
        seleziona("GrdTot", 2, 0);
        dettagli.mostrati.clear();
        clic("CmdAggUno");
        EXPECT_EQ(dettagli.mostrati, (QStringList{"DOCENTE01", "DOCENTE02", "DOCENTE03", "DOCENTE04"}));
        EXPECT_EQ(associati(), (QStringList{"CFDOCENTE0000001|<null>|<null>|<null>|<null>",
                                            "CFDOCENTE0000002|<null>|<null>|<null>|<null>",
                                            "CFDOCENTE0000003|<null>|<null>|<null>|<null>",
                                            "CFDOCENTE0000004|<null>|<null>|<null>|<null>"}));
        EXPECT_TRUE(colonna("GrdTot", 1).isEmpty());

        seleziona("GrdDet", 1, 2);
        clic("CmdRimUno");
        EXPECT_EQ(colonna("GrdDet", 1), (QStringList{"CFDOCENTE0000001", "CFDOCENTE0000004"}));
        clic("CmdRimTutti");
        EXPECT_TRUE(associati().isEmpty());

        // Assign all always asks, with the count; No changes nothing.
        const QString domanda =
            "Confermando l'operazione verranno associati all'attività tutti i docenti presenti in archivio.\r\n"
            "Per ognuno di essi dovranno essere specificati le ore di docenza, il costo orario e la tipologia.\r\n"
            "Procedere all'associazione di 4 docenti?";
        dialogs.expectMessage(domanda)
            .withTitle("Conferma associazione di TUTTI i docenti")
            .withButtons(kl::Buttons::YesNo)
            .answer(kl::Answer::No);
        clic("CmdAggTutti");
        dialogs.verify();
        EXPECT_TRUE(associati().isEmpty());
        dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
        dettagli.mostrati.clear();
        clic("CmdAggTutti");
        dialogs.verify();
        EXPECT_EQ(associati().size(), 4);
        EXPECT_EQ(dettagli.mostrati.size(), 4);
        // Even with no teacher left to assign.
        dialogs.expectMessageContaining("Procedere all'associazione di 0 docenti?").answer(kl::Answer::Yes);
        clic("CmdAggTutti");
        dialogs.verify();
        EXPECT_EQ(associati().size(), 4);
    }
}

// A cost confirmed in the working currency is written as typed, its
// counterpart converted at 1936.27; the row shows both and is stored.
TEST_F(DocCorsiTest, ConfirmedDetailsAreStoredInBothCurrencies) {
    const struct {
        const char* valuta;
        const char* costo;
        const char* riga;
        const char* memorizzata;
    } casi[] = {
        {"EURO", "12,5", "CFDOCENTE0000001|DOCENTE01|NOME|03/04/1970|30|24.203|12,50|2|Tutor",
         "CFDOCENTE0000001|30|24203|12,5|2"},
        {"LIRE", "100.000", "CFDOCENTE0000001|DOCENTE01|NOME|03/04/1970|30|100.000|51,65|2|Tutor",
         "CFDOCENTE0000001|30|100000|51,65|2"},
    };
    for (const auto& caso : casi) {
        apri(caso.valuta);
        {
            RispostaDettagliDocente dettagli([&caso](DocCorsDettagli& d) {
                EXPECT_EQ(d.windowTitle(), "Dettagli del Docente");
                EXPECT_EQ(d.control<QLabel>("lblValuta")->text(), QString(caso.valuta) == "EURO" ? "E." : "L.");
                EXPECT_EQ(d.control<QComboBox>("CmbTipoDocente")->currentIndex(), -1);
                EXPECT_EQ(d.control<QComboBox>("CmbTipoDocente")->count(), 2);
                conferma("30", caso.costo, 1)(d);
            });
            seleziona("GrdTot", 0, 0);
            clic("CmdAggUno");
            EXPECT_EQ(dettagli.mostrati.size(), 1) << caso.valuta;
        }
        EXPECT_EQ(rigaCorrente(), caso.riga) << caso.valuta;
        EXPECT_EQ(associati(), QStringList{caso.memorizzata}) << caso.valuta;
        // The kind's code column is hidden.
        EXPECT_EQ(c<QTableView>("GrdDet")->columnWidth(7), 0);

        // Opened again: the stored values, the kind selected.
        {
            RispostaDettagliDocente dettagli([&caso](DocCorsDettagli& d) {
                EXPECT_EQ(d.control<QLineEdit>("TxtOreDocenza")->text(), "30");
                EXPECT_EQ(d.control<QLineEdit>("txtCostoOrario")->text(),
                          QString(caso.valuta) == "EURO" ? "12,50" : "100.000");
                EXPECT_EQ(d.control<QComboBox>("CmbTipoDocente")->currentText(), "Tutor");
            });
            c<QAbstractButton>("CmdDettDoc")->click();
            EXPECT_EQ(dettagli.mostrati.size(), 1);
        }
        // Closed without confirming: the row and the store unchanged.
        EXPECT_EQ(associati(), QStringList{caso.memorizzata}) << caso.valuta;
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sql("DELETE FROM DocentiCorsi");
    }
}

// Each refusal keeps the details window open with its message; the grid
// row and the store are untouched.
TEST_F(DocCorsiTest, RefusedDetailsStoreNothing) {
    apri();
    {
        RispostaDettagliDocente dettagli;
        seleziona("GrdTot", 0, 0);
        clic("CmdAggUno");
    }
    const struct {
        const char* ore;
        const char* costo;
        int tipo;
        const char* messaggio;
        const char* campo;
    } casi[] = {
        {"", "10", 0, "Indicare un numero di ore di docenza valido.", "TxtOreDocenza"},
        {"abc", "10", 0, "Indicare un numero di ore di docenza valido.", "TxtOreDocenza"},
        {"-1", "10", 0, "Indicare un numero di ore di docenza valido.", "TxtOreDocenza"},
        {"40000", "10", 0, "Indicare un numero di ore di docenza valido.", "TxtOreDocenza"},
        {"12,5", "10", 0, "Indicare un numero di ore di docenza valido.", "TxtOreDocenza"},
        {"10", "", 0, "Indicare un importo valido.", "txtCostoOrario"},
        {"10", "-5", 0, "Indicare un importo valido.", "txtCostoOrario"},
        {"10", "10", -1, "Indicare il tipo di docente.", "CmbTipoDocente"},
    };
    const QString prima = rigaCorrente();
    for (const auto& caso : casi) {
        dialogs.expectMessage(caso.messaggio).withTitle("Controllo Dati").withIcon(kl::Icon::Information);
        QString fuoco;
        bool aperta = true;
        RispostaDettagliDocente dettagli([&](DocCorsDettagli& d) {
            conferma(caso.ore, caso.costo, caso.tipo)(d);
            aperta = DocCorsDettagli::isLoaded();
            if (d.focusWidget()) fuoco = d.focusWidget()->objectName();
        });
        c<QAbstractButton>("CmdDettDoc")->click();
        dialogs.verify();
        EXPECT_TRUE(aperta) << caso.ore << caso.costo;
        EXPECT_EQ(fuoco, caso.campo) << caso.ore << caso.costo;
        EXPECT_EQ(rigaCorrente(), prima) << caso.ore << caso.costo;
        EXPECT_EQ(associati(), QStringList{"CFDOCENTE0000001|<null>|<null>|<null>|<null>"});
    }
    // The largest hours and a cost of zero are taken.
    {
        RispostaDettagliDocente dettagli(conferma("32767", "0", 0));
        c<QAbstractButton>("CmdDettDoc")->click();
    }
    EXPECT_EQ(associati(), QStringList{"CFDOCENTE0000001|32767|0|0|1"});
}

TEST_F(DocCorsiTest, APrintedConsuntivoOrATransmittedReportLocksTheAssignments) {
    dossier.addLocal("DocentiCorsi")
        .set("IdAttivita", kCorso)
        .set("CodFiscale", "CFDOCENTE0000001")
        .set("OreDocenza", 10)
        .set("CostoOrario", 19363.0)
        .set("CostoOrarioEuro", 10.0)
        .set("TipoDocente", 1);
    for (const bool trasmesso : {false, true}) {
        g_ConsuntivoStampato = !trasmesso;
        g_RendicontoTrasmesso = trasmesso;
        apri();
        for (const char* comando : {"CmdAggUno", "CmdAggTutti", "CmdRimUno", "CmdRimTutti"})
            EXPECT_FALSE(c(comando)->isEnabled()) << comando;
        EXPECT_FALSE(c("LblTrasmesso")->isHidden());
        EXPECT_EQ(c<QLabel>("LblTrasmesso")->text(), "Rendiconto già trasmesso per l'attività, dati non modificabili");
        EXPECT_TRUE(c("LblFineCorso")->isHidden());
        EXPECT_TRUE(c("CmdDettDoc")->isHidden());
        EXPECT_EQ(colonna("GrdDet", 6), QStringList{"19.363"});
        EXPECT_EQ(colonna("GrdDet", 7), QStringList{"10,00"});
        EXPECT_EQ(colonna("GrdDet", 9), QStringList{"Docente"});
        RispostaDettagliDocente dettagli;
        emit c<QTableView>("GrdDet")->doubleClicked(c<QTableView>("GrdDet")->model()->index(0, 0));
        EXPECT_TRUE(dettagli.mostrati.isEmpty());
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DocCorsiTest, NoReportedCourseOrAnUnknownStructure) {
    build();
    g_StrutturaProgetto = "N";
    dialogs.expectMessage("Nessun corso rendicontato.\r\n\r\nSelezionare i corsi da rendicontare nella Sez. 1.")
        .withTitle("Corsi rendicontati");
    DocCorsi::instance().showModeless();
    dialogs.verify();
    EXPECT_FALSE(DocCorsi::isLoaded());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_StrutturaProgetto = "X";
    dialogs.expectMessage(
        "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo messaggio.");
    EXPECT_THROW(DocCorsi::instance().showModeless(), kl::ProgramEnded);
    dialogs.verify();
}

}  // namespace
