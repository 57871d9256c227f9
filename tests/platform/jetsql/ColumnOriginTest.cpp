// Table.Field where Table is not a source of the statement but a source of
// a stored query it reads: the field that query passes on.

#include "JetDb.h"

#include "platform/base/AppError.h"
#include "platform/jetsql/SqlWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Rows = QList<QStringList>;

class ColumnOrigins : public ::testing::Test {
protected:
    void SetUp() override {
        db.sqlite(
            "CREATE TABLE Corsi (IdAttivita LONG, GrupOpe \"TEXT(1)\" COLLATE JETTEXT,"
            " TipoAttivita \"TEXT(1)\" COLLATE JETTEXT, DenCorso \"TEXT(40)\" COLLATE JETTEXT, Componente INTEGER);"
            "INSERT INTO Corsi VALUES (11, 'K', 'C', 'Cucina', 1), (10, 'K', 'C', 'Saldatura', 2),"
            " (12, 'K', 'P', 'Progetto', 1), (13, 'J', 'C', 'Altro', 9);"
            "CREATE TABLE Componenti (Componente INTEGER, Denominazione \"TEXT(40)\" COLLATE JETTEXT);"
            "INSERT INTO Componenti VALUES (1, 'Sede Nord'), (2, 'Sede Sud');"
            "CREATE TABLE Comuni (CodComune \"TEXT(4)\" COLLATE JETTEXT, Denominazione \"TEXT(40)\" COLLATE JETTEXT);"
            "INSERT INTO Comuni VALUES ('H501', 'Roma'), ('F205', 'Milano');"
            "CREATE TABLE AllieviAnagrafica (CodFiscale \"TEXT(16)\" COLLATE JETTEXT, Cognome \"TEXT(40)\" COLLATE"
            " JETTEXT, Nome \"TEXT(40)\" COLLATE JETTEXT, ComuneNasc \"TEXT(4)\" COLLATE JETTEXT,"
            " ComuneRes \"TEXT(4)\" COLLATE JETTEXT);"
            "INSERT INTO AllieviAnagrafica VALUES ('RSSMRA', 'Rossi', 'Mario', 'H501', 'F205'),"
            " ('BNCLCU', 'Bianchi', 'Luca', 'F205', 'F205');"
            "CREATE TABLE AllieviIscrizioni (CodFiscale \"TEXT(16)\" COLLATE JETTEXT, IdAttivita LONG,"
            " Ritirato \"TEXT(1)\" COLLATE JETTEXT);"
            "INSERT INTO AllieviIscrizioni VALUES ('RSSMRA', 11, 'N'), ('RSSMRA', 10, 'S'), ('BNCLCU', 10, 'N');"
            "CREATE TABLE DocentiAnagrafica (CodFiscale \"TEXT(16)\" COLLATE JETTEXT, Cognome \"TEXT(40)\" COLLATE"
            " JETTEXT);"
            "INSERT INTO DocentiAnagrafica VALUES ('D1', 'Verdi'), ('D2', 'Aresu'), ('D3', 'Neri');"
            "CREATE TABLE DocentiCorsi (CodFiscale \"TEXT(16)\" COLLATE JETTEXT, IdAttivita LONG, TipoDocente BYTE);"
            "INSERT INTO DocentiCorsi VALUES ('D1', 10, 1), ('D2', 10, 2), ('D3', 11, 1);"
            "CREATE TABLE GiustifCorsi (IdAttivita LONG, ProgrGiustificativo \"TEXT(6)\" COLLATE JETTEXT,"
            " QuotaParteEuro CURRENCY);"
            "INSERT INTO GiustifCorsi VALUES (10, '000001', 100), (11, '000001', 50), (10, '000002', 7);"
            "CREATE TABLE ElencoGiustif (ProgrGiustificativo \"TEXT(6)\" COLLATE JETTEXT,"
            " Descrizione \"TEXT(40)\" COLLATE JETTEXT);"
            "INSERT INTO ElencoGiustif VALUES ('000001', 'Fattura'), ('000002', 'Ricevuta');");
        db.createQuery("Qry_Corsi_Componenti",
                       "SELECT Corsi.*, Componenti.Denominazione FROM Componenti RIGHT JOIN Corsi ON "
                       "Componenti.Componente = Corsi.Componente;");
        // Two municipalities per trainee: the engine names them by table.
        db.createQuery("QryAllAnag",
                       "SELECT AllieviAnagrafica.*, Comuni.Denominazione, Comuni_1.Denominazione "
                       "FROM (AllieviAnagrafica LEFT JOIN Comuni ON AllieviAnagrafica.ComuneNasc = Comuni.CodComune) "
                       "LEFT JOIN Comuni AS Comuni_1 ON AllieviAnagrafica.ComuneRes = Comuni_1.CodComune;");
        db.createQuery("QryAllCorsi",
                       "SELECT QryAllAnag.*, Corsi.*, AllieviIscrizioni.Ritirato "
                       "FROM Corsi INNER JOIN (QryAllAnag INNER JOIN AllieviIscrizioni ON "
                       "QryAllAnag.CodFiscale = AllieviIscrizioni.CodFiscale) "
                       "ON Corsi.IdAttivita = AllieviIscrizioni.IdAttivita;");
        db.createQuery("QryDocCorsi",
                       "SELECT DocentiAnagrafica.*, Corsi.*, DocentiCorsi.TipoDocente "
                       "FROM (Corsi INNER JOIN DocentiCorsi ON Corsi.IdAttivita = DocentiCorsi.IdAttivita) "
                       "INNER JOIN DocentiAnagrafica ON DocentiCorsi.CodFiscale = DocentiAnagrafica.CodFiscale;");
        db.createQuery("QryRiepilogo",
                       "SELECT GiustifCorsi.IdAttivita, GiustifCorsi.QuotaParteEuro, "
                       "ElencoGiustif.Descrizione AS Descr, Corsi.DenCorso "
                       "FROM (GiustifCorsi LEFT JOIN ElencoGiustif ON "
                       "GiustifCorsi.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) "
                       "LEFT JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita;");
    }

    JetDb db;
};

struct ReachCase {
    const char* name;
    const char* sql;
    Rows expected;
};

TEST_F(ColumnOrigins, TableFieldReachesTheFieldAStoredQueryTakesFromThatTable) {
    const ReachCase cases[] = {
        {"filter and order through a query over tables, any letter case",
         "SELECT IdAttivita, Denominazione FROM Qry_Corsi_Componenti WHERE Corsi.TipoAttivita='c' "
         "AND Corsi.GrupOpe='K' ORDER BY Corsi.IDAttivita",
         {{"10", "Sede Sud"}, {"11", "Sede Nord"}}},
        {"a table of a query read by the query",
         "SELECT IdAttivita, Ritirato FROM QryAllCorsi WHERE AllieviAnagrafica.CodFiscale='RSSMRA' "
         "ORDER BY Corsi.IDAttivita",
         {{"10", "S"}, {"11", "N"}}},
        {"ordering by several tables of the query",
         "SELECT IdAttivita, CodFiscale FROM QryAllCorsi ORDER BY Corsi.IDAttivita, AllieviAnagrafica.Cognome",
         {{"10", "BNCLCU"}, {"10", "RSSMRA"}, {"11", "RSSMRA"}}},
        {"the intermediate query is an origin too",
         "SELECT Cognome FROM QryAllCorsi WHERE QryAllAnag.Nome = 'luca'",
         {{"Bianchi"}}},
        {"order by a field of the teachers",
         "SELECT IdAttivita, Cognome FROM QryDocCorsi WHERE Corsi.IdAttivita = 10 ORDER BY DocentiAnagrafica.Cognome",
         {{"10", "Aresu"}, {"10", "Verdi"}}},
        {"selected, filtered and grouped",
         "SELECT GiustifCorsi.IdAttivita, Sum(QuotaParteEuro) AS Tot FROM QryRiepilogo "
         "WHERE GiustifCorsi.IdAttivita <= 11 GROUP BY GiustifCorsi.IdAttivita ORDER BY GiustifCorsi.IdAttivita",
         {{"10", "107"}, {"11", "50"}}},
        {"in a subquery of another table",
         "SELECT DenCorso FROM Corsi AS C WHERE C.IdAttivita IN (SELECT GiustifCorsi.IdAttivita FROM QryRiepilogo "
         "WHERE Descr = 'ricevuta')",
         {{"Saldatura"}}},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EXPECT_EQ(db.rows(c.sql), c.expected);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(ColumnOrigins, ASelectedTableFieldKeepsTheFieldName) {
    EXPECT_EQ(db.columns("SELECT GiustifCorsi.IdAttivita, Descr FROM QryRiepilogo"),
              QStringList({"IdAttivita", "Descr"}));
}

TEST_F(ColumnOrigins, AStoredQueryCanUseTheRuleAndBeReadThroughItself) {
    db.createQuery("QryIscrittiRossi",
                   "SELECT QryAllCorsi.CodFiscale, QryAllCorsi.Cognome, DenCorso FROM QryAllCorsi "
                   "WHERE AllieviAnagrafica.Cognome = 'ROSSI'");
    EXPECT_EQ(db.rows("SELECT DenCorso FROM QryIscrittiRossi WHERE AllieviAnagrafica.CodFiscale = 'rssmra' "
                      "ORDER BY Corsi.DenCorso"),
              Rows({{"Cucina"}, {"Saldatura"}}));
}

TEST_F(ColumnOrigins, AColumnNamedTableFieldWinsOverAFieldOfThatTable) {
    // "Comuni.Denominazione" is the birth place carried by QryAllAnag; the
    // plain Denominazione comes from Comuni too, joined on the residence.
    db.createQuery("QryLuoghi",
                   "SELECT QryAllAnag.CodFiscale, QryAllAnag.[Comuni.Denominazione], Comuni.Denominazione "
                   "FROM QryAllAnag LEFT JOIN Comuni ON QryAllAnag.ComuneRes = Comuni.CodComune;");
    ASSERT_EQ(db.columns("SELECT * FROM QryLuoghi"),
              QStringList({"CodFiscale", "Comuni.Denominazione", "Denominazione"}));
    EXPECT_EQ(db.rows("SELECT Comuni.Denominazione, Denominazione FROM QryLuoghi WHERE CodFiscale = 'RSSMRA'"),
              Rows({{"Roma", "Milano"}}));
    // QryAllAnag's own two names, where a plain Denominazione of Comuni is also there.
    db.createQuery("QryNascita",
                   "SELECT QryAllAnag.CodFiscale, QryAllAnag.[Comuni_1.Denominazione], Comuni.Denominazione "
                   "FROM QryAllAnag LEFT JOIN Comuni ON QryAllAnag.ComuneNasc = Comuni.CodComune;");
    EXPECT_EQ(db.rows("SELECT Comuni_1.Denominazione, Comuni.Denominazione FROM QryNascita "
                      "WHERE CodFiscale = 'RSSMRA'"),
              Rows({{"Milano", "Roma"}}));
}

TEST_F(ColumnOrigins, NamesTheQueriesDoNotPassOnStayUnresolved) {
    const char* const cases[] = {
        // a renamed field, by either name
        "SELECT ElencoGiustif.Descr FROM QryRiepilogo",
        "SELECT ElencoGiustif.Descrizione FROM QryRiepilogo",
        // a table the query does not read
        "SELECT IdAttivita FROM QryRiepilogo WHERE Componenti.Denominazione = 'x'",
        // two queries pass the same field of the table
        "SELECT QryAllCorsi.DenCorso FROM QryAllCorsi INNER JOIN Qry_Corsi_Componenti ON "
        "QryAllCorsi.IdAttivita = Qry_Corsi_Componenti.IdAttivita WHERE Corsi.TipoAttivita = 'C'",
        // a field Corsi has but the query does not select
        "SELECT IdAttivita FROM QryRiepilogo WHERE Corsi.GrupOpe = 'K'",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db.rows(sql), std::runtime_error);
    }
}

TEST_F(ColumnOrigins, QueriesThatReadEachOtherEndTheSearch) {
    db.schema().setQueryText("QLoopA", "SELECT QLoopB.F FROM QLoopB");
    db.schema().setQueryText("QLoopB", "SELECT QLoopA.F FROM QLoopA");
    EXPECT_TRUE(db.translate("SELECT T.F FROM QLoopA").sql.contains("\"T\".\"F\""));
}

}  // namespace

namespace {

// Every form of reference, over tables, stored queries, an alias and an
// unnamed row source, with a declared parameter.
TEST_F(ColumnOrigins, WhereAColumnIsFoundIsTheSameWithOrWithoutItsNames) {
    using kl::jet::Scope;
    using kl::jet::Source;
    using kl::jet::SqlWriter;
    const auto sourceOf = [&](const QString& table, const QString& qualifier) {
        Source s;
        s.qualifier = qualifier;
        s.table = table;
        s.columns = db.schema().columnsOf(table);
        s.columnsKnown = !s.columns.isEmpty();
        return s;
    };
    Scope outer;
    outer.add(sourceOf("Corsi", "Corsi"));
    Scope scope(&outer);
    scope.add(sourceOf("QryAllAnag", "QryAllAnag"));
    scope.add(sourceOf("QryDocCorsi", "D"));
    scope.add(sourceOf("Componenti", "Componenti"));
    Scope unnamed;
    Source rows = sourceOf("Comuni", QString());
    unnamed.add(rows);
    const SqlWriter writer(db.schema(), {kl::jet::ast::Parameter{"Anno", "LONG"}});
    const QStringList references[] = {
        {"IdAttivita"},
        {"anno"},
        {"Denominazione"},
        {"Cognome"},
        {"Nessuno"},
        {"Corsi", "DenCorso"},
        {"D", "TipoDocente"},
        {"d", "Cognome"},
        {"Comuni", "Denominazione"},
        {"Comuni_1", "Denominazione"},
        {"AllieviAnagrafica", "Cognome"},
        {"DocentiAnagrafica", "Cognome"},
        {"Altrove", "Campo"},
        {"QryAllAnag", "Comuni", "Denominazione"},
        {"X", "Comuni", "Denominazione"},
    };
    for (const Scope* in : {&scope, &unnamed}) {
        for (const QStringList& parts : references) {
            SCOPED_TRACE(parts.join(u'.').toStdString());
            const SqlWriter::ColumnRef named = writer.resolveColumn(parts, *in);
            const SqlWriter::ColumnRef bare = writer.resolveColumn(parts, *in, false);
            EXPECT_EQ(bare.source, named.source);
            EXPECT_EQ(bare.column, named.column);
            EXPECT_EQ(bare.isParameter, named.isParameter);
        }
    }
    EXPECT_THROW(writer.resolveColumn({"a", "b", "c", "d"}, scope, false), kl::AppError);
}

}  // namespace
