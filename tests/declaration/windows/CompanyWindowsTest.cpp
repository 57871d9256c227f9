#include "DeclarationWindowFixture.h"

#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "declaration/windows/DichiarazioneCostiAziDett.h"
#include "declaration/windows/ImputaAziendeDichiarazioni.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kl::test;

namespace {

class CompanyWindowsTest : public DeclarationWindowFixture {
protected:
    CompanyWindowsTest() {
        g_Provenienza = "DICHIARAZIONECOSTI";
        g_AziCommDaSez1 = false;
        g_RendicontoTrasmesso = false;
        g_IdAttivita = fixture::kCorso;
    }
    ~CompanyWindowsTest() override { g_AziCommDaSez1 = false; }

    // A client company of the course at a stage.
    void company(int codice, int stato, const QVariant& allievi, int perc, double coeff, const QString& nome) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento, "
                           "AzCompDenominazione, NumAllievi, PercMinPrivato, CoeffQuotaPri, Dimensioni, NotePercMin) "
                           "VALUES (1001, '2009/1234', '2009', '10.0.0.1', %1, 'B', 900%1, 0, %2, '%3', %4, %5, %6, "
                           "'M', %7)")
                .arg(codice)
                .arg(stato)
                .arg(nome, allievi.isNull() ? "Null" : allievi.toString())
                .arg(perc)
                .arg(coeff)
                .arg(stato == 60 ? "'ridotta'" : "Null"));
    }
    // A work-copy row of a company.
    void workRow(int codice, const QString& anno, int quadrimestre, const QVariant& allievi) {
        sql(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, "
                           "AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi) VALUES (1001, '%1', %2, '10.0.0.1', "
                           "%3, 0, %4)")
                .arg(anno)
                .arg(quadrimestre)
                .arg(codice)
                .arg(allievi.isNull() ? "Null" : allievi.toString()));
    }
    void companies() {
        company(5, 18, 12, 20, 0, "Ristorante Da Mario");
        company(5, 60, 12, 15, 0, "Ristorante Da Mario");
        company(6, 18, 4, 30, 1.25, "Hotel Bellavista");
        company(6, 60, 4, 30, 1.25, "Hotel Bellavista");
        workRow(5, "2009", 1, QVariant());
        workRow(6, "2009", 1, 2);
    }
    QStringList trainees() {
        return rows(
            "SELECT AnnoSolare, Quadrimestre, AzCodice, NumAllievi FROM AziendeCorsiDichiarazioni_Provvi "
            "ORDER BY Quadrimestre, AzCodice");
    }
    template <class T = QWidget>
    static T* a(const char* name) {
        return DichiarazioneCostiAziAll::instance().control<T>(QLatin1String(name));
    }
    static DichiarazioneCostiAziAll& list() {
        DichiarazioneCostiAziAll& w = DichiarazioneCostiAziAll::instance();
        w.showModeless();
        return w;
    }
    static void row(int r) {
        auto* g = a<QTableView>("dbGridAziendaDichiarazioni");
        g->setCurrentIndex(g->model()->index(r, 0));
    }
    // The first row of a company (by its AzCodice, column 6).
    static void rowOf(int codice) {
        auto* g = a<QTableView>("dbGridAziendaDichiarazioni");
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 6).data().toInt() == codice) return row(r);
        FAIL() << "no row of company " << codice;
    }
    // The entry dialog of the current row: `typed` then Conferma; the
    // dialog's state after it.
    static void enterTrainees(const QString& typed) {
        whenModal([typed] {
            ImputaAziendeDichiarazioni& d = ImputaAziendeDichiarazioni::instance();
            auto* box = d.control<QLineEdit>("txtNumAll");
            box->setText(typed);
            QTest::keyClick(box, Qt::Key_Return);
            if (ImputaAziendeDichiarazioni::isLoaded()) d.unload();  // a refusal: the close box
        });
        a<QPushButton>("cmdIns_C")->click();
    }
};

TEST_F(CompanyWindowsTest, TheDeclarationModeFillsAndShowsTheCompanies) {
    build();
    companies();
    // Rows of another period: untouched by the automatic fill.
    workRow(5, "0", 60, 1);
    workRow(6, "0", 60, QVariant());
    list();
    // Not given becomes 0 in the whole work copy.
    EXPECT_EQ(trainees(), (QStringList{"2009|1|5|0", "2009|1|6|2", "0|60|5|1", "0|60|6|0"}));
    EXPECT_EQ(DichiarazioneCostiAziAll::instance().windowTitle(), "Allievi delle Aziende Committenti");
    EXPECT_FALSE(a("FrameDettaglioPercMinPriv")->isHidden());
    EXPECT_TRUE(a("cmdModPercMin")->isHidden());
    EXPECT_TRUE(a("lblPercMinCof")->isHidden());
    EXPECT_TRUE(a("cmdIns_C")->isEnabled());
    // The query joins every work-copy row with its approved company.
    EXPECT_EQ(a<QTableView>("dbGridAziendaDichiarazioni")->model()->rowCount(), 4);
    EXPECT_EQ(shownFields(a<QTableView>("dbGridAziendaDichiarazioni"),
                          {"AzGruppoOperatore", "AzCodOperatore", "Comp", "AzCompDenominazione", "NumAllievi",
                           "AzIpAddress", "AzCodice", "ChiaveSubCodice"}),
              (QStringList{"AzGruppoOperatore", "AzCodOperatore", "Comp", "AzCompDenominazione", "NumAllievi"}));

    // The labels of the current company.
    EXPECT_EQ(a<QLabel>("lblAziChiave")->text(), "B - 9005 - 0");
    EXPECT_EQ(a<QLabel>("lblAziDenom")->text(), "Ristorante Da Mario");
    EXPECT_EQ(a<QLabel>("lblPercMin18")->text(), "20");
    EXPECT_TRUE(a("lblCoefficiente")->isHidden());
    rowOf(6);
    EXPECT_EQ(a<QLabel>("lblAziDenom")->text(), "Hotel Bellavista");
    EXPECT_EQ(a<QLabel>("lblPercMin18")->text(), "30");
    EXPECT_FALSE(a("lblCoefficiente")->isHidden());
    EXPECT_EQ(a<QLabel>("lblCoefficiente")->text(), "1,25");

    // The automatic fill, for the declaration's period only.
    dialogs.expectMessageContaining("verrà impostato il valore presente ad istruttoria")
        .withTitle("Compilazione automatica del Numero di Allievi.")
        .answer(kl::Answer::No);
    a<QPushButton>("cmdCompAutoAll")->click();
    EXPECT_EQ(trainees()[0], "2009|1|5|0");
    dialogs.expectMessageContaining("verrà impostato il valore presente ad istruttoria").answer(kl::Answer::Yes);
    a<QPushButton>("cmdCompAutoAll")->click();
    EXPECT_EQ(trainees(), (QStringList{"2009|1|5|12", "2009|1|6|4", "0|60|5|1", "0|60|6|0"}));
    // AziendeCorsi60_Provvi holds the course's stage-60 companies.
    EXPECT_EQ(rows("SELECT AzCodice, PercMinPrivato, NotePercMin FROM AziendeCorsi60_Provvi"),
              (QStringList{"5|15|ridotta", "6|30|ridotta"}));
}

TEST_F(CompanyWindowsTest, TheLocksAndRefusalsOfTheEntryCommand) {
    build();
    companies();
    // A later period transmitted: told, and the entry disabled; the
    // automatic fill still works.
    transmitted("2009", "C");
    dialogs.expectMessageContaining("tarsmessa una dichiarazione successiva").withTitle("Controlli cronologici.");
    list();
    dialogs.verify();
    EXPECT_FALSE(a("cmdIns_C")->isEnabled());
    DichiarazioneCostiAziAll::instance().unload();

    // The closing is never locked by it; a transmitted final report is,
    // silently.
    period("C");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    list();
    EXPECT_FALSE(a("cmdIns_C")->isEnabled());
    DichiarazioneCostiAziAll::instance().unload();
    sql("UPDATE Corsi SET RendicontoTrasmesso = False");

    // The rideterminato mode: the percentage controls; refused while the CIF
    // recalculation is in force, and after the final report's transmission.
    g_Provenienza = "RICONOSCIUTORIDETERMINATO";
    g_AziCommDaSez1 = true;
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET AnnoSolare = '0', Quadrimestre = 60");
    list();
    EXPECT_FALSE(a("cmdModPercMin")->isHidden());
    EXPECT_EQ(a<QLabel>("lblPercMinCof")->text(), "15");
    EXPECT_EQ(a<QLabel>("lblPercMinNote")->text(), "ridotta");
    dialogs.expectMessage("E' stato effettuato il ricalcolo CIF, opzione non disponibile.");
    a<QPushButton>("cmdIns_C")->click();
    // The automatic fill still works, on the rideterminato rows.
    dialogs.expectMessageContaining("verrà impostato il valore presente ad istruttoria").answer(kl::Answer::Yes);
    a<QPushButton>("cmdCompAutoAll")->click();
    EXPECT_EQ(trainees(), (QStringList{"0|60|5|12", "0|60|6|4"}));
    g_RendicontoTrasmesso = true;
    dialogs.expectMessage("E' stato trasmesso il rendiconto, opzione non disponibile");
    a<QPushButton>("cmdIns_C")->click();
    dialogs.verify();
    g_RendicontoTrasmesso = false;
    DichiarazioneCostiAziAll::instance().unload();

    // From the declaration the CIF recalculation is not a reason.
    g_Provenienza = "DICHIARAZIONECOSTI";
    sql("DELETE FROM AziendeCorsiDichiarazioni_Provvi");
    list();
    dialogs.expectMessage("Selezionare una riga dalla tabella.")
        .withTitle("Inserisci/Modifica")
        .withIcon(kl::Icon::Critical);
    a<QPushButton>("cmdIns_C")->click();
}

TEST_F(CompanyWindowsTest, TheEntryDialogHoldsTheApprovedNumber) {
    build();
    companies();
    list();
    struct Case {
        QString typed;
        QString stored;
        QString message;
    };
    const Case cases[] = {
        {"12", "12", ""},
        {"13", "12",
         "Il numero di allievi previsto ad istruttoria per l'azienda selezionata è 12\r\ntalevalore non "
         "puo' essere superato."},
        {"2,5", "2", ""},
        {"3,5", "4", ""},
        {"2,6", "3", ""},
        {"40000", "3", "Carattere non numerico"},
        {"1a", "3", "Carattere non numerico"},
        {"", "<null>", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        row(0);
        if (!k.message.isEmpty()) dialogs.expectMessage(k.message);
        enterTrainees(k.typed);
        dialogs.verify();
        EXPECT_EQ(rows("SELECT NumAllievi FROM AziendeCorsiDichiarazioni_Provvi WHERE AzCodice = 5 AND Quadrimestre = "
                       "1"),
                  QStringList{k.stored});
    }
    // The list shows a number not given as empty, and 0 at its next opening.
    EXPECT_EQ(a<QTableView>("dbGridAziendaDichiarazioni")->model()->index(0, 4).data().toString(), "");

    // The dialog's caption and its cancel.
    row(0);
    whenModal([] {
        ImputaAziendeDichiarazioni& d = ImputaAziendeDichiarazioni::instance();
        EXPECT_EQ(d.control<QLabel>("lblSpesa")->text(), "B - 9005 - 0   ( numero allievi istruttoria: 12 )");
        EXPECT_EQ(d.control<QGroupBox>("Frame1")->title(), " Azienda selezionata ");
        d.control<QLineEdit>("txtNumAll")->setText("7");
        d.control<QPushButton>("CmdAnnul")->click();
        EXPECT_TRUE(ImputaAziendeDichiarazioni::isLoaded());
        EXPECT_EQ(d.control<QLineEdit>("txtNumAll")->text(), "7");
        d.control<QPushButton>("CmdAnnul")->click();
    });
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Inserisci/Modifica")
        .answer(kl::Answer::No);
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    a<QPushButton>("cmdIns_C")->click();
    EXPECT_FALSE(ImputaAziendeDichiarazioni::isLoaded());
    EXPECT_EQ(rows("SELECT NumAllievi FROM AziendeCorsiDichiarazioni_Provvi WHERE AzCodice = 5 AND Quadrimestre = 1"),
              QStringList{"<null>"});
}

TEST_F(CompanyWindowsTest, TheDetailShowsTwelveColumns) {
    build();
    companies();
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET ContribPubblico = 1200.5, ContribPrivato = 300, CostoTotale = "
        "1500.5 WHERE AzCodice = 6 AND Quadrimestre = 1");
    transmitted("2009", "2");
    dialogs.expectMessageContaining("tarsmessa una dichiarazione successiva");
    DichiarazioneCostiAziDett& d = DichiarazioneCostiAziDett::instance();
    d.showModeless();
    dialogs.verify();
    EXPECT_EQ(d.windowTitle(), "Dettaglio delle Aziende Committenti");
    auto* grid = d.control<QTableView>("dbGridAziendaDichiarazioni");
    QStringList captions;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        captions << grid->model()->headerData(i, Qt::Horizontal).toString() + (grid->isColumnHidden(i) ? "*" : "");
    EXPECT_EQ(captions, (QStringList{"Gr Oper", "Cod Oper", "Comp", "Denominazione", "NumAllievi", "Contr. Pubblico",
                                     "Contr. Privato", "% Min Priv", "Costo Totale", "AzIpAddress*", "AzCodice*",
                                     "AziendeCorsi.AzCompSubCodice*"}));
    QStringList second;
    for (int i = 0; i < 9; ++i) second << grid->model()->index(1, i).data().toString();
    EXPECT_EQ(second, (QStringList{"B", "9006", "0", "Hotel Bellavista", "2", "1200,5", "300", "30", "1500,5"}));
    // A number not given shows empty.
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), "");
}

}  // namespace
