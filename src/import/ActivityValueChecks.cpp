// Pass 2 of the checks: the code of each staged activity value.

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "import/CheckLookups.h"
#include "import/StagedRows.h"
#include "import/StagedRowsPasses.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>

#include <vector>

namespace {

struct Esito {
    qint16 codice = 0;
    // The code rejects the whole activity and period, not the value alone.
    bool periodo = false;
};

// A project under directive 5 from management year 2001 declares no values
// of its own: its items are taken as they come.
bool progettoDirettiva5(const RigaInAppoggio& valore) {
    return valore.testo(u"TipoAttivita") == u"P" && Ricava_Direttiva(valore.IdAttivita()) == 5 &&
           valore.testo(u"AnnGest") >= QStringLiteral("2001");
}

Esito esitoValore(const RigaInAppoggio& valore) {
    const kl::Variant codice = valore[u"CodiceErrore"];
    if (codice.isNull()) return {12};
    if (kl::CInt(codice) != 0) return {kl::CInt(codice)};
    const qint32 id = valore.IdAttivita();
    const quint8 gruppo = kl::CByte(valore[u"Cod_Gruppo"]);
    const quint8 spesa = kl::CByte(valore[u"Cod_Spesa"]);
    if (!EsisteCentroDiCosto(gruppo, spesa)) return {10};
    const kl::Variant principale = valore[u"IdCorsoPrincipale"];
    const QString tipo = valore.testo(u"TipoAttivita");
    if (!VerificaCentroDiCostoApprovato(id, tipo, principale.isNull() ? id : kl::CLng(principale), gruppo, spesa))
        return {14};
    if (progettoDirettiva5(valore)) return {0};
    const kl::Variant valAtt = valore[u"Val_Att"];
    if (!VerificaValoreAttesoApprovato(valAtt.isNull() ? 0 : kl::CInt(valAtt), id, gruppo, spesa)) return {20, true};
    const qint16 anno = valore.AnnoSolare();
    const quint8 quadrimestre = valore.Quadrimestre();
    if (VerificaSommaValoriAttesi(id, anno, quadrimestre, gruppo)) return {21, true};
    if (VerificaValoreAttesoSingolo(id, anno, quadrimestre, gruppo, spesa)) return {22, true};
    const kl::Variant ore = valore[u"Ore"];
    if (gruppo == 11 && spesa == 3 && !ore.isNull() && kl::CDbl(ore) > CalcolaOreApprovate(id)) return {23, true};
    return {0};
}

// The codes the pass writes, in the order its checks give them, written
// when the pass ends: each value its code and Controllato "S"; a code of the
// whole period to its expense row and to all its values, those checked
// already included. The pass reads none of them back.
class Scritture {
public:
    // The value's code; true when the whole period was rejected.
    bool registra(const RigaInAppoggio& valore, const Esito& esito) {
        voci_.push_back({&valore, esito.codice, esito.periodo});
        return esito.periodo;
    }
    // A value whose check stopped and was passed over is left unwritten.
    void saltata() { completa_ = false; }

    // Each write by its key, in its order.
    void unaAllaVolta() const {
        for (const Voce& voce : voci_) scrivi(voce);
    }

    // At the end of a pass that wrote every value it read unchecked (the
    // reading gave `nonControllati` of them): the code most values take in
    // one statement over those values (the only ones unchecked), then each
    // other write in its order, every write of a period included. When the
    // statement finds fewer values, the reading gave one twice: every write
    // is made again in its order, so that each value is left with the last
    // code written to it.
    void tutte(qsizetype nonControllati) const {
        if (voci_.empty()) return;
        if (!completa_) {
            unaAllaVolta();
            return;
        }
        QHash<qint16, qsizetype> quante;
        for (const Voce& voce : voci_)
            if (!voce.periodo) ++quante[voce.codice];
        qint16 comune = 0;
        qsizetype piu = -1;
        for (auto q = quante.cbegin(); q != quante.cend(); ++q)
            if (q.value() > piu || (q.value() == piu && q.key() < comune)) {
                comune = q.key();
                piu = q.value();
            }
        kl::Database& db = databaseAperto(g_dbKL5500);
        db.execute(QStringLiteral("UPDATE Val_Att_e_Ore_CARICAEST") + ImpostaCodice(comune) +
                       QStringLiteral(", Controllato = 'S' WHERE Controllato IS NULL"),
                   kl::FailOnError);
        const bool ognunoUnaVolta = db.recordsAffected() == nonControllati;
        for (const Voce& voce : voci_)
            if (!ognunoUnaVolta || voce.periodo || voce.codice != comune) scrivi(voce);
    }

private:
    struct Voce {
        const RigaInAppoggio* valore;
        qint16 codice;
        bool periodo;
    };

    static void scrivi(const Voce& voce) {
        kl::Database& db = databaseAperto(g_dbKL5500);
        const QString imposta = ImpostaCodice(voce.codice);
        db.execute(kParametriChiave + kParametriVoce + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta +
                       QStringLiteral(", Controllato = 'S' WHERE ") + CondizioneChiaveValore(),
                   kl::FailOnError, ValoriChiaveValore(*voce.valore));
        if (!voce.periodo) return;
        const kl::Parameters chiave = ValoriChiave(*voce.valore);
        db.execute(kParametriChiave + QStringLiteral("; UPDATE Spese_Sostenute_CARICAEST") + imposta +
                       QStringLiteral(" WHERE ") + CondizioneChiave(),
                   kl::FailOnError, chiave);
        db.execute(kParametriChiave + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta +
                       QStringLiteral(", Controllato = 'S' WHERE ") + CondizioneChiave(),
                   kl::FailOnError, chiave);
    }

    std::vector<Voce> voci_;
    bool completa_ = true;
};

// The checks of every value, their codes written as Scritture says.
void controllaValori(ControlloInCorso& controllo, const QList<RigaInAppoggio>& valori, Scritture& scritture,
                     QHash<QString, qint16>& rifiutati, QList<kl::Variant>& codici, qsizetype& nonControllati) {
    // A period rejected whole marks its values checked: they are passed over
    // as a reading after the rejection would pass them over, the other
    // values being as they were read (the rejection writes only its own).
    QHash<QString, QList<qsizetype>> speseDelPeriodo;
    codici.reserve(valori.size());
    for (const RigaInAppoggio& valore : valori) {
        codici.append(valore[u"CodiceErrore"]);
        if (!valore[u"Controllato"].isNull()) continue;
        ++nonControllati;
        if (!rifiutati.isEmpty() && rifiutati.contains(ChiaveDelPeriodo(valore))) continue;
        Esito esito;
        bool periodo = false;
        bool scritta = false;
        controllo.riga([&] {
            esito = esitoValore(valore);
            periodo = scritture.registra(valore, esito);
            scritta = true;
        });
        if (!scritta) scritture.saltata();
        codici.last() = kl::Variant(double(esito.codice));
        if (!periodo) continue;
        const QString chiave = ChiaveDelPeriodo(valore);
        rifiutati.insert(chiave, esito.codice);
        // The period's expense row takes the code too.
        if (speseDelPeriodo.isEmpty())
            for (qsizetype i = 0; i < controllo.speseControllate.size(); ++i)
                speseDelPeriodo[ChiaveDelPeriodo(controllo.speseControllate[i])].append(i);
        for (const qsizetype i : speseDelPeriodo.value(chiave))
            controllo.speseControllate[i].imposta(u"CodiceErrore", kl::Variant(double(esito.codice)));
    }
}

}  // namespace

void ControllaValoriInAppoggio(ControlloInCorso& controllo) {
    QList<RigaInAppoggio> valori;
    controllo.riga([&] {
        LettureRicordate* letture = LettureRicordate::attive();
        valori = ValoriDopoLeSpese(letture ? letture->prendiValoriLetti() : std::nullopt, controllo.speseControllate);
    });
    QHash<QString, qint16> rifiutati;
    QList<kl::Variant> codici;
    Scritture scritture;
    qsizetype nonControllati = 0;
    try {
        controllaValori(controllo, std::as_const(valori), scritture, rifiutati, codici, nonControllati);
    } catch (const ControlliInterrotti&) {
        // What the checks before the stop wrote is kept, as each was written.
        controllo.riga([&] { scritture.unaAllaVolta(); });
        throw;
    }
    controllo.riga([&] { scritture.tutte(nonControllati); });
    // The code each value is left with: a rejected period's, over the
    // values of the period checked before it too.
    controllo.valoriControllati.clear();
    for (qsizetype i = 0; i < valori.size(); ++i) {
        if (!rifiutati.isEmpty()) {
            const auto periodo = rifiutati.constFind(ChiaveDelPeriodo(valori[i]));
            if (periodo != rifiutati.cend()) codici[i] = kl::Variant(double(*periodo));
        }
        controllo.valoriControllati.append({valori[i], codici[i]});
    }
}
