// Pass 1 of the checks: the code of each staged expense row.

#include "core/BlankTrim.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "import/CheckLookups.h"
#include "import/OverwriteQuestion.h"
#include "import/ReceiptsAmount.h"
#include "import/StagedRows.h"
#include "import/StagedRowsPasses.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

// The periods of the staged rows' activities that have declared data
// (Spese_Sostenute), read once at the first question: the pass writes none.
class PeriodiDichiarati {
public:
    // `righe`: the staged rows as the pass read them, every row once.
    explicit PeriodiDichiarati(const QList<RigaInAppoggio>& righe) : righe_(righe) {}

    bool contiene(const RigaInAppoggio& riga) {
        if (!periodi_) leggi();
        return periodi_->contains(
            Periodo{double(riga.IdAttivita()), double(riga.AnnoSolare()), double(riga.Quadrimestre())});
    }

private:
    using Periodo = std::tuple<double, double, double>;
    struct Hash {
        size_t operator()(const Periodo& p) const noexcept {
            return qHashMulti(0, std::get<0>(p), std::get<1>(p), std::get<2>(p));
        }
    };

    // The activities of the staged rows, as the stored query gives them to
    // the statement's condition: written as whole numbers when they all are
    // (the query asked otherwise).
    QString condizioneAttivita() const {
        QSet<qint64> visti;
        QStringList attivita;
        for (const RigaInAppoggio& riga : righe_) {
            const kl::Variant id = riga[u"IdAttivita"];
            if (id.isNull()) continue;
            const double numero = id.isNumber() ? id.numberValue() : 0.5;
            if (!(numero == std::floor(numero) && std::abs(numero) < 1e15))
                return QStringLiteral("IN (SELECT IdAttivita FROM Qry_Spese_Sostenute_CARICAEST)");
            if (visti.contains(qint64(numero))) continue;
            visti.insert(qint64(numero));
            attivita << QString::number(qint64(numero));
        }
        return attivita.isEmpty() ? QString() : QStringLiteral("IN (") + attivita.join(u',') + u')';
    }

    void leggi() {
        std::unordered_set<Periodo, Hash> periodi;
        const QString attivita = condizioneAttivita();
        // The stored columns are whole numbers: equal to the row's as the
        // bound comparison finds them; a Null matches nothing.
        for (auto rs =
                 attivita.isEmpty()
                     ? std::unique_ptr<kl::Recordset>()
                     : snapshotAperto(g_dbKL5500, QStringLiteral("SELECT IdAttivita, AnnoSolare, Quadrimestre FROM "
                                                                 "Spese_Sostenute WHERE IdAttivita ") +
                                                      attivita);
             rs && !rs->eof(); rs->moveNext()) {
            const kl::Variant id = rs->field(0), anno = rs->field(1), quadrimestre = rs->field(2);
            if (id.isNull() || anno.isNull() || quadrimestre.isNull()) continue;
            periodi.insert({kl::CDbl(id), kl::CDbl(anno), kl::CDbl(quadrimestre)});
        }
        periodi_ = std::move(periodi);
    }

    const QList<RigaInAppoggio>& righe_;
    std::optional<std::unordered_set<Periodo, Hash>> periodi_;
};

// Whether the row may replace its period's declared data: asked unless
// "Sì, tutti" was answered earlier in the call. A window closed without an
// answer keeps the declared data, as "No" does.
bool sovrascrivi(ControlloInCorso& controllo, const RigaInAppoggio& riga) {
    if (controllo.sovrascriviTutti) return true;
    g_RispostaSovrascrittura.clear();
    g_SovrProgrAttivita = senzaSpaziAgliEstremi(riga.testo(u"ProgrAttivita"));
    g_SovrAnnoInizio = riga.testo(u"AnnoInizio");
    g_SovrProgrAccorp = senzaSpaziAgliEstremi(riga.testo(u"ProgrAccorp"));
    g_SovrAnnGest = riga.testo(u"AnnGest");
    g_SovrQuadrimestre =
        riga.Quadrimestre() == 99 ? QStringLiteral("C") : senzaSpaziAgliEstremi(riga.testo(u"Quadrimestre"));
    g_SovrAnnoSolare = senzaSpaziAgliEstremi(riga.testo(u"AnnoSolare"));
    if (controllo.imp.chiediSovrascrittura) controllo.imp.chiediSovrascrittura();
    if (g_RispostaSovrascrittura == u"TUTTI") controllo.sovrascriviTutti = true;
    return g_RispostaSovrascrittura == u"SI" || g_RispostaSovrascrittura == u"TUTTI";
}

// The file's amounts give way to those the receipts database justifies;
// the staged row takes them with its code (`euro`).
void sostituisciImporti(RigaInAppoggio& riga, RicevuteAperte& ricevute, std::optional<double>& euro) {
    euro = CalcolaImportoVX7310ADO(riga.IdAttivita(), &ricevute);
    riga.imposta(u"Euro", kl::Variant(*euro));
    riga.imposta(u"Importo", kl::Variant(*euro * kLirePerEuro));
}

bool vuoto(const RigaInAppoggio& riga, QStringView colonna) {
    return senzaSpaziAgliEstremi(riga.testo(colonna)).isEmpty();
}

bool numerico(const RigaInAppoggio& riga, QStringView colonna) { return kl::IsNumeric(riga[colonna]); }

// The codes (and replaced amounts) the pass gives the staged expense rows.
// When the reading gave every staged row once, under a key of its own, a
// row's write reaches that row alone and the writes of different rows may
// be made in any order: they are kept and made before a check reads a
// staged code back, at the pass's end, or when the pass stops. The rows of
// one activity (as the file names it) whose checks have all ended with one
// code and one amount take them in one statement over the rows of the
// activity not written yet, the others by their own key; when that
// statement finds another number of rows than were kept (a row coded
// before the pass), the activity's rows are written by their own key.
// Otherwise each write is made by its key as the row's checks end.
class ScrittureSpese {
public:
    explicit ScrittureSpese(const QList<RigaInAppoggio>& righe) {
        QSet<QString> periodi;
        attivita_.reserve(size_t(righe.size()));
        for (const RigaInAppoggio& riga : righe) {
            // A key the statements could not compare as the row holds it
            // is written as it comes.
            for (const char16_t* colonna : {u"ProgrAttivita", u"AnnoInizio", u"AnnGest"})
                if (riga[colonna].isNull()) return;
            for (const char16_t* colonna : {u"ProgrAccorp", u"AnnoSolare", u"Quadrimestre"})
                if (!riga[colonna].isNumber()) return;
            const QString periodo = ChiaveDelPeriodo(riga);
            if (periodi.contains(periodo)) return;
            periodi.insert(periodo);
            attivita_.push_back(periodo.chopped(kCaratteriDelPeriodo));
            ++righeDellAttivita_[attivita_.back()];
        }
        insieme_ = true;
    }

    // The code of the row `i` of the reading.
    void registra(const RigaInAppoggio& riga, qsizetype i, qint16 codice, std::optional<double> euro) {
        if (!insieme_) {
            RegistraCodiceSpesa(riga, codice, euro);
            return;
        }
        voci_.push_back({&riga, codice, euro, attivita_[size_t(i)]});
    }

    // Every write kept, as said above.
    void scrivi() {
        QHash<QString, std::vector<Voce*>> perAttivita;
        std::vector<QString> ordine;
        for (Voce& voce : voci_) {
            if (voce.scritta) continue;
            auto& stesse = perAttivita[voce.attivita];
            if (stesse.empty()) ordine.push_back(voce.attivita);
            stesse.push_back(&voce);
        }
        for (const QString& attivita : ordine) {
            const std::vector<Voce*>& stesse = perAttivita[attivita];
            qsizetype& scritte = scritteDellAttivita_[attivita];
            const Voce& prima = *stesse.front();
            const bool tutte = scritte + qsizetype(stesse.size()) == righeDellAttivita_.value(attivita);
            const bool uguali = std::all_of(stesse.cbegin(), stesse.cend(), [&](const Voce* voce) {
                return voce->codice == prima.codice && voce->euro == prima.euro;
            });
            if (!(stesse.size() > 1 && tutte && uguali &&
                  RegistraCodiceSpeseNonControllate(*prima.riga, prima.codice, prima.euro) == int(stesse.size())))
                for (const Voce* voce : stesse) RegistraCodiceSpesa(*voce->riga, voce->codice, voce->euro);
            scritte += qsizetype(stesse.size());
            for (Voce* voce : stesse) voce->scritta = true;
        }
        voci_.clear();
    }

    // The writes kept, each by its key in its order.
    void unaAllaVolta() {
        for (Voce& voce : voci_)
            if (!voce.scritta) RegistraCodiceSpesa(*voce.riga, voce.codice, voce.euro);
        voci_.clear();
    }

private:
    struct Voce {
        const RigaInAppoggio* riga;
        qint16 codice;
        std::optional<double> euro;
        QString attivita;
        bool scritta = false;
    };

    bool insieme_ = false;
    // The activity of each row read, and the number of rows of each.
    std::vector<QString> attivita_;
    QHash<QString, qsizetype> righeDellAttivita_;
    QHash<QString, qsizetype> scritteDellAttivita_;
    std::vector<Voce> voci_;
};

// The principal or parent course's row of the same period: 0 when accepted,
// `mancante` without one in the file, 19 when not checked yet, `rifiutato`
// when rejected.
qint16 esitoRigaCollegata(const kl::Variant& collegata, const RigaInAppoggio& riga, qint16 mancante, qint16 rifiutato,
                          ScrittureSpese& scritture) {
    if (collegata.isNull()) return mancante;
    const qint32 id = kl::CLng(collegata);
    if (!EsisteSpesaInAppoggio(id, riga.AnnoSolare(), riga.Quadrimestre())) return mancante;
    // The code read is the one the rows before have written.
    scritture.scrivi();
    const qint16 codice = LeggiCodiceErroreSpesa(id, riga.AnnoSolare(), riga.Quadrimestre());
    if (codice == 0) return 0;
    return codice == 19 ? 19 : rifiutato;
}

qint16 codiceSpesa(ControlloInCorso& controllo, RigaInAppoggio& riga, RicevuteAperte& ricevute,
                   PeriodiDichiarati& dichiarati, ScrittureSpese& scritture, std::optional<double>& euro) {
    // An activity the database does not hold has no dossier whose client
    // companies could be asked about.
    if (riga[u"IdAttivita"].isNull()) return 1;
    const QString pratica = RicavaNumPraticaDaAttivitaRicordata(riga.IdAttivita());
    if (PraticaGestisceCommittentiRicordata(kl::CByte(riga[u"CodDiret"]), kl::CInt(riga[u"AnnGest"]), pratica))
        return 100;
    const qint32 id = riga.IdAttivita();
    if (RendicontatoSi(id)) return 24;
    const qint16 anno = riga.AnnoSolare();
    const quint8 quadrimestre = riga.Quadrimestre();
    if (!(anno >= 2001 || (anno == 2000 && quadrimestre == 3))) return 2;
    const QString tipo = riga.testo(u"TipoAttivita");
    if (riga.accorpato()) {
        if (const qint16 c = esitoRigaCollegata(riga[u"IdCorsoPrincipale"], riga, 15, 17, scritture)) return c;
    }
    if (tipo == u"I") {
        if (const qint16 c = esitoRigaCollegata(riga[u"IdCorsoPadre"], riga, 16, 18, scritture)) return c;
    }
    if (dichiarati.contiene(riga) && !sovrascrivi(controllo, riga)) return 11;

    std::optional<bool> progetto;
    const auto rigaDiProgetto = [&] {
        if (!progetto)
            progetto = tipo == u"P" && RicavaStrutturaDir(kl::CByte(riga[u"CodDiret"]), riga.testo(u"AnnGest")) == u"S";
        return *progetto;
    };
    const kl::Variant allievi = riga[u"Allievi_Maschi"];
    const double frequentanti = allievi.isNull() ? 0 : kl::CDbl(allievi);
    if (!rigaDiProgetto() && frequentanti < 0) return 3;
    if (tipo == u"I" && frequentanti > 3) return 4;

    sostituisciImporti(riga, ricevute, euro);

    if (!rigaDiProgetto()) {
        for (const char16_t* colonna :
             {u"CodComSedeGiust", u"CAPSedeGiust", u"IndirSedeGiust", u"PrefSedeGiust", u"TelSedeGiust"})
            if (vuoto(riga, colonna)) return 6;
        if (!EsisteComune(riga.testo(u"CodComSedeGiust"))) return 7;
        if (!numerico(riga, u"CAPSedeGiust") || riga.testo(u"CAPSedeGiust").size() < 5) return 8;
        if (!numerico(riga, u"PrefSedeGiust") || !numerico(riga, u"TelSedeGiust")) return 9;
    }
    const kl::Variant principale = riga[u"IdCorsoPrincipale"];
    if (!VerificaCentriApprovatiPresenti(id, tipo, principale.isNull() ? id : kl::CLng(principale), anno, quadrimestre))
        return 13;
    return 0;
}

}  // namespace

void ControllaSpeseInAppoggio(ControlloInCorso& controllo) {
    QList<RigaInAppoggio> righe;
    controllo.riga([&] { righe = SpeseInAppoggio(); });
    // One opening of the receipts database for the whole pass.
    if (LettureRicordate* letture = LettureRicordate::attive()) letture->speseLette(righe);
    RicevuteAperte ricevute;
    PeriodiDichiarati dichiarati(righe);
    ScrittureSpese scritture(righe);
    try {
        for (qsizetype i = 0; i < righe.size(); ++i)
            controllo.riga([&] {
                RigaInAppoggio& riga = righe[i];
                std::optional<double> euro;
                const qint16 codice = codiceSpesa(controllo, riga, ricevute, dichiarati, scritture, euro);
                scritture.registra(riga, i, codice, euro);
                riga.imposta(u"CodiceErrore", kl::Variant(double(codice)));
            });
    } catch (const ControlliInterrotti&) {
        // What the rows before the stop wrote is kept, as each was written.
        // The stop has been told: these writes failing too (most often as
        // the stop did, on a table that cannot take them) show no second
        // box, and the stop's error is the one logged. The rows they miss
        // keep no code, which the failed import does not read.
        try {
            scritture.unaAllaVolta();
        } catch (const kl::AppError&) {
        }
        throw;
    }
    controllo.riga([&] { scritture.scrivi(); });
    controllo.speseControllate = righe;
}
