#include "Sez1ConsuntivoFixture.h"

#include "app/scripted/LayoutFaults.h"

#include "consuntivo/windows/ImputaMv.h"
#include "core/Globals.h"
#include "platform/base/VbFormat.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/RecordsetModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

using namespace kl::test::fixture;

const QString kPrincipaleSpese = QStringLiteral("CORSO PRINCIPALE");

// The principal course's saved statement: direct costs 1000 euro, indirect
// costs 250.25, the private contribution (a group that does not count in
// the total) 99.
class Sez1_ConsuntivoSpeseTest : public Sez1ConsuntivoFixture {
protected:
    void statementoSalvato() {
        for (const char* riga : {"11, 1, 1936270, 1000", "12, 1, Null, 250.25", "17, 1, 191691, 99"})
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, 1001, %1)")
                    .arg(QLatin1String(riga)));
    }
    // A closing maturato of two items, each in full.
    void maturatoDiDueVoci() {
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99");
        for (const char* voce : {"2, 1", "5, 1"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1001, 0, 99, %1, 1, 1)")
                    .arg(QLatin1String(voce)));
    }
    static QTableView* griglia() { return c<QTableView>("dbGridSpese_C"); }
    static QStringList colonneVisibili(QTableView* g) {
        QStringList visibili;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            if (!g->isColumnHidden(i))
                visibili << QString::number(i) + u'=' + g->model()->headerData(i, Qt::Horizontal).toString();
        return visibili;
    }
    // Once the amount dialog is up: `azione` on it (which closes it).
    static void quandoImputa(std::function<void(ImputaMv&)> azione) {
        auto passo = std::make_shared<std::function<void()>>();
        *passo = [passo, azione] {
            if (!ImputaMv::isLoaded() || !ImputaMv::instance().isVisible()) {
                QTimer::singleShot(5, *passo);
                return;
            }
            azione(ImputaMv::instance());
            *passo = {};
        };
        QTimer::singleShot(0, *passo);
    }
    template <class T = QWidget>
    static T* d(const char* nome) {
        return ImputaMv::instance().control<T>(QString::fromLatin1(nome));
    }
    QString importi(int gruppo) {
        const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT Totale_Spesa, Totale_Spesa_Euro FROM "
                                                                 "Consuntivi_Provvi WHERE Cod_Gruppo_M = %1")
                                                      .arg(gruppo),
                                                  kl::RecordsetType::Snapshot);
        const auto testo = [](const kl::Variant& v) { return v.isNull() ? QStringLiteral("<null>") : kl::CStr(v); };
        return testo(rs->field(0)) + u'|' + testo(rs->field(1));
    }
};

// The saved statement's work copy in the grid: description and the total
// of the working currency shown, the totals over the rows that count, the
// entry command enabled by rows.
TEST_F(Sez1_ConsuntivoSpeseTest, GridColumnsTotalsAndTheEntryCommand) {
    buildSez1();
    statementoSalvato();
    apri(kCorso, kPrincipaleSpese);
    EXPECT_EQ(griglia()->model()->rowCount(), 3);
    EXPECT_EQ(colonneVisibili(griglia()), (QStringList{"7=Descrizione", "10=Totale E."}));
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.250,25");
    EXPECT_EQ(testo("lblTotSpese_C"), "2.420.822");
    EXPECT_TRUE(c("cmdIns_C")->isEnabled());
    chiudi();

    g_Valuta = QStringLiteral("LIRE");
    apri(kCorso, kPrincipaleSpese);
    EXPECT_EQ(colonneVisibili(griglia()), (QStringList{"7=Descrizione", "9=Totale L."}));
    chiudi();

    // A merged course states its costs with its principal: no rows.
    g_Valuta = QStringLiteral("EURO");
    apri(kCorsoAccorpato, QStringLiteral("CORSO ACCORPATO"));
    EXPECT_EQ(griglia()->model()->rowCount(), 0);
    EXPECT_FALSE(c("cmdIns_C")->isEnabled());
    EXPECT_EQ(testo("lblTotSpese_CE"), "0,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "0");
}

// A new statement: one row per macro-item of the closing maturato, amounts
// empty; the maturato grid shows them.
TEST_F(Sez1_ConsuntivoSpeseTest, NewStatementFromTheClosingMaturato) {
    buildSez1();
    maturatoDiDueVoci();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    QTableWidget* maturato = c<QTableWidget>("GrdMaturato");
    ASSERT_EQ(maturato->rowCount(), 2);
    EXPECT_EQ(griglia()->model()->rowCount(), 2);
    EXPECT_EQ(testo("lblTotSpese_CE"), "0,00");
    QStringList righe;
    for (int r = 0; r < maturato->rowCount(); ++r)
        righe << maturato->item(r, 0)->text() + u'=' + maturato->item(r, 1)->text();
    righe.sort();
    EXPECT_FALSE(righe.isEmpty());
    for (const QString& r : righe) EXPECT_TRUE(r.contains(QLatin1String("=E. "))) << r.toStdString();
    EXPECT_TRUE(c("lbl17")->isHidden()) << "no private group";

    // The automatic compilation copies the maturato into the statement.
    ASSERT_GT(w.totMaturatoPubblicoEuro(), 0);
    EXPECT_FALSE(w.datiModificati());
    c<QPushButton>("cmdCompAut")->click();
    EXPECT_EQ(testo("lblTotSpese_CE"), kl::Format(kl::Variant(w.totMaturatoPubblicoEuro()), "###,###,##0.00"));
    EXPECT_TRUE(w.datiModificati());
}

// The tab of the closing maturato as the user turns to it: the amounts and
// their heading lie within the grid unscrolled, the heading whole.
TEST_F(Sez1_ConsuntivoSpeseTest, TheMaturatoGridShowsItsAmountsUnderTheirHeading) {
    buildSez1();
    maturatoDiDueVoci();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    c<QTabWidget>("SSTab1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTableWidget* maturato = c<QTableWidget>("GrdMaturato");
    ASSERT_EQ(maturato->rowCount(), 2);
    const layout_faults::Shown ora = [&w](const QWidget& x) { return layout_faults::shownNow(x, w); };
    EXPECT_EQ(layout_faults::hiddenAmounts(w, ora), QStringList());
    EXPECT_EQ(layout_faults::cutHeadings(w, ora), QStringList());
    const QHeaderView* intestazioni = maturato->horizontalHeader();
    EXPECT_TRUE(intestazioni->isVisible());
    EXPECT_EQ(maturato->horizontalHeaderItem(1)->text(), "Maturato Pubblico");
    EXPECT_GE(intestazioni->sectionViewportPosition(1), intestazioni->sectionViewportPosition(0));
    EXPECT_LE(intestazioni->sectionViewportPosition(1) + intestazioni->sectionSize(1), maturato->viewport()->width());
    // The amount column as wide as the window's design gives it.
    EXPECT_EQ(intestazioni->sectionSize(1), kl::twipsToPixelsX(3465));
    chiudi();
}

// "Inserisci/Modifica" on the selected row: the euro typed (a point becomes
// a comma) converted to lire, both stored; the grid comes back on the row,
// the totals follow and the window is modified.
TEST_F(Sez1_ConsuntivoSpeseTest, TheAmountDialogInEuro) {
    buildSez1();
    statementoSalvato();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    EXPECT_EQ(griglia()->currentIndex().row(), 0) << "the grid comes up on its first row";
    griglia()->selectRow(1);
    QString etichetta, iniziale;
    quandoImputa([&](ImputaMv& dialogo) {
        etichetta = d<QLabel>("lblSpesa")->text();
        iniziale = d<QLineEdit>("txtTotE")->text();
        EXPECT_TRUE(d<QLineEdit>("txtTot")->isReadOnly());
        d<QLineEdit>("txtTotE")->clear();
        QTest::keyClicks(d<QLineEdit>("txtTotE"), "10.5");
        EXPECT_EQ(d<QLineEdit>("txtTotE")->text(), "10,5");
        EXPECT_EQ(d<QLineEdit>("txtTot")->text(), "20.331");
        d<QPushButton>("CmdConfer")->click();
        (void)dialogo;
    });
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(etichetta, "12 - 1 - Totale costi indiretti");
    EXPECT_EQ(iniziale, "250,25");
    EXPECT_EQ(g_conferma, "CONFERMA");
    EXPECT_EQ(g_Provenienza, "SEZ1_CONSUNTIVO_SPESE_M");
    EXPECT_EQ(importi(12), "20331|10,5");
    EXPECT_EQ(griglia()->currentIndex().row(), 1);
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.010,50");
    EXPECT_TRUE(w.datiModificati());
}

// "Annulla" asks first: No keeps the dialog, Yes leaves without writing.
TEST_F(Sez1_ConsuntivoSpeseTest, TheAmountDialogCancelled) {
    buildSez1();
    statementoSalvato();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    griglia()->selectRow(0);
    bool apertoDopoNo = false;
    quandoImputa([&](ImputaMv&) {
        d<QLineEdit>("txtTotE")->setText("7");
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::No);
        d<QPushButton>("CmdAnnul")->click();
        apertoDopoNo = ImputaMv::isLoaded() && d<QLineEdit>("txtTotE")->text() == "7";
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        d<QPushButton>("CmdAnnul")->click();
    });
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_TRUE(apertoDopoNo);
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(importi(11), "1936270|1000");
    EXPECT_FALSE(w.datiModificati());
}

// An amount beyond what the totals show whole is refused at "Conferma":
// the dialog stays, the row and the totals as they were.
TEST_F(Sez1_ConsuntivoSpeseTest, AnAmountTooHighForTheTotalsIsRefused) {
    buildSez1();
    statementoSalvato();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    griglia()->selectRow(0);
    bool aperto = false;
    quandoImputa([&](ImputaMv&) {
        d<QLineEdit>("txtTotE")->setText("99999999999999");
        dialogs.expectMessage("L'importo indicato è troppo elevato: l'importo massimo è 999.999.999,99 euro.")
            .withTitle("Inserisci/Modifica");
        d<QPushButton>("CmdConfer")->click();
        aperto = ImputaMv::isLoaded();
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        d<QPushButton>("CmdAnnul")->click();
    });
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(importi(11), "1936270|1000");
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.250,25");
    EXPECT_FALSE(w.datiModificati());
}

// The dialog for the other openers' tags and the recognised mode: the
// opener's riconosciuto grid and Riconosciuti_Provvi, typed in lire.
TEST_F(Sez1_ConsuntivoSpeseTest, TheAmountDialogForEachTagInLire) {
    buildSez1();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    sql("INSERT INTO Riconosciuti_Provvi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M) VALUES "
        "(1001, 1001, 11, 1)");
    kl::RecordsetModel riconosciuti(g_dbKL5500, QStringLiteral("SELECT * FROM QryRendRiconosciuto_Provvi"));
    auto* grigliaR = c<QTableView>("GridSpese_R");
    grigliaR->setModel(&riconosciuti);
    grigliaR->selectRow(0);
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    g_Valuta = QStringLiteral("LIRE");
    int lire = 1000000;
    bool primo = true;
    for (const char* tag : {"SEZ1_CONSUNTIVO_SPESE_M", "SEZ1_CONSUNTIVO_SPESE_P", "SEZ1_CONSUNTIVO_SPESE_M_OLD"}) {
        SCOPED_TRACE(tag);
        g_Provenienza = QString::fromLatin1(tag);
        QString euro, iniziale;
        quandoImputa([&](ImputaMv&) {
            iniziale = d<QLineEdit>("txtTot")->text();
            d<QLineEdit>("txtTot")->setText(QString::number(lire));
            euro = d<QLineEdit>("txtTotE")->text();
            d<QPushButton>("CmdConfer")->click();
        });
        ImputaMv::mostraPer(w);
        if (primo) {
            EXPECT_EQ(iniziale, "0") << "an empty amount opens as 0";
        }
        primo = false;
        EXPECT_EQ(g_conferma, "CONFERMA");
        const auto rs =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT Totale_Spesa, Totale_Spesa_Euro FROM Riconosciuti_Provvi"),
                                      kl::RecordsetType::Snapshot);
        EXPECT_EQ(kl::CDbl(rs->field(0)), lire);
        EXPECT_EQ(kl::CStr(rs->field(1)), euro.remove(u'.'));
        lire += 1936;
        g_conferma.clear();
    }
    grigliaR->setModel(nullptr);
}

}  // namespace

namespace {

// The recognised amount entry refuses, in this order, after the flat-rate
// CIF recalculation (even without a row) and without a selected row.
TEST_F(Sez1_ConsuntivoSpeseTest, TheRecognisedEntryRefusals) {
    buildSez1();
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    apri(kCorso, kPrincipaleSpese);
    c("cmdRicalcolaCIFannulla")->setEnabled(true);
    dialogs
        .expectMessage(
            "E' già stato effettuato il ricalcolo dei CIF a Forfait. Per poter modificare i dati è "
            "necessario utilizzare il pulsante 'Annulla ricalcolo CIF'")
        .withTitle("Attenzione.");
    c<QPushButton>("cmdIns_R")->setEnabled(true);
    c<QPushButton>("cmdIns_R")->click();
    c("cmdRicalcolaCIFannulla")->setEnabled(false);
    dialogs.expectMessage("Selezionare una riga dalla tabella delle spese a riconosciuto.")
        .withTitle("Inserisci/Modifica");
    c<QPushButton>("cmdIns_R")->click();
    dialogs.verify();
    EXPECT_FALSE(ImputaMv::isLoaded());
}

}  // namespace

namespace {

// The recognised private row from the window: code 99 gives the approved
// 2000 euro (net of the flat-rate CIF when the activity keeps it), shown
// as the private rideterminato share; the recognised totals follow.
TEST_F(Sez1_ConsuntivoSpeseTest, TheRecognisedPrivateRowFromTheWindow) {
    buildSez1();
    sql("UPDATE Corsi SET ConteggioContrPrivato = 99");
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipaleSpese);
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
    for (const char* riga : {"11, 1, 1000", "17, 1, Null"})
        sql(QStringLiteral("INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                           "VALUES (1001, %1)")
                .arg(QLatin1String(riga)));
    w.CalcolaContributoPrivatoRiconosciuto();
    const bool forfait = !c("lblNotaForfait")->isHidden();
    EXPECT_EQ(testo("txtImpPrivRideterm60"), forfait ? "1.666,67" : "2.000,00");
    EXPECT_EQ(testo("lblTot_E_R"), "1.000,00") << "the private group does not count in the total";
}

}  // namespace
