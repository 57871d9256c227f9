#include "registers/ScambioDocentiCorsi.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/RowsByKey.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/ValueRules.h"
#include "registers/CostoOrario.h"
#include "registers/EsitoCodiceFiscale.h"

#include <QHash>

#include <cmath>
#include <memory>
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

// What the checks ask of the course a record's key names: the course (none
// when the dossier is not held), whether its final report was
// transmitted, whether a course of that key is a handicap intervention.
struct Corso {
    std::optional<qint32> id;
    bool trasmesso = false;
    bool handicap = false;
};

bool vuota(const QString& sql) { return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot)->eof(); }

// A course's key as the lookup compares it: the texts as the database
// compares texts, the operator and the merge progressive as numbers.
QString numeroChiave(double n) {
    // Whole numbers, the usual ones, without the cost of the shortest exact
    // form.
    if (n == std::trunc(n) && std::abs(n) < 1e15) return QString::number(qint64(n));
    return QString::number(n, 'g', 17);
}

QString chiaveCorso(const QString& gruppo, double operatore, const QString& progrAttivita, const QString& annoInizio,
                    double progrAccorp, const QString& annGest) {
    const QChar s(u'\x1f');
    return kl::db::textKey(gruppo) + s + numeroChiave(operatore) + s + kl::db::textKey(progrAttivita) + s +
           kl::db::textKey(annoInizio) + s + numeroChiave(progrAccorp) + s + kl::db::textKey(annGest);
}

// What the import of one file reads once and keeps, so that each record
// costs the same however many the tables hold: the register's tax codes,
// the courses and teacher types already looked up, and the assignments
// open for their writes, found by course and tax code among the rows read
// once.
class Importazione {
public:
    Importazione()
        : docenze_(g_dbKL5500->openRecordset(QStringLiteral("DocentiCorsi"), kl::RecordsetType::Dynaset)),
          righe_(ricarica_scarico::ColonneChiave{{QStringLiteral("IdAttivita")}, {QStringLiteral("CodFiscale")}, {}}) {
        leggiCorsi();
    }

    bool registrato(const QString& codFiscale) const { return codici_.contiene(codFiscale); }
    // The course the record's key names, of the courses read once: of
    // several with the key, the first the table gives.
    Corso corso(const ValoriDocCorsi& v);
    bool tipoPrevisto(quint8 tipo);
    void scrivi(qint32 id, const ValoriDocCorsi& v);

    // The values of the record the check has just accepted, and its course.
    struct Accettato {
        ValoriDocCorsi valori;
        qint32 id = 0;
    };
    std::optional<Accettato> accettato;

private:
    void leggiCorsi();

    CodiciRegistrati codici_;
    // By chiaveCorso; the last record's key values with their course.
    QHash<QString, Corso> corsi_;
    std::optional<std::pair<ValoriDocCorsi, Corso>> ultimo_;
    QHash<quint8, bool> tipi_;
    std::unique_ptr<kl::Recordset> docenze_;
    ricarica_scarico::RigheChiave righe_;
};

void Importazione::leggiCorsi() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, GrupOpe, Operatore, ProgrAttivita, "
                                                             "AnnoInizio, ProgrAccorp, AnnGest, "
                                                             "TipoAttivita, RendicontoTrasmesso FROM Corsi"),
                                              kl::RecordsetType::Snapshot);
    const QString handicap = kl::db::textKey(QStringLiteral("I"));
    for (; !rs->eof(); rs->moveNext()) {
        // A Null in the key equals no record's value.
        bool completa = true;
        for (int c = 1; c <= 6; ++c) completa = completa && !rs->field(c).isNull();
        if (!completa) continue;
        const QString chiave = chiaveCorso(kl::CStr(rs->field(1)), kl::CDbl(rs->field(2)), kl::CStr(rs->field(3)),
                                           kl::CStr(rs->field(4)), kl::CDbl(rs->field(5)), kl::CStr(rs->field(6)));
        auto corso = corsi_.find(chiave);
        if (corso == corsi_.end()) {
            const kl::Variant trasmesso = rs->field(8);
            corso = corsi_.insert(chiave, {kl::CLng(rs->field(0)), !trasmesso.isNull() && trasmesso.boolValue()});
        }
        const kl::Variant tipo = rs->field(7);
        if (!tipo.isNull() && kl::db::textKey(kl::CStr(tipo)) == handicap) corso->handicap = true;
    }
}

// serves: PrimoValore
Corso Importazione::corso(const ValoriDocCorsi& v) {
    // The records of one course follow one another (the export writes them
    // by course): the last course found answers most of them.
    const auto stessoCorso = [&v](const ValoriDocCorsi& u) {
        return u.gruppo == v.gruppo && u.operatore == v.operatore && u.progrAttivita == v.progrAttivita &&
               u.annoInizio == v.annoInizio && u.progrAccorp == v.progrAccorp && u.annGest == v.annGest;
    };
    if (!ultimo_ || !stessoCorso(ultimo_->first))
        ultimo_.emplace(v, corsi_.value(chiaveCorso(v.gruppo, v.operatore, v.progrAttivita, v.annoInizio,
                                                    double(v.progrAccorp), v.annGest)));
    return ultimo_->second;
}

bool Importazione::tipoPrevisto(quint8 tipo) {
    auto trovato = tipi_.find(tipo);
    if (trovato == tipi_.end())
        trovato =
            tipi_.insert(tipo,
                         !vuota(
                             QStringLiteral("SELECT TipoDocente FROM TipoDocenti WHERE TipoDocente = %1").arg(tipo)));
    return *trovato;
}

void Importazione::scrivi(qint32 id, const ValoriDocCorsi& v) {
    try {
        righe_.scrivi(
            *docenze_, ricarica_scarico::chiaveConTesti({double(id)}, {v.codFiscale}),
            [&](kl::Recordset& rs) {
                rs.setField("IdAttivita", kl::Variant::fromLong(id));
                rs.setField("CodFiscale", v.codFiscale);
                rs.setField("OreDocenza", kl::Variant::fromInteger(v.ore));
                rs.setField("CostoOrarioEuro", v.costoEuro);
                rs.setField("CostoOrario", std::nearbyint(v.costoEuro * kLireEuro));
                rs.setField("TipoDocente", kl::Variant::fromByte(v.tipo));
            },
            true);
    } catch (...) {
        if (docenze_->editMode() != kl::EditMode::None) docenze_->cancelUpdate();
        throw;
    }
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

namespace scambio_docenti_corsi {

// Checks one assignment record, leaving its fields in the slots; false
// with the reason set when it is refused (and the stop requested for a
// number out of range).
bool VerificaRecordDocCorsi(Importazione& importazione, StatoScambio& stato, const QString& riga) {
    importazione.accettato.reset();
    const auto rifiuta = [&stato](const QString& motivo) {
        stato.motivo = motivo;
        return false;
    };
    switch (ScomponiRecordDocenti(stato.campi, riga)) {
    case EsitoScomposizione::Ok: break;
    case EsitoScomposizione::Overflow: stato.fermata = true; return rifiuta(motivo_scambio::kFuoriIntervallo);
    case EsitoScomposizione::TroppiCampi: return rifiuta(motivo_scambio::kNonPrevisto);
    }
    ValoriDocCorsi v;
    try {
        v = leggi(stato.campi);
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
    if (!importazione.registrato(v.codFiscale))
        return rifiuta(QStringLiteral("NON ESISTE LA CORRSIPONDENTE SCHEDA ANAGRAFICA CON QUESTO CODICE FISCALE"));
    const Corso corso = importazione.corso(v);
    if (!corso.id)
        return rifiuta(QStringLiteral("DOCENZA RELATIVA AD ATTIVITA' NON PRESENTE OPPURE CHIAVE INCOMPLETA"));
    if (corso.trasmesso) return rifiuta(QStringLiteral("DOCENZA RELATIVA AD ATTIVITA' CON MOD. R1 TRASMESSO"));
    if (corso.handicap) return rifiuta(QStringLiteral("DOCENZA RELATIVA AD INTERVENTO HANDICAP."));
    if (!importazione.tipoPrevisto(v.tipo)) return rifiuta(QStringLiteral("TIPOLOGIA DOCENZA NON PREVISTA"));
    // What the details window refuses on the card is refused here too.
    if (v.ore < 0) return rifiuta(QStringLiteral("IL NUMERO DI ORE DI DOCENZA NON E' VALIDO."));
    if (v.costoEuro < 0) return rifiuta(QStringLiteral("IL COSTO ORARIO NON E' VALIDO."));
    importazione.accettato = {v, *corso.id};
    return true;
}

// Writes the assignment whose fields are in the slots: those the check
// just read and accepted, or read again.
void ScriviDocCorsi(Importazione& importazione, StatoScambio& stato) {
    if (!importazione.accettato) {
        const ValoriDocCorsi v = leggi(stato.campi);
        const auto id = importazione.corso(v).id;
        if (!id) throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
        importazione.accettato = {v, *id};
    }
    const auto [v, id] = *importazione.accettato;
    importazione.accettato.reset();
    importazione.scrivi(id, v);
    ++stato.importati;
}

}  // namespace scambio_docenti_corsi

EsitoImportazione CaricaDocCorsiTxt() {
    sdc::Importazione importazione;
    // serves: ElaboraRigaDocCorsi
    return CaricaFileScambio(QStringLiteral("DocCorsiExt"), [&](StatoScambio& stato, const QString& riga) {
        ElaboraRigaScambio(
            stato, riga,
            [&](StatoScambio& s, const QString& r) { return sdc::VerificaRecordDocCorsi(importazione, s, r); },
            [&](StatoScambio& s) { sdc::ScriviDocCorsi(importazione, s); });
    });
}
