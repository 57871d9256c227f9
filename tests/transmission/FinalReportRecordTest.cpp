#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "transmission/FinalReportRecord.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <QFile>

namespace {

using namespace kl::test::fixture;

// The dossier's front page with its certified auditor; a reported course,
// an intervention on a course of another dossier (state 21) besides the
// fixture's merged course and intervention.
class FinalReportRecordTest : public R1Fixture {
protected:
    void SetUp() override {
        dossier.addFinalReport()
            .set("PrefFaxSedeRend", "011")
            .set("FaxSedeRend", "5550124")
            .set("EmailRend", "sede@ente.example");
        dossier.addAuditor();
        addActivity(2001, QStringLiteral("C")).set("NumPratica", "2009/9999");
        addActivity(1004, QStringLiteral("I")).set("IdCorsoPadre", 2001).set("StatoAvanzamento", 21);
        apriR1();
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001"));
    }
    QString riga(quint8 stato) {
        const QStringList righe = scritte([stato] { ScriviRecordRendicontoR1(stato); });
        return righe.size() == 1 ? righe.front() : righe.join(QStringLiteral("\n"));
    }
    const QString kSede = QStringLiteral(
        "#B#,#A#,#417#,#2009#,#2009/1234#,#001272#,#10123#,#Via Po 12#,##,#5550123#,##,#5550124#,#sede@ente.example#,"
        "#Maria Rossi#,#N#,#005005#,#14100#,#Corso Alfieri 3#,##,#4440321#,##,##,##,#Giovanni Neri#,");
    const QString kRevisore = QStringLiteral(
        "#BNCLCU70A01L219X#,#Luca#,#Bianchi#,#Revisioni Subalpine#,#001272#,#Via Cernaia 20#,#011#,#5551234#,#011#,"
        "#5551235#,#bianchi@revisioni.example#,#DM 123#,#19990520#,#GU 45#,#19990608#,");
    const QString kSenzaRevisore = QStringLiteral("##,##,##,##,##,##,##,##,##,##,##,##,##,##,##,");
    QString banca() const {
        return QStringLiteral("#") + kDenominazione.left(30) +
               QStringLiteral("#,#000012345678#,#Banca Subalpina#,#Agenzia 3#,#Via Roma 1, Torino#,#12000.00#,");
    }
};

TEST_F(FinalReportRecordTest, CertifiedReportCarriesItsAuditorAndTheCounts) {
    // Counts: 1001, 1003, 1004 not merged; 1001 main course, 1003 on it and
    // 1004 on a course of another dossier; 1001 reported.
    EXPECT_EQ(riga(60), kSede + kRevisore + banca() + QStringLiteral("#3#,#3#,#1#,#20090415#,#60#,#0042#"));
    EXPECT_EQ(riga(60).count(QStringLiteral("#,#")) + 1, 51);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FinalReportRecordTest, AuditorOnlyInTheCertifiedReport) {
    sql(QStringLiteral("DELETE FROM RevisoreAnagrafica"));
    EXPECT_EQ(riga(40), kSede + kSenzaRevisore + banca() + QStringLiteral("#3#,#3#,#1#,#20090415#,#40#,#0042#"));
    g_Autocertificato = QStringLiteral("N");
    EXPECT_TRUE(riga(60).startsWith(kSede + kSenzaRevisore));
    EXPECT_TRUE(dialogs.shown().empty()) << "the register is not read";
}

TEST_F(FinalReportRecordTest, NullAdvancesAndPrintDateGiveEmptyFieldsANullFlagN) {
    sql(QStringLiteral("UPDATE Rendiconti SET TotaleAnticipiEuro = Null, AmmCoincide = Null"));
    g_DataDichiarazione.clear();
    const QString r = riga(60);
    EXPECT_TRUE(r.contains(QStringLiteral("#Maria Rossi#,#N#,")));
    EXPECT_TRUE(r.endsWith(QStringLiteral("#Via Roma 1, Torino#,##,#3#,#3#,#1#,##,#60#,#0042#")));
    sql(QStringLiteral("UPDATE Rendiconti SET TotaleAnticipiEuro = 12.5"));
    EXPECT_TRUE(riga(60).contains(QStringLiteral("#Via Roma 1, Torino#,#12.50#,")));
}

TEST_F(FinalReportRecordTest, MergedCoursesAndOtherStatesCountNowhere) {
    // Only the intervention on the other dossier's course is left: it has
    // no merge test of its own.
    sql(QStringLiteral("UPDATE Corsi SET ProgrAccorp = 1, Rendicontato = 'S' WHERE IdAttivita IN (1001, 1002, 1003)"));
    EXPECT_TRUE(riga(40).endsWith(QStringLiteral("#1#,#1#,#0#,#20090415#,#40#,#0042#")));
    sql(QStringLiteral("UPDATE Corsi SET StatoAvanzamento = 20 WHERE IdAttivita = 1004"));
    EXPECT_TRUE(riga(40).endsWith(QStringLiteral("#1#,#0#,#0#,#20090415#,#40#,#0042#")));
}

TEST_F(FinalReportRecordTest, MissingAuditorEndsTheProgramAndLeavesNoPartialFile) {
    sql(QStringLiteral("UPDATE Rendiconti SET IdRevisore = 'R0009'"));
    dialogs.expectMessage(QStringLiteral("ANOMALIA: revisore non trovato!"))
        .withTitle(QStringLiteral("Rendiconto Certificato"))
        .withIcon(kl::Icon::Critical);
    const QString percorso = g_PathApp + QStringLiteral("R1PARZIALE.txt");
    FileTrasmissioneAperto file(percorso);
    ScriviRigaTrasmissione(QStringLiteral("#Z#,#VMT_ALLEGATO_KL5500_R1#"), false);
    EXPECT_THROW(ScriviRecordRendicontoR1(60), kl::ProgramEnded);
    EXPECT_FALSE(QFile::exists(percorso));
    dialogs.verify();
}

TEST_F(FinalReportRecordTest, NoFrontPageStopsWithTheDatabaseError) {
    sql(QStringLiteral("DELETE FROM Rendiconti"));
    EXPECT_EQ(errorNumberOf([] { ScriviRecordRendicontoR1(40); }), 3021);
}

}  // namespace
