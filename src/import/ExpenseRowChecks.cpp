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

#include <optional>
#include <tuple>
#include <unordered_set>

namespace {

// The periods of the staged rows' activities that have declared data
// (Spese_Sostenute), read once at the first question: the pass writes none.
class PeriodiDichiarati {
public:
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

    void leggi() {
        std::unordered_set<Periodo, Hash> periodi;
        // The stored columns are whole numbers: equal to the row's as the
        // bound comparison finds them; a Null matches nothing.
        for (auto rs = snapshotAperto(g_dbKL5500,
                                      QStringLiteral("SELECT IdAttivita, AnnoSolare, Quadrimestre FROM Spese_Sostenute "
                                                     "WHERE IdAttivita IN (SELECT IdAttivita FROM "
                                                     "Qry_Spese_Sostenute_CARICAEST)"));
             !rs->eof(); rs->moveNext()) {
            const kl::Variant id = rs->field(0), anno = rs->field(1), quadrimestre = rs->field(2);
            if (id.isNull() || anno.isNull() || quadrimestre.isNull()) continue;
            periodi.insert({kl::CDbl(id), kl::CDbl(anno), kl::CDbl(quadrimestre)});
        }
        periodi_ = std::move(periodi);
    }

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

// The principal or parent course's row of the same period: 0 when accepted,
// `mancante` without one in the file, 19 when not checked yet, `rifiutato`
// when rejected.
qint16 esitoRigaCollegata(const kl::Variant& collegata, const RigaInAppoggio& riga, qint16 mancante, qint16 rifiutato) {
    if (collegata.isNull()) return mancante;
    const qint32 id = kl::CLng(collegata);
    if (!EsisteSpesaInAppoggio(id, riga.AnnoSolare(), riga.Quadrimestre())) return mancante;
    const qint16 codice = LeggiCodiceErroreSpesa(id, riga.AnnoSolare(), riga.Quadrimestre());
    if (codice == 0) return 0;
    return codice == 19 ? 19 : rifiutato;
}

qint16 codiceSpesa(ControlloInCorso& controllo, RigaInAppoggio& riga, RicevuteAperte& ricevute,
                   PeriodiDichiarati& dichiarati, std::optional<double>& euro) {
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
        if (const qint16 c = esitoRigaCollegata(riga[u"IdCorsoPrincipale"], riga, 15, 17)) return c;
    }
    if (tipo == u"I") {
        if (const qint16 c = esitoRigaCollegata(riga[u"IdCorsoPadre"], riga, 16, 18)) return c;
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
    RicevuteAperte ricevute;
    PeriodiDichiarati dichiarati;
    for (RigaInAppoggio& riga : righe)
        controllo.riga([&] {
            std::optional<double> euro;
            const qint16 codice = codiceSpesa(controllo, riga, ricevute, dichiarati, euro);
            RegistraCodiceSpesa(riga, codice, euro);
            riga.imposta(u"CodiceErrore", kl::Variant(double(codice)));
        });
    controllo.speseControllate = righe;
}
