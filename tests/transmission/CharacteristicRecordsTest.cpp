#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/DebugRetry.h"
#include "transmission/CharacteristicRecords.h"
#include "transmission/CheckListRecords.h"

namespace {

using namespace kl::test::fixture;

// The reported course with two characteristics, the unreported merged
// course with one; rideterminato values and public amounts; the check lists
// of operations 31, 12 and 15 of the course, the merged course and the
// intervention, and of operation 40 of an apprenticeship module.
class CharacteristicRecordsTest : public R1Fixture {
protected:
    void SetUp() override {
        dossier.addCharacteristic(kCorso, 2, 5, QStringLiteral("N"));
        dossier.addCharacteristic(kCorso, 1, 3, QStringLiteral("S")).set("RispostaValidata", kl::Variant::null());
        dossier.addCharacteristic(kCorsoAccorpato, 1, 1, QStringLiteral("S"));
        dossier.addDeclaredValue(kCorso, 0, 60, 2, 1, 1234.5, 7.5);
        dossier.addDeclaredValue(kCorso, 0, 60, 1, 3, 200, 10);
        dossier.addDeclaredValue(kCorsoAccorpato, 0, 60, 2, 1, 0.25, 0);
        dossier.addDeclaredValue(kCorso, 2009, 1, 2, 1, 99, 9);
        addActivity(1006, QStringLiteral("C")).set("ModuloApprendistato", "S").set("IdOperazione", 40);
        dossier.addCheckListItem(31, 2, QString(250, u'd'));
        dossier.addCheckListItem(12, 2, QStringLiteral("Registro presenze"));
        dossier.addCheckListItem(12, 1, QStringLiteral("Verbale di selezione"));
        dossier.addCheckListItem(15, 1, QStringLiteral("Fatture quietanzate"));
        dossier.addCheckListItem(40, 1, QStringLiteral("Modulo"));
        apriR1();
        sql(
            QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', RideterPubbRicon = 1234.5, IdOperazione = 31, "
                           "ModuloApprendistato = 'N' WHERE IdAttivita = 1001"));
        sql(
            QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', RideterPubbRicon = -12, IdOperazione = 12, "
                           "ModuloApprendistato = 'N' WHERE IdAttivita = 1002"));
        sql(
            QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', RideterPubbRicon = 0, IdOperazione = 15, "
                           "ModuloApprendistato = 'N' WHERE IdAttivita = 1003"));
    }
    ~CharacteristicRecordsTest() override { kl::setRawCommandLine(QString()); }
};

TEST_F(CharacteristicRecordsTest, CharacteristicsOfReportedActivitiesOnly) {
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002"));
    EXPECT_EQ(scritte([] { ScriviRecordCaratteristicheR1(60); }),
              (QStringList{QStringLiteral("#S#,") + kChiave +
                               QStringLiteral(",#1001#,#1#,#3#,#Caratteristica 1.3#,#S#,##,#S#,#60#,#0042#"),
                           QStringLiteral("#S#,") + kChiave +
                               QStringLiteral(",#1001#,#2#,#5#,#Caratteristica 2.5#,#S#,#S#,#N#,#60#,#0042#")}));
}

TEST_F(CharacteristicRecordsTest, RideterminatoValuesInTheRegionalFormAgainstThePointOfTheAmounts) {
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002"));
    // Every activity, reported or not, by activity and item; hours and
    // values with a decimal comma.
    EXPECT_EQ(scritte([] { ScriviRecordValAttOreRideterminatoR1(kNumPratica); }),
              (QStringList{QStringLiteral("#T#,#1001#,#2009/1234#,#1#,#3#,#10#,#200#,#0042#"),
                           QStringLiteral("#T#,#1001#,#2009/1234#,#2#,#1#,#7,5#,#1234,5#,#0042#"),
                           QStringLiteral("#T#,#1002#,#2009/1234#,#2#,#1#,#0#,#0,25#,#0042#")}));
    // The public amount of a reported activity, not 0, with a point.
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002"));
    EXPECT_EQ(scritte([] { ScriviRecordRideterminatoPubblicoR1(kNumPratica); }),
              (QStringList{QStringLiteral("#V#,#1001#,#2009/1234#,#1234.50#,#0042#"),
                           QStringLiteral("#V#,#1002#,#2009/1234#,#-12.00#,#0042#")}));
}

TEST_F(CharacteristicRecordsTest, CheckListItemsByOperationAndSequence) {
    EXPECT_EQ(ElencoOperazioniPratica(kNumPratica), QStringLiteral("(12, 15, 31)"));
    bool completo = false;
    const QStringList righe = scritte([&] { completo = ScriviRecordCheckListR1(); });
    EXPECT_TRUE(completo);
    const auto voce = [](int operazione, int sequenza, const QString& descrizione) {
        return QStringLiteral("#X#,") + kChiave +
               QStringLiteral(
                   ",#60#,#%1#,#F#,#%2#,#%3#,#%4#,#1#,#A#,#2#,#A2#,#7#,"
                   "#REN#,#D#,#20100301#,#55#,#SI#,#OK#,##,##,#N#,##,#0042#")
                   .arg(operazione)
                   .arg(100 + sequenza)
                   .arg(descrizione)
                   .arg(sequenza);
    };
    EXPECT_EQ(righe,
              (QStringList{voce(12, 1, QStringLiteral("Verbale di selezione")),
                           voce(12, 2, QStringLiteral("Registro presenze")),
                           voce(15, 1, QStringLiteral("Fatture quietanzate")), voce(31, 2, QString(200, u'd'))}));
}

TEST_F(CharacteristicRecordsTest, NoOperationWritesNoCheckListAndNoError) {
    sql(QStringLiteral("UPDATE Corsi SET IdOperazione = 0"));
    EXPECT_EQ(ElencoOperazioniPratica(kNumPratica), QStringLiteral("("));
    bool completo = false;
    EXPECT_TRUE(scritte([&] { completo = ScriviRecordCheckListR1(); }).isEmpty());
    EXPECT_TRUE(completo);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CharacteristicRecordsTest, AFailingCheckListStepIsShownAndRetriedBoundedInDebug) {
    sql(QStringLiteral("DROP TABLE OperazioneCheckList"));
    for (int i = 0; i < 1 + kl::DebugRetry::DefaultMaxAttempts; ++i)
        dialogs.expectMessageContaining(QStringLiteral("3078 - ")).withTitle(QStringLiteral("KL5500"));
    bool completo = true;
    EXPECT_TRUE(scritte([&] { completo = ScriviRecordCheckListR1(); }).isEmpty());
    EXPECT_FALSE(completo);
    EXPECT_EQ(dialogs.shown().size(), 1u);

    // "DEBUG" as typed: the step again after each message, until the bound.
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    EXPECT_FALSE(ScriviRecordCheckListR1());
    dialogs.verify();
}

}  // namespace
