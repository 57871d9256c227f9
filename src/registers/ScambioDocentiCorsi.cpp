#include "registers/ScambioDocentiCorsi.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "registers/CostoOrario.h"
#include "registers/EsitoCodiceFiscale.h"

#include <cmath>
#include <optional>

namespace scambio_docenti_corsi {

// A field as the system writes a value: a number in the Italian form, no
// thousands separator; Null as an empty field.
QString valore(const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); }

// The record's fields read as the file's numbers: an empty or non-numeric
// field raises 13, one out of its range 6.
struct ValoriDocCorsi {
    QString gruppo;
    double operatore = 0;
    QString progrAttivita;
    QString annoInizio;
    qint16 progrAccorp = 0;
    QString annGest;
    QString codFiscale;
    qint16 ore = 0;
    double costoEuro = 0;
    quint8 tipo = 0;
};

ValoriDocCorsi leggi(const CampiScambio& campi) {
    const auto campo = [&campi](int i) { return kl::Variant(campi[size_t(i)].trimmed()); };
    ValoriDocCorsi v;
    v.gruppo = campi[1].trimmed();
    v.operatore = kl::CDbl(campo(2));
    v.progrAttivita = campi[3].trimmed();
    v.annoInizio = campi[4].trimmed();
    v.progrAccorp = kl::CInt(campo(5));
    v.annGest = campi[6].trimmed();
    v.codFiscale = campi[7].trimmed();
    v.ore = kl::CInt(campo(8));
    v.costoEuro = kl::CDbl(campo(9));
    v.tipo = kl::CByte(campo(10));
    return v;
}

const QString kParametri = QStringLiteral(
    "PARAMETERS [pGruppo] Text(255), [pOperatore] Double, [pProgr] Text(255), [pAnno] Text(255), [pAccorp] Short, "
    "[pAnnGest] Text(255); ");

const QString kChiave = QStringLiteral(
    "GrupOpe = [pGruppo] AND Operatore = [pOperatore] AND ProgrAttivita = [pProgr] AND AnnoInizio = [pAnno] "
    "AND ProgrAccorp = [pAccorp] AND AnnGest = [pAnnGest]");

kl::Parameters chiave(const ValoriDocCorsi& v) {
    return {{QStringLiteral("pGruppo"), kl::Variant(v.gruppo)},
            {QStringLiteral("pOperatore"), kl::Variant(v.operatore)},
            {QStringLiteral("pProgr"), kl::Variant(v.progrAttivita)},
            {QStringLiteral("pAnno"), kl::Variant(v.annoInizio)},
            {QStringLiteral("pAccorp"), kl::Variant::fromInteger(v.progrAccorp)},
            {QStringLiteral("pAnnGest"), kl::Variant(v.annGest)}};
}

// The course with the record's key; none when the dossier is not held.
std::optional<qint32> corso(const ValoriDocCorsi& v) {
    const auto rs =
        g_dbKL5500->openRecordset(kParametri + QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + kChiave,
                                  kl::RecordsetType::Snapshot, 0, chiave(v));
    if (rs->eof()) return std::nullopt;
    return kl::CLng(rs->field(0));
}

}  // namespace scambio_docenti_corsi

namespace sdc = scambio_docenti_corsi;

QStringList RigheDocCorsiExt() {
    QStringList righe{RigaTestata(QStringLiteral("DOCENTI SU CORSO"))};
    const auto rs = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, "
                       "Corsi.ProgrAccorp, Corsi.AnnGest, DocentiCorsi.CodFiscale, DocentiCorsi.OreDocenza, "
                       "DocentiCorsi.CostoOrario, DocentiCorsi.CostoOrarioEuro, DocentiCorsi.TipoDocente FROM Corsi "
                       "INNER JOIN DocentiCorsi ON Corsi.IdAttivita = DocentiCorsi.IdAttivita ORDER BY Corsi.GrupOpe, "
                       "Corsi.Operatore, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, "
                       "DocentiCorsi.CodFiscale"),
        kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList campi{QStringLiteral("A")};
        for (const char* colonna : {"GrupOpe", "Operatore", "ProgrAttivita", "AnnoInizio", "ProgrAccorp", "AnnGest",
                                    "CodFiscale", "OreDocenza", "CostoOrarioEuro", "TipoDocente"})
            campi << sdc::valore(rs->field(QLatin1String(colonna)));
        righe << RigaRecord(campi);
    }
    return righe;
}

void EsportaDocentiCorso() {
    kl::textfile::writeLines(kl::inProgramFolder(QStringLiteral("DocCorsiExt.txt")), RigheDocCorsiExt());
}

bool VerificaRecordDocCorsi(StatoScambio& stato, const QString& riga) {
    const auto rifiuta = [&stato](const QString& motivo) {
        stato.motivo = motivo;
        return false;
    };
    switch (ScomponiRecordDocenti(stato.campi, riga)) {
    case EsitoScomposizione::Ok: break;
    case EsitoScomposizione::Overflow: stato.fermata = true; return rifiuta(motivo_scambio::kFuoriIntervallo);
    case EsitoScomposizione::TroppiCampi: return rifiuta(motivo_scambio::kNonPrevisto);
    }
    sdc::ValoriDocCorsi v;
    try {
        v = sdc::leggi(stato.campi);
    } catch (const kl::AppError& e) {
        if (e.number() == kl::err::Overflow) {
            stato.fermata = true;
            return rifiuta(motivo_scambio::kFuoriIntervallo);
        }
        return rifiuta(motivo_scambio::kNonPrevisto);
    }
    if (riga.contains(QLatin1Char('\t'))) return rifiuta(motivo_scambio::kTabulazione);
    if (v.codFiscale.size() != 16 || !VerificaFormatoCodFiscale(v.codFiscale))
        return rifiuta(motivo_scambio::kCodiceFiscale);
    if (!EsisteRecord(QStringLiteral("DocentiAnagrafica"), QStringLiteral("CodFiscale"), v.codFiscale))
        return rifiuta(QStringLiteral("NON ESISTE LA CORRSIPONDENTE SCHEDA ANAGRAFICA CON QUESTO CODICE FISCALE"));
    const auto id = sdc::corso(v);
    if (!id) return rifiuta(QStringLiteral("DOCENZA RELATIVA AD ATTIVITA' NON PRESENTE OPPURE CHIAVE INCOMPLETA"));
    if (!g_dbKL5500
             ->openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdAttivita = %1 AND "
                                            "RendicontoTrasmesso = True")
                                 .arg(*id),
                             kl::RecordsetType::Snapshot)
             ->eof())
        return rifiuta(QStringLiteral("DOCENZA RELATIVA AD ATTIVITA' CON MOD. R1 TRASMESSO"));
    if (!g_dbKL5500
             ->openRecordset(sdc::kParametri + QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + sdc::kChiave +
                                 QStringLiteral(" AND TipoAttivita = 'I'"),
                             kl::RecordsetType::Snapshot, 0, sdc::chiave(v))
             ->eof())
        return rifiuta(QStringLiteral("DOCENZA RELATIVA AD INTERVENTO HANDICAP."));
    if (g_dbKL5500
            ->openRecordset(QStringLiteral("SELECT TipoDocente FROM TipoDocenti WHERE TipoDocente = %1").arg(v.tipo),
                            kl::RecordsetType::Snapshot)
            ->eof())
        return rifiuta(QStringLiteral("TIPOLOGIA DOCENZA NON PREVISTA"));
    // What the details window refuses on the card is refused here too.
    if (v.ore < 0) return rifiuta(QStringLiteral("IL NUMERO DI ORE DI DOCENZA NON E' VALIDO."));
    if (v.costoEuro < 0) return rifiuta(QStringLiteral("IL COSTO ORARIO NON E' VALIDO."));
    return true;
}

void ScriviDocCorsi(StatoScambio& stato) {
    const sdc::ValoriDocCorsi v = sdc::leggi(stato.campi);
    const auto id = sdc::corso(v);
    if (!id) throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    kl::Transaction transazione(*g_dbKL5500);
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("PARAMETERS [pCodFiscale] Text(255); SELECT * FROM DocentiCorsi WHERE "
                                                 "IdAttivita = %1 AND CodFiscale = [pCodFiscale]")
                                      .arg(*id),
                                  kl::RecordsetType::Dynaset, 0,
                                  {{QStringLiteral("pCodFiscale"), kl::Variant(v.codFiscale)}});
    rs->eof() ? rs->addNew() : rs->edit();
    rs->setField("IdAttivita", kl::Variant::fromLong(*id));
    rs->setField("CodFiscale", v.codFiscale);
    rs->setField("OreDocenza", kl::Variant::fromInteger(v.ore));
    rs->setField("CostoOrarioEuro", v.costoEuro);
    rs->setField("CostoOrario", std::nearbyint(v.costoEuro * kLireEuro));
    rs->setField("TipoDocente", kl::Variant::fromByte(v.tipo));
    rs->update();
    transazione.commit();
    ++stato.importati;
}

void ElaboraRigaDocCorsi(StatoScambio& stato, const QString& riga) {
    ElaboraRigaScambio(stato, riga, VerificaRecordDocCorsi, ScriviDocCorsi);
}

EsitoImportazione CaricaDocCorsiTxt() { return CaricaFileScambio(QStringLiteral("DocCorsiExt"), ElaboraRigaDocCorsi); }
