#pragma once

#include "platform/db/Recordset.h"

#include <QLatin1String>

#include <array>
#include <cstddef>

// The columns of the receipts database's tables that the download's
// loaders read and write, each found once in the loader's recordset rather
// than by name at every value. A column the table lacks is reached by its
// name, so that it fails as it always did, at the first value read or
// written.

namespace colonne_scarico {

template <size_t N>
class ColonneTrovate {
public:
    ColonneTrovate(const kl::Recordset& rs, const std::array<const char*, N>& nomi) : nomi_(nomi) {
        for (size_t c = 0; c < N; ++c) indici_[c] = rs.fieldIndex(QLatin1String(nomi_[c]));
    }
    int indice(int c) const { return indici_[size_t(c)]; }
    kl::Variant leggi(const kl::Recordset& rs, int c) const {
        const int i = indice(c);
        return i >= 0 ? rs.field(i) : rs.field(QLatin1String(nomi_[size_t(c)]));
    }
    void scrivi(kl::Recordset& rs, int c, const kl::Variant& valore) const {
        const int i = indice(c);
        if (i >= 0)
            rs.setField(i, valore);
        else
            rs.setField(QLatin1String(nomi_[size_t(c)]), valore);
    }

private:
    const std::array<const char*, N>& nomi_;
    std::array<int, N> indici_{};
};

// ElencoGiustif (receipts).
enum Colonna {
    cGrupOpe,
    cOperatore,
    cProgr,
    cProgrUT,
    cTipo,
    cNumFattura,
    cDescrizione,
    cData,
    cRiferimento,
    cRifCodFisc,
    cDataQuietanza,
    cImponibileEuro,
    cImponibile,
    cIvaEuro,
    cIva,
    cAltriEuro,
    cAltri,
    cTotaleEuro,
    cTotale,
    cCodPag,
    cAltroPag,
    cNumFatturaAcc,
    cDataFatturaAcc,
    cCodFiscAcc,
    cCosto,
    cGrupOpeUT,
    cOperatoreUT,
    cParzialeEuro,
    cParziale,
    cAnnualita,
    cColonne
};
inline constexpr std::array<const char*, cColonne> kNomiColonne{"GrupOpe",
                                                                "Operatore",
                                                                "ProgrGiustificativo",
                                                                "ProgrGiustificativo_UT",
                                                                "TipoGiustif",
                                                                "NumFattura",
                                                                "Descrizione",
                                                                "Data",
                                                                "Riferimento",
                                                                "Riferimento_CodFisc",
                                                                "DataQuietanza",
                                                                "ImponibileTotEuro",
                                                                "ImponibileTot",
                                                                "IVATotEuro",
                                                                "IVATot",
                                                                "AltriOneriEuro",
                                                                "AltriOneri",
                                                                "ImportoTotaleEuro",
                                                                "ImportoTotale",
                                                                "CodPag",
                                                                "AltroPag",
                                                                "NumFatturaAcc",
                                                                "DataFatturaAcc",
                                                                "CodFiscFatturaAcc",
                                                                "CostoIndirettoFunzionamento",
                                                                "GrupOpe_UT",
                                                                "Operatore_UT",
                                                                "ImportoParzialeEuro",
                                                                "ImportoParziale",
                                                                "AnnualitaCIF"};

using ColonneGiustificativi = ColonneTrovate<cColonne>;

// GiustifCorsi (quote shares).
enum ColonnaQuota {
    qGrupOpe,
    qOperatore,
    qProgr,
    qAttivita,
    qVoce,
    qSottoVoce,
    qPerc,
    qQuotaParte,
    qQuotaEuro,
    qRiconosciuto,
    qTx,
    qAnnualita,
    qConsuntivo,
    qRevisore,
    qColonne
};
inline constexpr std::array<const char*, qColonne> kNomiQuota{"GrupOpe",
                                                              "Operatore",
                                                              "ProgrGiustificativo",
                                                              "IDAttivita",
                                                              "CodVoceSpesa",
                                                              "CodSottoVoceSpesa",
                                                              "PercAttribuzione",
                                                              "QuotaParte",
                                                              "QuotaParteEuro",
                                                              "RiconosciutoQuotaParte",
                                                              "TXconR1",
                                                              "AnnualitaCif",
                                                              "ConsuntivoStampato",
                                                              "RevisoreRichiesto"};
using ColonneQuota = ColonneTrovate<qColonne>;

// GiustifSede (CIF shares).
enum ColonnaCif { sGrupOpe, sOperatore, sProgr, sVoce, sSottoVoce, sQuotaEuro, sAnnualita, sColonne };
inline constexpr std::array<const char*, sColonne> kNomiCif{"GrupOpe",      "Operatore",         "ProgrGiustificativo",
                                                            "CodVoceSpesa", "CodSottoVoceSpesa", "QuotaParteEuro",
                                                            "AnnualitaCif"};
using ColonneCif = ColonneTrovate<sColonne>;

}  // namespace colonne_scarico
