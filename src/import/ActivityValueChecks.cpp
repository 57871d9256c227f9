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

// Writes the value's code; a code of the whole period goes to its expense
// row and to all its values, those checked already included. True when the
// whole period was rejected.
bool registra(const RigaInAppoggio& valore, const Esito& esito) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString imposta = ImpostaCodice(esito.codice);
    db.execute(kParametriChiave + kParametriVoce + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta +
                   QStringLiteral(", Controllato = 'S' WHERE ") + CondizioneChiaveValore(),
               kl::FailOnError, ValoriChiaveValore(valore));
    if (!esito.periodo) return false;
    const kl::Parameters chiave = ValoriChiave(valore);
    db.execute(kParametriChiave + QStringLiteral("; UPDATE Spese_Sostenute_CARICAEST") + imposta +
                   QStringLiteral(" WHERE ") + CondizioneChiave(),
               kl::FailOnError, chiave);
    db.execute(kParametriChiave + QStringLiteral("; UPDATE Val_Att_e_Ore_CARICAEST") + imposta +
                   QStringLiteral(", Controllato = 'S' WHERE ") + CondizioneChiave(),
               kl::FailOnError, chiave);
    return true;
}

}  // namespace

void ControllaValoriInAppoggio(ControlloInCorso& controllo) {
    QList<RigaInAppoggio> valori;
    controllo.riga([&] {
        const LettureRicordate* letture = LettureRicordate::attive();
        valori = ValoriDopoLeSpese(letture ? letture->valoriLetti() : nullptr, controllo.speseControllate);
    });
    // A period rejected whole marks its values checked: they are passed over
    // as a reading after the rejection would pass them over, the other
    // values being as they were read (the rejection writes only its own).
    QHash<QString, qint16> rifiutati;
    QHash<QString, QList<qsizetype>> speseDelPeriodo;
    QList<kl::Variant> codici;
    codici.reserve(valori.size());
    for (const RigaInAppoggio& valore : valori) {
        codici.append(valore[u"CodiceErrore"]);
        if (!valore[u"Controllato"].isNull()) continue;
        if (!rifiutati.isEmpty() && rifiutati.contains(ChiaveDelPeriodo(valore))) continue;
        Esito esito;
        bool periodo = false;
        controllo.riga([&] {
            esito = esitoValore(valore);
            periodo = registra(valore, esito);
        });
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
