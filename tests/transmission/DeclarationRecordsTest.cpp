#include "DpsFixture.h"

#include "calc/MaturatoDispatch.h"
#include "calc/MaturatoGridTable.h"
#include "calc/PeriodMaturato.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/Windows1252.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "transmission/DeclarationFile.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"

#include <QRegularExpression>

namespace {

using namespace kl::test::fixture;

const QString kNomePeriodo1 = QStringLiteral("KL5500_DPS_2-5-31_2009-1_2009-1234.A417");

// The fixture dossier's course and merged course declared in period 1 of
// 2009, an item of each, and two client-company shares.
class DeclarationRecordsTest : public DpsFixture {
protected:
    void dichiara() {
        dossier.addDeclaredPeriod(kCorso, 2009, 1, 2390358, 5, 6).set("Euro", 1234.565);
        dossier.addDeclaredPeriod(kCorsoAccorpato, 2009, 1, 1000, 1, 1).set("Euro", -3);
        dossier.addDeclaredValue(kCorso, 2009, 1, 2, 1, 0.5, 10);
        dossier.addDeclaredValue(kCorsoAccorpato, 2009, 1, 2, 1, 7, 3);
        apri();
        g_StrutturaProgetto = QStringLiteral("N");
        sql(QStringLiteral("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = '1' WHERE Cod_Gruppo = 2"));
        sql(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 2"));
        sql(QStringLiteral("UPDATE Spese_Sostenute_SEDEGIUST SET IndirSedeGiust = 'Via Po #12' WHERE IdAttivita = ") +
            QString::number(kCorsoAccorpato));
        sql(QStringLiteral(
            "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, "
            "AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, ContribPrivato, CostoTotale) VALUES "
            "(1001, '2009', 1, 'IP1', 77, 1, Null, 1234.5, 0, -10)"));
    }
    // The lines of g_TestoTrasmissione of one record letter.
    QStringList righe(const QString& lettera) const {
        return g_TestoTrasmissione.split(QStringLiteral("\r\n"))
            .filter(QRegularExpression(QStringLiteral("^#") + lettera + QStringLiteral("#,")));
    }
    // The directive made L2 with project operations, its grid table ready.
    void direttivaL2ConOperazioniP() {
        sql(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = 'P', StrutturaDirettiva = 'L2'"));
        ASSERT_TRUE(CreaTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR")));
    }
    // A stored grid row of item 2.k of the period.
    void rigaGriglia(int id, int spesa, const char* descrizione, double totale) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, Tot_Spesa) VALUES (%1, 1, 2009, 2, %2, '%3', %4)")
                .arg(id)
                .arg(spesa)
                .arg(QString::fromLatin1(descrizione))
                .arg(totale));
    }
    static QString soldi(double v) { return ImportoRecord(kl::Variant(v)); }
};

TEST_F(DeclarationRecordsTest, ExpenseValueAndCompanyRecordsInTheFile) {
    dichiara();
    ASSERT_EQ(CreaFileDPS(2009, 1, kNumPratica), kNomePeriodo1);
    const QString m1 = soldi(CalcolaMaturatoPeriodo(kCorso, 2009, 1, QStringLiteral("C")));
    const QString m2 = soldi(CalcolaMaturatoPeriodo2(kCorso, 2009, 1, QStringLiteral("C")));
    EXPECT_EQ(righe(QStringLiteral("B")),
              (QStringList{QStringLiteral("#B#,#1001#,#A#,#417#,#1#,#2009#,#0#,#60#,#2009#,#2009/1234#,#5#,#6#,"
                                          "#1234.57#,#") +
                               m1 + QStringLiteral("#,#") + m2 +
                               QStringLiteral("#,#001272#,#10123#,#Via Po 12#,##,#5550123#,#2009#,#1#,#1#,#0001#"),
                           // A merged course: no amounts; the office cleaned ("#" inside a field).
                           QStringLiteral(
                               "#B#,#1002#,#A#,#417#,#1#,#2009#,#1#,#60#,#2009#,#2009/1234#,#1#,#1#,##,##,##,"
                               "#001272#,#10123#,#Via Po sharp12#,##,#5550123#,#2009#,#1#,#1#,#0001#")}));
    const QString v1 = soldi(CalcolaMaturatoPerTipo(kCorso, 2009, 1, 2, 1, QStringLiteral("C")));
    const QString v2 = soldi(CalcolaMaturatoPerTipo2(kCorso, 2009, 1, 2, 1, QStringLiteral("C")));
    EXPECT_EQ(righe(QStringLiteral("C")),
              (QStringList{QStringLiteral("#C#,#1001#,#2009/1234#,#2#,#1#,#10#,#0,5#,#") + v1 + QStringLiteral("#,#") +
                               v2 + QStringLiteral("#,#2009#,#1#,#1#,#0001#"),
                           QStringLiteral("#C#,#1002#,#2009/1234#,#2#,#1#,#3#,#7#,##,##,#2009#,#1#,#1#,#0001#")}));
    EXPECT_EQ(righe(QStringLiteral("N")),
              QStringList{QStringLiteral(
                  "#N#,#1001#,#2009#,#1#,#IP1#,#77#,#1#,##,#1234.50#,#0.00#,#-10.00#,#2009/1234#,#1#,#0001#")});
    // N after the values, the trailer last; the file is the text after its name line.
    EXPECT_TRUE(g_TestoTrasmissione.endsWith(righe(QStringLiteral("N")).front() + QStringLiteral("\r\n#Z#,#EOF#\r\n")));
    EXPECT_EQ(fileBytes(kNomePeriodo1), kl::windows1252::encode(g_TestoTrasmissione.mid(kNomePeriodo1.size() + 2)));
    // Every record type of the file, in the file's order.
    QString lettere;
    for (const QString& riga : g_TestoTrasmissione.split(QStringLiteral("\r\n")).mid(1))
        if (riga.size() > 1 && (lettere.isEmpty() || lettere.back() != riga.at(1))) lettere += riga.at(1);
    EXPECT_EQ(lettere, QStringLiteral("ZWABCDEONZ"));
}

TEST_F(DeclarationRecordsTest, LireContextWritesTheDeclaredAmountWithoutDecimals) {
    dichiara();
    g_Valuta = QStringLiteral("LIRE");
    CreaFileDPS(2009, 1, kNumPratica);
    EXPECT_TRUE(righe(QStringLiteral("B")).front().contains(QStringLiteral("#,#5#,#6#,#2390358#,#")));
}

TEST_F(DeclarationRecordsTest, MissingReceiptsOfficeStopsTheFileWithNothingCounted) {
    dichiara();
    sql(QStringLiteral("DELETE FROM Spese_Sostenute_SEDEGIUST WHERE IdAttivita = ") + QString::number(kCorsoAccorpato));
    dialogs
        .expectMessage(QStringLiteral(
            "Record Sede dei giustificativi non trovato in fase di costruzione allegato di trasmissione. Impossibile "
            "continuare. Contattare il servizio di assistenza VMT riportando questo messaggio."))
        .withTitle(QStringLiteral("DICHIARAZIONE DI SPESA"))
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(CreaFileDPS(2009, 1, kNumPratica), QString());
    EXPECT_EQ(fileBytes(kNomePeriodo1), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_FALSE(g_TestoTrasmissione.contains(QStringLiteral("#Z#,#EOF#")));
}

// An activity code that cannot be split stops the file, naming the
// activity: no record goes out with a made-up progressive.
TEST_F(DeclarationRecordsTest, AnActivityCodeThatCannotBeSplitStopsTheFileWithNothingCounted) {
    dichiara();
    sql(QStringLiteral("UPDATE Corsi SET ProgrAttivita = '3A' WHERE IdAttivita = ") + QString::number(kCorsoAccorpato));
    try {
        CreaFileDPS(2009, 1, kNumPratica);
        ADD_FAILURE() << "the file was completed";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.numberAndDescription(),
                  QStringLiteral("5 - Chiamata di routine o argomento non validi (codice attività \"3A\" "
                                 "dell'attività ") +
                      QString::number(kCorsoAccorpato) + QStringLiteral(", non scomponibile)"));
    }
    EXPECT_EQ(fileBytes(kNomePeriodo1), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), -1);
}

// An item whose maturato cannot be read stops the file after the item's
// message, in the expense records (the period's maturato) as in the value
// records: no record goes out with 0 for it, and nothing is counted.
TEST_F(DeclarationRecordsTest, AnItemMaturatoThatCannotBeReadStopsTheFileWithNothingCounted) {
    struct Caso {
        const char* nome;
        int letturePrima;  // item reads that succeed before the failing one
        bool spese;        // whether the expense records were written
    };
    const Caso casi[] = {{"expense record", 0, false}, {"value record", 2, true}};
    dichiara();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        kl::db::StatementFailure guasto(QStringLiteral("\"Cod_Conteggio\" FROM \"Qry_Val_Att_e_Ore\""),
                                        caso.letturePrima);
        dialogs.expectMessageContaining(QStringLiteral("CalcolaMaturatoPerTipo - attività "))
            .withTitle(kl::applicationTitle());
        EXPECT_EQ(errorNumberOf([] { CreaFileDPS(2009, 1, kNumPratica); }), 3035);
        dialogs.verify();
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(righe(QStringLiteral("B")).size(), caso.spese ? 2 : 0);
        EXPECT_TRUE(righe(QStringLiteral("C")).isEmpty());
        EXPECT_FALSE(g_TestoTrasmissione.contains(QStringLiteral("#Z#,#EOF#")));
        EXPECT_EQ(fileBytes(kNomePeriodo1), QByteArray("<missing>"));
        EXPECT_EQ(numTrasm(), -1);
    }
}

// L2 directive with project operations: a project carries its grid totals,
// an intervention (neither "C" nor "P") no amounts at all, and the "C"
// records of items outside courses read each item's own grid row.
TEST_F(DeclarationRecordsTest, L2ProjectOperationsRows) {
    dossier.addDeclaredPeriod(kIntervento, 2009, 1, 100, 0, 1).set("Euro", 100);
    dossier.addDeclaredValue(kIntervento, 2009, 1, 2, 1, 1, 1);
    dossier.addDeclaredValue(kIntervento, 2009, 1, 2, 2, 1, 1);
    dichiara();
    // The course before the intervention, with amounts of its own.
    sql(QStringLiteral("DELETE FROM Spese_Sostenute WHERE IdAttivita = 1002"));
    sql(QStringLiteral("DELETE FROM Val_Att_e_Ore WHERE IdAttivita = 1002"));
    direttivaL2ConOperazioniP();
    rigaGriglia(1003, 1, "Uno", 11.5);
    rigaGriglia(1003, 2, "Due", 40);
    ASSERT_EQ(CreaFileDPS(2009, 1, kNumPratica), kNomePeriodo1);
    ASSERT_EQ(righe(QStringLiteral("B")).size(), 2);
    EXPECT_TRUE(righe(QStringLiteral("B")).front().contains(QStringLiteral("#,#5#,#6#,#1234.57#,#")));
    EXPECT_TRUE(righe(QStringLiteral("B")).back().contains(QStringLiteral("#,#0#,#1#,##,##,##,#001272#,")));
    EXPECT_EQ(righe(QStringLiteral("C")).filter(QStringLiteral("#C#,#1003#")),
              (QStringList{QStringLiteral("#C#,#1003#,#2009/1234#,#2#,#1#,#1#,#1#,#11,5#,#11,5#,#2009#,#1#,#1#,#0001#"),
                           QStringLiteral("#C#,#1003#,#2009/1234#,#2#,#2#,#1#,#1#,#40#,#40#,#2009#,#1#,#1#,#0001#")}));
}

// A fatal stop inside a writer (a numeric activity code in a
// multi-operation directive) ends the program with no file left and
// nothing counted.
TEST_F(DeclarationRecordsTest, FatalStopInsideAWriterLeavesNoFile) {
    dichiara();
    g_DirettivaMultiop = true;
    dialogs.expectMessage(QStringLiteral(
        "ANOMALIA: in costruzione record tipo B, progressivo attività non valido. Contattare il servizio di "
        "assistenza V.M.T. riportando questo messaggio."));
    EXPECT_THROW(CreaFileDPS(2009, 1, kNumPratica), kl::ProgramEnded);
    g_DirettivaMultiop = false;
    EXPECT_EQ(fileBytes(kNomePeriodo1), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), -1);
}

// Debugging run (command line exactly "DEBUG"): a project without its grid
// row gets one copied from the dossier's first item group of the period.
TEST_F(DeclarationRecordsTest, DebugRepairOfAProjectGridRow) {
    addActivity(1010, QStringLiteral("P"));
    dossier.addDeclaredPeriod(1010, 2009, 1, 10, 0, 0).set("Euro", 10);
    dichiara();
    sql(QStringLiteral("DELETE FROM Spese_Sostenute WHERE IdAttivita <> 1010"));
    direttivaL2ConOperazioniP();
    rigaGriglia(1001, 1, "Uno", 11.5);
    rigaGriglia(1002, 1, "Uno", 3);
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    dialogs.expectMessage(QStringLiteral("Non esiste il record per il Progetto su TabGrdMaturatoQR!!!!!"));
    ASSERT_EQ(CreaFileDPS(2009, 1, kNumPratica), kNomePeriodo1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Descr_Breve, parametroEuro, Ore, Val_Att, Tot_Spesa, "
                                  "Tot_SpesaPieno FROM TabGrdMaturatoQR WHERE IdAttivita = 1010")),
              QStringList{QStringLiteral("2|1|Uno|0|0|0|14,5|<null>")});
    EXPECT_TRUE(righe(QStringLiteral("B")).front().contains(QStringLiteral("#,#10.00#,#14.50#,#14.50#,")));
}

}  // namespace
