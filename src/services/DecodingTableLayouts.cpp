#include "services/DecodingTableLayouts.h"

namespace {

const QStringList kChiaveCdcMs{QStringLiteral("CodDiret"),     QStringLiteral("AnnGest"),
                               QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M"),
                               QStringLiteral("Cod_Gruppo"),   QStringLiteral("Cod_Spesa")};

TracciatoTabellaDecodifica tracciato(const char* file, const char* tabella, const QStringList& colonne,
                                     const QList<bool>& chiaviTesto, bool svuotaInOgniModo = false) {
    return {QLatin1String(file), QLatin1String(tabella), colonne, int(chiaviTesto.size()),
            chiaviTesto,         svuotaInOgniModo};
}

QList<TracciatoTabellaDecodifica> tracciati() {
    const bool T = true;
    const bool N = false;
    return {
        tracciato("asse.txt", "Asse", {"CodAsse", "AnnGest", "Descrizione"}, {T, T}),
        tracciato("azione.txt", "Azione", {"CodAsse", "CodMisura", "CodAzione", "AnnGest", "Descrizione"},
                  {T, T, T, T}),
        tracciato("causalesoppressione.txt", "CausaleSoppressione", {"CodCausale", "Descrizione"}, {N}),
        tracciato("cdc_ms.txt", "CdC_Ms", kChiaveCdcMs, {N, T, N, N, N, N}, true),
        tracciato("cdc_ms_Attivita.txt", "cdc_ms_Attivita", kChiaveCdcMs, {N, T, N, N, N, N}, true),
        tracciato("CdC_Ms_Azienda.txt", "CdC_Ms_Azienda", kChiaveCdcMs, {N, T, N, N, N, N}, true),
        tracciato("centri_di_costo.txt", "Centri_di_Costo",
                  {"Cod_Gruppo", "Descrizione", "Descr_Breve", "Concorre_Calcolo", "Concorre_Fonti"}, {N}),
        tracciato("centri_di_costo_spese.txt", "Centri_di_Costo_Spese",
                  {"Cod_Gruppo", "Cod_Spesa", "Descrizione", "Descr_Breve", "Concorre_Totale_Ore",
                   "Concorre_Valore_Atteso", "Cod_Conteggio", "SoloCofinanziamento"},
                  {N, N}),
        tracciato("cittadinanza.txt", "Cittadinanza", {"CodiceCitt", "DescrizioneCitt", "Nazionalita"}, {T}),
        tracciato("comuni.txt", "Comuni",
                  {"CodComune", "Denominazione", "Prov", "Cap", "Prefisso", "CodiceConversione"}, {T}),
        tracciato("direttiva.txt", "Direttiva",
                  {"CodDiret",
                   "AnnGest",
                   "Descrizione",
                   "Decentrato",
                   "StrutturaProgetto",
                   "RAmmesso",
                   "Autocertificato",
                   "RilevaAssunzioni",
                   "GestioneCommittenti",
                   "ObbligoChiusura",
                   "ObbligoGiustificativi",
                   "TotContrConsuntivo",
                   "TotContrRiconosciuto",
                   "TipoAttRendiconto",
                   "DecurtazioneAllievi",
                   "ObbligoFineCorso",
                   "AssocMacrovoci",
                   "ObbligoAllieviRendicontabili",
                   "CheckList",
                   "FlagForfaitCIF",
                   "FlagPercReal",
                   "PercMINreal",
                   "TipoCreaOperazione",
                   "UtilizzaCoeffIstr",
                   "PercDecurtazioneAllievi",
                   "StrutturaDirettiva"},
                  {N, T}),
        tracciato("misura.txt", "Misura", {"CodAsse", "CodMisura", "AnnGest", "Descrizione"}, {T, T, T}),
        tracciato("nazionalita.txt", "Nazionalita", {"Nazionalita", "Descrizione"}, {T}),
        tracciato("quadrimestri.txt", "Quadrimestri", {"Quadrimestre", "Descrizione"}, {N}),
        tracciato("statiesteri.txt", "StatiEsteri", {"CodStato", "DenomStato", "CodiceConversione"}, {T}),
        tracciato("statoavanzamento.txt", "StatoAvanzamento", {"Stato", "Descrizione"}, {N}),
        tracciato("tipodocenti.txt", "TipoDocenti", {"TipoDocente", "Descrizione"}, {N}),
        tracciato("direttivemultiop.txt", "DirettiveMultiOp", {"CodDiret", "AnnGest"}, {N, T}),
        tracciato("ProvinceIndir.txt", "ProvinceIndir", {"PROV", "Direzione", "Settore", "Indirizzo", "CAP", "Comune"},
                  {T}),
        tracciato("CaratteristicheDecurtazioni.txt", "CaratteristicheDecurtazioni",
                  {"CodArgomento", "CodDiret", "AnnGest", "CodCaratteristica", "SigProv", "PercDecurtazione"},
                  {N, N, T, N, T}),
    };
}

}  // namespace

const QList<TracciatoTabellaDecodifica>& TracciatiTabelleDecodifica() {
    static const QList<TracciatoTabellaDecodifica> elenco = tracciati();
    return elenco;
}
