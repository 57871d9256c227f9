#include "RendFixture.h"

#include "core/Globals.h"
#include "rendiconto/ActivityReport.h"

namespace {

QString lettere(int quante) { return QString(quante, u'x'); }

TEST(ContaNumeroRigheTest, CountsPrintLinesOf98Columns) {
    const QString conSpazi150 = lettere(59) + " " + lettere(59) + " " + lettere(30);
    const struct {
        const char* name;
        QString testo;
        int righe;
    } cases[] = {
        {"empty", "", 0},
        {"97 characters", lettere(97), 1},
        {"98 characters without a space", lettere(98), 1},
        {"99 characters without a space", lettere(99), 2},
        {"97 characters with a space", lettere(50) + " " + lettere(46), 1},
        {"98 characters with a space: the line ends after it", lettere(50) + " " + lettere(47), 2},
        {"99 characters with a space", lettere(50) + " " + lettere(48), 2},
        {"a break between two words", "abc\r\ndef", 2},
        {"a final break adds no line", "abc\r\n", 1},
        {"an empty line between two breaks", "a\r\n\r\nb", 3},
        {"a line feed alone is a character", "abc\ndef", 1},
        {"a final carriage return alone", "abc\r", 1},
        {"a break inside a full line", lettere(40) + "\r\n" + lettere(98), 2},
        {"spaces at 60 and 120 of 150", conSpazi150, 2},
        {"only 2500 characters count", lettere(3000), 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContaNumeroRighe(c.testo), c.righe);
    }
    EXPECT_EQ(ContaNumeroRighe(QString(3000, u'\r')), 1250) << "each break takes two of the 2500 characters";
}

class ActivityReportTest : public RendFixture {
protected:
    void SetUp() override {
        build();
        sql("DELETE FROM Rendiconti");
    }
    void addRow(const QString& relazione) {
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, RelazioneAttivita) VALUES ('" +
            g_GrupOpe + "', " + QString::number(g_Operatore) + ", '" + g_AnnGest + "', '" + g_NumPratica + "', " +
            relazione + ")");
    }
};

TEST_F(ActivityReportTest, TheReportIsSavedWithoutItsOuterBlanks) {
    addRow("Null");
    {
        RelazioneAttivita relazione;
        EXPECT_EQ(relazione.testo(), "");
        relazione.salva("  Corso svolto.\r\nEsito positivo.\r\n  ");
    }
    EXPECT_EQ(rows("SELECT RelazioneAttivita FROM Rendiconti"), QStringList{"Corso svolto.\r\nEsito positivo.\r\n"})
        << "line breaks at the ends stay";
    {
        RelazioneAttivita relazione;
        EXPECT_EQ(relazione.testo(), "Corso svolto.\r\nEsito positivo.\r\n");
        relazione.salva("   ");
    }
    EXPECT_EQ(rows("SELECT RelazioneAttivita FROM Rendiconti"), QStringList{""}) << "an empty text, not Null";
}

TEST_F(ActivityReportTest, OnlyTheWorkingDossiersRowIsRead) {
    sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, RelazioneAttivita) VALUES ('" + g_GrupOpe +
        "', " + QString::number(g_Operatore) + ", '" + g_AnnGest + "', '2009/9999', 'altra pratica')");
    RelazioneAttivita relazione;
    EXPECT_EQ(relazione.testo(), "");
    EXPECT_EQ(errorNumberOf([&] { relazione.salva("testo"); }), 3021) << "the dossier has no row";
    EXPECT_EQ(rows("SELECT RelazioneAttivita FROM Rendiconti"), QStringList{"altra pratica"});
}

}  // namespace
