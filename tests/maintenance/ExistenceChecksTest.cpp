#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/db/Database.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <gtest/gtest.h>

TEST(VerificaNomeFileTest, ForbiddenCharactersAndTheExtension) {
    struct Case {
        const char* name;
        const char* extension;
        bool expected;
    };
    const Case cases[] = {
        {"verbale.DOC", ".doc", true},
        {"verbale.doc", ".doc", true},
        {"verbale.doc.txt", ".doc", false},
        {".doc", ".doc", true},
        {"verbale", ".doc", false},
        {"doc", ".doc", false},
        {"cartella/verbale.doc", ".doc", false},
        {"cartella\\verbale.doc", ".doc", false},
        {"c:verbale.doc", ".doc", false},
        {"verb*le.doc", ".doc", false},
        {"verb?le.doc", ".doc", false},
        {"\"verbale\".doc", ".doc", false},
        {"<verbale>.doc", ".doc", false},
        {"verbale|1.doc", ".doc", false},
        {"qualsiasi nome", "", true},
        {"qualsiasi|nome", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerificaNomeFile(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)), c.expected)
            << c.name << " " << c.extension;
    }
}

TEST(FileVuotoTest, AFileWithoutLinesIsEmpty) {
    TempFolder folder;
    EXPECT_TRUE(FileVuoto(folder.writeBytes("vuoto.txt", "")));
    EXPECT_FALSE(FileVuoto(folder.writeBytes("acapo.txt", "\r\n")));
    EXPECT_FALSE(FileVuoto(folder.writeBytes("riga.txt", "senza fine riga")));
    EXPECT_TRUE(FileVuoto(folder.filePath("assente.txt")));
    // More lines than a 16-bit counter holds.
    QByteArray many;
    for (int i = 0; i < 40000; ++i) many += "x\r\n";
    EXPECT_FALSE(FileVuoto(folder.writeBytes("lungo.txt", many)));
}

class ExistenceChecksTest : public ::testing::Test {
protected:
    ExistenceChecksTest() : program(folder.path()) {
        program.afterCreation([](kl::Database&) {}, QStringLiteral("installed database"));
        program.build(kl::test::FixtureDossier());
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
    }
    ~ExistenceChecksTest() override {
        g_dbKL5500.reset();
        g_cnVX7310.reset();
        g_PathApp.clear();
    }

    TempFolder folder;
    kl::test::ProgramFolderBuilder program;
};

TEST_F(ExistenceChecksTest, ColumnsAndTablesOfBothDatabases) {
    EXPECT_TRUE(EsisteCampoTabella("CodAsse", "Corsi"));
    EXPECT_FALSE(EsisteCampoTabella("CodAse", "Corsi"));
    EXPECT_FALSE(EsisteCampoTabella("CodAsse", "Corso"));
    EXPECT_TRUE(EsisteCampoTabella("NumDetermina", "QuerySituazioneCorsi")) << "a stored query reads as a table";
    EXPECT_FALSE(EsisteCampoTabella("IdAttivita", "QuerySituazioneCorsi"));

    EXPECT_FALSE(EsisteTabellaADO("ElencoGiustif")) << "no connection open";
    g_cnVX7310 = program.openReceipts();
    EXPECT_TRUE(EsisteTabellaADO("ElencoGiustif"));
    EXPECT_FALSE(EsisteTabellaADO("Inesistente"));
    g_cnVX7310->close();
    EXPECT_FALSE(EsisteTabellaADO("ElencoGiustif")) << "a connection closed";

    g_dbKL5500->close();
    EXPECT_FALSE(EsisteCampoTabella("CodAsse", "Corsi"));
}

TEST_F(ExistenceChecksTest, AnyCourseUnderAFlatRateCifDirective) {
    g_dbKL5500->execute("ALTER TABLE Direttiva ADD COLUMN FlagForfaitCIF TEXT(1)", kl::FailOnError);
    g_dbKL5500->execute("UPDATE Direttiva SET FlagForfaitCIF = 'N'", kl::FailOnError);
    EXPECT_FALSE(EsisteDirettivaForfaitCIF());
    // A directive of another year with no course does not count.
    g_dbKL5500->execute(
        "INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, FlagForfaitCIF) "
        "VALUES (60, '2010', 'Altra', 'S')",
        kl::FailOnError);
    EXPECT_FALSE(EsisteDirettivaForfaitCIF());
    // One course of another dossier is enough.
    g_dbKL5500->execute(
        "INSERT INTO Corsi (IdAttivita, CodDiret, AnnGest, NumPratica) "
        "VALUES (9001, 60, '2010', '2010/9')",
        kl::FailOnError);
    EXPECT_TRUE(EsisteDirettivaForfaitCIF());
    g_dbKL5500->close();
    EXPECT_EQ(kl::test::errorNumberOf([] { EsisteDirettivaForfaitCIF(); }), 3420);
}
