#include "import/CheckLookups.h"

#include "calc/ParameterReductionRules.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "import/StagedRows.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

LettureRicordate* g_letture = nullptr;

}  // namespace

LettureRicordate::LettureRicordate() : precedenti_(g_letture) { g_letture = this; }
LettureRicordate::~LettureRicordate() { g_letture = precedenti_; }
LettureRicordate* LettureRicordate::attive() { return g_letture; }

// An activity, its period and a group, as the staged rows' queries name
// them, packed into one key.
using PeriodoInAppoggio = quint64;
using GruppoInAppoggio = quint64;

namespace {

PeriodoInAppoggio periodoInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre) {
    return (quint64(quint32(IdAttivita)) << 32) | (quint64(quint16(AnnoSolare)) << 16) | (quint64(Quadrimestre) << 8);
}

GruppoInAppoggio gruppoInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo) {
    return periodoInAppoggio(IdAttivita, AnnoSolare, Quadrimestre) | Cod_Gruppo;
}

}  // namespace

struct LettureRicordate::InAppoggio {
    // The staged values as read, whole, until the values' pass takes them.
    QList<RigaInAppoggio> righe;
    // The staged values of each activity, period and group: item and Val_Att.
    QHash<GruppoInAppoggio, QList<std::pair<quint8, kl::Variant>>> valori;
    // The Allievi_Maschi of each period's staged expense row; a period that
    // two rows name is left out, so that it is asked as the query asks it.
    QHash<PeriodoInAppoggio, kl::Variant> allievi;
    QSet<PeriodoInAppoggio> doppi;
    // The cost-centre items (group * 256 + item) by Concorre_Valore_Atteso
    // "S" and "N", as the staged values' queries compare it.
    QSet<int> concorrono;
    QSet<int> nonConcorrono;
};

namespace {

QSet<int> centriConValoreAtteso(const QString& flag) {
    QSet<int> centri;
    for (auto rs = databaseAperto(g_dbKL5500)
                       .openRecordset(QStringLiteral("PARAMETERS [pFlag] Text(255); SELECT Cod_Gruppo, Cod_Spesa FROM "
                                                     "Centri_di_Costo_Spese WHERE Concorre_Valore_Atteso = [pFlag]"),
                                      kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pFlag"), kl::Variant(flag)}});
         !rs->eof(); rs->moveNext())
        centri.insert(kl::CInt(rs->field(0)) * 256 + kl::CInt(rs->field(1)));
    return centri;
}

}  // namespace

const LettureRicordate::InAppoggio& LettureRicordate::inAppoggio() {
    if (inAppoggio_) return *inAppoggio_;
    auto letti = std::make_shared<InAppoggio>();
    // Read whole, so that the values' own pass takes the same reading; the
    // rows of a known activity give the figures.
    letti->righe = ValoriInAppoggio();
    for (const RigaInAppoggio& valore : std::as_const(letti->righe)) {
        const kl::Variant id = valore[u"IdAttivita"];
        if (id.isNull()) continue;
        letti
            ->valori[gruppoInAppoggio(kl::CLng(id), valore.AnnoSolare(), valore.Quadrimestre(),
                                      kl::CByte(valore[u"Cod_Gruppo"]))]
            .append({kl::CByte(valore[u"Cod_Spesa"]), valore[u"Val_Att"]});
    }
    const auto periodoLetto = [&](const kl::Variant& id, const kl::Variant& anno, const kl::Variant& quadrimestre,
                                  const kl::Variant& allievi) {
        const PeriodoInAppoggio periodo = periodoInAppoggio(kl::CLng(id), kl::CInt(anno), kl::CByte(quadrimestre));
        if (letti->allievi.contains(periodo)) letti->doppi.insert(periodo);
        letti->allievi.insert(periodo, allievi);
    };
    if (speseLette_) {
        // The same rows as the query below gives, in their reading's order.
        for (const RigaInAppoggio& spesa : std::as_const(*speseLette_))
            if (const kl::Variant id = spesa[u"IdAttivita"]; !id.isNull())
                periodoLetto(id, spesa[u"AnnoSolare"], spesa[u"Quadrimestre"], spesa[u"Allievi_Maschi"]);
    } else {
        for (auto rs = snapshotAperto(g_dbKL5500,
                                      QStringLiteral("SELECT IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi FROM "
                                                     "Qry_Spese_Sostenute_CARICAEST WHERE IdAttivita IS NOT NULL"));
             !rs->eof(); rs->moveNext())
            periodoLetto(rs->field(0), rs->field(1), rs->field(2), rs->field(3));
    }
    for (const PeriodoInAppoggio& periodo : std::as_const(letti->doppi)) letti->allievi.remove(periodo);
    letti->concorrono = centriConValoreAtteso(QStringLiteral("S"));
    letti->nonConcorrono = centriConValoreAtteso(QStringLiteral("N"));
    inAppoggio_ = std::move(letti);
    return *inAppoggio_;
}

void LettureRicordate::speseLette(const QList<RigaInAppoggio>& spese) {
    if (!inAppoggio_) speseLette_ = spese;
}

std::optional<QList<RigaInAppoggio>> LettureRicordate::prendiValoriLetti() {
    if (!inAppoggio_ || valoriPresi_) return std::nullopt;
    valoriPresi_ = true;
    return std::move(inAppoggio_->righe);
}

namespace {

using Recordset = std::unique_ptr<kl::Recordset>;

Recordset leggi(const QString& sql, const kl::Parameters& valori) {
    return databaseAperto(g_dbKL5500).openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
}

kl::Variant numero(double valore) { return kl::Variant(valore); }

// The activity and its period, as the staged rows' queries give them.
kl::Parameters periodo(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre) {
    return {{QStringLiteral("pIdAttivita"), numero(IdAttivita)},
            {QStringLiteral("pAnnoSolare"), numero(AnnoSolare)},
            {QStringLiteral("pQuadrimestre"), numero(Quadrimestre)}};
}

// The approved items of the activity that count, in the query's order.
Recordset centriApprovati(bool accorpato, qint32 IdAttivita) {
    return leggi(QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT Cod_Gruppo, Cod_Spesa FROM "
                                "Qry_Corsi_Spese_Approvate WHERE IdAttivita = [pIdAttivita] AND ") +
                     (accorpato ? QStringLiteral("Concorre_Calcolo = 'S'")
                                : QStringLiteral("(Concorre_Calcolo <> 'N' OR Concorre_Calcolo IS NULL)")),
                 {{QStringLiteral("pIdAttivita"), numero(IdAttivita)}});
}

// The same as codes, read once while LettureRicordate lives.
QList<std::pair<kl::Variant, kl::Variant>> centriApprovati(qint32 IdAttivita, const QString& TipoAttivita,
                                                           qint32 IdCorsoPrincipale) {
    const bool accorpato = TipoAttivita == u"C" && IdAttivita != IdCorsoPrincipale;
    LettureRicordate* letture = LettureRicordate::attive();
    if (letture) {
        const auto letti = letture->centriApprovati.constFind({IdAttivita, accorpato});
        if (letti != letture->centriApprovati.cend()) return *letti;
    }
    QList<std::pair<kl::Variant, kl::Variant>> centri;
    for (Recordset rs = centriApprovati(accorpato, IdAttivita); !rs->eof(); rs->moveNext())
        centri.append({rs->field(0), rs->field(1)});
    if (letture) letture->centriApprovati.insert({IdAttivita, accorpato}, centri);
    return centri;
}

// The attending trainees of the first staged expense row of the period
// (3021 without one).
kl::Variant allieviInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre) {
    return leggi(kParametriPeriodo + QStringLiteral("; SELECT Allievi_Maschi FROM Qry_Spese_Sostenute_CARICAEST "
                                                    "WHERE IdAttivita = [pIdAttivita] AND AnnoSolare = [pAnnoSolare] "
                                                    "AND Quadrimestre = [pQuadrimestre]"),
                 periodo(IdAttivita, AnnoSolare, Quadrimestre))
        ->field(0);
}

// A comparison with Null is never true.
bool supera(double totale, const kl::Variant& allievi) { return !allievi.isNull() && totale > kl::CDbl(allievi); }

// The staged expected values of the period's items of the group joined to
// their cost-centre item, with its Concorre_Valore_Atteso equal to `flag`.
// With an item code, only that item.
Recordset valoriAttesi(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                       const QString& flag, std::optional<quint8> Cod_Spesa = std::nullopt) {
    kl::Parameters valori = periodo(IdAttivita, AnnoSolare, Quadrimestre);
    valori.append({QStringLiteral("pCodGruppo"), numero(Cod_Gruppo)});
    valori.append({QStringLiteral("pFlag"), kl::Variant(flag)});
    if (Cod_Spesa) valori.append({QStringLiteral("pCodSpesa"), numero(*Cod_Spesa)});
    return leggi(kParametriPeriodo + QStringLiteral(", [pCodGruppo] Byte, [pFlag] Text(255)") +
                     (Cod_Spesa ? QStringLiteral(", [pCodSpesa] Byte") : QString()) +
                     QStringLiteral("; SELECT "
                                    "Qry_Val_Att_e_Ore_CARICAEST.Val_Att FROM Qry_Val_Att_e_Ore_CARICAEST INNER JOIN "
                                    "Centri_di_Costo_Spese ON (Qry_Val_Att_e_Ore_CARICAEST.Cod_Gruppo = "
                                    "Centri_di_Costo_Spese.Cod_Gruppo) AND (Qry_Val_Att_e_Ore_CARICAEST.Cod_Spesa = "
                                    "Centri_di_Costo_Spese.Cod_Spesa) WHERE Qry_Val_Att_e_Ore_CARICAEST.IdAttivita = "
                                    "[pIdAttivita] AND Qry_Val_Att_e_Ore_CARICAEST.AnnoSolare = [pAnnoSolare] AND "
                                    "Qry_Val_Att_e_Ore_CARICAEST.Quadrimestre = [pQuadrimestre] AND "
                                    "Qry_Val_Att_e_Ore_CARICAEST.Cod_Gruppo = [pCodGruppo] AND "
                                    "Centri_di_Costo_Spese.Concorre_Valore_Atteso = [pFlag]") +
                     (Cod_Spesa ? QStringLiteral(" AND Qry_Val_Att_e_Ore_CARICAEST.Cod_Spesa = [pCodSpesa]")
                                : QString()),
                 valori);
}

}  // namespace

bool EsisteComune(const QString& CodComune) {
    LettureRicordate* letture = LettureRicordate::attive();
    if (letture) {
        if (const auto letto = letture->comuni.constFind(CodComune); letto != letture->comuni.cend()) return *letto;
    }
    const bool esiste =
        !leggi(QStringLiteral("PARAMETERS [pCodComune] Text(255); SELECT CodComune FROM Comuni WHERE CodComune = "
                              "[pCodComune]"),
               {{QStringLiteral("pCodComune"), kl::Variant(CodComune)}})
             ->eof();
    if (letture) letture->comuni.insert(CodComune, esiste);
    return esiste;
}

bool EsisteCentroDiCosto(quint8 Cod_Gruppo, quint8 Cod_Spesa) {
    LettureRicordate* letture = LettureRicordate::attive();
    const int chiave = Cod_Gruppo * 256 + Cod_Spesa;
    if (letture) {
        if (const auto letto = letture->centriDiCosto.constFind(chiave); letto != letture->centriDiCosto.cend())
            return *letto;
    }
    const bool esiste =
        !leggi(QStringLiteral("PARAMETERS [pCodGruppo] Byte, [pCodSpesa] Byte; SELECT Cod_Gruppo FROM "
                              "Centri_di_Costo_Spese WHERE Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]"),
               {{QStringLiteral("pCodGruppo"), numero(Cod_Gruppo)}, {QStringLiteral("pCodSpesa"), numero(Cod_Spesa)}})
             ->eof();
    if (letture) letture->centriDiCosto.insert(chiave, esiste);
    return esiste;
}

bool VerificaCentroDiCostoApprovato(qint32 IdAttivita, const QString& TipoAttivita, qint32 IdCorsoPrincipale,
                                    quint8 Cod_Gruppo, quint8 Cod_Spesa) {
    for (const auto& [gruppo, spesa] : centriApprovati(IdAttivita, TipoAttivita, IdCorsoPrincipale))
        if (kl::CDbl(gruppo) == Cod_Gruppo && kl::CDbl(spesa) == Cod_Spesa) return true;
    return false;
}

bool VerificaCentriApprovatiPresenti(qint32 IdAttivita, const QString& TipoAttivita, qint32 IdCorsoPrincipale,
                                     qint16 AnnoSolare, quint8 Quadrimestre) {
    LettureRicordate* letture = LettureRicordate::attive();
    for (const auto& [gruppo, spesa] : centriApprovati(IdAttivita, TipoAttivita, IdCorsoPrincipale)) {
        if (letture && gruppo.isNumber() && spesa.isNumber()) {
            // Items of the cost-centre table's own codes (bytes) only; any
            // other is asked as the query asks it.
            const double g = gruppo.numberValue();
            const double s = spesa.numberValue();
            if (g >= 0 && g <= 255 && s >= 0 && s <= 255 && g == std::floor(g) && s == std::floor(s)) {
                const auto& valori = letture->inAppoggio().valori;
                const auto staged = valori.constFind(gruppoInAppoggio(IdAttivita, AnnoSolare, Quadrimestre, quint8(g)));
                const bool presente = staged != valori.cend() &&
                                      std::any_of(staged->cbegin(), staged->cend(),
                                                  [&](const auto& valore) { return valore.first == quint8(s); });
                if (!presente) return false;
                continue;
            }
        }
        kl::Parameters valori = periodo(IdAttivita, AnnoSolare, Quadrimestre);
        valori.append({QStringLiteral("pCodGruppo"), gruppo});
        valori.append({QStringLiteral("pCodSpesa"), spesa});
        const bool presente =
            !leggi(kParametriPeriodo + QStringLiteral(", [pCodGruppo] Byte, [pCodSpesa] Byte; SELECT Cod_Gruppo FROM "
                                                      "Qry_Val_Att_e_Ore_CARICAEST WHERE IdAttivita = [pIdAttivita] "
                                                      "AND AnnoSolare = [pAnnoSolare] AND Quadrimestre = "
                                                      "[pQuadrimestre] AND Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = "
                                                      "[pCodSpesa]"),
                   valori)
                 ->eof();
        if (!presente) return false;
    }
    return true;
}

bool EsisteSpesaInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre) {
    return !leggi(kParametriPeriodo + QStringLiteral("; SELECT IdAttivita FROM Qry_Spese_Sostenute_CARICAEST WHERE "
                                                     "IdAttivita = [pIdAttivita] AND AnnoSolare = [pAnnoSolare] AND "
                                                     "Quadrimestre = [pQuadrimestre]"),
                  periodo(IdAttivita, AnnoSolare, Quadrimestre))
                ->eof();
}

qint16 LeggiCodiceErroreSpesa(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre) {
    const kl::Variant codice =
        leggi(kParametriPeriodo + QStringLiteral("; SELECT CodiceErrore FROM Qry_Spese_Sostenute_CARICAEST WHERE "
                                                 "IdAttivita = [pIdAttivita] AND AnnoSolare = [pAnnoSolare] AND "
                                                 "Quadrimestre = [pQuadrimestre]"),
              periodo(IdAttivita, AnnoSolare, Quadrimestre))
            ->field(0);
    // A row whose checks have not run yet.
    return codice.isNull() ? 19 : kl::CInt(codice);
}

bool VerificaValoreAttesoApprovato(qint16 valoreAtteso, qint32 IdAttivita, quint8 Cod_Gruppo, quint8 Cod_Spesa) {
    LettureRicordate* letture = LettureRicordate::attive();
    const std::pair<qint32, int> chiave{IdAttivita, Cod_Gruppo * 256 + Cod_Spesa};
    std::optional<kl::Variant> approvato;
    if (letture) {
        if (const auto letto = letture->valoriApprovati.constFind(chiave); letto != letture->valoriApprovati.cend())
            approvato = *letto;
    }
    if (!approvato) {
        // Without the item the reading of its value raises 3021, each time.
        approvato =
            leggi(QStringLiteral("PARAMETERS [pIdAttivita] Long, [pCodGruppo] Byte, [pCodSpesa] Byte; SELECT "
                                 "Allievi_Valore FROM Corsi_Spese_Approvate WHERE IdAttivita = [pIdAttivita] AND "
                                 "Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]"),
                  {{QStringLiteral("pIdAttivita"), numero(IdAttivita)},
                   {QStringLiteral("pCodGruppo"), numero(Cod_Gruppo)},
                   {QStringLiteral("pCodSpesa"), numero(Cod_Spesa)}})
                ->field(0);
        if (letture) letture->valoriApprovati.insert(chiave, *approvato);
    }
    return approvato->isNull() || !(valoreAtteso > kl::CDbl(*approvato));
}

qint16 LeggiOreInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                          quint8 Cod_Spesa) {
    kl::Parameters valori = periodo(IdAttivita, AnnoSolare, Quadrimestre);
    valori.append({QStringLiteral("pCodGruppo"), numero(Cod_Gruppo)});
    valori.append({QStringLiteral("pCodSpesa"), numero(Cod_Spesa)});
    return kl::CInt(
        leggi(kParametriPeriodo + QStringLiteral(", [pCodGruppo] Byte, [pCodSpesa] Byte; SELECT Ore FROM "
                                                 "Qry_Val_Att_e_Ore_CARICAEST WHERE IdAttivita = [pIdAttivita] AND "
                                                 "AnnoSolare = [pAnnoSolare] AND Quadrimestre = [pQuadrimestre] AND "
                                                 "Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]"),
              valori)
            ->field(0));
}

namespace {

// The staged items of the period's group whose cost centre counts as
// `centri` says, from the kept reads; none without them or when the period's
// expense row is not one alone (then the queries answer).
const QList<std::pair<quint8, kl::Variant>>* valoriRicordati(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre,
                                                             quint8 Cod_Gruppo, const kl::Variant** allievi) {
    LettureRicordate* letture = LettureRicordate::attive();
    if (!letture) return nullptr;
    const LettureRicordate::InAppoggio& letti = letture->inAppoggio();
    const auto trovati = letti.allievi.constFind(periodoInAppoggio(IdAttivita, AnnoSolare, Quadrimestre));
    if (trovati == letti.allievi.cend()) return nullptr;
    *allievi = &*trovati;
    static const QList<std::pair<quint8, kl::Variant>> nessuno;
    const auto valori = letti.valori.constFind(gruppoInAppoggio(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo));
    return valori == letti.valori.cend() ? &nessuno : &*valori;
}

}  // namespace

bool VerificaSommaValoriAttesi(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo) {
    const kl::Variant* allievi = nullptr;
    if (const auto* valori = valoriRicordati(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, &allievi)) {
        // Whole values that are not negative add up alike in any order: the
        // 16-bit total rounds nothing and overflows only at the end. Any
        // other is summed in the query's order.
        const QSet<int>& concorrono = LettureRicordate::attive()->inAppoggio().concorrono;
        double totale = 0;
        bool intero = true;
        for (const auto& [spesa, valAtt] : *valori) {
            if (!concorrono.contains(Cod_Gruppo * 256 + spesa)) continue;
            const double v = valAtt.isNull() ? -1 : kl::CDbl(valAtt);
            if (!(v >= 0 && v == std::floor(v))) intero = false;
            totale += v;
        }
        if (intero && totale <= 32767) return supera(totale, *allievi);
    }
    qint16 totale = 0;
    for (Recordset rs = valoriAttesi(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, QStringLiteral("S")); !rs->eof();
         rs->moveNext())
        totale = kl::CInt(kl::Variant(double(totale) + kl::CDbl(rs->field(0))));
    return supera(totale, allieviInAppoggio(IdAttivita, AnnoSolare, Quadrimestre));
}

bool VerificaValoreAttesoSingolo(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                                 quint8 Cod_Spesa) {
    const kl::Variant* allievi = nullptr;
    if (const auto* valori = valoriRicordati(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, &allievi)) {
        const QSet<int>& nonConcorrono = LettureRicordate::attive()->inAppoggio().nonConcorrono;
        const kl::Variant* trovato = nullptr;
        int quanti = 0;
        for (const auto& [spesa, valAtt] : *valori)
            if (spesa == Cod_Spesa && nonConcorrono.contains(Cod_Gruppo * 256 + spesa)) {
                trovato = &valAtt;
                ++quanti;
            }
        // One value or none, and a number: the query's first row is that.
        if (quanti == 0) return supera(0, *allievi);
        if (quanti == 1 && !trovato->isNull()) return supera(kl::CDbl(*trovato), *allievi);
    }
    const Recordset rs = valoriAttesi(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, QStringLiteral("N"), Cod_Spesa);
    const double valore = rs->eof() ? 0 : kl::CDbl(rs->field(0));
    return supera(valore, allieviInAppoggio(IdAttivita, AnnoSolare, Quadrimestre));
}

qint32 CalcolaOreApprovate(qint32 IdAttivita) {
    qint32 totale = 0;
    for (Recordset rs = leggi(QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT Corsi_Spese_Approvate.Ore_Spesa "
                                             "FROM Corsi_Spese_Approvate INNER JOIN Centri_di_Costo_Spese ON "
                                             "(Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) "
                                             "AND (Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) "
                                             "WHERE Corsi_Spese_Approvate.IdAttivita = [pIdAttivita] AND "
                                             "Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'"),
                              {{QStringLiteral("pIdAttivita"), numero(IdAttivita)}});
         !rs->eof(); rs->moveNext())
        totale = kl::CLng(kl::Variant(double(totale) + kl::CDbl(rs->field(0))));
    return totale;
}

namespace {

// The value kept for the key while a LettureRicordate lives, else the one
// `leggi` gives; `leggi` sets `trovato` when its value may be kept.
template <typename Chiave, typename Valore, typename Lettura>
Valore ricordato(QHash<Chiave, Valore> LettureRicordate::*elenco, const Chiave& chiave, Lettura leggi) {
    LettureRicordate* letture = LettureRicordate::attive();
    if (letture) {
        const QHash<Chiave, Valore>& letti = letture->*elenco;
        if (const auto letto = letti.constFind(chiave); letto != letti.cend()) return *letto;
    }
    bool trovato = false;
    Valore valore = leggi(trovato);
    if (letture && trovato) (letture->*elenco).insert(chiave, valore);
    return valore;
}

}  // namespace

QString RicavaNumPraticaDaAttivitaRicordata(qint32 IdAttivita) {
    return ricordato(&LettureRicordate::pratiche, IdAttivita, [&](bool& trovato) {
        const QString pratica = RicavaNumPraticaDaAttivita(IdAttivita);
        trovato = !pratica.isEmpty();
        return pratica;
    });
}

bool PraticaGestisceCommittentiRicordata(quint8 CodDiret, int AnnGest, const QString& NumPratica) {
    return ricordato(&LettureRicordate::committentiGestiti, {{CodDiret, AnnGest}, NumPratica}, [&](bool& trovato) {
        const std::optional<bool> gestiti = PraticaGestisceCommittentiNota(CodDiret, AnnGest, NumPratica);
        trovato = gestiti.has_value();
        return gestiti.value_or(false);
    });
}

bool RendicontatoSi(qint32 IdAttivita) {
    return ricordato(&LettureRicordate::rendicontati, IdAttivita, [&](bool& trovato) {
        const Recordset rs = leggi(QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT RendicontoTrasmesso FROM "
                                                  "Corsi WHERE IdAttivita = [pIdAttivita]"),
                                   {{QStringLiteral("pIdAttivita"), numero(IdAttivita)}});
        if (rs->eof()) {
            const QString testo = QStringLiteral("ATTENZIONE: corso non trovato.");
            kl::MsgBox(testo, kl::vbCritical,
                       QStringLiteral("Funzione: RendicontatoSi, durante Importa Dati Esterni record B"));
            // Ending the program here would leave rows half transferred and
            // the database copy without the offer to put it back: the checks'
            // handler stops the import instead.
            throw kl::AppError(kl::dberr::NoCurrentRecord, testo, QStringLiteral("RendicontatoSi"));
        }
        const bool rendicontato = kl::CBool(rs->field(0));
        trovato = true;
        return rendicontato;
    });
}

qint16 Ricava_Direttiva(qint32 IdAttivita) {
    return ricordato(&LettureRicordate::direttive, IdAttivita, [&](bool& trovato) -> qint16 {
        const Recordset rs =
            leggi(QStringLiteral(
                      "PARAMETERS [pIdAttivita] Long; SELECT CodDiret FROM Corsi WHERE IdAttivita = [pIdAttivita]"),
                  {{QStringLiteral("pIdAttivita"), numero(IdAttivita)}});
        if (rs->eof()) {
            kl::MsgBox(QStringLiteral("Errore: corso non trovato nella tabella dei corsi. Contattare il servizio di "
                                      "assistenza V.M.T riportando questo messaggio"),
                       kl::vbCritical, QStringLiteral("Importa.Ricava_Direttiva"));
            return 0;
        }
        const qint16 direttiva = kl::CInt(rs->field(0));
        trovato = true;
        return direttiva;
    });
}

QString RicavaStrutturaDir(quint8 CodDiret, const QString& AnnGest) {
    return ricordato(&LettureRicordate::struttureDirettive, {int(CodDiret), AnnGest}, [&](bool& trovato) {
        const Recordset rs = leggi(QStringLiteral("PARAMETERS [pCodDiret] Byte, [pAnnGest] Text(255); SELECT "
                                                  "StrutturaProgetto FROM Direttiva WHERE CodDiret = [pCodDiret] AND "
                                                  "AnnGest = [pAnnGest]"),
                                   {{QStringLiteral("pCodDiret"), numero(CodDiret)},
                                    {QStringLiteral("pAnnGest"), kl::Variant(AnnGest)}});
        if (rs->eof()) {
            kl::MsgBox(QStringLiteral("ANOMALIA: direttiva non trovata, in routine RicavaStrutturaDir, durante "
                                      "l'importazione dei dati di spesa. Contattare il servizio di assistenza V.M.T. "
                                      "riportando questo messaggio."),
                       kl::vbCritical, QStringLiteral("Importazione Dati di Spesa"));
            return QStringLiteral("N");
        }
        const QString struttura = kl::CStr(rs->field(0));
        trovato = true;
        return struttura;
    });
}
