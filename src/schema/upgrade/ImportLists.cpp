#include "schema/upgrade/ImportLists.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/SplashScreenClose.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/FieldPrimitives.h"
#include "schema/upgrade/TableImport.h"
#include "schema/upgrade/UpgradeSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

using kl::Variant;
using kl::upgrade::hasField;
using kl::upgrade::hasQuery;
using kl::upgrade::hasTable;

std::shared_ptr<kl::Database> g_dbAgg;

namespace import_lists_detail {

struct ListedTable {
    const char* name;
    bool copyRows;
};

const QStringList& queriesOfAgg2() {
    static const QStringList queries{
        QStringLiteral("QryAllAnag"),          QStringLiteral("QryAllCorsi"),
        QStringLiteral("QryAllCorsi_StVuoto"), QStringLiteral("QryDocAnag"),
        QStringLiteral("QryDocCorsi"),         QStringLiteral("QryDocCorsi_StVuoto"),
        QStringLiteral("QryRendConsuntivo"),   QStringLiteral("QryRendConsuntivo_Provvi"),
        QStringLiteral("QryOperRend"),         QStringLiteral("QuerySituazioneCorsi"),
        QStringLiteral("Qry_TblStMaturati"),
    };
    return queries;
}

constexpr ListedTable kTablesOfAgg2[] = {
    {"AllieviAnagrafica", false}, {"AllieviIscrizioni", false}, {"Cittadinanza", true},  {"Nazionalita", true},
    {"StatiEsteri", true},        {"DocentiAnagrafica", false}, {"DocentiCorsi", false}, {"Consuntivi", false},
    {"Consuntivi_Provvi", false}, {"Rendiconti", false},        {"CdC_Ms", true},        {"TblMaturatiParziali", false},
    {"TblMaturati", false},       {"TblStMaturati", false},     {"TipoDocenti", true},   {"DirettiveAmmesse", true},
};

// Closes the upgrade database whichever way the list leaves.
class UpgradeDatabaseScope {
public:
    explicit UpgradeDatabaseScope(const QString& path) { g_dbAgg = kl::Database::open(path, g_dbKL5500->options()); }
    ~UpgradeDatabaseScope() { close(); }
    UpgradeDatabaseScope(const UpgradeDatabaseScope&) = delete;
    UpgradeDatabaseScope& operator=(const UpgradeDatabaseScope&) = delete;
    void close() {
        if (g_dbAgg) g_dbAgg->close();
        g_dbAgg.reset();
    }
};

// The handler shared by both lists.
[[noreturn]] void failList(const kl::AppError& error) {
    kl::logError(error, QStringLiteral("Importa_TabsQrys"));
    ChiudiSplashScreen();
    kl::MsgBox(QStringLiteral("Errore ") + kl::upgrade::strNumber(error.number()) + QStringLiteral(" -> ") +
                   kl::standardErrorDescription(error.number()),
               kl::vbCritical, QStringLiteral("Errore in procedura Importa_TabsQrys"));
    kl::EndProgram();
}

// The table deleted when present and imported, in one transaction.
void replaceTable(kl::Database& db, const QString& name, bool copyRows) {
    attachSourceDatabase(*g_dbAgg, db);
    kl::Transaction transaction(db);
    if (hasTable(db, name)) {
        kl::TableDefs tables = db.tableDefs();
        tables.remove(name);
    }
    ImportaTabella(*g_dbAgg, db, name, copyRows);
    // An import that gave up at its first checks leaves the old table.
    if (hasTable(db, name)) transaction.commit();
}

// The stored query deleted when present and imported, in one transaction:
// a failure leaves the old one.
void replaceQuery(kl::Database& db, const QString& name) {
    kl::Transaction transaction(db);
    if (hasQuery(db, name)) {
        kl::QueryDefs queries = db.queryDefs();
        queries.remove(name);
    }
    ImportaQuery(*g_dbAgg, db, name);
    if (hasQuery(db, name)) transaction.commit();
}

void deleteUpgradeFile(const QString& path) {
    if (!QFile::remove(path)) kl::raiseError(kl::err::PermissionDenied);
}

// The file applied: the upgrade database closed, detached from g_dbKL5500,
// and deleted.
void finishWith(UpgradeDatabaseScope& scope, const QString& path) {
    scope.close();
    g_dbKL5500->detach(path);
    deleteUpgradeFile(path);
}

DefinizioneCampo campo(const QString& nome, int tipo, int dimensione = 0, int posizione = 0) {
    DefinizioneCampo c;
    c.nome = nome;
    c.tipo = tipo;
    if (dimensione > 0) c.dimensione = Variant(dimensione);
    c.posizione = posizione;
    return c;
}

QList<DefinizioneCampo> camposDiCorsi() {
    DefinizioneCampo rendicontato = campo(QStringLiteral("Rendicontato"), kl::dbType::Text, 1);
    rendicontato.required = true;
    rendicontato.allowZeroLength = Variant(true);
    rendicontato.valoreDefault = Variant(QString());
    DefinizioneCampo trasmesso = campo(QStringLiteral("RendicontoTrasmesso"), kl::dbType::Boolean);
    trasmesso.valoreDefault = Variant(false);
    return {rendicontato, trasmesso, campo(QStringLiteral("RendOre"), kl::dbType::Long),
            campo(QStringLiteral("RendAllM"), kl::dbType::Integer),
            campo(QStringLiteral("RendAllF"), kl::dbType::Integer)};
}

QList<DefinizioneCampo> camposDiComuni() {
    return {campo(QStringLiteral("Prefisso"), kl::dbType::Text, 4, 5),
            campo(QStringLiteral("CodiceConversione"), kl::dbType::Text, 4, 6)};
}

bool anyMissing(kl::Database& db, const QString& table, const QList<DefinizioneCampo>& fields) {
    if (!hasTable(db, table)) return true;
    auto td = db.tableDefs()[table];
    for (const DefinizioneCampo& f : fields) {
        if (!hasField(*td, f.nome)) return true;
    }
    return false;
}

QString tmpCopyPath(const QString& databasePath) {
    return QFileInfo(databasePath).dir().filePath(QStringLiteral("KL5500.tmp"));
}

// The seven additions in one transaction; the description of the error that
// stopped them (empty when an addition reported its own), or nothing.
std::optional<QString> addFields(kl::Database& db) {
    try {
        kl::Transaction transaction(db);
        const auto addAll = [&db](const QString& table, const QList<DefinizioneCampo>& fields) {
            auto td = kl::upgrade::tableOrPlaceholder(db, table);
            for (const DefinizioneCampo& f : fields) {
                if (AddField(f, *td, db, true) == 2) return false;
            }
            return true;
        };
        if (!addAll(QStringLiteral("Corsi"), camposDiCorsi()) || !addAll(QStringLiteral("Comuni"), camposDiComuni())) {
            return QString();
        }
        transaction.commit();
        return std::nullopt;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("AggiungiCampi"));
        return e.description();
    }
}

}  // namespace import_lists_detail

using namespace import_lists_detail;

QString qryMacrovociImportSql() {
    return QStringLiteral(
               "SELECT TblMaturati.IdAttivita, TblMaturati.Cod_Gruppo_M, TblMaturati.Cod_Spesa_M, "
               "Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve, TblMaturati.Tot_Spesa ") +
           QStringLiteral(
               "FROM TblMaturati INNER JOIN Centri_di_Costo_Spese ON (TblMaturati.Cod_Spesa_M = "
               "Centri_di_Costo_Spese.Cod_Spesa) AND (TblMaturati.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo)");
}

void Importa_TabsQrysCaricaEst() {
    const QString path = kl::inProgramFolder(QStringLiteral("Kl5500_agg.MDB"));
    if (!QFileInfo(path).isFile()) return;
    try {
        UpgradeDatabaseScope upgrade(path);
        kl::Database& db = *g_dbKL5500;
        replaceTable(db, QStringLiteral("Spese_Sostenute_CARICAEST"), false);
        replaceTable(db, QStringLiteral("Val_Att_e_Ore_CARICAEST"), false);
        replaceQuery(db, QStringLiteral("Qry_Spese_Sostenute_CARICAEST"));
        replaceQuery(db, QStringLiteral("Qry_Val_Att_e_Ore_CARICAEST"));
        finishWith(upgrade, path);
    } catch (const kl::AppError& e) {
        failList(e);
    }
}

void Importa_TabsQrys() {
    const QString path = kl::inProgramFolder(QStringLiteral("Kl5500_agg2.MDB"));
    if (!QFileInfo(path).isFile()) return;
    try {
        UpgradeDatabaseScope upgrade(path);
        kl::Database& db = *g_dbKL5500;
        QList<ListedTable> missing;
        for (const ListedTable& t : kTablesOfAgg2) {
            if (!hasTable(db, QString::fromLatin1(t.name))) missing << t;
        }
        if (!missing.isEmpty()) attachSourceDatabase(*g_dbAgg, db);
        for (const ListedTable& t : missing) ImportaTabella(*g_dbAgg, db, QString::fromLatin1(t.name), t.copyRows);
        for (const QString& query : queriesOfAgg2()) replaceQuery(db, query);
        upgrade.close();
        db.detach(path);

        AggiungiCampi();

        if (!hasQuery(*g_dbKL5500, QStringLiteral("QryMacrovoci"))) {
            g_dbKL5500->createQueryDef(QStringLiteral("QryMacrovoci"), qryMacrovociImportSql());
        }
        deleteUpgradeFile(path);
    } catch (const kl::AppError& e) {
        failList(e);
    }
}

void AggiungiCampi() {
    kl::Database& current = *g_dbKL5500;
    if (!anyMissing(current, QStringLiteral("Corsi"), camposDiCorsi()) &&
        !anyMissing(current, QStringLiteral("Comuni"), camposDiComuni())) {
        return;
    }
    const QString path = current.name();
    const kl::OpenOptions options = current.options();
    const QString copy = tmpCopyPath(path);
    current.close();
    kl::copyDatabase(path, copy);
    g_dbKL5500 = kl::Database::open(path, options);

    const std::optional<QString> failure = addFields(*g_dbKL5500);
    if (!failure) {
        QFile::remove(copy);
        return;
    }
    kl::MsgBox(QStringLiteral("Errore in 'AggiungiCampi': ") + *failure +
                   QStringLiteral(" il programma sarà terminato."),
               kl::vbCritical, QStringLiteral("Viduv KORAL55"));
    g_dbKL5500->close();
    kl::restoreDatabase(copy, path);
    QFile::remove(copy);
    kl::EndProgram();
}
