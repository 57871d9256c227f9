#include "schema/upgrade/TableImport.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

#include <functional>
#include <optional>

using kl::Variant;

namespace table_import_detail {

// A box of this import (error icon, empty title), then the end of the program.
[[noreturn]] void failImport(const QString& text) {
    kl::MsgBox(text, kl::vbCritical, QString());
    kl::EndProgram();
}

// The property's value; "N/A" when it cannot be read.
Variant ValoreProprieta(const kl::Property& property) {
    try {
        return property.value();
    } catch (const kl::AppError&) {
        return Variant(QStringLiteral("N/A"));
    }
}

bool hasPropertyExactly(const kl::Properties& properties, const QString& name) {
    for (int i = 0; i < properties.count(); ++i) {
        if (properties[i]->name() == name) return true;
    }
    return false;
}

// The property rule: an unreadable, "N/A" or Null value is skipped; a
// property the destination has takes the value when it accepts it (a refusal
// is ignored); a missing one is created with the source's name, type and
// value, and a failure there fails the import.
void copyProperty(const kl::Property& source, kl::Properties destination) {
    const Variant value = ValoreProprieta(source);
    if (value.isNull()) return;
    if (value.isString() && value.stringValue() == QStringLiteral("N/A")) return;
    if (hasPropertyExactly(destination, source.name())) {
        try {
            destination[source.name()]->setValue(value);
        } catch (const kl::AppError&) {
            // read-only or not applicable: the destination keeps its own
        }
        return;
    }
    destination.append(kl::Database::createProperty(source.name(), source.type(), value));
    destination.refresh();
}

void copyProperties(const kl::Properties& source, const std::function<kl::Properties()>& destination,
                    const QString& skipped = QString()) {
    for (const auto& property : source) {
        if (property->name().isEmpty()) kl::raiseError(kl::err::InvalidUseOfNull);
        if (!skipped.isEmpty() && property->name() == skipped) continue;
        copyProperty(*property, destination());
    }
}

void copyIndexes(kl::TableDef& source, kl::TableDef& destination) {
    for (const auto& sourceIndex : source.indexes()) {
        if (sourceIndex->name().isEmpty()) kl::raiseError(kl::err::InvalidUseOfNull);
        auto index = destination.createIndex(sourceIndex->name());
        kl::Fields keyFields = index->fields();
        for (const auto& f : sourceIndex->fields()) {
            auto keyField = index->createField(f->name());
            if (f->descending()) keyField->setAttributes(1);
            keyFields.append(keyField);
        }
        index->setUnique(sourceIndex->unique());
        index->setPrimary(sourceIndex->primary());
        kl::Indexes indexes = destination.indexes();
        indexes.append(index);
        const QString name = sourceIndex->name();
        copyProperties(sourceIndex->properties(),
                       [&destination, &name] { return destination.indexes()[name]->properties(); });
    }
}

// Properties and indexes of the table just made (phase 2).
void copyTableDetails(kl::Database& origine, kl::Database& destinazione, const QString& nome) {
    auto source = origine.tableDefs()[nome];
    auto made = destinazione.tableDefs()[nome];
    copyProperties(source->properties(), [&made] { return made->properties(); });
    for (const auto& field : source->fields()) {
        if (field->name().isEmpty()) kl::raiseError(kl::err::InvalidUseOfNull);
        const QString fieldName = field->name();
        copyProperties(
            field->properties(), [&made, &fieldName] { return made->fields()[fieldName]->properties(); },
            QStringLiteral("Value"));
    }
    copyIndexes(*source, *made);
}

QString sourceReference(kl::Database& origine, const QString& nome) {
    return QStringLiteral("[;database=") + origine.name() + QStringLiteral("].") + nome;
}

}  // namespace table_import_detail

using namespace table_import_detail;

void attachSourceDatabase(kl::Database& dbOrigine, kl::Database& dbDestinazione) {
    const kl::TableDefs tables = dbOrigine.tableDefs();
    if (tables.isEmpty()) return;
    dbDestinazione.openRecordset(QStringLiteral("SELECT * FROM ") + sourceReference(dbOrigine, tables[0]->name()) +
                                     QStringLiteral(" WHERE False"),
                                 kl::RecordsetType::Snapshot);
}

void ImportaTabella(kl::Database& dbOrigine, kl::Database& dbDestinazione, const QString& nomeTabella,
                    bool copiaRecord) {
    // Phase 0: the checks; an error while looking returns with nothing done.
    if (nomeTabella.isEmpty()) failImport(QStringLiteral("Nome tabella da importare non valido."));
    bool inOrigine = false;
    bool inDestinazione = false;
    try {
        inOrigine = kl::upgrade::hasTable(dbOrigine, nomeTabella);
        if (inOrigine) inDestinazione = kl::upgrade::hasTable(dbDestinazione, nomeTabella);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaTabella"));
        return;
    }
    if (!inOrigine) failImport(QStringLiteral("La tabella da importare non esiste nel db di origine."));
    if (inDestinazione) failImport(QStringLiteral("La tabella da importare esiste già nel db di destinazione."));

    // Phase 1: the copy, rows removed when not wanted. The source file is
    // attached before the transaction, which the engine requires.
    std::optional<kl::Transaction> transaction;
    try {
        attachSourceDatabase(dbOrigine, dbDestinazione);
        transaction.emplace(dbDestinazione);
        dbDestinazione.execute(QStringLiteral("select * into ") + nomeTabella + QStringLiteral(" from ") +
                               sourceReference(dbOrigine, nomeTabella));
        if (!copiaRecord) dbDestinazione.execute(QStringLiteral("DELETE * FROM ") + nomeTabella, kl::FailOnError);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaTabella"));
        if (transaction) transaction->rollback();
        failImport(QStringLiteral("Errore di creazione tabella ") + nomeTabella +
                   QStringLiteral(" nel database di destinazione."));
    }

    // Phase 2: properties and indexes; a failure leaves no table.
    try {
        copyTableDetails(dbOrigine, dbDestinazione, nomeTabella);
        transaction->commit();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaTabella"));
        transaction->rollback();
        failImport(QStringLiteral("Errore durante l'importazione della tabella ") + nomeTabella);
    }
}

void ImportaQuery(kl::Database& dbOrigine, kl::Database& dbDestinazione, const QString& nomeQuery) {
    if (nomeQuery.isEmpty()) failImport(QStringLiteral("Nome query da importare non valido."));
    bool inOrigine = false;
    bool inDestinazione = false;
    try {
        inOrigine = kl::upgrade::hasQuery(dbOrigine, nomeQuery);
        if (inOrigine) inDestinazione = kl::upgrade::hasQuery(dbDestinazione, nomeQuery);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaQuery"));
        return;
    }
    if (!inOrigine) failImport(QStringLiteral("La query da importare non esiste nel db di origine."));
    if (inDestinazione) failImport(QStringLiteral("La query da importare esiste già nel db di destinazione."));

    kl::Transaction transaction(dbDestinazione);
    std::shared_ptr<kl::QueryDef> source;
    try {
        source = dbOrigine.queryDefs()[nomeQuery];
        auto made = dbDestinazione.createQueryDef();
        made->setName(source->name());
        made->setSql(source->sql());
        dbDestinazione.queryDefs().append(made);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaQuery"));
        transaction.rollback();
        failImport(QStringLiteral("Errore durante la creazione della query ") + nomeQuery +
                   QStringLiteral(" nel database di destinazione."));
    }
    try {
        const QString name = source->name();
        copyProperties(source->properties(),
                       [&dbDestinazione, &name] { return dbDestinazione.queryDefs()[name]->properties(); });
        transaction.commit();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("ImportaQuery"));
        transaction.rollback();
        failImport(QStringLiteral("Errore durante l'importazione della query ") + nomeQuery);
    }
}
