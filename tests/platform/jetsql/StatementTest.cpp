// Statements of the dialect run on small fixtures: the rows they give or
// leave are those the engine gives.

#include "JetDb.h"

#include "platform/base/AppError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

class JetStatement : public ::testing::Test {
protected:
    void SetUp() override {
        db.sqlite(
            "CREATE TABLE Corsi (IdAttivita LONG PRIMARY KEY, NumPratica \"TEXT(20)\" COLLATE JETTEXT,"
            " CodDiret INTEGER, AnnGest \"TEXT(4)\" COLLATE JETTEXT, DenCorso \"TEXT(80)\" COLLATE JETTEXT,"
            " IdCorsoPrincipale LONG, DataInizio DATETIME, Importo DOUBLE);"
            "INSERT INTO Corsi VALUES (1, 'P1', 13, '2009', 'Saldatura', 1, NULL, 10);"
            "INSERT INTO Corsi VALUES (2, 'P1', 13, '2009', 'Cucina', 1, NULL, 20);"
            "INSERT INTO Corsi VALUES (3, 'P2', 4, '2010', 'Inglese', 3, NULL, 30);"
            "CREATE TABLE Direttiva (CodDiret INTEGER, AnnGest \"TEXT(4)\" COLLATE JETTEXT, Descrizione MEMO COLLATE "
            "JETTEXT);"
            "INSERT INTO Direttiva VALUES (13, '2009', 'usata'), (4, '2010', 'usata'), (13, '2010', 'inutile'),"
            " (5, '2009', 'inutile');"
            "CREATE TABLE Consuntivi (IdAttivita LONG, Cod_Gruppo_M BYTE, Totale_Spesa_Euro DOUBLE);"
            "INSERT INTO Consuntivi VALUES (1, 11, 100.126), (2, 11, 200), (3, 12, 300);"
            "CREATE TABLE ConsuntiviAttivita (IdAttivita LONG, Cod_Gruppo_M BYTE, TotaleSpesa DOUBLE);"
            "INSERT INTO ConsuntiviAttivita VALUES (1, 12, 5), (2, 12, 200), (3, 12, 7), (1, 13, 9);");
    }

    Rows rows(const QString& sql) { return db.rows(sql); }

    int errorOf(const QString& sql) {
        try {
            db.exec(sql);
        } catch (const kl::AppError& e) {
            return e.number();
        }
        return 0;
    }

    JetDb db;
};

TEST_F(JetStatement, DeleteForms) {
    EXPECT_EQ(db.exec("DELETE * FROM Direttiva WHERE CodDiret = 5;"), 1);
    EXPECT_EQ(db.exec("Delete from Direttiva where Descrizione = 'USATA' and AnnGest = '2010'"), 1);
    EXPECT_EQ(rows("SELECT CodDiret & '/' & AnnGest FROM Direttiva ORDER BY CodDiret, AnnGest"),
              Rows({{"13/2009"}, {"13/2010"}}));
    EXPECT_EQ(db.exec("DELETE FROM Direttiva"), 2);
}

TEST_F(JetStatement, DeleteOfOneTableOfAJoin) {
    EXPECT_EQ(db.exec("DELETE Consuntivi.* FROM Consuntivi INNER JOIN Corsi "
                      "ON Consuntivi.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = 'p1'"),
              2);
    EXPECT_EQ(rows("SELECT IdAttivita FROM Consuntivi"), Rows({{"3"}}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Corsi"), Rows({{"3"}}));
}

TEST_F(JetStatement, UnusedDirectivesAreDeletedByTheirConcatenatedKey) {
    db.exec("DELETE * From Direttiva  WHERE CodDiret & AnnGest not in (select CodDiret & AnnGest FROM Corsi)");
    EXPECT_EQ(rows("SELECT CodDiret, AnnGest FROM Direttiva ORDER BY CodDiret"), Rows({{"4", "2010"}, {"13", "2009"}}));
}

TEST_F(JetStatement, UpdateOverAThreeTableJoinChangesOnlyTheJoinedRows) {
    db.exec(
        "UPDATE (Corsi INNER JOIN Consuntivi ON Corsi.IdAttivita = Consuntivi.IdAttivita) "
        "INNER JOIN ConsuntiviAttivita ON Corsi.IdAttivita = ConsuntiviAttivita.IdAttivita "
        "SET ConsuntiviAttivita.TotaleSpesa = Consuntivi.Totale_Spesa_Euro "
        "WHERE Corsi.NumPratica='P1' AND ConsuntiviAttivita.Cod_Gruppo_M=12 "
        "AND Consuntivi.Cod_Gruppo_M=11 AND ConsuntiviAttivita.TotaleSpesa<>Consuntivi.Totale_Spesa_Euro");
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, TotaleSpesa FROM ConsuntiviAttivita ORDER BY IdAttivita, "
                   "Cod_Gruppo_M"),
              Rows({{"1", "12", "100.126"}, {"1", "13", "9"}, {"2", "12", "200"}, {"3", "12", "7"}}));
}

TEST_F(JetStatement, UpdateOverJoinWithUnqualifiedAndOuterColumns) {
    db.exec(
        "UPDATE Corsi INNER JOIN Consuntivi ON Corsi.IdAttivita = Consuntivi.IdAttivita "
        "SET Importo = Importo + Totale_Spesa_Euro WHERE Cod_Gruppo_M = 11");
    EXPECT_EQ(rows("SELECT Importo FROM Corsi ORDER BY IdAttivita"), Rows({{"110.126"}, {"220"}, {"30"}}));
    db.exec(
        "UPDATE Corsi LEFT JOIN Direttiva ON (Corsi.CodDiret = Direttiva.CodDiret) "
        "AND (Corsi.AnnGest = Direttiva.AnnGest) AND (Direttiva.Descrizione = 'nessuna') "
        "SET Corsi.DenCorso = Nz(Direttiva.Descrizione, 'nessuna')");
    EXPECT_EQ(rows("SELECT DISTINCT DenCorso FROM Corsi"), Rows({{"nessuna"}}));
    EXPECT_EQ(errorOf("UPDATE Corsi INNER JOIN Consuntivi ON Corsi.IdAttivita = Consuntivi.IdAttivita "
                      "SET Corsi.Importo = 1, Consuntivi.Totale_Spesa_Euro = 2"),
              3144);
}

TEST_F(JetStatement, InsertForms) {
    db.sqlite(
        "CREATE TABLE Quadrimestri (Quadrimestre BYTE, Descrizione \"TEXT(30)\" COLLATE JETTEXT);"
        "CREATE TABLE CorsiCopia AS SELECT * FROM Corsi WHERE 0;");
    db.exec("INSERT INTO Quadrimestri VALUES(60,'RICONOSCIUTO')");
    db.exec("Insert into CorsiCopia Select * from Corsi");
    db.exec(
        "INSERT INTO Quadrimestri (Quadrimestre, Descrizione) SELECT IdAttivita, UCase(DenCorso) "
        "FROM Corsi WHERE IdAttivita > 2");
    EXPECT_EQ(rows("SELECT * FROM Quadrimestri ORDER BY Quadrimestre"),
              Rows({{"3", "INGLESE"}, {"60", "RICONOSCIUTO"}}));
    EXPECT_EQ(rows("SELECT Count(*) FROM CorsiCopia"), Rows({{"3"}}));
}

TEST_F(JetStatement, SelectIntoGivesTheTargetAndTheSelect) {
    db.sqlite("CREATE TABLE Trasmessi (NumPratica TEXT, CodDiret INTEGER, AnnGest TEXT, Quadrimestre BYTE);");
    const auto t = db.translate(
        "SELECT NumPratica, CodDiret, AnnGest, Quadrimestre as R1TX, Quadrimestre as Avvisa "
        "Into AAAnomaliaSpesa_35_6 From Trasmessi where NumPratica='0'");
    EXPECT_EQ(t.kind, kl::jet::StatementKind::SelectInto);
    EXPECT_EQ(t.intoTable, "AAAnomaliaSpesa_35_6");
    db.exec("SELECT * INTO Corsi2  From Corsi WHERE NumPratica='p1'");
    EXPECT_EQ(db.columns("SELECT * FROM Corsi2"), db.schema().columnsOf("Corsi"));
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi2 ORDER BY 1"), Rows({{"1"}, {"2"}}));
}

TEST_F(JetStatement, TablesOfAnotherDatabaseFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("altro.mdb");
    {
        JetDb other;
        other.sqlite(QString("VACUUM INTO '%1'").arg(path));
    }
    db.sqlite(QString("ATTACH '%1' AS setup; CREATE TABLE setup.Tab (Id LONG, Nome TEXT COLLATE JETTEXT);"
                      "INSERT INTO setup.Tab VALUES (1, 'uno'), (2, 'due'); DETACH setup;")
                  .arg(path));

    db.exec(QString("select * into Tab from [;database=%1].Tab").arg(path));
    EXPECT_EQ(rows("SELECT Nome FROM Tab ORDER BY Id"), Rows({{"uno"}, {"due"}}));
    EXPECT_EQ(db.schema().attachedFiles, QStringList({path}));

    db.exec(QString("INSERT INTO Tab IN '%1' (Id, Nome) VALUES (3, 'tre')").arg(path));
    EXPECT_EQ(rows(QString("SELECT Count(*) FROM Tab IN '%1' WHERE Nome <> 'UNO'").arg(path)), Rows({{"2"}}));
    EXPECT_EQ(rows(QString("SELECT T.Nome FROM Corsi INNER JOIN [;database=%1].Tab AS T ON Corsi.IdAttivita = T.Id "
                           "WHERE Corsi.IdAttivita = 3")
                       .arg(path)),
              Rows({{"tre"}}));
}

TEST_F(JetStatement, TextComparisonsAndOrderIgnoreCase) {
    db.sqlite(
        "CREATE TABLE Nomi (Nome \"TEXT(20)\" COLLATE JETTEXT);"
        "INSERT INTO Nomi VALUES ('b'), ('A'), ('é'), ('e'), ('f'), ('E'), ('a');");
    EXPECT_EQ(rows("SELECT Count(*) FROM Nomi WHERE Nome = 'E'"), Rows({{"2"}}));
    EXPECT_EQ(rows("SELECT Count(*) FROM Nomi WHERE UCase(Nome) = 'e'"), Rows({{"2"}}));
    const Rows ordered = rows("SELECT DISTINCT Nome FROM Nomi ORDER BY Nome");
    ASSERT_EQ(ordered.size(), 5);
    EXPECT_EQ(ordered[0][0].toLower(), "a");
    EXPECT_EQ(ordered[1][0], "b");
    EXPECT_EQ(ordered[2][0].toLower(), "e");
    EXPECT_EQ(ordered[3][0], "é");
    EXPECT_EQ(ordered[4][0], "f");
    EXPECT_EQ(rows("SELECT Nome FROM Nomi WHERE Nome Like '[é]'"), Rows({{"é"}}));
    EXPECT_THROW(db.sqlite("CREATE UNIQUE INDEX u ON Nomi (Nome)"), std::runtime_error);
}

TEST_F(JetStatement, GroupsAggregatesAndQuantifiers) {
    EXPECT_EQ(rows("SELECT NumPratica, Sum(Importo) AS Tot, Count(*), Min(DenCorso), Max(DenCorso), "
                   "Avg(Importo) FROM Corsi GROUP BY NumPratica HAVING Sum(Importo) > 20 "
                   "ORDER BY NumPratica DESC"),
              Rows({{"P2", "30", "1", "Inglese", "Inglese", "30"}, {"P1", "30", "2", "Cucina", "Saldatura", "15"}}));
    EXPECT_EQ(rows("SELECT First(DenCorso), Last(DenCorso), First(DataInizio) FROM Corsi"),
              Rows({{"Saldatura", "Inglese", "Null"}}));
    EXPECT_EQ(rows("SELECT DISTINCTROW NumPratica FROM Corsi"), Rows({{"P1"}, {"P1"}, {"P2"}}));
    EXPECT_EQ(rows("SELECT DISTINCT NumPratica FROM Corsi ORDER BY 1"), Rows({{"P1"}, {"P2"}}));
    EXPECT_EQ(rows("SELECT TOP 2 IdAttivita FROM Corsi ORDER BY Importo DESC"), Rows({{"3"}, {"2"}}));
    EXPECT_EQ(rows("SELECT Sum(Importo) FROM Corsi WHERE IdAttivita > 99"), Rows({{"Null"}}));
}

TEST_F(JetStatement, SubqueriesAndCommaJoins) {
    EXPECT_EQ(rows("Select Cognome FROM (SELECT DenCorso AS Cognome, IdAttivita FROM Corsi) AS X "
                   "WHERE X.IdAttivita IN (SELECT IdAttivita FROM Consuntivi WHERE Cod_Gruppo_M = 11) "
                   "ORDER BY Cognome"),
              Rows({{"Cucina"}, {"Saldatura"}}));
    EXPECT_EQ(rows("SELECT A.IdAttivita FROM Corsi A, Consuntivi B WHERE A.IdAttivita=B.IdAttivita "
                   "AND B.Totale_Spesa_Euro > 150 ORDER BY A.IdAttivita"),
              Rows({{"2"}, {"3"}}));
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi C WHERE EXISTS (SELECT * FROM ConsuntiviAttivita "
                   "WHERE ConsuntiviAttivita.IdAttivita = C.IdAttivita AND Cod_Gruppo_M = 13)"),
              Rows({{"1"}}));
    EXPECT_EQ(rows("SELECT IdAttivita, (SELECT Sum(TotaleSpesa) FROM ConsuntiviAttivita CA "
                   "WHERE CA.IdAttivita = Corsi.IdAttivita) AS S FROM Corsi ORDER BY 1"),
              Rows({{"1", "14"}, {"2", "200"}, {"3", "7"}}));
    EXPECT_EQ(rows("SELECT DataInizio,DataFine FROM (SELECT DataInizio, DataInizio AS DataFine FROM Corsi) "
                   "WHERE DataInizio IS NULL AND Not (DataFine Is Not Null)")
                  .size(),
              3);
}

TEST_F(JetStatement, StarOverARightJoinKeepsTheWrittenOrderOfTheTables) {
    db.sqlite(
        "CREATE TABLE A1 (x LONG, a \"TEXT(5)\" COLLATE JETTEXT); CREATE TABLE B1 (y LONG, b DOUBLE);"
        "INSERT INTO A1 VALUES (1, 'uno'), (3, 'tre'); INSERT INTO B1 VALUES (1, 1.5), (2, 2.5);");
    EXPECT_EQ(db.columns("SELECT * FROM A1 RIGHT JOIN B1 ON A1.x = B1.y"), QStringList({"x", "a", "y", "b"}));
    EXPECT_EQ(rows("SELECT * FROM A1 RIGHT JOIN B1 ON A1.x = B1.y ORDER BY B1.y"),
              Rows({{"1", "uno", "1", "1.5"}, {"Null", "Null", "2", "2.5"}}));
    // Same-named columns of two tables under * are named after their table.
    EXPECT_EQ(db.columns("SELECT * FROM Consuntivi INNER JOIN ConsuntiviAttivita "
                         "ON Consuntivi.IdAttivita = ConsuntiviAttivita.IdAttivita"),
              QStringList({"Consuntivi.IdAttivita", "Consuntivi.Cod_Gruppo_M", "Totale_Spesa_Euro",
                           "ConsuntiviAttivita.IdAttivita", "ConsuntiviAttivita.Cod_Gruppo_M", "TotaleSpesa"}));
}

TEST_F(JetStatement, SameNamedColumnsAreThoseAlikeInLowerCase) {
    // The engine's rule: a field's name is taken by another output column
    // when the two are the same in lower case; such fields are named after
    // their table. Names beyond ASCII included (a Kelvin sign is a "k" in
    // lower case; "ß" is not "ss").
    db.sqlite(
        QString::fromUtf8("CREATE TABLE T1 (Nome LONG, \"CITT\xC3\x80\" LONG, \"\xE2\x84\xAA"
                          "ey\" LONG, "
                          "\"Stra\xC3\x9F"
                          "e\" LONG, Solo LONG);"
                          "CREATE TABLE T2 (NOME LONG, \"Citt\xC3\xA0\" LONG, key LONG, STRASSE LONG, "
                          "Id_x LONG);"));
    const auto reference = [&](const QStringList& tables, const QStringList& aliases) {
        QList<QPair<QString, QString>> outputs;
        for (const QString& t : tables)
            for (const QString& c : db.schema().columnsOf(t)) outputs << qMakePair(t, c);
        QStringList names;
        for (const auto& [table, column] : outputs) {
            int same = 0;
            for (const auto& other : outputs) same += other.second.toLower() == column.toLower() ? 1 : 0;
            for (const QString& a : aliases) same += a.toLower() == column.toLower() ? 1 : 0;
            names << (same > 1 ? table + u'.' + column : column);
        }
        return names + aliases;
    };
    EXPECT_EQ(db.columns("SELECT T1.*, T2.* FROM T1, T2"), reference({"T1", "T2"}, {}));
    EXPECT_EQ(db.columns("SELECT T1.*, T2.*, 1 AS solo, 2 AS ID_X FROM T1, T2"),
              reference({"T1", "T2"}, {"solo", "ID_X"}));
    db.sqlite("CREATE TABLE A1 (Nome LONG, Solo LONG, Id_x LONG); CREATE TABLE A2 (NOME LONG, key LONG, KEY2 LONG)");
    EXPECT_EQ(db.columns("SELECT * FROM A1, A2"), reference({"A1", "A2"}, {}));
    EXPECT_EQ(db.columns("SELECT *, 0 AS kEy2 FROM A1, A2"), reference({"A1", "A2"}, {"kEy2"}));
    // Many columns at once.
    QStringList wide1, wide2;
    for (int i = 0; i < 40; ++i) wide1 << QStringLiteral("c%1 LONG").arg(i);
    for (int i = 20; i < 60; ++i) wide2 << QStringLiteral("C%1 LONG").arg(i);
    db.sqlite("CREATE TABLE W1 (" + wide1.join(", ") + "); CREATE TABLE W2 (" + wide2.join(", ") + ")");
    EXPECT_EQ(db.columns("SELECT *, 1 AS c59 FROM W1, W2"), reference({"W1", "W2"}, {"c59"}));
    EXPECT_EQ(db.columns("SELECT A1.*, A2.* FROM A1, A2"),
              QStringList({"A1.Nome", "Solo", "Id_x", "A2.NOME", "key", "KEY2"}));
}

TEST_F(JetStatement, StarOverASubqueryAndATable) {
    const QString sql =
        "SELECT * FROM (SELECT IdAttivita, NumPratica FROM Corsi) AS C INNER JOIN Consuntivi "
        "ON C.IdAttivita = Consuntivi.IdAttivita WHERE Cod_Gruppo_M = 12";
    EXPECT_EQ(db.columns(sql), QStringList({"C.IdAttivita", "NumPratica", "Consuntivi.IdAttivita", "Cod_Gruppo_M",
                                            "Totale_Spesa_Euro"}));
    EXPECT_EQ(rows(sql), Rows({{"3", "P2", "3", "12", "300"}}));
}

TEST_F(JetStatement, UnionOrdersByOutputColumns) {
    EXPECT_EQ(rows("SELECT IdAttivita, DenCorso FROM Corsi WHERE IdAttivita = 1 UNION "
                   "SELECT IdAttivita, Descrizione FROM Direttiva, Corsi WHERE Direttiva.CodDiret = 4 AND IdAttivita = "
                   "3 "
                   "AND Direttiva.AnnGest = '2009' UNION ALL SELECT 0, 'zero' FROM Corsi WHERE IdAttivita = 2 "
                   "ORDER BY DenCorso DESC"),
              Rows({{"0", "zero"}, {"1", "Saldatura"}}));
}

TEST_F(JetStatement, CriteriaOverARecordsetsFields) {
    const QString c = kl::jet::translateExpression("Corsi.NumPratica = 'p1' And [Corsi.Importo] > 15", db.schema(),
                                                   {"NumPratica", "Corsi.Importo"});
    db.sqlite("CREATE VIEW R AS SELECT NumPratica, Importo AS \"Corsi.Importo\" FROM Corsi");
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), ("SELECT count(*) FROM R WHERE " + c).toUtf8().constData(), -1, &st,
                                 nullptr),
              SQLITE_OK)
        << c.toStdString();
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
}

}  // namespace
