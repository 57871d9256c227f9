// The alignment of the operation check lists with the activity ones: two
// activities sharing an operation with a duplicated item, an activity whose
// rows name two operations, an operation that already has a heading. The
// pass completes with one row per key, and the gate of the next run finds
// nothing; a failure half-way leaves everything as it was.

#include "InstalledDatabase.h"

#include "core/MessageLines.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/companies/CheckListAlignment.h"
#include "schema/companies/CheckListSteps.h"
#include "support/ErrorNumber.h"

#include <QStringList>

namespace {

const QString kTitle = QStringLiteral("Allineamento Check List - Operazioni");
const QString kStart =
    righeMessaggio({"Verrà ora effettuata una operazione di aggiornamento dei dati relativi alle check list.",
                    "Questa operazione puo' richiedere molto tempo.", "Attendere l'esecuzione dell'aggiornamento."});
const QString kEnd = QStringLiteral("Operazione di allineamento Conclusa.\r\n\r\n");

class CheckListAlignment : public InstalledDatabase {
protected:
    void SetUp() override {
        InstalledDatabase::SetUp();
        ASSERT_TRUE(Crea_CorsiCheckList());
        ASSERT_TRUE(Crea_OperazioneCheckList());
        ASSERT_TRUE(Crea_OperazioneNumCheckList());
        // Added to Corsi by the driver before the alignment runs.
        ASSERT_EQ(execute("ALTER TABLE Corsi ADD COLUMN IdOperazione LONG"), 0);
    }
    void addActivity(int id, const QString& operation) {
        ASSERT_EQ(execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, IdOperazione) VALUES (%1, %2)")
                              .arg(id)
                              .arg(operation)),
                  0);
    }
    void addItem(int activity, const QString& period, int item, int operation, int numCheckList,
                 const QString& answer) {
        ASSERT_EQ(execute(
                      QStringLiteral(
                          "INSERT INTO CorsiCheckList (IdAttivita, Periodo, CodItem, DescControllo, NumSequenzaItem, "
                          "IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, CodTipoCheckList, "
                          "FlagLuogoControllo, IdOperazione, Id_Convenzione, Verifica, FlagStampata, DataStampa, "
                          "FlagBloccante, VoceCompleta, SchedaCompleta) VALUES (%1, '%2', %3, 'Controllo %3', %3, "
                          "1, 'A1', 2, 'B001', %5, 'DOC', 'S', %4, 900, '%6', 'S', #02/10/2010#, 'N', 'S', 'N')")
                          .arg(activity)
                          .arg(period)
                          .arg(item)
                          .arg(operation)
                          .arg(numCheckList)
                          .arg(answer)),
                  0);
    }
    QStringList rows(const QString& sql) {
        QStringList out;
        auto rs = db().openRecordset(sql, kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                const kl::Variant v = rs->field(i);
                cells << (v.isNull()     ? QStringLiteral("Null")
                          : v.isString() ? v.stringValue()
                          : v.isDate()   ? v.toDateTime().date().toString(Qt::ISODate)
                                         : QString::number(v.numberValue()));
            }
            out << cells.join('|');
        }
        return out;
    }
    void buildFixture() {
        addActivity(1, "99");    // takes operation 12
        addActivity(2, "Null");  // takes operation 12
        addActivity(3, "77");    // no check-list rows: keeps 77
        addActivity(4, "Null");  // rows of operations 15 and 12: takes the lowest
        addItem(1, "R", 1, 12, 500, "SI");
        addItem(1, "R", 2, 12, 500, "SI");
        addItem(2, "R", 1, 12, 501, "NO");  // the same operation item from another activity
        addItem(2, "R", 3, 12, 501, "SI");
        addItem(4, "R", 1, 15, 600, "SI");
        addItem(4, "X", 5, 12, 500, "SI");
        // Operation 15 already has a heading, of another period.
        ASSERT_EQ(execute("INSERT INTO OperazioneNumCheckList VALUES (15, 'X', 600, '4.1', 900, 'Operazione 15', "
                          "'01/2009', '12/2009', 1000)"),
                  0);
    }
    void expectPassMessages() {
        dialogs_.expectMessage(kStart).withTitle(kTitle).withIcon(kl::Icon::Information).withButtons(kl::Buttons::Ok);
        dialogs_.expectMessage(kEnd).withTitle(kTitle).withIcon(kl::Icon::Information).withButtons(kl::Buttons::Ok);
    }
};

TEST_F(CheckListAlignment, APassWritesOneRowPerKeyAndTheNextRunFindsNothing) {
    buildFixture();
    expectPassMessages();
    AllineaCheckList();
    dialogs_.verify();

    EXPECT_EQ(rows("SELECT IdAttivita, IdOperazione FROM Corsi ORDER BY IdAttivita"),
              QStringList({"1|12", "2|12", "3|77", "4|12"}));
    EXPECT_EQ(rows("SELECT IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, Denominazione, "
                   "PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato FROM OperazioneNumCheckList "
                   "ORDER BY IdOperazione, Periodo"),
              QStringList(
                  {"12|R|500|vuoto|900|vuoto|Null|Null|0", "15|X|600|4.1|900|Operazione 15|01/2009|12/2009|1000"}));
    // The first of a duplicated key, in order of activity, period and item, is kept.
    EXPECT_EQ(rows("SELECT IdOperazione, Periodo, CodItem, NumCheckList, Verifica FROM OperazioneCheckList "
                   "ORDER BY IdOperazione, Periodo, CodItem"),
              QStringList({"12|R|1|500|SI", "12|R|2|500|SI", "12|R|3|501|SI", "12|X|5|500|SI", "15|R|1|600|SI"}));
    // Every field but IdAttivita is copied.
    EXPECT_EQ(rows("SELECT * FROM OperazioneCheckList WHERE IdOperazione = 12 AND CodItem = 3"),
              QStringList{"12|R|3|Controllo 3|3|1|A1|Null|2|B001|Null|501|DOC|S|Null|Null|900|Null|Null|SI|Null|"
                          "Null|Null|S|2010-02-10|N|S|N"});

    AllineaCheckList();  // no message is scripted: the gate finds nothing
    EXPECT_EQ(rowCount("OperazioneCheckList"), 5);
}

TEST_F(CheckListAlignment, TheGateStaysClosedWhenEveryOperationHasItems) {
    AllineaCheckList();  // empty check lists
    addActivity(1, "99");
    addItem(1, "R", 1, 12, 500, "SI");
    addItem(1, "R", 2, 12, 500, "SI");
    ASSERT_EQ(execute("INSERT INTO OperazioneCheckList SELECT IdOperazione, Periodo, CodItem, DescControllo, "
                      "NumSequenzaItem, IdIndice, CodIndice, DescIndice, IdIndicatore, CodIndicatore, DescIndicatore, "
                      "NumCheckList, CodTipoCheckList, FlagLuogoControllo, DataCreazione, MatrUtente, Id_Convenzione, "
                      "TipoRata, ProgrRata, Verifica, Esito, Motivazione, Raccomandazioni, FlagStampata, DataStampa, "
                      "FlagBloccante, VoceCompleta, SchedaCompleta FROM CorsiCheckList WHERE CodItem = 1"),
              0);
    // Operation 12 has an item: its missing item 2, its heading and the
    // activity's operation wait for another operation to open the gate.
    AllineaCheckList();
    EXPECT_EQ(rowCount("OperazioneCheckList"), 1);
    EXPECT_EQ(rowCount("OperazioneNumCheckList"), 0);
    EXPECT_EQ(rows("SELECT IdOperazione FROM Corsi WHERE IdAttivita = 1"), QStringList{"99"});
}

TEST_F(CheckListAlignment, AFailureHalfWayLeavesEverythingAsItWasAndTheNextRunCompletes) {
    buildFixture();
    dialogs_.expectMessage(kStart);
    {
        kl::db::StatementFailure failure(QStringLiteral("INSERT INTO \"main\".\"OperazioneCheckList\""));
        EXPECT_EQ(kl::test::errorNumberOf(&AllineaCheckList), 3035);
        ASSERT_TRUE(failure.fired());
    }
    dialogs_.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, IdOperazione FROM Corsi ORDER BY IdAttivita"),
              QStringList({"1|99", "2|Null", "3|77", "4|Null"}));
    EXPECT_EQ(rowCount("OperazioneNumCheckList"), 1);
    EXPECT_EQ(rowCount("OperazioneCheckList"), 0);

    expectPassMessages();
    AllineaCheckList();
    EXPECT_EQ(rowCount("OperazioneCheckList"), 5);
    EXPECT_EQ(rowCount("OperazioneNumCheckList"), 2);
}

}  // namespace
