#include "schema/upgrade/FieldPrimitives.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

using namespace kl::upgrade;

namespace {

const QString kTitoloAggiuntaCampo = QStringLiteral("Aggiunta campo");

void reportMissing(const QString& procedure, const QString& what, const QString& name, kl::Database& db,
                   const QString& field) {
    kl::MsgBox(procedure + QStringLiteral(" - ") + what + u' ' + name + QStringLiteral(" non presente nel db ") +
                   db.name() + QStringLiteral("\r\n\r\nImpossibile aggiungere il campo ") + field + u'.',
               kl::vbCritical, kTitoloAggiuntaCampo);
}

void reportError(const QString& procedure, const kl::AppError& e) {
    kl::MsgBox(procedure + QStringLiteral(" - Errore ") + strNumber(e.number()) + QStringLiteral(" --> ") +
                   e.description(),
               kl::vbCritical, procedure);
}

// Creates the field on the table and appends it; the ordinal position is set
// only when `setPosition` says so.
void appendField(const DefinizioneCampo& campo, kl::TableDef& tabella, bool setPosition) {
    auto field = tabella.createField();
    field->setName(campo.nome);
    field->setType(campo.tipo);
    if (!campo.dimensione.isNull()) field->setSize(int(campo.dimensione.numberValue()));
    if (setPosition) field->setOrdinalPosition(campo.posizione);
    field->setRequired(campo.required);
    if (!campo.allowZeroLength.isNull()) field->setAllowZeroLength(kl::CBool(campo.allowZeroLength));
    if (!campo.valoreDefault.isNull()) field->setDefaultValue(campo.valoreDefault);
    tabella.fields().append(field);
}

void spliceIntoQuery(kl::QueryDef& query, const QString& table, const QString& field, kl::Database& db) {
    query.setSql(InserisciCampoInQuery(query.sql(), table, field));
    db.queryDefs().refresh();
}

}  // namespace

QString InserisciCampoInQuery(const QString& sql, const QString& tabella, const QString& campo) {
    const qsizetype from = sql.indexOf(QLatin1String("FROM"), 0, Qt::CaseSensitive);
    if (from < 0) kl::raiseError(kl::err::InvalidProcedureCall);
    return sql.left(from) + QStringLiteral(" , ") + tabella + u'.' + campo + u' ' + sql.mid(from);
}

DefinizioneCampo campoNumero(const QString& nome, int tipo, int posizione, const kl::Variant& valoreDefault,
                             bool required) {
    DefinizioneCampo c;
    c.nome = nome;
    c.tipo = tipo;
    c.posizione = posizione;
    c.required = required;
    c.valoreDefault = valoreDefault;
    return c;
}

DefinizioneCampo campoTesto(const QString& nome, int dimensione, int posizione, const kl::Variant& allowZeroLength,
                            const kl::Variant& valoreDefault) {
    DefinizioneCampo c;
    c.nome = nome;
    c.tipo = kl::dbType::Text;
    c.dimensione = kl::Variant(dimensione);
    c.posizione = posizione;
    c.allowZeroLength = allowZeroLength;
    c.valoreDefault = valoreDefault;
    return c;
}

quint8 AddField(const DefinizioneCampo& campo, kl::TableDef& tabella, kl::Database& db, bool mantieniEsistente) {
    const QString procedure = QStringLiteral("AddField");
    try {
        if (!hasTable(db, tabella.name())) {
            reportMissing(procedure, QStringLiteral("tabella"), tabella.name(), db, campo.nome);
            return 2;
        }
        const bool existed = hasField(tabella, campo.nome);
        if (existed && mantieniEsistente) return 1;
        kl::Transaction transaction(db);
        if (!existed) appendField(campo, tabella, campo.posizione != 0);
        if (campo.tipo == kl::dbType::Text) {
            const QString value = campo.valoreDefault.isNull() ? QString() : kl::CStr(campo.valoreDefault);
            db.execute(QStringLiteral("UPDATE ") + tabella.name() + QStringLiteral(" SET ") + campo.nome +
                       QStringLiteral(" = '") + value + u'\'');
        }
        transaction.commit();
        return existed ? 1 : 0;
    } catch (const kl::AppError& e) {
        reportError(procedure, e);
        return 2;
    }
}

quint8 AddField2(const DefinizioneCampo& campo, kl::TableDef& tabella, kl::QueryDef& query, kl::Database& db) {
    const QString procedure = QStringLiteral("AddField2");
    try {
        if (!hasTable(db, tabella.name())) {
            reportMissing(procedure, QStringLiteral("tabella"), tabella.name(), db, campo.nome);
            return 2;
        }
        if (!hasQuery(db, query.name())) {
            reportMissing(procedure, QStringLiteral("query"), query.name(), db, campo.nome);
            return 2;
        }
        kl::Transaction transaction(db);
        const bool inTable = hasField(tabella, campo.nome);
        if (!inTable) appendField(campo, tabella, campo.posizione > 0);
        const bool inQuery = hasOutputColumn(query, campo.nome);
        if (!inQuery) spliceIntoQuery(query, tabella.name(), campo.nome, db);
        transaction.commit();
        return inTable || inQuery ? 1 : 0;
    } catch (const kl::AppError& e) {
        reportError(procedure, e);
        return 2;
    }
}

quint8 AddField3(const QString& nomeCampo, kl::TableDef& tabella, kl::QueryDef& query, kl::Database& db) {
    const QString procedure = QStringLiteral("AddField3");
    try {
        if (!hasQuery(db, query.name())) {
            reportMissing(procedure, QStringLiteral("query"), query.name(), db, nomeCampo);
            return 2;
        }
        if (hasOutputColumn(query, nomeCampo)) return 1;
        kl::Transaction transaction(db);
        spliceIntoQuery(query, tabella.name(), nomeCampo, db);
        transaction.commit();
        return 0;
    } catch (const kl::AppError& e) {
        reportError(procedure, e);
        return 2;
    }
}
