// The descriptions the platform gives its error numbers, as every
// "number - description" box and log line quotes them: the users read them in
// Italian, whichever layer raised the error.

#include "platform/base/AppError.h"
#include "platform/base/ErrorTexts.h"
#include "platform/db/DbErrors.h"
#include "platform/jetsql/JetErrors.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Words of the English texts the layers once gave; none stands in an Italian
// description.
bool readsEnglish(const QString& text) {
    static const QRegularExpression
        english(QStringLiteral(
                    "\\b(the|not|cannot|could|error|invalid|found|already|exists|mismatch|field|table|syntax|"
                    "statement|engine|you|object|variable|access|path|must|than|such|no)\\b"),
                QRegularExpression::CaseInsensitiveOption);
    // Names the engine's texts quote as they are (SQL words, properties).
    QString words = text;
    words.remove(QRegularExpression(QStringLiteral(
        "'[^']*'|\\b(INSERT INTO|SELECT|UPDATE|DELETE|PROCEDURE|FROM|JOIN|ORDER BY|CREATE TABLE|CREATE INDEX|"
        "ALTER TABLE|DROP TABLE|DROP INDEX|CONSTRAINT|PARAMETERS|TableDef|Index|Required|True|Null|With|"
        "AddNew|Edit|CancelUpdate|Update|Return|GoSub|Resume|Sub|Function|For|SQL|I/O|DLL)\\b")));
    return english.match(words).hasMatch();
}

TEST(ErrorTexts, EveryNumberTheLayersRaiseHasItsItalianDescription) {
    // The runtime's trappable errors the program and its layers raise or
    // trap, then the database engine's and the SQL translator's.
    const int runtime[] = {3,  5,  6,  7,  9,  11, 13, 14, 51, 52, 53, 54,  55,  57,
                           58, 61, 62, 67, 68, 70, 71, 75, 76, 91, 94, 380, 481, 482};
    const int engine[] = {
        kl::dberr::ReservedError,
        kl::dberr::InvalidArgument,
        kl::dberr::TableExists,
        kl::dberr::ObjectNotFound,
        kl::dberr::ObjectExists,
        kl::dberr::NoCurrentIndex,
        kl::dberr::UpdateWithoutEdit,
        kl::dberr::NoCurrentRecord,
        kl::dberr::DuplicateKey,
        kl::dberr::FileNotFound,
        kl::dberr::DiskFull,
        kl::dberr::ReadOnlyObject,
        kl::dberr::InvalidPassword,
        kl::dberr::NoTransaction,
        kl::dberr::SystemResourceExceeded,
        kl::dberr::DiskError,
        3044,
        kl::dberr::FileInUse,
        kl::dberr::RecordTooLarge,
        kl::dberr::CorruptDatabase,
        kl::dberr::CannotOpenFile,
        kl::dberr::NullInIndex,
        kl::dberr::OperationCanceled,
        kl::dberr::TooFewParameters,
        kl::dberr::CannotExecuteSelect,
        kl::dberr::QuerySyntax,
        kl::dberr::InputTableNotFound,
        kl::dberr::AmbiguousField,
        kl::dberr::UndefinedFunction,
        kl::dberr::InvalidName,
        kl::dberr::UnknownInsertField,
        kl::dberr::FieldTooSmall,
        kl::dberr::FieldNotUpdatable,
        kl::dberr::RecordDeleted,
        kl::dberr::DuplicateFieldName,
        kl::dberr::DatabaseExists,
        kl::dberr::InvalidOperation,
        kl::dberr::InvalidFieldType,
        kl::dberr::NoFieldDefined,
        kl::dberr::ItemNotFound,
        kl::dberr::PropertyNotFound,
        kl::dberr::IndexFieldCannotBeDeleted,
        kl::dberr::PrimaryKeyExists,
        kl::dberr::InRelationship,
        kl::dberr::UnionColumnCount,
        kl::dberr::RequiredField,
        kl::dberr::ZeroLengthField,
        kl::dberr::UnrecognizedFormat,
        kl::dberr::ValuesAndFieldsDiffer,
        kl::dberr::DatabaseOpenedExclusively,
        kl::dberr::QueryTooComplex,
        kl::dberr::AlreadyInCollection,
        kl::dberr::IndexNameExists,
        kl::dberr::TableDoesNotExist,
        kl::dberr::ObjectInvalid,
        kl::dberr::DataTypeConversion,
        kl::dberr::TypeMismatchInExpression,
        kl::dberr::NotAnIndex,
        kl::dberr::RowChangedSinceRead,
    };
    const QString unknown = kl::standardErrorDescription(-1);
    for (int n : runtime) {
        const QString text = kl::standardErrorDescription(n);
        EXPECT_FALSE(text.isEmpty()) << n;
        EXPECT_NE(text, unknown) << n;
        EXPECT_FALSE(readsEnglish(text)) << n << ": " << text.toStdString();
    }
    for (int n : engine) {
        const QString text = kl::dbErrorDescription(n, QStringLiteral("Corsi"));
        EXPECT_FALSE(text.isEmpty()) << n;
        EXPECT_NE(text, unknown) << n;
        EXPECT_FALSE(text.contains(QLatin1String("%1"))) << n;
        EXPECT_FALSE(readsEnglish(text)) << n << ": " << text.toStdString();
    }
    for (auto kind : {kl::jet::ErrorKind::Expression,       kl::jet::ErrorKind::StringSyntax,
                      kl::jet::ErrorKind::DateSyntax,       kl::jet::ErrorKind::UndefinedFunction,
                      kl::jet::ErrorKind::InvalidStatement, kl::jet::ErrorKind::FromClause,
                      kl::jet::ErrorKind::InsertInto,       kl::jet::ErrorKind::JoinOperation,
                      kl::jet::ErrorKind::OrderBy,          kl::jet::ErrorKind::SelectStatement,
                      kl::jet::ErrorKind::AfterEnd,         kl::jet::ErrorKind::Update,
                      kl::jet::ErrorKind::Delete,           kl::jet::ErrorKind::CreateTable,
                      kl::jet::ErrorKind::CreateIndex,      kl::jet::ErrorKind::FieldDefinition,
                      kl::jet::ErrorKind::AlterTable,       kl::jet::ErrorKind::Drop,
                      kl::jet::ErrorKind::Constraint,       kl::jet::ErrorKind::Parameters}) {
        try {
            kl::jet::throwSyntax(kind, QStringLiteral("a b"));
            ADD_FAILURE() << int(kind);
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::jet::errorNumber(kind));
            EXPECT_FALSE(e.description().isEmpty()) << int(kind);
            EXPECT_FALSE(readsEnglish(e.description())) << int(kind) << ": " << e.description().toStdString();
        }
    }
}

// The texts the users meet most, word for word, and the number kept in front.
TEST(ErrorTexts, TheCommonTextsAsTheUsersReadThem) {
    const struct {
        int number;
        QString arg;
        QString line;
    } cases[] = {
        {13, {}, "13 - Tipo non corrispondente"},
        {6, {}, "6 - Overflow"},
        {94, {}, "94 - Uso non valido di Null"},
        {75, {}, "75 - Errore di accesso al percorso/file"},
        {3021, {}, "3021 - Nessun record corrente."},
        {3022,
         {},
         "3022 - Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori duplicati "
         "nell'indice, nella chiave primaria o nella relazione."},
        {3163,
         {},
         "3163 - Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. "
         "Provare a inserire o incollare una quantità inferiore di dati."},
        {3265, {}, "3265 - Elemento non trovato nell'insieme."},
        {3024, "C:\\KL\\R140_CORSI.txt", "3024 - Impossibile trovare il file 'C:\\KL\\R140_CORSI.txt'."},
        {3315, "Cognome", "3315 - Il campo 'Cognome' non può essere una stringa di lunghezza zero."},
    };
    for (const auto& c : cases) {
        const kl::AppError e(c.number, kl::dbErrorDescription(c.number, c.arg));
        EXPECT_EQ(e.numberAndDescription(), c.line);
    }
    // The runtime knows no text for the engine's numbers: its standard text
    // of 3343 is the generic one, as the upgrade lists' message shows it.
    EXPECT_EQ(kl::standardErrorDescription(3343), "Errore definito dall'applicazione o dall'oggetto");
    EXPECT_EQ(kl::errorTextPattern(4242), QString());
}

}  // namespace
