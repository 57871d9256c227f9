#include "rendiconto/ActivityCharacteristics.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "services/LoaderRun.h"

#include <QDate>

namespace {

using rendiconto::Campi;

// A date the service writes day/month/year; an empty field is no date.
kl::Variant dataGiornoMeseAnno(const QString& campo) {
    const QString testo = campo.trimmed();
    if (testo.isEmpty()) return kl::Variant::null();
    const QDate data = QDate::fromString(testo, QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("AggVerbali"));
    return kl::Variant(data);
}

// Edits the row of `rs` that `criterio` finds, or adds one.
void modificaOAggiungi(kl::Recordset& rs, const QString& criterio) {
    rs.findFirst(criterio);
    if (rs.noMatch())
        rs.addNew();
    else
        rs.edit();
}

void scriviCaratteristica(kl::Recordset& rs, const Campi& c) {
    modificaOAggiungi(rs, QStringLiteral("CodArgomento=") + rendiconto::intero(c[0]) +
                              QStringLiteral(" AND CodCaratteristica=") + rendiconto::intero(c[1]) +
                              QStringLiteral(" AND CodDiret=") + rendiconto::intero(c[2]) +
                              QStringLiteral(" AND IdAttivita=") + rendiconto::intero(c[5]) +
                              QStringLiteral(" AND AnnGest=") + sqlTesto(c[3]));
    rs.setField(u"CodArgomento", caricamento::inIntero(c[0]));
    rs.setField(u"CodCaratteristica", caricamento::inIntero(c[1]));
    rs.setField(u"CodDiret", caricamento::inByte(c[2]));
    rs.setField(u"NumPratica", kl::Variant(c[9]));
    rs.setField(u"AnnGest", kl::Variant(c[3]));
    rs.setField(u"Descrizione", kl::Variant(c[4]));
    rs.setField(u"IdAttivita", caricamento::inLong(c[5]));
    rs.setField(u"Risposta", kl::Variant(c[6]));
    rs.setField(u"RispostaValidata", kl::Variant(c[8]));
    if (c[8] == QLatin1String("N") || CampoInStringa(rs.field(u"RispostaCertificata"), QStringLiteral("str")).isEmpty())
        rs.setField(u"RispostaCertificata", kl::Variant(QString()));
    rs.update();
}

void scriviVerbale(kl::Recordset& rs, const Campi& c) {
    modificaOAggiungi(rs, QStringLiteral("Grup_Ope=") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore=") +
                              QString::number(g_Operatore) + QStringLiteral(" AND AnnGest=") + sqlTesto(c[8]) +
                              QStringLiteral(" AND NumPratica=") + sqlTesto(c[1]) + QStringLiteral(" AND NumVerbale=") +
                              rendiconto::intero(c[2]));
    rs.setField(u"Grup_Ope", kl::Variant(g_GrupOpe));
    rs.setField(u"Operatore", kl::Variant::fromLong(g_Operatore));
    rs.setField(u"AnnGest", kl::Variant(c[8]));
    rs.setField(u"IdConvenzione", caricamento::inLong(c[0]));
    rs.setField(u"NumPratica", kl::Variant(c[1]));
    rs.setField(u"NumVerbale", caricamento::inLong(c[2]));
    rs.setField(u"DataVerbale", dataGiornoMeseAnno(c[3]));
    rs.setField(u"Punteggio", kl::Variant(c[4].isEmpty() ? 0.0 : caricamento::numeroConPunto(c[4])));
    rs.setField(u"Note", kl::Variant(c[5]));
    rs.setField(u"Osservazioni", kl::Variant(c[6]));
    rs.setField(u"EsitoIspezione", kl::Variant(c[7]));
    rs.update();
}

bool carica(ContestoCaricamentoRend& contesto, const QString& nome, const rendiconto::RitentaInDebug& ritenta,
            const QString& percorso, const QString& tabella,
            const std::function<void(kl::Recordset&, const Campi&)>& scrivi) {
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        rendiconto::Scorrimento modo;
        modo.togliSpazi = true;
        rendiconto::scorriFile(contesto, percorso, modo, [&](const Campi& c) { scrivi(*rs, c); });
        rs->close();
        return true;
    });
}

}  // namespace

bool AggCaratteristiche(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("Resume")};
    if (carica(contesto, QStringLiteral("AggCaratteristiche"), ritenta, percorso, tabella, scriviCaratteristica))
        return true;
    kl::MsgBox(QStringLiteral("L'acquisizione dei dati delle Caratteristiche non è andata a buon fine."));
    return false;
}

bool AggVerbali(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella) {
    return carica(contesto, QStringLiteral("AggVerbali"), {}, percorso, tabella, scriviVerbale);
}
