#pragma once

#include "DeclarationWindowFixture.h"

#include "calc/MaturatoGridTable.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

// A declaration of the fixture course that passes every check once the
// window's boxes are filled (fill()): 10 trainees, 100 euro, the office in
// Torino, items 2.1 (value 10, 300 hours), 2.2 (5, 150) and 4.1 (10, 0);
// only group 17 carries the private contribution. The merged course is
// declared for the period, so the course's maturato may be computed.
class MaturatoWindowFixture : public DeclarationWindowFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Direttiva SET ObbligoGiustificativi = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = IIf(Cod_Gruppo = 17, 'S', 'N')");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 15 WHERE IdAttivita = 1001");
        // Items counted by value times the euro parameter.
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 4");
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        declare(kl::test::fixture::kCorsoAccorpato);
        g_Decentrato = "M";
        g_Autocertificato = "N";
    }
    void fill() {
        sql("DELETE * FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 5");
        for (const char* riga : {"2, 1, 10, 300", "2, 2, 5, 150", "4, 1, 10, 0"}) {
            const QStringList v = QString::fromLatin1(riga).split(", ");
            sql(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = %3, Ore = %4 WHERE Cod_Gruppo = %1 AND "
                               "Cod_Spesa = %2")
                    .arg(v[0], v[1], v[2], v[3]));
        }
        box("txtMaschi_C")->setText("10");
        box("txtSpeseSostenuteE")->setText("100,00");
        box("txtIndir")->setText("VIA PO 1");
        box("txtComune")->setText("TORINO");
        c<QLabel>("lblCodIstat")->setText("001272");
        box("txtCAP")->setText("10121");
        box("txtTel")->setText("011555");
    }
    static QTabWidget* tabs() { return c<QTabWidget>("SSTab1"); }
    static QStringList grid(const char* name) {
        auto* g = c<QTableWidget>(name);
        QStringList righe;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList celle;
            for (int k = 0; k < g->columnCount(); ++k) celle << (g->item(r, k) ? g->item(r, k)->text() : QString());
            righe << celle.join('|');
        }
        return righe;
    }
    // Rows of the final tables of the period: declaration, office, values,
    // companies, maturato, print record.
    QString finalRows(int quadrimestre = 1) {
        const QString p = QString::number(quadrimestre);
        return declarationRows(kl::test::fixture::kCorso, 2009, quadrimestre) + "/" +
               QString::number(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni WHERE IdAttivita = 1001 AND "
                                      "Quadrimestre = " +
                                      p)) +
               "/" +
               QString::number(
                   number("SELECT Count(*) FROM TabGrdMaturatoQR WHERE IdAttivita = 1001 AND Periodo = " + p)) +
               "/" + QString::number(number("SELECT Count(*) FROM Stampati"));
    }
};
