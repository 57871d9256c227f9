#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "transmission/ClientCompanyRecords.h"

namespace {

using namespace kl::test::fixture;

// Two companies of the reported course at both stages, one of the merged
// course (not reported); two characteristics of the course answered "N"
// that the directive reduces by 90% and 80% (c = 0.72).
class ClientCompanyRecordsTest : public R1Fixture {
protected:
    void SetUp() override {
        dossier.addClientCompany(kCorso, 40, 7, 1234.5, 300);
        dossier.addClientCompany(kCorso, 40, 8, 100, 0).set("CostoTotale", kl::Variant::null());
        dossier.addClientCompany(kCorso, 60, 7, 1000, 250.5)
            .set("CodQuartiere", 12)
            .set("CofRedditoAllievi", kl::Variant::null())
            .set("AltroCof", 10)
            .set("NotePercMin", "Percentuale ridotta #1");
        dossier.addClientCompany(kCorsoAccorpato, 40, 9, 50, 50);
        dossier.addClientCompany(kCorsoAccorpato, 60, 9, 50, 50);
        dossier.addCharacteristic(kCorso, 1, 1, QStringLiteral("N"), 90);
        dossier.addCharacteristic(kCorso, 1, 2, QStringLiteral("N"), 80);
        dossier.addCharacteristic(kCorso, 1, 3, QStringLiteral("S"), 50);
        apriR1();
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001"));
    }
    QString azienda(int codice) const { return QStringLiteral(",#1001#,#10.0.0.1#,#%1#,#0#,").arg(codice); }
    QString anagrafica(int codice) const {
        return QStringLiteral("#A#,#417#,#Ristorante %1 S.r.l.#,#Sede unica#,#0%2#,#PI#,")
            .arg(codice)
            .arg(codice, 10, 10, QChar(u'0'));
    }
};

TEST_F(ClientCompanyRecordsTest, StageFortyWritesTheStoredSharesOfReportedActivities) {
    bool completo = false;
    const QStringList righe = scritte([&] { completo = ScriviRecordCommittentiR1(40); });
    EXPECT_TRUE(completo);
    EXPECT_EQ(righe,
              (QStringList{QStringLiteral("#P#,") + kChiave + azienda(7) + QStringLiteral("#40#,") + anagrafica(7) +
                               QStringLiteral("#1234.50#,#300.00#,#1534.50#,#05#,#12#,#3#,#N#,##,#20#,#S#,##,##,"
                                              "##,#0042#"),
                           QStringLiteral("#P#,") + kChiave + azienda(8) + QStringLiteral("#40#,") + anagrafica(8) +
                               QStringLiteral("#100.00#,#0.00#,##,#05#,#12#,#3#,#N#,##,#20#,#S#,##,##,##,#0042#")}));
    EXPECT_EQ(righe.front().count(QStringLiteral("#,#")) + 1, 30);
}

TEST_F(ClientCompanyRecordsTest, StageSixtyReducedByTheCharacteristicsAnsweredN) {
    // 1000 x 0.72, 250.5 x 0.72 = 180.36, (1000 + 250.5) x 0.72 = 900.36;
    // a Null co-financing as 0, 10 x 0.72; the note as stored.
    const QString atteso = QStringLiteral("#P#,") + kChiave + azienda(7) + QStringLiteral("#60#,") + anagrafica(7) +
                           QStringLiteral(
                               "#720.00#,#180.36#,#900.36#,#05#,#12#,#3#,#N#,#12#,#20#,#S#,#0.00#,#7.20#,"
                               "#Percentuale ridotta #1#,#0042#");
    EXPECT_EQ(scritte([] { ScriviRecordCommittentiR1(60); }), QStringList{atteso});

    // The trainee deduction is evaluated on the course's principal course
    // and leaves the amounts as they are.
    g_DecurtazioneAllievi = true;
    sql(
        QStringLiteral("INSERT INTO Corsi (IdAttivita, TipoAttivita, GrupOpe, Operatore, AnnGest, CodDiret, "
                       "NumPratica, ProgrAttivita, ProgrAccorp, IdCorsoPrincipale, TotOreIter, AllieviPrevisti, "
                       "ConteggioContrPrivato) VALUES (1010, 'M', 'A', 417, '2009', 60, '2009/1234', '10', 0, 1001, "
                       "600, 15, 99)"));
    EXPECT_EQ(scritte([] { ScriviRecordCommittentiR1(60); }), QStringList{atteso});
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ClientCompanyRecordsTest, TraineeDeductionWithoutMacroCoursesEndsTheProgram) {
    g_DecurtazioneAllievi = true;
    dialogs.expectMessageContaining(QStringLiteral("E' stata rilevata una situazione anomala nei dati"))
        .withTitle(QStringLiteral("Chiusura automatica di sicurezza."));
    EXPECT_THROW(scritte([] { ScriviRecordCommittentiR1(60); }), kl::ProgramEnded);
    dialogs.verify();
}

TEST_F(ClientCompanyRecordsTest, AFailureIsShownAndTheWriterSaysItStopped) {
    sql(QStringLiteral("UPDATE AziendeCorsi SET ContribPubblico = Null WHERE StatoAvanzamento = 60"));
    dialogs.expectMessage(QStringLiteral("94 - Uso non valido di Null"));
    bool completo = true;
    EXPECT_TRUE(scritte([&] { completo = ScriviRecordCommittentiR1(60); }).isEmpty());
    EXPECT_FALSE(completo);
    dialogs.verify();
    EXPECT_TRUE(scritte([] { ScriviRecordCommittentiR1(18); }).isEmpty()) << "another stage writes nothing";
}

}  // namespace
