#include "R1Fixture.h"

#include "transmission/EnrolmentRecords.h"
#include "transmission/RegisterRecords.h"

namespace {

using namespace kl::test::fixture;
using Person = kl::test::FixtureDossier::Person;

// A trainee enrolled in the course and its merged course, one only in an
// ended course 1005; a teacher on the course and the merged course.
class RegisterRecordsTest : public R1Fixture {
protected:
    void SetUp() override {
        addActivity(1005, QStringLiteral("C")).set("FineCorso", true);
        dossier
            .addTrainee(Person{QStringLiteral("RSSMRA85A01L219K"), QStringLiteral("Rossi #2"), QStringLiteral("Mario"),
                               QStringLiteral("M"), kComuneTorino, QString(), kComuneTorino},
                        kCorso)
            .set("PrefRes", "011")
            .set("TelRes", "5551111")
            .set("IndirRes", "Via Roma #5")
            .set("ConsensoInternet", true)
            .set("CodFiscaleErr", kl::Variant::null());
        dossier.addLocal("AllieviIscrizioni")
            .set("IdAttivita", kCorsoAccorpato)
            .set("CodFiscale", "RSSMRA85A01L219K")
            .set("Ritirato", true)
            .set("Uditore", kl::Variant::null())
            .set("EsitoFinale", "NON IDONEO")
            .set("OrePresenza", 12)
            .set("CostoOrarioEuro", 7.5);
        dossier.addTrainee(Person{QStringLiteral("VRDLGU90B02A479Z"), QStringLiteral("Verdi"), QStringLiteral("Luigi"),
                                  QStringLiteral("M"), QString(), QStringLiteral("Z110"), kComuneAsti},
                           1005);
        dossier
            .addTeacher(Person{QStringLiteral("BNCNNA70C41L219Y"), QStringLiteral("Bianchi"), QStringLiteral("Anna"),
                               QStringLiteral("F"), kComuneTorino, QString(), kComuneTorino},
                        kCorso, 120, 25.5, 1)
            .set("PrefRes", "011")
            .set("IndirRes", "Via Roma #5")
            .set("EsperienzeProf1", QString(199, u'a') + QStringLiteral("\r\n"))
            .set("EsperienzeProf2", QStringLiteral("Docente\nformatore #1") + QString(180, u'b'))
            .set("EsperienzeProf3", QString(200, u'c'));
        dossier.addLocal("DocentiCorsi")
            .set("IdAttivita", kCorsoAccorpato)
            .set("CodFiscale", "BNCNNA70C41L219Y")
            .set("OreDocenza", 30)
            .set("CostoOrarioEuro", 1234)
            .set("TipoDocente", 2);
        dossier.addFinalReport()
            .set("NumVerbale", 17)
            .set("DataVerbale", kl::Variant::null())
            .set("NoteVerbale", "Esito #1 positivo\r\nsenza rilievi")
            .set("Esito", "P");
        apriR1();
    }
};

TEST_F(RegisterRecordsTest, TraineeRecordsCleanedOncePerTraineeOfTheOpenCourses) {
    EXPECT_EQ(scritte([] { ScriviRecordAllieviR1(40); }),
              QStringList{QStringLiteral("#D#,") + kChiave +
                          QStringLiteral(",#RSSMRA85A01L219K#,#RSSMRA85A01L219K#,#N#,#N#,#Rossi sharp2#,#Mario#,"
                                         "#19850101#,#001272#,##,##,#M#,#I#,#000#,#001272#,##,##,#Via Roma N5#,#10100#,"
                                         "#011#,#5551111#,#S#,#40#,#0042#")});
    EXPECT_TRUE(
        scritte([] { ScriviRecordAllieviR1(60); }).front().endsWith(QStringLiteral("#5551111#,#S#,#60#,#0042#")));
}

TEST_F(RegisterRecordsTest, TeacherRecordsWithExperienceTextsAndNoPrefix) {
    const QString esperienze = QString(199, u'a') + QStringLiteral("  #,#Docente formatore sharp1") +
                               QString(180, u'b') + QStringLiteral("#,#") + QString(200, u'c');
    EXPECT_EQ(scritte([] { ScriviRecordDocentiR1(40); }),
              QStringList{QStringLiteral("#F#,") + kChiave +
                          QStringLiteral(",#BNCNNA70C41L219Y#,#BNCNNA70C41L219Y#,#N#,#N#,#Bianchi#,#Anna#,#19850101#,"
                                         "#001272#,##,##,#F#,#001272#,##,##,#Via Roma N5#,#10100#,##,##,"
                                         "#Diploma di tecnico dei servizi della ristorazione#,#") +
                          esperienze + QStringLiteral("#,#40#,#0042#")});
    // An experience longer than its column can hold is cut at 255.
    EXPECT_EQ(TestoEsperienzaR1(QString(598, u'x') + QStringLiteral("\r\n")), QString(255, u'x'));
    EXPECT_EQ(TestoEsperienzaR1(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a  b c d"));
}

TEST_F(RegisterRecordsTest, TeacherOnCourseRecordsOnePerCourse) {
    sql(
        QStringLiteral("INSERT INTO DocentiCorsi (IdAttivita, CodFiscale, OreDocenza, TipoDocente) VALUES (1003, "
                       "'XX#', 4, 3)"));
    EXPECT_EQ(scritte([] { ScriviRecordDocentiCorsiR1(60); }),
              (QStringList{QStringLiteral("#H#,") + kChiave +
                               QStringLiteral(",#1001#,#BNCNNA70C41L219Y#,#120#,#25.50#,#1#,#60#,#0042#"),
                           QStringLiteral("#H#,") + kChiave +
                               QStringLiteral(",#1002#,#BNCNNA70C41L219Y#,#30#,#1234.00#,#2#,#60#,#0042#"),
                           // A Null cost gives an empty field; the line is cleaned.
                           QStringLiteral("#H#,") + kChiave +
                               QStringLiteral(",#1003#,#XXsharp#,#4#,##,#3#,#60#,#0042#")}));
}

TEST_F(RegisterRecordsTest, ReleaseOfBalanceReportCleaned) {
    EXPECT_EQ(scritte([] { ScriviRecordVerbaleR1(60); }),
              QStringList{QStringLiteral("#G#,") + kChiave +
                          QStringLiteral(",#17#,##,#Esito sharp1 positivo  senza rilievi#,#P#,#60#,#0042#")});
    sql(QStringLiteral("UPDATE Rendiconti SET DataVerbale = #03/25/2010#"));
    EXPECT_TRUE(scritte([] { ScriviRecordVerbaleR1(60); }).front().contains(QStringLiteral(",#17#,#20100325#,")));
    sql(QStringLiteral("DELETE FROM Rendiconti"));
    EXPECT_EQ(errorNumberOf([this] { scritte([] { ScriviRecordVerbaleR1(60); }); }), 3021);
}

TEST_F(RegisterRecordsTest, EnrolmentRecordsOfOpenCoursesAttendanceOfAll) {
    // The ended course 1005 gives attendance but no enrolment.
    EXPECT_EQ(scritte([] { ScriviRecordIscrizioniR1(40); }),
              (QStringList{QStringLiteral("#E#,") + kChiave +
                               QStringLiteral(",#1001#,#RSSMRA85A01L219K#,#N#,#IDONEO#,#S#,#N#,##,##,##,#40#,#0042#"),
                           QStringLiteral("#E#,") + kChiave +
                               QStringLiteral(
                                   ",#1002#,#RSSMRA85A01L219K#,#S#,#NON IDONEO#,##,#N#,##,##,##,#40#,#0042#")}));
    EXPECT_EQ(scritte([] { ScriviRecordOrePresenzaR1(60); }),
              (QStringList{QStringLiteral("#U#,") + kChiave +
                               QStringLiteral(",#1001#,#RSSMRA85A01L219K#,#N#,#540#,#0.00#,#60#,#0042#"),
                           QStringLiteral("#U#,") + kChiave +
                               QStringLiteral(",#1002#,#RSSMRA85A01L219K#,##,#12#,#7.50#,#60#,#0042#"),
                           QStringLiteral("#U#,") + kChiave +
                               QStringLiteral(",#1005#,#VRDLGU90B02A479Z#,#N#,#540#,#0.00#,#60#,#0042#")}));
    sql(QStringLiteral("UPDATE AllieviIscrizioni SET CostoOrarioEuro = Null WHERE IdAttivita = 1002"));
    EXPECT_TRUE(scritte([] { ScriviRecordOrePresenzaR1(40); })
                    .contains(QStringLiteral("#U#,") + kChiave +
                              QStringLiteral(",#1002#,#RSSMRA85A01L219K#,##,#12#,##,#40#,#0042#")));
}

TEST_F(RegisterRecordsTest, NoCoursesNoRegisterRecords) {
    sql(QStringLiteral("DELETE FROM Corsi"));
    EXPECT_TRUE(scritte([] {
                    ScriviRecordAllieviR1(40);
                    ScriviRecordDocentiR1(40);
                    ScriviRecordDocentiCorsiR1(40);
                    ScriviRecordIscrizioniR1(40);
                    ScriviRecordOrePresenzaR1(40);
                }).isEmpty());
}

}  // namespace
