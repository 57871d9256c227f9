#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/ProvinceAuditorTables.h"

#include <QDir>
#include <QFile>

class ProvinceAuditorTablesTest : public UpgradeFixture {
protected:
    QString markerPath() const { return folder.filePath("ApplicaPatch.log"); }
    QByteArray marker() {
        QFile f(markerPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList keyOf(const QString& table) {
        auto key = db().tableDefs()[table]->indexes()["PrimaryKey"];
        QStringList out;
        for (const auto& f : key->fields()) out << f->name();
        out << QString("primary %1 unique %2 ignoreNulls %3")
                   .arg(key->primary())
                   .arg(key->unique())
                   .arg(key->ignoreNulls());
        return out;
    }
    bool run(void (*step)(bool&)) {
        bool esito = false;
        step(esito);
        return esito;
    }
};

TEST_F(ProvinceAuditorTablesTest, BothTablesAreCreatedOnceWithTheirFieldsKeysAndView) {
    QFile old(markerPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio contenuto piu' lungo della riga nuova\r\n");
    old.close();

    EXPECT_TRUE(run(Crea_ProvinceIndir));
    EXPECT_TRUE(run(Crea_RevisoreAnagrafica));

    EXPECT_EQ(fieldLines("ProvinceIndir"), (QStringList{
                                               "PROV type 10 size 2 req 1 zl 0 def []",
                                               "Direzione type 10 size 100 req 0 zl 1 def []",
                                               "Settore type 10 size 50 req 0 zl 1 def []",
                                               "Indirizzo type 10 size 50 req 0 zl 1 def []",
                                               "CAP type 10 size 5 req 0 zl 1 def []",
                                               "Comune type 10 size 30 req 0 zl 1 def []",
                                           }));
    EXPECT_EQ(keyOf("ProvinceIndir"), (QStringList{"PROV", "primary 1 unique 1 ignoreNulls 0"}));
    EXPECT_EQ(fieldLines("RevisoreAnagrafica"), (QStringList{
                                                    "IdRevisore type 10 size 5 req 1 zl 0 def []",
                                                    "CodiceFiscale type 10 size 16 req 1 zl 0 def []",
                                                    "Nome type 10 size 25 req 1 zl 0 def []",
                                                    "Cognome type 10 size 30 req 1 zl 0 def []",
                                                    "Societa type 10 size 100 req 0 zl 1 def []",
                                                    "Indirizzo type 10 size 50 req 1 zl 0 def []",
                                                    "Cod_Comune type 10 size 6 req 1 zl 0 def []",
                                                    "Cap type 10 size 5 req 0 zl 1 def []",
                                                    "Prefisso_Tel type 10 size 4 req 1 zl 0 def []",
                                                    "Numero_Tel type 10 size 10 req 1 zl 0 def []",
                                                    "Prefisso_Fax type 10 size 4 req 0 zl 1 def []",
                                                    "Numero_Fax type 10 size 10 req 0 zl 1 def []",
                                                    "E_mail type 10 size 80 req 0 zl 1 def []",
                                                    "Num_DM_Iscrizione type 10 size 50 req 1 zl 0 def []",
                                                    "Data_DM_Iscrizione type 8 size 8 req 1 zl 0 def []",
                                                    "Num_Pubbli_Iscrizione type 10 size 50 req 1 zl 0 def []",
                                                    "Data_Pubbli_Iscrizione type 8 size 8 req 1 zl 0 def []",
                                                }));
    EXPECT_EQ(keyOf("RevisoreAnagrafica"), (QStringList{"IdRevisore", "primary 1 unique 1 ignoreNulls 0"}));
    EXPECT_EQ(db().queryDefs()["QryRevAnag"]->sql(), sqlQryRevAnag());
    EXPECT_EQ(marker(), QByteArray("Aggiornamento alla versione 3.5.0\r\n")) << "the older marker is replaced";
    EXPECT_TRUE(dialogs.shown().empty());

    // A later start: nothing changes, no marker is written.
    QFile::remove(markerPath());
    const QString current = picture();
    EXPECT_TRUE(run(Crea_ProvinceIndir));
    EXPECT_TRUE(run(Crea_RevisoreAnagrafica));
    EXPECT_EQ(picture(), current);
    EXPECT_FALSE(QFile::exists(markerPath()));
}

// Every auditor is listed, with the municipality's data when its code
// matches one; the two postal codes are told apart by their table.
TEST_F(ProvinceAuditorTablesTest, TheViewListsEveryAuditorWithItsMunicipality) {
    ASSERT_TRUE(run(Crea_RevisoreAnagrafica));
    const QString values =
        "'%1', 'RSSMRA70A01L219X', 'Mario', 'Rossi', '%2', 'Via Roma 1', '%3', '1012%4', '011', "
        "'5551234', 'DM 1', #1/15/2001#, 'GU 5', #2/1/2001#";
    sql("INSERT INTO RevisoreAnagrafica (IdRevisore, CodiceFiscale, Nome, Cognome, Societa, Indirizzo, Cod_Comune, "
        "Cap, Prefisso_Tel, Numero_Tel, Num_DM_Iscrizione, Data_DM_Iscrizione, Num_Pubbli_Iscrizione, "
        "Data_Pubbli_Iscrizione) VALUES (" +
        values.arg("R0001", "Studio Rossi", "001272", "1") + ")");
    sql("INSERT INTO RevisoreAnagrafica (IdRevisore, CodiceFiscale, Nome, Cognome, Societa, Indirizzo, Cod_Comune, "
        "Cap, Prefisso_Tel, Numero_Tel, Num_DM_Iscrizione, Data_DM_Iscrizione, Num_Pubbli_Iscrizione, "
        "Data_Pubbli_Iscrizione) VALUES (" +
        values.arg("R0002", "", "Z999", "2") + ")");
    const QStringList cols = columns("QryRevAnag");
    ASSERT_EQ(cols.size(), 22);
    EXPECT_EQ(cols.mid(0, 7),
              (QStringList{"IdRevisore", "CodiceFiscale", "Nome", "Cognome", "Societa", "Indirizzo", "Cod_Comune"}));
    EXPECT_EQ(cols.mid(16), (QStringList{"Data_Pubbli_Iscrizione", "Denominazione", "Comuni.Cap", "Prov", "Prefisso",
                                         "CodiceConversione"}));
    EXPECT_EQ(cols[7], "RevisoreAnagrafica.Cap");
    EXPECT_EQ(rows("SELECT IdRevisore, [RevisoreAnagrafica.Cap], Denominazione, [Comuni.Cap], Prov FROM QryRevAnag "
                   "ORDER BY IdRevisore"),
              (QStringList{"'R0001'\t'10121'\t'TORINO'\t'10100'\t'TO'", "'R0002'\t'10122'\t<Null>\t<Null>\t<Null>"}));
}

TEST_F(ProvinceAuditorTablesTest, WithTheRegisterPresentOnlyTheMissingViewIsCreated) {
    ASSERT_TRUE(run(Crea_RevisoreAnagrafica));
    db().queryDefs().remove("QryRevAnag");
    QFile::remove(markerPath());
    EXPECT_TRUE(run(Crea_RevisoreAnagrafica));
    EXPECT_TRUE(db().queryDefs().contains("QryRevAnag"));
    EXPECT_FALSE(QFile::exists(markerPath()));
}

// A failure of a creation leaves no table (and so no table without its key
// that later starts would take as done); the step reports it.
TEST_F(ProvinceAuditorTablesTest, AFailedCreationLeavesNothing) {
    struct Case {
        void (*step)(bool&);
        const char* fragment;
        QString message;
    };
    const Case cases[] = {
        {Crea_ProvinceIndir, "__kl_index_columns (index_id",
         "Errore in Crea_ProvinceIndir - 3035 - Risorse di sistema esaurite."},
        {Crea_RevisoreAnagrafica, "__kl_queries (id, name, sql",
         "Errore in Crea_RevisoreAnagrafica - 3035 - Risorse di sistema esaurite."},
    };
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        dialogs.expectMessage(c.message).withIcon(kl::Icon::None);
        kl::db::StatementFailure failure(c.fragment);
        EXPECT_FALSE(run(c.step));
        EXPECT_TRUE(failure.fired());
        EXPECT_EQ(picture(), before);
    }
}

TEST_F(ProvinceAuditorTablesTest, ATableNamedInOtherLetterCaseIsRefusedAsADuplicate) {
    sql("CREATE TABLE PROVINCEINDIR (PROV TEXT(2))");
    dialogs.expectMessageContaining("Errore in Crea_ProvinceIndir - 3010 - ");
    EXPECT_FALSE(run(Crea_ProvinceIndir));
}

// The marker cannot be written (a folder holds its name): the step fails
// before any change, and the next start tries again.
TEST_F(ProvinceAuditorTablesTest, AMarkerThatCannotBeWrittenFailsTheStepFirst) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("ApplicaPatch.log"));
    const QString before = picture();
    dialogs.expectMessage("Errore in Crea_RevisoreAnagrafica - 75 - Errore di accesso al percorso/file");
    EXPECT_FALSE(run(Crea_RevisoreAnagrafica));
    EXPECT_EQ(picture(), before);
}
