#include "schema/companies/ControlLayouts.h"

#include "schema/companies/TableCreation.h"

namespace kl::schema::companies {

TableDef sbloccoPratica() {
    return layout("SbloccoPratica",
                  {
                      newText("ConvChiaveUtente", 20).req(),
                      date("DataRichiestaSblocco"),
                      date("DataSbloccoPratica"),
                      newText("TipologiaSblocco", 2).req(),
                      newText("StatoSblocco", 1).req(),
                      newText("Motivazione", 255).req(),
                  },
                  {"ConvChiaveUtente", "DataRichiestaSblocco"});
}

TableDef sbloccoTipologia() {
    return layout("SbloccoTipologia", {newText("TipologiaSblocco", 2).req(), newText("Descrizione", 100).req()},
                  {"TipologiaSblocco"});
}

TableDef sbloccoStato() {
    return layout("SbloccoStato", {newText("StatoSblocco", 1).req(), newText("Descrizione", 100).req()},
                  {"StatoSblocco"});
}

TableDef sbloccoDaApplicare() {
    return layout("SbloccoDaApplicare", {newText("ConvChiaveUtente", 20).req(), date("DataRichiestaSblocco")},
                  {"ConvChiaveUtente", "DataRichiestaSblocco"});
}

QList<QPair<QString, QString>> sbloccoTipologiaRows() {
    return {
        {"RE", "SBLOCCO DEL RENDICONTO"},
        {"RC", "SBLOCCO DEL RENDICONTO E DEL CONSUNTIVO"},
        {"CO", "SBLOCCO DEL CONSUNTIVO"},
    };
}

QList<QPair<QString, QString>> sbloccoStatoRows() {
    return {
        {"1", "RICHIESTA SBLOCCO PRATICA"},    {"2", "RICHIESTA SBLOCCO AUTORIZZATA"},
        {"3", "RICHIESTA SBLOCCO EFFETTUATA"}, {"4", "RICHIESTA SBLOCCO ANNULLATA"},
        {"5", "RICHIESTA SBLOCCO RIFIUTATA"},
    };
}

TableDef verbali() {
    return layout("Verbali",
                  {
                      newText("Grup_Ope", 1).req(),
                      longInt("Operatore").req(),
                      newText("AnnGest", 4).req(),
                      longInt("IdConvenzione").req(),
                      newText("NumPratica", 20).req(),
                      longInt("NumVerbale").req(),
                      date("DataVerbale").req(),
                      dbl("Punteggio"),
                      newText("Note", 250).zeroLength(true),
                      newMemo("Osservazioni").zeroLength(true),
                      newText("EsitoIspezione", 2).zeroLength(true),
                  },
                  {"Grup_Ope", "Operatore", "AnnGest", "NumPratica", "NumVerbale"});
}

TableDef caratteristiche() {
    return layout("Caratteristiche",
                  {
                      integer("CodArgomento").req(),
                      integer("CodCaratteristica").req(),
                      byte("CodDiret").req(),
                      newText("NumPratica", 20).req(),
                      newText("AnnGest", 4).req(),
                      newText("Descrizione", 100).zeroLength(true),
                      longInt("IdAttivita").req(),
                      newText("Risposta", 1).zeroLength(true),
                      newText("RispostaValidata", 1).zeroLength(true),
                      newText("RispostaCertificata", 1).zeroLength(true),
                  },
                  {"CodArgomento", "CodCaratteristica", "CodDiret", "AnnGest", "IdAttivita"});
}

// A row without a province (SigProv Null) is a general deduction, valid for
// every province, as the deduction calculations read it; the decoding file
// brings it as "NULL". A primary index refuses Null, so the key "ID" is a
// unique index, and SigProv is not required.
TableDef caratteristicheDecurtazioni() {
    TableDef table = layout("CaratteristicheDecurtazioni",
                            {
                                integer("CodArgomento").req(),
                                byte("CodDiret").req(),
                                newText("AnnGest", 4).req(),
                                integer("CodCaratteristica").req(),
                                newText("SigProv", 2),
                                integer("PercDecurtazione"),
                            },
                            {});
    table.indexes << index(QStringLiteral("ID"),
                           {"CodArgomento", "CodDiret", "AnnGest", "CodCaratteristica", "SigProv"}, true);
    return table;
}

TableDef verbaleSvincoloSaldo() {
    QList<FieldDef> fields = {
        newText("NumPratica", 20).req(),
        newText("AnnoGestione", 4).req(),
        newText("GrupOpe", 1).zeroLength(true),
        longInt("Operatore"),
        date("DataStampa"),
        newText("Denominazione", 100).zeroLength(true),
        newText("IndirSL", 50).zeroLength(true),
        newText("CAPSL", 5).zeroLength(true),
        newText("DenComuneSL", 30).zeroLength(true),
        newText("CodComSL", 6).zeroLength(true),
        newText("ProvComSL", 2).zeroLength(true),
        newText("DenCorso", 200).zeroLength(true),
        newText("CodAsse", 2).zeroLength(true),
        newText("CodMisura", 2).zeroLength(true),
        newText("CodAzione", 2).zeroLength(true),
        newText("CodSubAzione", 2).zeroLength(true),
        date("DataInizio"),
        date("DataFine"),
        newText("DDsigla", 50).zeroLength(true),
        newText("DDnum", 50).zeroLength(true),
        date("DDdel"),
    };
    for (int n = 1; n <= 9; ++n) {
        const QString rata = QStringLiteral("Rata") + QString::number(n);
        fields << newText(rata + QStringLiteral("sigla"), 2).zeroLength(true) << date(rata + QStringLiteral("del"))
               << dbl(rata + QStringLiteral("euro"));
    }
    fields << dbl("TotPreventivo") << dbl("TotaleAnticipi") << dbl("TotaleRecuperato")
           << newText("Obiettivo", 5).zeroLength(true) << newText("ProgrConvenz", 5).zeroLength(true)
           << newText("AllieviCorsiPrev", 5).zeroLength(true) << newText("ValAttPrevisto", 5).zeroLength(true);
    return layout("VerbaleSvincoloSaldo", fields, {"NumPratica"});
}

TableDef stampaVerbaleControlliDPS() {
    return layout("StampaVerbaleControlliDPS",
                  {
                      longInt("NumVerbale").req(),
                      longInt("NumCheckList").req(),
                      date("DataVerifica"),
                      newText("OperatoreDenom", 255).req(),
                      newText("OperatoreIndirizzo", 100).req(),
                      newText("OperatoreComune", 50).req(),
                      longInt("IdOperazione").req(),
                      newText("DenomOperazione", 255).req(),
                      newText("NumPratica", 20).req(),
                      newText("AssePor4", 10).req(),
                      newText("AnnoGestione", 4).req(),
                      longInt("NumDelibera").req(),
                      date("DataDelibera"),
                      newText("NumRepertorio", 20).req(),
                      date("DataConvenzione"),
                      newText("ElencoFunzionari", 255).req(),
                      dbl("ImportoPreventivo"),
                      dbl("ImportoPrecedentiControlli"),
                      dbl("ImportoRichiestaRimborso"),
                      dbl("ImportoControllato"),
                      date("PeriodoDal"),
                      date("PeriodoAl"),
                      newText("FlagControlliInLoco", 1).req(),
                      newText("EsitoCheckList", 50).req(),
                      newText("FlagNote", 1).req(),
                      newText("FlagRiferimenti", 1).req(),
                      newText("FlagIrregolarita", 1).req(),
                      newText("FlagAllegati", 1).req(),
                      newMemo("Note").req(),
                      newMemo("Riferimenti").req(),
                      newMemo("Irregolarita").req(),
                      newMemo("Allegati").req(),
                      newText("StampatoVB", 1).req(),
                  },
                  {"NumPratica"});
}

}  // namespace kl::schema::companies
