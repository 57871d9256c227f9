// The fields of a kl_spese.txt line written into a row: whatever way a field
// reaches the row, it holds what the recordset makes of the field's text,
// or it is refused (13) when it is no whole number within its column.

#include "maintenance/ApprovedExpenseLine.h"
#include "maintenance/RowsByKey.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// What a written field holds: its value's type and text, or the error its
// writing raised.
QString scritto(kl::Recordset& rs, int posizione, const std::function<void()>& scrivi) {
    if (const int errore = kl::test::errorNumberOf(scrivi)) return QStringLiteral("errore %1").arg(errore);
    const kl::Variant v = rs.field(posizione);
    if (v.isNull()) return QStringLiteral("Null");
    return QString::number(int(v.type())) + QLatin1Char('|') + kl::CStr(v);
}

TEST(CampiSpesaScaricataTest, WholeNumberFieldsHoldWhatTheRecordsetMakesOfTheirText) {
    QTemporaryDir dir;
    auto db = kl::Database::create(dir.filePath(QStringLiteral("spese.mdb")));
    db->execute(QStringLiteral("CREATE TABLE S (IdAttivita LONG, Cod_Gruppo BYTE, Cod_Spesa BYTE, "
                               "StatoAvanzamentoSpesa BYTE, IdCorsoPrincipale LONG, Parametro_Spesa DOUBLE, "
                               "Euro DOUBLE, Allievi_Valore SHORT, Totale_Spesa DOUBLE, Ore_Spesa DOUBLE, "
                               "TotEuro DOUBLE)"),
                kl::FailOnError);
    auto rs = db->openRecordset(QStringLiteral("S"), kl::RecordsetType::Dynaset);
    const CampiSpesaScaricata campi(*rs);
    // The fields of a line by their number (1-based), and their columns.
    const std::pair<int, const char16_t*> interi[] = {
        {1, u"IdAttivita"},        {2, u"Cod_Gruppo"},     {3, u"Cod_Spesa"}, {4, u"StatoAvanzamentoSpesa"},
        {5, u"IdCorsoPrincipale"}, {7, u"Allievi_Valore"},
    };
    ASSERT_EQ(rs->fieldType(rs->fieldIndex(u"Cod_Gruppo")), kl::dbType::Byte);
    ASSERT_EQ(rs->fieldType(rs->fieldIndex(u"Allievi_Valore")), kl::dbType::Integer);
    ASSERT_EQ(rs->fieldType(rs->fieldIndex(u"IdAttivita")), kl::dbType::Long);
    // Digits each type holds or not, at and past its bounds; texts that are
    // not plain digits.
    const char* testi[] = {"0",  "7",  "255", "256", "32767", "32768", "65536",      "999999999", "007", "000000300",
                           " 1", "1 ", "2,5", "2.5", "-1",    "+3",    "1000000000", "",          "x",   "1e3"};
    const QStringList valide{"1001", "2", "1", "18", "1001", "10", "3", "20", "5", "E"};
    int chiaviDiCifre = 0;
    for (const auto& [numero, colonna] : interi) {
        const int posizione = rs->fieldIndex(colonna);
        for (const char* testo : testi) {
            SCOPED_TRACE(QStringLiteral("field %1 \"%2\"").arg(numero).arg(QLatin1String(testo)).toStdString());
            std::array<QString, 51> linea;
            for (int k = 0; k < valide.size(); ++k) linea[size_t(k)] = valide[k];
            const std::array<QString, 51> base = linea;
            linea[size_t(numero - 1)] = QLatin1String(testo);
            rs->addNew();
            const QString dallaLinea = scritto(*rs, posizione, [&] { campi.scrivi(*rs, linea, false); });
            rs->cancelUpdate();
            rs->addNew();
            campi.scrivi(*rs, base, false);
            const QString dalTesto =
                scritto(*rs, posizione, [&] { rs->setField(posizione, kl::Variant(QString::fromLatin1(testo))); });
            rs->cancelUpdate();
            // Refused: what is not plain digits (blanks around allowed),
            // a number past the column, an empty field.
            const QString cifre = QString::fromLatin1(testo).trimmed();
            bool soloCifre = !cifre.isEmpty();
            for (const QChar ch : cifre) soloCifre = soloCifre && ch.isDigit();
            const int tipo = rs->fieldType(posizione);
            const qint64 massimo = tipo == kl::dbType::Byte ? 255 : tipo == kl::dbType::Integer ? 32767 : 2147483647;
            const bool rifiutato = cifre.isEmpty() || !soloCifre || cifre.toLongLong() > massimo;
            EXPECT_EQ(dallaLinea, rifiutato ? QStringLiteral("errore 13") : dalTesto);
            // A key of plain digits, its values handed over as the key's
            // reading found them.
            bool diCifre = false;
            const auto chiave = ricarica_scarico::chiaveDeiCampi(
                std::span<const QString>(linea.data(), 4), [](const QString& t) { return t; }, &diCifre);
            if (!diCifre) continue;
            ++chiaviDiCifre;
            rs->addNew();
            const QString dalleCifre =
                scritto(*rs, posizione, [&] { campi.scrivi(*rs, linea, false, chiave->constData()); });
            rs->cancelUpdate();
            EXPECT_EQ(dalleCifre, rifiutato ? QStringLiteral("errore 13") : dalTesto);
        }
    }
    EXPECT_GT(chiaviDiCifre, 40);
}

}  // namespace
