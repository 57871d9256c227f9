#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

namespace kl {
class Database;
class TableDef;
class QueryDef;
}  // namespace kl

// The primitives through which the structure upgrade adds fields to tables
// and output columns to stored queries. Each compares names exactly, letter
// case included, and gives a result byte:
//   0 the change was made;
//   1 nothing was changed, the target was already in the requested state;
//   2 failure, already reported by the primitive's own message box (error
//     icon); the database is left as it was before the call.
// Every primitive runs in one transaction of the database (a savepoint of
// the caller's), so a failure half-way leaves nothing of its change.

// A field as the upgrade defines it; Null stands for "not set".
struct DefinizioneCampo {
    QString nome;
    int tipo = 0;  // 1 Boolean, 2 Byte, 3 Integer, 4 Long, 7 Double, 8 Date, 10 Text, 12 Memo
    kl::Variant dimensione = kl::Variant::null();       // Text: its size
    int posizione = 0;                                  // OrdinalPosition; 0 leaves the field after the others
    bool required = false;                              // always applied
    kl::Variant allowZeroLength = kl::Variant::null();  // a Boolean, or Null
    kl::Variant valoreDefault = kl::Variant::null();    // DefaultValue, or Null
};

// A field of a number, Yes/No or Date type (no size).
DefinizioneCampo campoNumero(const QString& nome, int tipo, int posizione = 0,
                             const kl::Variant& valoreDefault = kl::Variant::null(), bool required = false);
// A Text field of the given size.
DefinizioneCampo campoTesto(const QString& nome, int dimensione, int posizione, const kl::Variant& allowZeroLength,
                            const kl::Variant& valoreDefault);

// Adds the field to the table when missing (0). A present field gives 1:
// with `mantieniEsistente` True nothing else happens; with it False the
// field keeps its definition but, when the type is Text, every row is set to
// the default again. A Text field just added has the default (an empty text
// for a Null default) written into every existing row. "UPDATE <table> SET
// <field> = '<default>'" runs without the fail-on-error option.
// Messages: "AddField - tabella <t> non presente nel db <path>..." (title
// "Aggiunta campo") when the table is not in the database; "AddField -
// Errore <n> --> <description>" (title "AddField") on any error, for instance
// a field present under another letter case (3191).
quint8 AddField(const DefinizioneCampo& campo, kl::TableDef& tabella, kl::Database& db, bool mantieniEsistente);

// Adds the field to the table when missing (ordinal position set only when
// above 0, no UPDATE) and, when the stored query has no output column of
// that name, splices ", <table>.<field>" before the first "FROM" of its SQL.
// 0 when added to both, 1 when either had it. A query text without "FROM"
// is a failure (5). Messages as AddField's, with "AddField2".
quint8 AddField2(const DefinizioneCampo& campo, kl::TableDef& tabella, kl::QueryDef& query, kl::Database& db);

// Splices the table's field into the stored query's output as AddField2
// does; the table is not looked up, only its name is used. 1 when the query
// already outputs a column of that name. Messages with "AddField3".
quint8 AddField3(const QString& nomeCampo, kl::TableDef& tabella, kl::QueryDef& query, kl::Database& db);

// The query text with " , <table>.<field> " put before its first "FROM"
// (upper case, exact match). Raises 5 when the text has no "FROM".
QString InserisciCampoInQuery(const QString& sql, const QString& tabella, const QString& campo);
