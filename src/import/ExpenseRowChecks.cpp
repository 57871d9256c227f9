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

namespace {

bool periodoGiaDichiarato(const RigaInAppoggio& riga) {
    return databaseAperto(g_dbKL5500)
               .openRecordset(kParametriPeriodo + QStringLiteral("; SELECT Count(*) FROM Spese_Sostenute WHERE ") +
                                  CondizionePeriodo(),
                              kl::RecordsetType::Snapshot, 0, ValoriPeriodo(riga))
               ->field(0)
               .numberValue() > 0;
}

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

// The file's amounts give way to those the receipts database justifies.
void sostituisciImporti(const RigaInAppoggio& riga, RicevuteAperte& ricevute) {
    const double euro = CalcolaImportoVX7310ADO(riga.IdAttivita(), &ricevute);
    kl::Parameters valori = ValoriChiave(riga);
    valori.append({QStringLiteral("pEuro"), kl::Variant(euro)});
    valori.append({QStringLiteral("pImporto"), kl::Variant(euro * kLirePerEuro)});
    databaseAperto(g_dbKL5500)
        .execute(kParametriChiave + QStringLiteral(", [pEuro] Double, [pImporto] Double; UPDATE "
                                                   "Spese_Sostenute_CARICAEST SET Euro = [pEuro], Importo = [pImporto] "
                                                   "WHERE ") +
                     CondizioneChiave(),
                 kl::FailOnError, valori);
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

qint16 codiceSpesa(ControlloInCorso& controllo, const RigaInAppoggio& riga, RicevuteAperte& ricevute) {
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
    if (periodoGiaDichiarato(riga) && !sovrascrivi(controllo, riga)) return 11;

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

    sostituisciImporti(riga, ricevute);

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
    for (const RigaInAppoggio& riga : righe)
        controllo.riga([&] { RegistraCodiceSpesa(riga, codiceSpesa(controllo, riga, ricevute)); });
}
