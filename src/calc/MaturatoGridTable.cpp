#include "calc/MaturatoGridTable.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace maturato_grid_detail {

bool esisteConNomeEsatto(kl::Database& db, const QString& nome) {
    kl::TableDefs tabelle = db.tableDefs();
    tabelle.refresh();
    for (const auto& tabella : tabelle)
        if (tabella->name() == nome) return true;
    return false;
}

struct Colonna {
    const char* nome;
    int tipo;
    bool richiesto;
};

void creaTabella(kl::Database& db, const QString& nome) {
    static const Colonna colonne[] = {
        {"IdAttivita", kl::dbType::Long, true},        {"Periodo", kl::dbType::Byte, false},
        {"AnnoSolare", kl::dbType::Integer, false},    {"Cod_Gruppo", kl::dbType::Byte, false},
        {"Cod_Spesa", kl::dbType::Byte, false},        {"Descr_Breve", kl::dbType::Text, true},
        {"parametroEuro", kl::dbType::Double, false},  {"Ore", kl::dbType::Integer, false},
        {"Val_Att", kl::dbType::Integer, false},       {"Tot_Spesa", kl::dbType::Double, false},
        {"Tot_SpesaPieno", kl::dbType::Double, false},
    };
    kl::Transaction transazione(db);
    auto tabella = db.createTableDef(nome);
    kl::Fields campi = tabella->fields();
    for (const Colonna& c : colonne) {
        auto campo = tabella->createField(QString::fromLatin1(c.nome), c.tipo, c.tipo == kl::dbType::Text ? 30 : 0);
        campo->setRequired(c.richiesto);
        if (c.tipo == kl::dbType::Text) campo->setAllowZeroLength(false);
        campi.append(campo);
    }
    kl::TableDefs tabelle = db.tableDefs();
    tabelle.append(tabella);
    tabelle.refresh();
    auto creata = tabelle[nome];
    auto chiave = creata->createIndex(QStringLiteral("PrimaryKey"));
    kl::Fields campiChiave = chiave->fields();
    for (const char* c : {"IdAttivita", "Periodo", "AnnoSolare", "Cod_Gruppo", "Cod_Spesa"})
        campiChiave.append(chiave->createField(QString::fromLatin1(c)));
    chiave->setPrimary(true);
    chiave->setUnique(true);
    chiave->setIgnoreNulls(false);
    kl::Indexes indici = creata->indexes();
    indici.append(chiave);
    tabelle.refresh();
    transazione.commit();
}

}  // namespace maturato_grid_detail

using namespace maturato_grid_detail;

bool CreaTabGrdMaturatoQR(const QString& nomeTabella) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        if (!esisteConNomeEsatto(db, nomeTabella)) creaTabella(db, nomeTabella);
        return esisteConNomeEsatto(db, nomeTabella);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in TabGrdMaturatoQR - ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description());
        return false;
    }
}

void AssicuraTabGrdMaturatoQR(const QString& nomeTabella) {
    if (!EsisteTabella(nomeTabella) && !CreaTabGrdMaturatoQR(nomeTabella)) kl::EndProgram();
}

void AssicuraTabelleGrdMaturatoQR() {
    AssicuraTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR_Provvi"));
    AssicuraTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR"));
}
