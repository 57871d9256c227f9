#include "calc/WorkTableClone.h"

#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

namespace calc_work_tables {

void ricreaDaModello(kl::Database& db, const QString& nome, const QString& modello, NomeTabella confronto) {
    kl::TableDefs tabelle = db.tableDefs();
    tabelle.refresh();
    const Qt::CaseSensitivity maiuscole = confronto == NomeTabella::Esatto ? Qt::CaseSensitive : Qt::CaseInsensitive;
    bool trovata = false;
    for (const auto& tabella : tabelle) {
        if (tabella->name().compare(nome, maiuscole) == 0) trovata = true;
    }
    if (trovata) {
        db.execute(QStringLiteral("DROP TABLE ") + nome);
        db.tableDefs().refresh();
    }
    db.execute(QStringLiteral("SELECT * INTO ") + nome + QStringLiteral(" FROM ") + modello +
               QStringLiteral(" WHERE IdAttivita = 0"));
}

}  // namespace calc_work_tables
