#pragma once

#include "schema/SchemaDefs.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kl {
class Database;
}

// Upgrade databases as a delivery would bring them: files of the database
// layer carrying the installation's password, holding the listed objects as
// the installed schema defines them (and, for the objects the installation
// lacks, layouts of the test's own).
namespace upgrade_files {

// The delivery of Kl5500_agg.MDB: the two staging tables and their queries.
kl::schema::DatabaseDef caricaEstDelivery();
// The delivery of Kl5500_agg2.MDB: sixteen tables and eleven queries.
kl::schema::DatabaseDef agg2Delivery();

// The delivered text of a listed query: the installed one (or the test's
// own) with a mark that tells it apart.
QString deliveredSql(const QString& query);

// Creates the file and returns it open (exclusive), for rows to be added.
std::shared_ptr<kl::Database> create(const QString& path, const QString& password, const kl::schema::DatabaseDef& def);

// The definition without the named table or query.
kl::schema::DatabaseDef without(kl::schema::DatabaseDef def, const QString& name);

}  // namespace upgrade_files
