#include "schema/companies/ClientCompanyLayouts.h"

#include "schema/companies/TableCreation.h"

namespace kl::schema::companies {

TableDef aziendeCorsiLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      newText("NumPratica", 20).req(),
                      newText("AnnGest", 4).req(),
                      newText("AzIpAddress", 20).req(),
                      longInt("AzCodice").req(),
                      newText("AzGruppoOperatore", 1).req(),
                      longInt("AzCodOperatore").req(),
                      newText("AzDenominazione", 250).zeroLength(true),
                      longInt("AzCompSubCodice").req(),
                      newText("AzCompDenominazione", 250).zeroLength(true),
                      newText("AzCodFiscale", 16).zeroLength(true),
                      newText("Dimensioni", 5).zeroLength(true),
                      dbl("ContribPubblico"),
                      dbl("ContribPrivato"),
                      dbl("CostoTotale"),
                      newText("CodSettoreComparto", 2).zeroLength(true),
                      longInt("NumDipendenti"),
                      longInt("NumAllievi"),
                      newText("Destinatario", 1).zeroLength(true),
                      integer("CodQuartiere"),
                      integer("PercMinPrivato"),
                      integer("StatoAvanzamento").req(),
                      newText("MenoDi15Dip", 1).zeroLength(true),
                      dbl("CofRedditoAllievi"),
                      dbl("AltroCof"),
                  },
                  {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "StatoAvanzamento"});
}

namespace client_company_detail {

TableDef sharesLayout(const QString& name, const QString& publicShare, const QString& privateShare) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      newText("AzIpAddress", 20).req(),
                      longInt("AzCodice").req(),
                      longInt("AzCompSubCodice").req(),
                      dbl(publicShare),
                      dbl(privateShare),
                  },
                  {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice"});
}

}  // namespace client_company_detail

TableDef quotePubblichePrivate40() {
    return client_company_detail::sharesLayout("QuotePubblichePrivate40", "QuotaPubblicaMaturata",
                                               "QuotaCofinanziamentoMaturata");
}

TableDef quotePubblichePrivatePeriodo() {
    return client_company_detail::sharesLayout("QuotePubblichePrivatePeriodo", "QuotaPubblicaMaturata",
                                               "QuotaCofinanziamentoMaturata");
}

TableDef quotePubblichePrivate60() {
    return client_company_detail::sharesLayout("QuotePubblichePrivate60", "QuotaPubblicaRiconosciuta",
                                               "QuotaCofinanziamentoRiconosciuta");
}

TableDef aziendeCorsiDichiarazioniLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      newText("AnnoSolare", 4).req(),
                      byte("Quadrimestre").req(),
                      newText("AzIpAddress", 20).req(),
                      longInt("AzCodice").req(),
                      longInt("AzCompSubCodice").req(),
                      longInt("NumAllievi"),
                      dbl("ContribPubblico"),
                      dbl("ContribPrivato"),
                      dbl("CostoTotale"),
                  },
                  {"IdAttivita", "AnnoSolare", "Quadrimestre", "AzIpAddress", "AzCodice", "AzCompSubCodice"});
}

TableDef totaliSpeseGeneraliEAllievi() {
    return layout("TotaliSpeseGenerali_e_Allievi",
                  {
                      newText("NumPratica", 20).zeroLength(true),
                      longInt("IdAttivita").req(),
                      newText("TipoAttivita", 1).zeroLength(true),
                      newText("ProgrAttivita", 11).zeroLength(true),
                      newText("AnnoInizio", 4).zeroLength(true),
                      byte("ProgrAccorp"),
                      newText("AnnGest", 4).zeroLength(true),
                      newText("DenCorso", 200).zeroLength(true),
                      dbl("SpeseGenerali"),
                      dbl("SpeseGeneraliAmmissibili"),
                      dbl("SpeseAllievi"),
                      dbl("SpeseAllieviAmmissibili"),
                      newText("TipoStampa", 20).zeroLength(true),
                  },
                  {"IdAttivita"});
}

TableDef totaliSpeseGeneraliEAllieviB() {
    return layout("TotaliSpeseGenerali_e_AllieviB",
                  {
                      newText("NumPratica", 20).zeroLength(true),
                      newText("DenCorso", 200).zeroLength(true),
                      newText("AnnGest", 4).zeroLength(true),
                      byte("CodDiret"),
                      dbl("TotaleRicaviA"),
                      dbl("CostiOperazione"),
                      newText("CodVoceSpesa", 1).zeroLength(true),
                      newText("DescrizioneVoce", 200).zeroLength(true),
                      byte("CodSottoVoceSpesa"),
                      newText("DescrizioneSottoVoce", 200).zeroLength(true),
                      dbl("ImportoSottoVoce"),
                      dbl("ImportoSottoVoceAmmissibile"),
                      dbl("TotaleB"),
                      dbl("TotaleBR"),
                      dbl("TotaleCostiIndiretti"),
                      dbl("TotaleCostiIndirettiR"),
                      dbl("TotaleBeC"),
                      dbl("TotaleBeCR"),
                      newText("TipoStampa", 20).zeroLength(true),
                  },
                  {});
}

}  // namespace kl::schema::companies
