#include "registers/RegistroPersone.h"

#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/EsitoCodiceFiscale.h"

QString ProgressivoCinqueCifre(qint64 numero) { return QString::number(numero).rightJustified(5, QLatin1Char('0')); }

QString CalcolaProgressivoNuovo(kl::Database& db, const QString& tabella) {
    const auto rs =
        db.openRecordset(QStringLiteral("SELECT Count(*) AS N FROM ") + tabella, kl::RecordsetType::Snapshot);
    const qint64 righe = rs->eof() || rs->field(0).isNull() ? 0 : qint64(rs->field(0).numberValue());
    return ProgressivoCinqueCifre(righe + 1);
}

QString CompletaDueCifre(const QString& testo) { return testo.size() == 1 ? QLatin1Char('0') + testo : testo; }

bool PersonaNonIscritta(kl::Database& db, const QString& tabellaIscrizioni, const QString& codFiscale) {
    const auto rs = db.openRecordset(QStringLiteral("SELECT DISTINCT CodFiscale FROM ") + tabellaIscrizioni +
                                         QStringLiteral(" WHERE CodFiscale = ") + sqlTesto(codFiscale),
                                     kl::RecordsetType::Snapshot);
    return rs->eof();
}

void RiportaCodFiscaleIscrizioni(kl::Database& db, const QString& tabellaIscrizioni, const QString& codicePrima,
                                 const QString& codiceNuovo) {
    if (codicePrima == codiceNuovo) return;
    db.execute(QStringLiteral("UPDATE ") + tabellaIscrizioni + QStringLiteral(" SET CodFiscale = ") +
                   sqlTesto(codiceNuovo) + QStringLiteral(" WHERE CodFiscale = ") + sqlTesto(codicePrima),
               kl::FailOnError);
}

bool CodFiscaleLibero(kl::Database& db, const QString& tabella, bool inserimento, const QString& codiceMemorizzato,
                      const QString& digitato) {
    if (!inserimento && codiceMemorizzato == digitato) return true;
    const auto rs = db.openRecordset(QStringLiteral("SELECT CodFiscale FROM ") + tabella +
                                         QStringLiteral(" WHERE CodFiscale = ") + sqlTesto(digitato),
                                     kl::RecordsetType::Snapshot);
    return rs->eof();
}

EsitoConfronto ConfrontaCodFiscale(kl::Database& db, const QString& tabella, const ConfrontoCodFiscale& dati,
                                   SceltaCodiceFiscale& scelta, const std::function<QString()>& codiceAttuale) {
    if (dati.calcolato.isEmpty()) {
        g_EsitoCodiceFiscale = esito_cf::kImpossibile;
        return EsitoConfronto::Valido;
    }
    // A code the user forced stays as stored until its data change.
    if (!dati.inserimento && dati.forzatoMemorizzato && dati.codiceMemorizzato == dati.digitato &&
        dati.calcolato == dati.calcolatoMemorizzato)
        return EsitoConfronto::Valido;
    if (!VerificaCodFiscale(dati.digitato, dati.calcolato, scelta)) return EsitoConfronto::SceltaChiusa;
    if (!CodFiscaleLibero(db, tabella, dati.inserimento, dati.codiceMemorizzato, codiceAttuale()))
        return EsitoConfronto::Duplicato;
    return EsitoConfronto::Valido;
}

void ScriviColonneCodFiscale(kl::Recordset& riga, const QString& digitato, const QString& calcolato) {
    const QString& esito = g_EsitoCodiceFiscale;
    const auto scrivi = [&](const QString& codice, const kl::Variant& calc, bool forzato, bool errato) {
        riga.setField("CodFiscale", codice);
        riga.setField("CodFiscaleCalc", calc);
        riga.setField("CodFiscaleForz", forzato);
        riga.setField("CodFiscaleErr", errato);
    };
    if (esito == esito_cf::kCorretto || esito == esito_cf::kOmonimia)
        scrivi(digitato, calcolato, false, false);
    else if (esito == esito_cf::kUtente)
        scrivi(digitato, calcolato, true, true);
    else if (esito == esito_cf::kCalcolato)
        scrivi(calcolato, calcolato, false, false);
    else if (esito == esito_cf::kImpossibile)
        scrivi(digitato, QString(), true, false);
    else
        riga.setField("CodFiscale", digitato);
}
