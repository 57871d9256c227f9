// The stored queries the R/1 pages read, opened with the R/1's own filters
// and orderings on the upgraded fixture database: each gives the dossier's
// rows, and every column a page reads answers by the name the page uses.

#include "r1print/R1Fixture.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

// The working-context key on Corsi. columns, as the driver writes it.
QString chiaveCorsi() {
    return QStringLiteral(
               "Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND Corsi.AnnGest = %3 AND Corsi.CodDiret = %4 "
               "AND Corsi.NumPratica = %5 AND Corsi.NumDetermina = %6")
        .arg(sqlTesto(g_GrupOpe))
        .arg(g_Operatore)
        .arg(sqlTesto(g_AnnGest))
        .arg(g_CodDiret)
        .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina));
}

struct QueryCase {
    const char* label;
    QString sql;
    int rows;
    QStringList columns;                      // read on every row
    QList<QPair<QString, QString>> firstRow;  // values of the first row, as text
};

class R1StoredQueries : public R1Fixture {};

TEST_F(R1StoredQueries, TheR1FiltersGiveTheDossiersRowsAndEveryColumnItsPagesRead) {
    buildR1();
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 27300)");
    const QStringList corso{"ProgrAttivita", "AnnoInizio", "ProgrAccorp", "DenCorso", "DataFine"};
    const QStringList persona{"Cognome",
                              "Nome",
                              "CodFiscale",
                              "DataNascGG",
                              "DataNascMM",
                              "DataNascAAAA",
                              "Comuni.Denominazione",
                              "CittaEsteraNasc",
                              "StatiEsteri.DenomStato",
                              "Comuni_1.Denominazione",
                              "CittaEsteraRes",
                              "StatiEsteri_1.DenomStato",
                              "IndirRes",
                              "CAPRes",
                              "PrefRes",
                              "TelRes",
                              "CostoOrarioEuro"};
    const QList<QueryCase> cases{
        {"Sez1Activities",
         "SELECT * FROM Qry_Corsi_Componenti WHERE " + chiaveCorsi() +
             " AND Corsi.TipoAttivita = 'C' AND Corsi.Rendicontato = 'S' AND Corsi.ProgrAccorp = 0 ORDER BY "
             "Corsi.IDAttivita",
         1,
         corso + QStringList{"Corsi.IDAttivita", "DataInizio", "codasse", "CodMisura", "CodAzione",
                             "Componenti.Denominazione", "Indirizzo", "Corsi.TipoAttivita", "Corsi.NumPratica"},
         {{"Corsi.IDAttivita", "1001"}, {"Componenti.Denominazione", "Sede formativa di Torino"}}},
        {"Sez1Interventions",
         "SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = " + sqlTesto(g_GrupOpe) +
             " AND Qry_Corsi_Componenti.Operatore = " + QString::number(g_Operatore) +
             " AND Qry_Corsi_Componenti.AnnGest = " + sqlTesto(g_AnnGest) +
             " AND CodDiret = " + QString::number(g_CodDiret) + " AND NumPratica = " + sqlTesto(g_NumPratica) +
             " AND NumDetermina = " + sqlTesto(g_NumDetermina) +
             " AND TipoAttivita = 'I' AND Rendicontato = 'S' ORDER BY Qry_Corsi_Componenti.IDAttivita",
         1,
         {"Qry_Corsi_Componenti.IDAttivita", "Qry_Corsi_Componenti.ProgrAttivita", "Qry_Corsi_Componenti.AnnoInizio",
          "Qry_Corsi_Componenti.ProgrAccorp", "Qry_Corsi_Componenti.DenCorso", "DataInizio", "DataFine", "codasse",
          "CodMisura", "CodAzione", "Componenti.Denominazione", "Indirizzo",
          "Qry_Interventi_CorsiPadre.Corsi.IDAttivita", "Qry_Interventi_CorsiPadre.Corsi.ProgrAttivita",
          "Qry_Interventi_CorsiPadre.Corsi.AnnoInizio", "Qry_Interventi_CorsiPadre.Corsi.ProgrAccorp",
          "Qry_Interventi_CorsiPadre.Corsi.DenCorso", "IdCorsoPadre"},
         {{"Qry_Corsi_Componenti.IDAttivita", "1003"},
          {"Qry_Interventi_CorsiPadre.Corsi.DenCorso", fx::kDenCorso},
          {"Qry_Corsi_Componenti.DenCorso", fx::kDenIntervento}}},
        {"ApprovedMacroItems",
         "SELECT * FROM QryMacrovoci WHERE IDAttivita = 1001 ORDER BY Cod_Gruppo_M",
         1,
         {"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione", "Tot_Spesa"},
         {{"Descrizione", "Totale costi diretti"}, {"Tot_Spesa", "27300"}}},
        {"DeclaredMacroItems",
         "SELECT * FROM QryRendConsuntivo WHERE (IDAttivita = 1001 OR Corsi.IdCorsoPrincipale = 1001) AND "
         "(TipoAttivita = 'C' OR TipoAttivita = 'P') ORDER BY Cod_Gruppo_M, Cod_Spesa_M",
         5,
         {"IDAttivita", "TipoAttivita", "Corsi.IdCorsoPrincipale", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione",
          "Totale_Spesa", "Totale_Spesa_Euro", "Concorre_Calcolo"},
         {{"Cod_Gruppo_M", "11"}}},
        {"RecognisedMacroItems",
         "SELECT * FROM QryRendRiconosciuto WHERE IDAttivita = 1001 ORDER BY Cod_Gruppo_M",
         3,
         {"IDAttivita", "TipoAttivita", "Corsi.IdCorsoPrincipale", "Cod_Gruppo_M", "Cod_Spesa_M", "Descrizione",
          "Totale_Spesa", "Totale_Spesa_Euro", "Concorre_Calcolo"},
         {{"Cod_Gruppo_M", "11"}, {"Totale_Spesa_Euro", "27900"}}},
        {"FinalReportOfTheDossier",
         "SELECT * FROM QryOperRend WHERE GrupOpe = " + sqlTesto(g_GrupOpe) +
             " AND Operatore = " + QString::number(g_Operatore) + " AND AnnGest = " + sqlTesto(g_AnnGest) +
             " AND CodDiret = " + QString::number(g_CodDiret) + " AND NumPratica = " + sqlTesto(g_NumPratica),
         4,
         {"Operatore",          "IndirSedeRend",    "Comuni.Denominazione",
          "TelSedeRend",        "FaxSedeRend",      "RiferimentoRend",
          "EmailRend",          "ContIntCC",        "ContNumCC",
          "ContDesBanca",       "ContAge",          "ContIndirAge",
          "TotaleAnticipiEuro", "CodDiret",         "AnnGest",
          "AmmCoincide",        "IndirAmmRend",     "Comuni_1.Denominazione",
          "TelAmmRend",         "FaxAmmRend",       "RiferAmmRend",
          "EmailAmmRend",       "RelazioneAttivita"},
         {{"Comuni.Denominazione", "TORINO"}, {"Comuni_1.Denominazione", "ASTI"}}},
        {"AuditorOfTheDossier",
         "SELECT QryRevAnag.* FROM QryRevAnag WHERE IdRevisore IN (SELECT IdRevisore FROM Rendiconti WHERE "
         "NumPratica = " +
             sqlTesto(g_NumPratica) + ")",
         1,
         {"Nome", "Cognome", "Societa", "Indirizzo", "Denominazione", "Prefisso_Tel", "Numero_Tel", "Prefisso_Fax",
          "Numero_Fax", "E_mail", "Num_DM_Iscrizione", "Data_DM_Iscrizione", "Num_Pubbli_Iscrizione",
          "Data_Pubbli_Iscrizione"},
         {{"Cognome", "VERDI"}, {"Denominazione", "TORINO"}}},
        {"Sez5ATrainees",
         "SELECT * FROM QryAllCorsi WHERE " + chiaveCorsi() +
             " AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, AllieviAnagrafica.Cognome, "
             "AllieviAnagrafica.nome, AllieviAnagrafica.CodFiscale",
         2,
         corso + persona +
             QStringList{"IDAttivita", "Ritirato", "Uditore", "Ammesso", "EsitoFinale", "PhaisingOut", "OrePresenza",
                         "AzGruppoOperatore", "AzCodOperatore", "AzCompSubCodice", "AzCompDenominazione",
                         "AllieviAnagrafica.Cognome"},
         {{"Cognome", "HASANI"}, {"StatiEsteri.DenomStato", "ALBANIA"}}},
        {"Sez5BTeachers",
         "SELECT * FROM QryDocCorsi WHERE " + chiaveCorsi() +
             " AND Corsi.Rendicontato = 'S' ORDER BY Corsi.IDAttivita, TipoDocente, DocentiAnagrafica.Cognome, "
             "DocentiAnagrafica.nome, DocentiAnagrafica.CodFiscale",
         1,
         corso + persona +
             QStringList{"IDAttivita", "TipoDocente", "Descrizione", "oreDocenza", "TitoloStudio", "EsperienzeProf1",
                         "EsperienzeProf2", "EsperienzeProf3", "DocentiAnagrafica.Cognome"},
         {{"DocentiAnagrafica.Cognome", "BIANCHI"}, {"Comuni_1.Denominazione", "ASTI"}}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            auto rs = g_dbKL5500->openRecordset(c.sql, kl::RecordsetType::Snapshot);
            if (!rs->eof()) rs->moveLast();
            EXPECT_EQ(rs->recordCount(), c.rows);
            rs->moveFirst();
            for (const auto& [column, value] : c.firstRow)
                EXPECT_EQ(kl::CStr(rs->field(column)), value) << column.toStdString();
            for (; !rs->eof(); rs->moveNext()) {
                for (const QString& column : c.columns) {
                    try {
                        rs->field(column);
                    } catch (const kl::AppError& e) {
                        ADD_FAILURE() << column.toStdString() << ": " << e.number();
                    }
                }
            }
        } catch (const kl::AppError& e) {
            ADD_FAILURE() << e.number() << " " << e.description().toStdString();
        }
    }
}

}  // namespace
