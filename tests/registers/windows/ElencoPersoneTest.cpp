#include "../../startup/StartupFixture.h"

#include "platform/ui/widgets/Forms.h"
#include "registers/PersonaScelta.h"
#include "registers/windows/AllElenco.h"
#include "registers/windows/DocElenco.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class ElencoPersoneTest : public StartupFixture {
protected:
    ~ElencoPersoneTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_PersonaScelta = {};
    }
    // The register `tabella` holding only these people (tax code, surname, name).
    void persone(const QString& tabella, const QString& iscrizioni, const QList<QStringList>& righe) {
        sql("DELETE FROM " + iscrizioni);
        sql("DELETE FROM " + tabella);
        for (const QStringList& r : righe)
            sql(QStringLiteral("INSERT INTO %1 (CodFiscale, Cognome, Nome) VALUES ('%2', '%3', '%4')")
                    .arg(tabella, r[0], QString(r[1]).replace("'", "''"), r[2]));
    }

    template <class W>
    static QLineEdit* ricerca() {
        return W::instance().template control<QLineEdit>("txtRicCognome");
    }
    template <class W>
    static void clic(const char* comando) {
        W::instance().template control<QPushButton>(QLatin1String(comando))->click();
    }
    // Tax code and surname of the current row.
    template <class W>
    static QString corrente() {
        auto* griglia = W::instance().template control<QTableView>("GrdAllievi");
        const int riga = griglia->currentIndex().row();
        return griglia->model()->index(riga, 0).data().toString() + " " +
               griglia->model()->index(riga, 1).data().toString();
    }

    // The searches every list must end without an error: each row is the
    // typed text and the current row after it ("" when the list says that
    // nobody was found and stays where it was).
    template <class W>
    void cerca(const char* nessuno, const QList<QPair<QString, QString>>& casi) {
        for (const auto& [testo, atteso] : casi) {
            const QString prima = corrente<W>();
            if (atteso.isEmpty()) dialogs.expectMessage(nessuno);
            ricerca<W>()->setText(testo);
            clic<W>("cmdCerca2");
            dialogs.verify();
            EXPECT_EQ(corrente<W>(), atteso.isEmpty() ? prima : atteso) << testo.toStdString();
        }
    }
};

TEST_F(ElencoPersoneTest, TheTraineeListStartsOnTheCallersPersonAndHandsBackTheChoice) {
    build();
    persone("AllieviAnagrafica", "AllieviIscrizioni",
            {{"RSSMRA80A45H501L", "ROSSI", "MARIA"},
             {"DMCGFR75B01L219Q", "D'AMICO", "GIANFRANCO"},
             {"RSSMRA85T10A562S", "ROSSI", "ANNA"},
             {"BNCLCU70A01L219X", "BIANCHI", "LUCA"}});
    g_PersonaScelta = {"RSSMRA80A45H501L", "", ""};
    AllElenco& w = AllElenco::instance();
    w.showModeless();
    EXPECT_EQ(w.windowTitle(), "Elenco Allievi");
    EXPECT_EQ(w.objectName(), "AllElenco");
    EXPECT_EQ(w.helpContext(), 21000);
    EXPECT_EQ(corrente<AllElenco>(), "RSSMRA80A45H501L ROSSI");
    cerca<AllElenco>("Nessun allievo trovato ", {{"D'A", "DMCGFR75B01L219Q D'AMICO"},
                                                 {"ros", "RSSMRA85T10A562S ROSSI"},  // ANNA before MARIA
                                                 {"*", ""},
                                                 {"[", ""},
                                                 {"%", ""},
                                                 {"'", ""},
                                                 {"ROSSI?", ""},
                                                 {"", "BNCLCU70A01L219X BIANCHI"},
                                                 {"ZANETTI", ""}});
    clic<AllElenco>("cmdSele2");
    EXPECT_FALSE(AllElenco::isLoaded());
    EXPECT_EQ(g_PersonaScelta.CodFiscale, "BNCLCU70A01L219X");
    EXPECT_EQ(g_PersonaScelta.Cognome, "BIANCHI");
    EXPECT_EQ(g_PersonaScelta.Nome, "LUCA");

    // A code not listed starts on the first row; cancelling keeps the record.
    g_PersonaScelta = {"XXXXXX00X00X000X", "", ""};
    AllElenco::instance().showModeless();
    EXPECT_EQ(corrente<AllElenco>(), "BNCLCU70A01L219X BIANCHI");
    EXPECT_EQ(ricerca<AllElenco>()->text(), "");
    clic<AllElenco>("cmdEsci2");
    EXPECT_EQ(g_PersonaScelta.CodFiscale, "XXXXXX00X00X000X");
    EXPECT_EQ(g_PersonaScelta.Cognome, "");
}

TEST_F(ElencoPersoneTest, TheTeacherListReadsItsStoredQuery) {
    build();
    persone("DocentiAnagrafica", "DocentiCorsi",
            {{"VRDGPP70A01L219X", "VERDI", "GIUSEPPE"}, {"DLCNCL01S28F205G", "D'ALESSIO", "NICOLA"}});
    g_PersonaScelta = {"VRDGPP70A01L219X", "", ""};
    DocElenco& w = DocElenco::instance();
    w.showModeless();
    EXPECT_EQ(w.windowTitle(), "Elenco Docenti");
    EXPECT_EQ(w.objectName(), "DocElenco");
    EXPECT_EQ(w.helpContext(), 21100);
    EXPECT_EQ(corrente<DocElenco>(), "VRDGPP70A01L219X VERDI");
    cerca<DocElenco>("Nessun docente trovato ", {{"[", ""}, {"*", ""}, {"ROSSI", ""}});
    // Typed keys are upper-cased; Enter searches.
    ricerca<DocElenco>()->clear();
    QTest::keyClicks(ricerca<DocElenco>(), "d'a");
    EXPECT_EQ(ricerca<DocElenco>()->text(), "D'A");
    QTest::keyClick(ricerca<DocElenco>(), Qt::Key_Return);
    EXPECT_EQ(corrente<DocElenco>(), "DLCNCL01S28F205G D'ALESSIO");
    clic<DocElenco>("cmdSele2");
    EXPECT_EQ(g_PersonaScelta.CodFiscale, "DLCNCL01S28F205G");
    EXPECT_EQ(g_PersonaScelta.Cognome, "D'ALESSIO");
    EXPECT_EQ(g_PersonaScelta.Nome, "NICOLA");
}

TEST_F(ElencoPersoneTest, AnEmptyRegisterChoosesNobody) {
    build();
    persone("AllieviAnagrafica", "AllieviIscrizioni", {});
    persone("DocentiAnagrafica", "DocentiCorsi", {});
    g_PersonaScelta = {"RSSMRA80A45H501L", "", ""};
    AllElenco::instance().showModeless();
    dialogs.expectMessage("Selezionare un allievo oppure Uscire");
    clic<AllElenco>("cmdSele2");
    dialogs.verify();
    EXPECT_TRUE(AllElenco::isLoaded());
    clic<AllElenco>("cmdEsci2");
    DocElenco::instance().showModeless();
    dialogs.expectMessage("Selezionare un docente oppure Uscire");
    clic<DocElenco>("cmdSele2");
    dialogs.verify();
    EXPECT_EQ(g_PersonaScelta.CodFiscale, "RSSMRA80A45H501L");
}

}  // namespace
