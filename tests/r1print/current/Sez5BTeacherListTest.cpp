// Section 5-B: four teacher blocks a page, a group per activity and teacher
// type with its total, the cells of a block, and an unreadable cost that
// discards the page and says so.

#include "r1print/R1Fixture.h"
#include "r1print/current/R1SectionRows.h"

#include "core/SqlLiterals.h"

#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;
using Person = kl::test::FixtureDossier::Person;

Person docente(int i) {
    return {QStringLiteral("DCNXXX70A01L219%1").arg(QChar(u'A' + i)),
            QStringLiteral("VERDI%1").arg(i),
            QStringLiteral("NOME%1").arg(i),
            "F",
            fx::kComuneTorino,
            "",
            fx::kComuneTorino};
}

class Sez5BTeacherList : public R1Fixture {
protected:
    void print() {
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 20;
        g_ContatoreStampaR1 = 1;
        stato.rsStampa = r1rows::sez5B();
        StampaSez5B(stato, true, 0);
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }
    QStringList totals(int job) const { return jobTexts(job).filter("Totale Costo "); }
    QString tipo(int t) const {
        return QStringLiteral("Totale Costo ") + DescrizioneTipoDocentiPlurale(t) + QStringLiteral(": E. ");
    }
};

TEST_F(Sez5BTeacherList, FourBlocksAPageAndAGroupPerType) {
    // The course: the sample teacher and four more of type 1, two of type 2.
    for (int i = 0; i < 4; ++i) dossier.addTeacher(docente(i), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(4), fx::kCorso, 10, 25.0, 2);
    dossier.addTeacher(docente(5), fx::kCorso, 5, 30.0, 2);
    buildR1();
    print();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -"}));
    EXPECT_EQ(numbers(1), QStringList({"5 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -", "2 -"}));
    EXPECT_TRUE(totals(0).isEmpty());
    // 120 x 50.00 + 4 x 10 x 25.00; 10 x 25.00 + 5 x 30.00.
    EXPECT_EQ(totals(1), QStringList({tipo(1) + "  7.000,00"}));
    EXPECT_EQ(totals(2), QStringList({tipo(2) + "    400,00"}));
    EXPECT_FALSE(DescrizioneTipoDocentiPlurale(2).isEmpty());
    for (int job = 0; job < 3; ++job) {
        EXPECT_TRUE(jobTexts(job).contains("SEZ. 5-B ELENCO DOCENTI (Anagrafica)")) << job;
        EXPECT_TRUE(jobTexts(job).contains("Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso)) << job;
        EXPECT_TRUE(jobTexts(job).contains(QStringLiteral(" %1 ").arg(20 + job))) << job;
        EXPECT_TRUE(jobTexts(job).contains("Firma Legale rappresentante")) << job;
    }
    EXPECT_EQ(stato.NumPagina, 23);
    EXPECT_DOUBLE_EQ(stato.OffsetY, -396.9);
    // Blocks at 3.7, 8.9, 14.1 and 19.3 cm; the total at 24.7 cm.
    std::vector<double> righe;
    for (const kl::TextItem& t : device->endedJobs().at(0).pages.at(0).texts()) {
        if (t.text == "Cognome:") righe.push_back((t.position.y() + 396.9) / 567);
    }
    EXPECT_EQ(righe.size(), 4u);
    for (size_t i = 0; i < righe.size(); ++i) EXPECT_NEAR(righe[i], 3.7 + 5.2 * i, 1e-9);
    for (const kl::TextItem& t : device->endedJobs().at(1).pages.at(0).texts()) {
        if (t.text.startsWith("Totale Costo ")) {
            EXPECT_TRUE(samePosition(t.position, at(12.0, 24.7)));
        }
    }
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5BTeacherList, TheCellsOfABlock) {
    buildR1();
    sql("UPDATE DocentiAnagrafica SET PrefRes = '011', TelRes = '654321', DataNascMM = Null, EsperienzeProf1 = '" +
        QString(100, u'a') + " " + QString(150, u'b') + "', EsperienzeProf2 = Null, EsperienzeProf3 = ' fine'");
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(row("1 -").startsWith("1 - | Cognome: | BIANCHI | Nome: | LAURA | ")) << row("1 -").toStdString();
    EXPECT_TRUE(printed("Data di nascita: 01/1985"));
    EXPECT_TRUE(printed("Telefono: 011654321"));
    EXPECT_TRUE(printed("Costo Or.: E.  50,00"));
    EXPECT_TRUE(printed("Ore Docenza:   120"));
    EXPECT_TRUE(printed("Costo Tot.: E.   6.000,00"));
    EXPECT_TRUE(printed("Diploma di tecnico dei servizi della ristorazione"));
    EXPECT_TRUE(text("Titolo di studio: ").font.bold);
    // The experiences in lines of 115 characters, cut after a blank.
    EXPECT_TRUE(printed(QString(100, u'a') + " "));
    EXPECT_TRUE(printed(QString(115, u'b')));
    EXPECT_TRUE(printed(QString(35, u'b') + " fine"));
    EXPECT_FALSE(text(QString(115, u'b')).font.bold);
}

TEST_F(Sez5BTeacherList, AnEmptyCostDiscardsThePageAndSaysSo) {
    dossier.addTeacher(docente(0), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(1), fx::kCorsoAccorpato, 10, 25.0, 1);
    buildR1();
    sql("UPDATE DocentiCorsi SET CostoOrarioEuro = Null WHERE CodFiscale = " + sqlTesto(docente(0).codFiscale));
    dialogs
        .expectMessage(
            "Stampa Sez. 5-B ELENCO DOCENTI interrotta: l'elenco stampato è incompleto.\n"
            "StampaSez5B - 13 - Tipo non corrispondente")
        .withTitle("Stampa Sez.5-B")
        .withIcon(kl::Icon::Critical);
    print();
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
}

}  // namespace
