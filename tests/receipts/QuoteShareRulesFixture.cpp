#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/RunMode.h"

namespace receipts_test {

using namespace kl::test::fixture;

QuoteShareRulesFixture::QuoteShareRulesFixture() { g_StrutturaProgetto = QStringLiteral("N"); }

QuoteShareRulesFixture::~QuoteShareRulesFixture() {
    g_StrutturaProgetto.clear();
    g_ModoEsecuzione.clear();
    kl::setRawCommandLine(QString());
}

void QuoteShareRulesFixture::addPaidShare(const QString& progr, int idAttivita, const QString& voce, int sottoVoce,
                                          double euro, const kl::Variant& riconosciuto, int tipoGiustif) {
    dossier.addReceipt({.progr = progr,
                        .tipoGiustif = tipoGiustif,
                        .descrizione = "Spesa " + progr,
                        .numFattura = progr + "/2009",
                        .data = QDate(2009, 3, 2),
                        .dataQuietanza = QDate(2009, 3, 20),
                        .imponibileEuro = euro});
    dossier.addQuoteShare(progr, kAnnualitaNormale, idAttivita, voce, sottoVoce, euro, 100)
        .set("RiconosciutoQuotaParte", riconosciuto);
}

void QuoteShareRulesFixture::receipts(const QString& statement) {
    if (!g_cnVX7310 || !g_cnVX7310->isOpen()) ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    g_cnVX7310->execute(statement, kl::FailOnError);
}

kl::Variant QuoteShareRulesFixture::receiptsValue(const QString& query) {
    if (!g_cnVX7310 || !g_cnVX7310->isOpen()) ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    const auto rs = g_cnVX7310->openRecordset(query, kl::RecordsetType::Snapshot);
    return rs->eof() ? kl::Variant::null() : rs->field(0);
}

kl::Variant QuoteShareRulesFixture::localValue(const QString& query) {
    const auto rs = g_dbKL5500->openRecordset(query, kl::RecordsetType::Snapshot);
    return rs->eof() ? kl::Variant::null() : rs->field(0);
}

void QuoteShareRulesFixture::perOgniLetturaDellaScansione(const QString& controllo,
                                                          const std::function<void(const QString& box)>& verifica) {
    struct Caso {
        const char* label;
        std::function<void()> guasto;
        QString box;
    };
    const Caso casi[] = {
        {"excess", [] {}, QString()},
        {"receipts connection closed", [] { ChiudiConnessioneVX7310(); },
         controllo + QStringLiteral(" - attività 1003 - 3420 - ")},
        {"activity types empty", [] { g_TipoAttRendiconto.clear(); }, controllo + QStringLiteral(" - 3075 - ")},
        {"a kind without a total",
         [this] {
             sql(QStringLiteral("UPDATE Corsi SET TipoAttivita = 'Z' WHERE IdAttivita = 1003"));
             g_TipoAttRendiconto = QStringLiteral("('Z')");
         },
         controllo + QStringLiteral(" - attività 1003 - ")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.label);
        kl::Transaction undo(*g_dbKL5500);
        g_TipoAttRendiconto = QStringLiteral("('I')");
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        c.guasto();
        verifica(c.box);
        undo.rollback();
    }
}

}  // namespace receipts_test
